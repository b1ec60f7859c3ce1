// Launch → first painted frame and peak resident memory, on a private X
// server, for the program on its sample installation and for the yardstick
// (an empty QQuickWidget in a desk-sized window), in turns within each
// iteration so that a busy machine weighs on both alike. The frame counts
// once a desk-sized area of one window has been drawn; the peak is read
// after the sounds and late start-up steps have had time to come in.
// Counters are medians over the iterations, with the ratios program/yardstick.
#include "frame_watch.h"
#include "generated_class.h"
#include "peak_memory.h"
#include "private_display.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr qint64 kDeskArea = 1024 * 768;
constexpr auto kSettle = 2s;

struct Launch
{
    const char *program;
    std::vector<const char *> arguments;
    std::vector<std::pair<const char *, QByteArray>> environment;
    // Run once the frame is painted, before the settle time (keys typed).
    std::function<void(const QString &display)> afterFrame;
};

struct Figures
{
    double frameMs = -1;
    double peakMiB = 0;
};

Figures launchOnce(const Launch &launch)
{
    Figures figures;
    PrivateDisplay display;
    FrameWatch watch(display.name());
    if (display.name().isEmpty() || !watch.ready())
        return figures;
    const QByteArray displayName = display.name().toLatin1();
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("DISPLAY", displayName.constData(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        for (const auto &[name, value] : launch.environment)
            setenv(name, value.constData(), 1);
        std::vector<const char *> argv{launch.program};
        argv.insert(argv.end(), launch.arguments.begin(), launch.arguments.end());
        argv.push_back(nullptr);
        execv(launch.program, const_cast<char *const *>(argv.data()));
        _exit(127);
    }
    const bool painted = watch.waitForPaintedArea(kDeskArea, 60s, [pid] { return waitpid(pid, nullptr, WNOHANG) == 0; });
    if (painted) {
        figures.frameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (launch.afterFrame)
            launch.afterFrame(display.name());
        std::this_thread::sleep_for(kSettle);
        figures.peakMiB = peakRssMiB(pid);
    }
    // The program ends in order on SIGTERM: it may be playing sound.
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return figures;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

// Each iteration launches both, in alternating order; the iteration's time
// is the program's.
void compare(benchmark::State &state, const Launch &program, const Launch &yardstick)
{
    std::vector<double> frame, peak, emptyFrame, emptyPeak;
    bool programFirst = false;
    for (auto _ : state) {
        Figures ours, empty;
        if (programFirst) {
            ours = launchOnce(program);
            empty = launchOnce(yardstick);
        } else {
            empty = launchOnce(yardstick);
            ours = launchOnce(program);
        }
        programFirst = !programFirst;
        if (ours.frameMs < 0 || empty.frameMs < 0) {
            state.SkipWithError(ours.frameMs < 0 ? "the program painted no frame" : "the yardstick painted no frame");
            return;
        }
        state.SetIterationTime(ours.frameMs / 1000);
        frame.push_back(ours.frameMs);
        peak.push_back(ours.peakMiB);
        emptyFrame.push_back(empty.frameMs);
        emptyPeak.push_back(empty.peakMiB);
    }
    state.counters["frame_ms"] = median(frame);
    state.counters["empty_frame_ms"] = median(emptyFrame);
    state.counters["frame_ratio"] = median(frame) / median(emptyFrame);
    state.counters["peak_MiB"] = median(peak);
    state.counters["empty_peak_MiB"] = median(emptyPeak);
    state.counters["peak_ratio"] = median(peak) / median(emptyPeak);
}

// A fresh user data folder per benchmark; with `players`, a class written into
// it whose first player is the active one.
struct UserData
{
    explicit UserData(int players = 0)
    {
        if (players > 0) {
            UstawieniaKlasy u;
            u.gracze = players;
            u.dni = 7;
            written = zapiszKlase(home.filePath(QStringLiteral("Kordela 2/mi/PROFILES/")), u,
                                  QDateTime::currentSecsSinceEpoch());
        }
    }
    QTemporaryDir home;
    QTemporaryDir runtime;
    bool written = false;
};

Launch kordela(const UserData &data, const char *backendVariable)
{
    Launch launch{KORDELA_PROGRAM, {}, {{"XDG_DATA_HOME", data.home.path().toUtf8()},
                                        {"XDG_RUNTIME_DIR", data.runtime.path().toUtf8()}}, {}};
    if (backendVariable)
        launch.environment.emplace_back("KORDELA_QUICK_BACKEND", backendVariable);
    return launch;
}

struct Yardstick
{
    explicit Yardstick(const char *qtBackend)
        : marker(dir.filePath(QStringLiteral("shown")).toUtf8())
    {
        launch = {EMPTY_WINDOW_PROGRAM, {marker.constData(), "--quick"}, {}, {}};
        if (qtBackend)
            launch.environment.emplace_back("QT_QUICK_BACKEND", qtBackend);
    }
    QTemporaryDir dir;
    QByteArray marker;
    Launch launch;
};

// The program choosing by itself (on this display: no graphics device, the
// software backend) against the empty program on the software backend.
void BM_DeskFirstFrameSoftware(benchmark::State &state)
{
    const UserData data;
    const Yardstick empty("software");
    compare(state, kordela(data, nullptr), empty.launch);
}
BENCHMARK(BM_DeskFirstFrameSoftware)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Both on OpenGL, which here is Mesa's software rasteriser.
void BM_DeskFirstFrameOpenGL(benchmark::State &state)
{
    const UserData data;
    const Yardstick empty(nullptr);
    compare(state, kordela(data, "opengl"), empty.launch);
}
BENCHMARK(BM_DeskFirstFrameOpenGL)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// With an exercise running: a player chosen at start, Enter on the list of
// exercises starts the one shown.
void BM_ExerciseRunningSoftware(benchmark::State &state)
{
    const UserData data(1);
    if (!data.written) {
        state.SkipWithError("the player was not written");
        return;
    }
    Launch program = kordela(data, nullptr);
    program.afterFrame = [](const QString &display) {
        const QByteArray name = display.toLatin1();
        const pid_t typist = fork();
        if (typist == 0) {
            setenv("DISPLAY", name.constData(), 1);
            execlp("xdotool", "xdotool", "key", "--delay", "300", "Return", "Return", static_cast<char *>(nullptr));
            _exit(127);
        }
        waitpid(typist, nullptr, 0);
    };
    const Yardstick empty("software");
    compare(state, program, empty.launch);
}
BENCHMARK(BM_ExerciseRunningSoftware)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
