#pragma once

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
    // The engine that runs the movie's code; interrupted while the movie is
    // the suspect.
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
// the process by more than the memory limit, is stuck movie code. The
// watchdog thread then interrupts the engine of one movie at a time: first
// those C++ entered during the stretch, innermost first, then the others,
// the one entered last first. The movie whose engine is interrupted when the
// main thread comes free is the stuck one and is stopped; the others go on.
// Processor time rather than wall time: a save waiting for the disk, or a
// program halted in a debugger, is not stuck.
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
    // interrupt of its engine.
    void setLoaded(WatchedMovie *movie, bool loaded);

    // What brackets the movie code the main thread runs: C++ calling into
    // the movie (a call, a property write, a load), or a command the
    // movie's code sends, whose C++ handler runs on top of that code.
    enum class Run { Call, Command };
    void enter(WatchedMovie *movie, Run run);
    // Leaves the innermost run; a movie found stuck is stopped here when
    // none of its code is left beneath.
    void leave();

private:
    struct State;

    MovieWatchdog();
    void beat();
    void watch();
    void stopMoviesAtRest();
    void updateHeartbeat();

    std::unique_ptr<State> d;
    QTimer m_heartbeat;
};
