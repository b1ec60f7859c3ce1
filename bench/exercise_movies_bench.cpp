// Each exercise movie of the sample installation, offscreen with the
// software renderer.
//
// Load: loading the movie until its first frame is drawn, with "startuj".
// Cold: a new movie host (and QML engine) every time, as after start-up;
// warm: one host loading the movie again, as game after game.
//
// Worst frame: the longest wait between two frames while the movie is at
// its busiest, with the options of the top learning sub-level (the most
// items each exercise shows). Two moments are watched for a fixed window:
// the start of a game at a fast pace (items dealt, shown and hidden) and the
// check of a wrong answer (the review's moves and the feedback badge).
// While watching, the view is asked for a new frame after each one, as a
// display asks at its refresh, so a gap means work, not an idle scene. The
// counters are the worst gaps over the iterations, in ms, and the fewest
// frames a window had; the time is the worse of the two moments.
#include "content/installed_exercises.h"
#include "platform/dialog_port.h"
#include "platform/movie_host.h"
#include "players/progress.h"
#include "session/launch_calls.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

namespace {

const int kExercises[] = {
    1, 2, 3, 4, 5,
    6, 7, 8, 9, 10,
    11, 12, 13, 14, 15,
    16, 17, 18, 19,
};

QString moviePath(int numer)
{
    return QStringLiteral(KORDELA_INSTALL_ROOT "/EXERCISES/mi/%1.swf").arg(numer, 2, 10, QLatin1Char('0'));
}

// Loads the movie, calls startuj and waits for the next frame; false when
// none came within 2 s or the movie did not load.
bool loadToFirstFrame(MovieHost &host, int numer)
{
    QEventLoop loop;
    const auto connection = QObject::connect(host.quickWidget()->quickWindow(), &QQuickWindow::afterRendering,
                                             &loop, &QEventLoop::quit);
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    host.LoadMovie(0, moviePath(numer));
    host.call(QStringLiteral("startuj"));
    giveUp.start(2000);
    loop.exec();
    QObject::disconnect(connection);
    return giveUp.isActive() && !host.moviePath().isEmpty();
}

std::unique_ptr<MovieHost> newHost()
{
    auto host = std::make_unique<MovieHost>();
    host->setAllowedFolder(QStringLiteral(KORDELA_INSTALL_ROOT));
    host->resize(900, 600);
    host->show();
    return host;
}

void BM_ExerciseCold(benchmark::State &state)
{
    const int numer = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto host = newHost();
        state.ResumeTiming();
        if (!loadToFirstFrame(*host, numer)) {
            state.SkipWithError("no frame within 2 s");
            break;
        }
        state.PauseTiming();
        host.reset();
        state.ResumeTiming();
    }
}

void BM_ExerciseWarm(benchmark::State &state)
{
    const int numer = int(state.range(0));
    auto host = newHost();
    if (!loadToFirstFrame(*host, numer)) {
        state.SkipWithError("the movie does not load");
        return;
    }
    for (auto _ : state) {
        if (!loadToFirstFrame(*host, numer)) {
            state.SkipWithError("no frame within 2 s");
            break;
        }
    }
}

// --- Worst frame ---------------------------------------------------------------

// The sample installation's exercises with their definitions and the word
// lists, as a player in standard mode has them; loaded once.
const TCwiczeniaInstalacji &installed()
{
    static const TCwiczeniaInstalacji zainstalowane = [] {
        SilentDialogPort dialogi;
        return WczytajCwiczeniaInstalacji(QStringLiteral(KORDELA_INSTALL_ROOT), dialogi);
    }();
    return zainstalowane;
}

// Games run this many times faster than real time; the movie's own
// animations keep their real length, so they overlap as much as they can.
constexpr int kFastPace = 20;
constexpr int kWindowMs = 1200;

// Runs the event loop until the condition holds or the time is up.
bool waitFor(const std::function<bool()> &condition, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

struct Watched
{
    double worstMs = 0;
    int frames = 0;
};

// Runs `trigger`, then the event loop for kWindowMs, asking for a frame after
// every frame; the longest gap counts from the trigger's start.
Watched watchFrames(QQuickWindow *window, const std::function<void()> &trigger)
{
    Watched watched;
    QElapsedTimer clock;
    qint64 last = 0;
    const auto connection = QObject::connect(window, &QQuickWindow::afterRendering, window, [&] {
        const qint64 now = clock.nsecsElapsed();
        watched.worstMs = std::max(watched.worstMs, double(now - last) / 1e6);
        last = now;
        ++watched.frames;
        QMetaObject::invokeMethod(window, &QQuickWindow::update, Qt::QueuedConnection);
    });
    clock.start();
    trigger();
    window->update();
    waitFor([] { return false; }, kWindowMs);
    QObject::disconnect(connection);
    return watched;
}

// One game of the exercise at the top learning sub-level, launched as the
// program launches it, at a fast pace.
class BusyGame
{
public:
    explicit BusyGame(int numer)
    {
        m_cwiczenie = installed().cwiczenia.at(std::size_t(numer - 1));
        m_cwiczenie.postepTN = kPodpoziomyNauki - 1;
        UstawPoziom(m_cwiczenie, kPoziomNauki);
        m_host = newHost();
    }

    bool load()
    {
        m_host->LoadMovie(0, moviePath(m_cwiczenie.numer));
        if (m_host->moviePath().isEmpty())
            return false;
        const OpcjeDoWyslania opcje = wywolaniaOpcji(m_cwiczenie.opcje, 0, m_cwiczenie.TypSC, false);
        for (const Wywolanie &w : opcje.wywolania)
            m_host->call(w.funkcja, {w.argument});
        if (!opcje.trudnosc.isEmpty())
            for (const Wywolanie &w : wywolaniaTekstow(m_cwiczenie.TypSC, installed().listySlow))
                m_host->call(w.funkcja, {w.argument});
        m_host->SetVariable(QStringLiteral("_root.tempo"), QString::number(kFastPace));
        m_host->call(QStringLiteral("startuj"));
        m_host->call(QStringLiteral("set_teksty"), {m_cwiczenie.teksty});
        return true;
    }

    Watched watchStart()
    {
        return watchFrames(window(), [this] { m_host->Play(); });
    }

    bool reachAnswer()
    {
        return waitFor([this] { return phase() == u"odpowiedz"; }, 10000);
    }

    Watched watchWrongAnswerChecked()
    {
        return watchFrames(window(), [this] {
            m_host->call(QStringLiteral("testOdpowiedz"), {QStringLiteral("0")});
            m_host->call(QStringLiteral("sprawdz"));
        });
    }

private:
    QQuickWindow *window() const { return m_host->quickWidget()->quickWindow(); }

    QString phase() const
    {
        return QQmlProperty::read(m_host->quickWidget()->rootObject(), QStringLiteral("faza")).toString();
    }

    TCwiczenie m_cwiczenie;
    std::unique_ptr<MovieHost> m_host;
};

void BM_ExerciseWorstFrame(benchmark::State &state)
{
    const int numer = int(state.range(0));
    double worstStart = 0;
    double worstReview = 0;
    int fewestFrames = std::numeric_limits<int>::max();
    for (auto _ : state) {
        BusyGame game(numer);
        if (!game.load()) {
            state.SkipWithError("the movie does not load");
            return;
        }
        const Watched start = game.watchStart();
        if (!game.reachAnswer()) {
            state.SkipWithError("no answer phase within 10 s");
            return;
        }
        const Watched review = game.watchWrongAnswerChecked();
        worstStart = std::max(worstStart, start.worstMs);
        worstReview = std::max(worstReview, review.worstMs);
        fewestFrames = std::min({fewestFrames, start.frames, review.frames});
        state.SetIterationTime(std::max(start.worstMs, review.worstMs) / 1000);
    }
    state.counters["start_ms"] = worstStart;
    state.counters["review_ms"] = worstReview;
    state.counters["frames"] = fewestFrames;
}

void exercises(benchmark::internal::Benchmark *benchmark)
{
    for (const int numer : kExercises)
        benchmark->Arg(numer);
    benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ExerciseCold)->Apply(exercises);
BENCHMARK(BM_ExerciseWarm)->Apply(exercises);
BENCHMARK(BM_ExerciseWorstFrame)->Apply(exercises)->UseManualTime()->Iterations(3);

} // namespace
