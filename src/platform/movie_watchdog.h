#pragma once

#include "platform/movie_event_owners.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>

class QJSEngine;

// Why the watchdog stopped a movie.
enum class MovieStop {
    TimeLimit,   // its code ran on, without a break, past the time limit
    MemoryLimit, // its code grew the program by more than the memory limit
};

// What the watchdog needs of a movie player.
class WatchedMovie
{
public:
    // The engine that runs the movie's code, interrupted while the movie is
    // the suspect. The movies share one engine.
    virtual QJSEngine *movieEngine() const = 0;
    // The movie's code was the stuck one: the player unloads it. Called in
    // the main thread, at a moment when none of the movie's code runs.
    virtual void stopMovie(MovieStop reason) = 0;

protected:
    ~WatchedMovie() = default;
};

// Keeps movie code from freezing the program. A stretch of the main thread
// between two turns of its event loop, or inside one call into a movie from
// plain C++, that uses more processor time than the time limit, or grows
// the process by more than the memory limit, is stuck movie code.
//
// The suspect is the movie whose code was entered last and has not returned:
// the innermost call from C++ into a movie, or the movie whose objects got
// the event being handled (a timer, a click) when that is newer. The
// watchdog thread interrupts the movies' engine, which stops whatever movie
// code runs; once the main thread is back in plain C++ (a call returns, the
// event loop turns, the next event comes) the interrupt is lifted at once,
// so that the other movies go on, and the suspect is stopped. Until then it
// takes no calls and no events. Processor time rather than wall time: a
// save waiting for the disk, or a program halted in a debugger, is not stuck.
class MovieWatchdog : public QObject
{
    Q_OBJECT

public:
    struct Limits
    {
        std::chrono::milliseconds time{5000};
        qint64 memoryGrowth = qint64(256) << 20;
    };
    // For every movie of the process; the tests make them small.
    static Limits limits();
    static void setLimits(const Limits &limits);

    // The watchdog of the process: made in the main thread with its first
    // movie player, gone with its last.
    static std::shared_ptr<MovieWatchdog> shared();
    ~MovieWatchdog() override;

    void add(WatchedMovie *movie);
    void remove(WatchedMovie *movie);
    // A loaded movie may run code by itself (timers, input handlers) and is
    // a suspect whenever the main thread is stuck. Unloading lifts any
    // interrupt it caused.
    void setLoaded(WatchedMovie *movie, bool loaded);
    // An object whose events run the movie's code: its QML context (which
    // covers every object the movie made) and its view; nullptr forgets it.
    void setEventOwner(QObject *object, WatchedMovie *movie);

    // What brackets the movie code the main thread runs: C++ calling into
    // the movie (a call, a property write, a load), or a command the
    // movie's code sends, whose C++ handler runs on top of that code.
    enum class Run { Call, Command };
    // False when the movie was found stuck and waits to be stopped: the
    // caller leaves it alone (and still calls leave()).
    bool enter(WatchedMovie *movie, Run run);
    // Leaves the innermost run; a movie found stuck is stopped here when
    // none of its code is left beneath.
    void leave();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct State;

    MovieWatchdog();
    void beat();
    void watch();
    void stopMoviesAtRest();
    void updateHeartbeat();

    std::unique_ptr<State> d;
    QTimer m_heartbeat;
    MovieEventOwners m_eventOwners;
};
