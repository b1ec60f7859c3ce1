// The movie host's costs, offscreen with the software renderer: a full call
// round trip (build the request, parse it, invoke, build and read the
// reply), also with the watchdog looking as often as it ever does, setting
// a variable, and loading a small movie until its first frame is drawn.
#include "platform/movie_host.h"

#include <QEventLoop>
#include <QFile>
#include <QJSEngine>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

const char smallMovie[] = R"(import QtQuick

Rectangle {
    width: 900
    height: 600
    color: "#FFF4DC"
    property bool playing: false
    property string nr_dzwieku: ""
    property var teksty: []

    function set_teksty(t) { teksty = t.split("#"); return teksty.length; }
    function set_face(postac, rodzaj) { return postac + "|" + rodzaj; }

    Repeater {
        model: 10
        Rectangle {
            x: 40 + index * 80; y: 250; width: 60; height: 60; radius: 8
            color: "#1A237E"
            Text { anchors.centerIn: parent; text: index; color: "white"; font.pixelSize: 28 }
        }
    }
    Text { x: 40; y: 40; text: teksty.length > 5 ? teksty[5] : "Zapamiętaj cyfry"; font.pixelSize: 24 }
}
)";

struct BenchMovie
{
    BenchMovie()
    {
        path = folder.filePath(QStringLiteral("01.swf"));
        QFile file(folder.filePath(QStringLiteral("01.qml")));
        if (file.open(QIODevice::WriteOnly))
            file.write(smallMovie);
    }

    QTemporaryDir folder;
    QString path;
};

const BenchMovie &benchMovie()
{
    static const BenchMovie movie;
    return movie;
}

void BM_CallFunctionRoundTrip(benchmark::State &state)
{
    MovieHost host;
    host.LoadMovie(0, benchMovie().path);
    const QStringList arguments{QStringLiteral("3"), QStringLiteral("0")};
    for (auto _ : state)
        benchmark::DoNotOptimize(host.call(QStringLiteral("set_face"), arguments));
}
BENCHMARK(BM_CallFunctionRoundTrip);

// Limits this small make the watchdog look every 5 ms instead of every
// 100 ms: what it costs a call when it is busiest.
void BM_CallFunctionRoundTripWatchedClosely(benchmark::State &state)
{
    MovieWatchdog::setLimits({std::chrono::milliseconds(100), MovieWatchdog::Limits{}.memoryGrowth});
    BM_CallFunctionRoundTrip(state);
    MovieWatchdog::setLimits({});
}
BENCHMARK(BM_CallFunctionRoundTripWatchedClosely);

// The watchdog's own share of every call: bracketing it.
void BM_WatchdogBracketsACall(benchmark::State &state)
{
    struct Movie : WatchedMovie
    {
        QJSEngine *movieEngine() const override { return &engine; }
        void stopMovie(MovieStop) override {}
        mutable QJSEngine engine;
    } movie;
    const std::shared_ptr<MovieWatchdog> watchdog = MovieWatchdog::shared();
    watchdog->add(&movie);
    for (auto _ : state) {
        watchdog->enter(&movie, MovieWatchdog::Run::Call);
        watchdog->leave();
    }
    watchdog->remove(&movie);
}
BENCHMARK(BM_WatchdogBracketsACall);

void BM_SetVariable(benchmark::State &state)
{
    MovieHost host;
    host.LoadMovie(0, benchMovie().path);
    const QString values[] = {QStringLiteral("2"), QString()};
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(host.SetVariable(QStringLiteral("_root.nr_dzwieku"), values[i++ & 1]));
}
BENCHMARK(BM_SetVariable);

void BM_LoadToFirstFrame(benchmark::State &state)
{
    MovieHost host;
    host.resize(900, 600);
    host.show();
    QEventLoop loop;
    QObject::connect(host.quickWidget()->quickWindow(), &QQuickWindow::afterRendering, &loop, &QEventLoop::quit);
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    for (auto _ : state) {
        host.LoadMovie(0, benchMovie().path);
        host.call(QStringLiteral("set_teksty"), {QStringLiteral("a#b#c#d#e#Zapamiętaj cyfry#")});
        host.Play();
        giveUp.start(2000);
        loop.exec();
        if (!giveUp.isActive()) {
            state.SkipWithError("no frame within 2 s");
            break;
        }
    }
}
BENCHMARK(BM_LoadToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace
