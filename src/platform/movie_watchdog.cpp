#include "platform/movie_watchdog.h"

#include "platform/process_usage.h"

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

// Long enough for an interrupted movie to give way and the event loop to
// beat again, so that an innocent suspect is let go only once it is clear.
milliseconds firstSuspicion(const MovieWatchdog::Limits &limits)
{
    return 2 * beatPeriod(limits) + milliseconds(100);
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
    quint64 beat;  // the event loop's beat when it began
    quint64 epoch; // the suspicion under way when it began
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
    quint64 entries = 0;
    // Each beat, and each call from plain C++ into a movie and its return,
    // begins a new stretch.
    quint64 stretches = 0;
    int found = 0;

    // The stuck stretch being resolved.
    bool stuck = false;
    MovieStop reason = MovieStop::TimeLimit;
    WatchedMovie *suspect = nullptr;
    quint64 epoch = 0;
    steady_clock::time_point suspectedAt;
    milliseconds suspicion{0};
    std::vector<WatchedMovie *> tried;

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

    void markFound(WatchedMovie *movie)
    {
        Movie *m = find(movie);
        if (m && !m->found) {
            m->found = true;
            m->reason = reason;
            ++found;
        }
        suspect = nullptr;
        stuck = false;
        ++stretches;
    }

    std::vector<WatchedMovie *> suspects() const
    {
        std::vector<WatchedMovie *> order;
        const auto listed = [&order](WatchedMovie *movie) {
            return std::find(order.begin(), order.end(), movie) != order.end();
        };
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            if (it->beat == beats && !listed(it->movie))
                order.push_back(it->movie);
        }
        std::vector<const Movie *> others;
        for (const Movie &m : movies) {
            if (m.loaded && !m.found && !listed(m.movie))
                others.push_back(&m);
        }
        std::sort(others.begin(), others.end(),
                  [](const Movie *a, const Movie *b) { return a->lastEntered > b->lastEntered; });
        for (const Movie *m : others)
            order.push_back(m->movie);
        return order;
    }

    void suspectNext(const Limits &limits)
    {
        const auto now = steady_clock::now();
        if (suspect && now - suspectedAt < suspicion)
            return;
        if (suspect)
            suspect->movieEngine()->setInterrupted(false);
        suspect = nullptr;
        std::vector<WatchedMovie *> order = suspects();
        std::erase_if(order,
                      [this](WatchedMovie *m) { return std::find(tried.begin(), tried.end(), m) != tried.end(); });
        if (order.empty() && !tried.empty()) {
            // Every movie was let go while the main thread stayed stuck: a
            // slow step inside one of them needs a longer wait.
            tried.clear();
            suspicion = std::min(suspicion * 2, std::max(limits.time, firstSuspicion(limits)));
            order = suspects();
        }
        if (order.empty()) {
            stuck = false;
            return;
        }
        suspect = order.front();
        tried.push_back(suspect);
        ++epoch;
        suspectedAt = now;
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
    std::shared_ptr<MovieWatchdog> watchdog = current.lock();
    if (!watchdog) {
        watchdog.reset(new MovieWatchdog);
        current = watchdog;
    }
    return watchdog;
}

MovieWatchdog::MovieWatchdog()
    : d(std::make_unique<State>())
{
    connect(&m_heartbeat, &QTimer::timeout, this, &MovieWatchdog::beat);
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
        d->suspect = nullptr;
    std::erase_if(d->tried, [movie](WatchedMovie *m) { return m == movie; });
    if (const Movie *m = d->find(movie); m && m->found)
        --d->found;
    std::erase_if(d->movies, [movie](const Movie &m) { return m.movie == movie; });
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
                d->suspect = nullptr;
            movie->movieEngine()->setInterrupted(false);
        }
        if (d->idle)
            d->wake.notify_one();
    }
    updateHeartbeat();
}

void MovieWatchdog::enter(WatchedMovie *movie, Run run)
{
    const std::lock_guard lock(d->mutex);
    if (run == Run::Call && d->stack.empty()) {
        // Plain C++ runs again: no movie code is stuck any more.
        if (d->suspect)
            d->markFound(d->suspect);
        ++d->stretches;
    }
    d->stack.push_back(Entry{movie, run, d->beats, d->epoch});
    if (Movie *m = d->find(movie))
        m->lastEntered = ++d->entries;
    if (d->idle)
        d->wake.notify_one();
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
        // A call that began before its movie fell under suspicion and came
        // back now was the stuck code; one that began later was only cut
        // short by the interrupt. Back in plain C++, the suspect was it.
        if (d->suspect && (d->stack.empty() || (d->suspect == entry.movie && entry.epoch < d->epoch)))
            d->markFound(d->suspect);
        if (d->stack.empty())
            ++d->stretches;
        atRest = d->found > 0;
    }
    if (atRest)
        stopMoviesAtRest();
}

void MovieWatchdog::beat()
{
    {
        const std::lock_guard lock(d->mutex);
        ++d->beats;
        ++d->stretches;
        // The event loop turns again: the suspect was the stuck one.
        if (d->suspect)
            d->markFound(d->suspect);
        d->stuck = false;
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
        } else if (d->stuck) {
            d->suspectNext(limits);
        } else if (cpu - stretchCpu > limits.time || bytes - stretchBytes > limits.memoryGrowth) {
            d->stuck = true;
            d->reason = cpu - stretchCpu > limits.time ? MovieStop::TimeLimit : MovieStop::MemoryLimit;
            d->tried.clear();
            d->suspicion = firstSuspicion(limits);
            d->suspectNext(limits);
        }
    }
    if (d->suspect)
        d->suspect->movieEngine()->setInterrupted(false);
}
