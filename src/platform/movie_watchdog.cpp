#include "platform/movie_watchdog.h"

#include "platform/process_usage.h"
#include "platform/shared_while_held.h"

#include <QCoreApplication>
#include <QJSEngine>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

using namespace std::chrono;

namespace {

std::atomic<qint64> limitMilliseconds{MovieWatchdog::Limits{}.time.count()};
std::atomic<qint64> limitBytes{MovieWatchdog::Limits{}.memoryGrowth};

// How often the watchdog looks and the event loop beats: fine enough for
// the time limit, never busy.
milliseconds pollPeriod(const MovieWatchdog::Limits &limits)
{
    return std::clamp(limits.time / 20, milliseconds(5), milliseconds(100));
}

milliseconds beatPeriod(const MovieWatchdog::Limits &limits)
{
    return std::clamp(limits.time / 8, milliseconds(10), milliseconds(250));
}

struct Movie
{
    WatchedMovie *movie = nullptr;
    bool loaded = false;
    bool found = false; // its code was the stuck one; stopped when it is at rest
    MovieStop reason = MovieStop::TimeLimit;
    quint64 lastEntered = 0;
};

struct Entry
{
    WatchedMovie *movie;
    MovieWatchdog::Run run;
    quint64 beat;   // the event loop's beat when it began
    quint64 serial; // when it began, among entries and movies' events
};

} // namespace

struct MovieWatchdog::State
{
    std::mutex mutex;
    std::condition_variable wake;
    bool quit = false;
    bool idle = false;

    std::vector<Movie> movies;
    std::vector<Entry> stack;
    quint64 beats = 0;
    quint64 serial = 0;
    // Each beat, and each call from plain C++ into a movie and its return,
    // begins a new stretch.
    quint64 stretches = 0;
    // Read by the event filter without the lock; changed under it.
    std::atomic<int> found{0};
    std::atomic<bool> interrupted{false};

    // The movie whose object got the last event, while that event may still
    // be handled: a beat, or the return of a call it came inside, ends it.
    WatchedMovie *eventMovie = nullptr;
    quint64 eventSerial = 0;

    // The stuck stretch being resolved.
    bool stuck = false;
    MovieStop reason = MovieStop::TimeLimit;
    WatchedMovie *suspect = nullptr;

    const ThreadCpuClock mainThreadCpu; // made in the main thread
    std::thread thread;

    Movie *find(WatchedMovie *movie)
    {
        const auto it =
            std::find_if(movies.begin(), movies.end(), [movie](const Movie &m) { return m.movie == movie; });
        return it == movies.end() ? nullptr : &*it;
    }

    bool runs(WatchedMovie *movie) const
    {
        return std::any_of(stack.begin(), stack.end(), [movie](const Entry &e) { return e.movie == movie; });
    }

    bool watching() const
    {
        return !stack.empty() || std::any_of(movies.begin(), movies.end(), [](const Movie &m) { return m.loaded; });
    }

    void liftInterrupt()
    {
        if (suspect)
            suspect->movieEngine()->setInterrupted(false);
        suspect = nullptr;
        interrupted = false;
    }

    // The main thread is back in plain C++: the suspect's code was the stuck
    // one. The movies share the engine, so the others must not find it
    // interrupted a moment longer.
    void markFound()
    {
        Movie *m = find(suspect);
        if (m && !m->found) {
            m->found = true;
            m->reason = reason;
            ++found;
        }
        liftInterrupt();
        stuck = false;
        ++stretches;
    }

    // The code entered last and not returned: an event of a movie newer than
    // every open call, the innermost call of this stretch, or else the
    // loaded movie entered last.
    WatchedMovie *firstSuspect()
    {
        const auto suspectable = [this](WatchedMovie *movie) {
            const Movie *m = find(movie);
            return m && !m->found;
        };
        if (eventMovie && suspectable(eventMovie) && (stack.empty() || eventSerial > stack.back().serial))
            return eventMovie;
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            if (it->beat == beats && suspectable(it->movie))
                return it->movie;
        }
        const Movie *last = nullptr;
        for (const Movie &m : movies) {
            if (m.loaded && !m.found && (!last || m.lastEntered > last->lastEntered))
                last = &m;
        }
        return last ? last->movie : nullptr;
    }

    void suspectFirst(MovieStop why)
    {
        suspect = firstSuspect();
        if (!suspect) {
            stuck = false;
            return;
        }
        stuck = true;
        reason = why;
        interrupted = true;
        suspect->movieEngine()->setInterrupted(true);
    }
};

MovieWatchdog::Limits MovieWatchdog::limits()
{
    return Limits{milliseconds(limitMilliseconds.load()), limitBytes.load()};
}

void MovieWatchdog::setLimits(const Limits &limits)
{
    limitMilliseconds = limits.time.count();
    limitBytes = limits.memoryGrowth;
}

std::shared_ptr<MovieWatchdog> MovieWatchdog::shared()
{
    // Movie players live in the main thread only.
    static std::weak_ptr<MovieWatchdog> current;
    return sharedWhileHeld(current, [] { return std::shared_ptr<MovieWatchdog>(new MovieWatchdog); });
}

MovieWatchdog::MovieWatchdog()
    : d(std::make_unique<State>())
{
    connect(&m_heartbeat, &QTimer::timeout, this, &MovieWatchdog::beat);
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
    d->thread = std::thread([this] { watch(); });
}

MovieWatchdog::~MovieWatchdog()
{
    {
        const std::lock_guard lock(d->mutex);
        d->quit = true;
    }
    d->wake.notify_one();
    d->thread.join();
}

void MovieWatchdog::add(WatchedMovie *movie)
{
    const std::lock_guard lock(d->mutex);
    d->movies.push_back(Movie{movie});
}

void MovieWatchdog::remove(WatchedMovie *movie)
{
    const std::lock_guard lock(d->mutex);
    if (d->suspect == movie)
        d->liftInterrupt();
    if (d->eventMovie == movie)
        d->eventMovie = nullptr;
    if (const Movie *m = d->find(movie); m && m->found)
        --d->found;
    std::erase_if(d->movies, [movie](const Movie &m) { return m.movie == movie; });
    m_eventOwners.forget(movie);
}

void MovieWatchdog::setLoaded(WatchedMovie *movie, bool loaded)
{
    {
        const std::lock_guard lock(d->mutex);
        Movie *m = d->find(movie);
        if (!m)
            return;
        m->loaded = loaded;
        if (!loaded) {
            if (m->found)
                --d->found;
            m->found = false;
            if (d->suspect == movie)
                d->liftInterrupt();
            if (d->eventMovie == movie)
                d->eventMovie = nullptr;
        }
        if (d->idle)
            d->wake.notify_one();
    }
    updateHeartbeat();
}

void MovieWatchdog::setEventOwner(QObject *object, WatchedMovie *movie)
{
    m_eventOwners.set(object, movie);
}

bool MovieWatchdog::enter(WatchedMovie *movie, Run run)
{
    const std::lock_guard lock(d->mutex);
    if (run == Run::Call && d->stack.empty()) {
        // Plain C++ runs again: no movie code is stuck any more.
        if (d->suspect)
            d->markFound();
        ++d->stretches;
    }
    d->stack.push_back(Entry{movie, run, d->beats, ++d->serial});
    Movie *m = d->find(movie);
    if (m)
        m->lastEntered = d->serial;
    if (d->idle)
        d->wake.notify_one();
    return !m || !m->found;
}

void MovieWatchdog::leave()
{
    bool atRest = false;
    {
        const std::lock_guard lock(d->mutex);
        const Entry entry = d->stack.back();
        d->stack.pop_back();
        if (entry.run == Run::Command)
            return; // the movie code that sent it runs on beneath
        // Back in plain C++ from the suspect, or from everything: the
        // suspect was the stuck code.
        if (d->suspect && (d->stack.empty() || d->suspect == entry.movie))
            d->markFound();
        // An event handled inside this call was over before it returned.
        if (d->eventSerial > entry.serial)
            d->eventMovie = nullptr;
        if (d->stack.empty())
            ++d->stretches;
        atRest = d->found > 0;
    }
    if (atRest)
        stopMoviesAtRest();
}

bool MovieWatchdog::eventFilter(QObject *watched, QEvent *event)
{
    WatchedMovie *owner = m_eventOwners.of(watched);
    if (!owner && !d->interrupted && d->found == 0)
        return QObject::eventFilter(watched, event);
    bool found = false;
    bool freed = false;
    {
        const std::lock_guard lock(d->mutex);
        if (owner) {
            d->eventMovie = owner;
            d->eventSerial = ++d->serial;
            const Movie *m = d->find(owner);
            found = m && m->found;
        }
        // An event for another movie or for the program, with no command
        // of the suspect's open beneath it: the stuck code has returned.
        const bool underSuspect =
            !d->stack.empty() && d->stack.back().run == Run::Command && d->stack.back().movie == d->suspect;
        if (d->suspect && owner != d->suspect && !underSuspect) {
            d->markFound();
            freed = true;
        }
    }
    // Not here: the event may be one of the movie's own.
    if (freed)
        QMetaObject::invokeMethod(this, &MovieWatchdog::stopMoviesAtRest, Qt::QueuedConnection);
    // A movie found stuck runs no more code of its own until it is stopped.
    return found || QObject::eventFilter(watched, event);
}

void MovieWatchdog::beat()
{
    {
        const std::lock_guard lock(d->mutex);
        ++d->beats;
        ++d->stretches;
        // The event loop turns again: the suspect was the stuck one, and
        // every event before this one is over.
        if (d->suspect)
            d->markFound();
        d->stuck = false;
        d->eventMovie = nullptr;
    }
    stopMoviesAtRest();
    updateHeartbeat();
}

void MovieWatchdog::stopMoviesAtRest()
{
    for (;;) {
        WatchedMovie *movie = nullptr;
        MovieStop reason = MovieStop::TimeLimit;
        {
            const std::lock_guard lock(d->mutex);
            for (Movie &m : d->movies) {
                if (m.found && !d->runs(m.movie)) {
                    m.found = false;
                    --d->found;
                    movie = m.movie;
                    reason = m.reason;
                    break;
                }
            }
        }
        if (!movie)
            return;
        movie->stopMovie(reason);
    }
}

void MovieWatchdog::updateHeartbeat()
{
    bool watching = false;
    {
        const std::lock_guard lock(d->mutex);
        watching = std::any_of(d->movies.begin(), d->movies.end(), [](const Movie &m) { return m.loaded; });
    }
    const int period = int(beatPeriod(limits()).count());
    if (!watching)
        m_heartbeat.stop();
    else if (!m_heartbeat.isActive() || m_heartbeat.interval() != period)
        m_heartbeat.start(period);
}

void MovieWatchdog::watch()
{
    std::unique_lock lock(d->mutex);
    quint64 stretch = ~quint64(0);
    nanoseconds stretchCpu{0};
    qint64 stretchBytes = 0;
    while (!d->quit) {
        if (!d->watching()) {
            d->idle = true;
            d->wake.wait(lock);
            d->idle = false;
            stretch = ~quint64(0);
            continue;
        }
        const Limits limits = MovieWatchdog::limits();
        d->wake.wait_for(lock, pollPeriod(limits));
        if (d->quit)
            break;
        const quint64 seen = d->stretches;
        lock.unlock();
        const nanoseconds cpu = d->mainThreadCpu.now();
        const qint64 bytes = residentBytes();
        lock.lock();
        if (seen != stretch || d->stretches != seen) {
            stretch = d->stretches;
            stretchCpu = cpu;
            stretchBytes = bytes;
        } else if (!d->stuck && (cpu - stretchCpu > limits.time || bytes - stretchBytes > limits.memoryGrowth)) {
            // The interrupt stays until the main thread is back in plain
            // C++: a long step of the engine's own gives way only then.
            d->suspectFirst(cpu - stretchCpu > limits.time ? MovieStop::TimeLimit : MovieStop::MemoryLimit);
        }
    }
    d->liftInterrupt();
}
