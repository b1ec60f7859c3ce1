// Each exercise movie of the sample installation, offscreen with the
// software renderer: loading it until its first frame is drawn, with
// "startuj". Cold: a new movie host (and QML engine) every time, as after
// start-up; warm: one host loading the movie again, as game after game.
#include "movie_host.h"

#include <QEventLoop>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The exercise movies that exist, as in the tests' table.
const int kExercises[] = {1, 4};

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

void exercises(benchmark::internal::Benchmark *benchmark)
{
    for (const int numer : kExercises)
        benchmark->Arg(numer);
    benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ExerciseCold)->Apply(exercises);
BENCHMARK(BM_ExerciseWarm)->Apply(exercises);

} // namespace
