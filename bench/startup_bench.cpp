// Time from launch to the first shown window, for the program on its sample
// installation and for a bare Qt Widgets program, offscreen; with the peak
// resident memory of each at that moment. The program takes its
// single-instance lock right after its main window is shown, so the lock
// file appearing marks the window.
#include "platform/single_instance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

double peakRssMiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

// Starts the command, waits for the marker file, returns seconds taken, or
// a negative number when the program ended or hung without a window.
double launchUntil(const char *program, const char *argument, const char *option, const QString &marker,
                   double &rssMiB)
{
    QFile::remove(marker);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        execl(program, program, argument, option, static_cast<char *>(nullptr));
        _exit(127);
    }
    while (!QFileInfo::exists(marker)) {
        const bool ended = waitpid(pid, nullptr, WNOHANG) == pid;
        if (ended || std::chrono::steady_clock::now() - start > std::chrono::seconds(30)) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rssMiB = peakRssMiB(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    QFile::remove(marker);
    return seconds;
}

void runStartup(benchmark::State &state, const char *program, const char *argument, const char *option,
                const QString &marker)
{
    double rss = 0;
    for (auto _ : state) {
        const double seconds = launchUntil(program, argument, option, marker, rss);
        if (seconds < 0) {
            state.SkipWithError("no window");
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["peak_rss_MiB"] = rss;
}

void BM_StartupKordela(benchmark::State &state)
{
    QTemporaryDir dataHome;
    setenv("XDG_DATA_HOME", dataHome.path().toUtf8().constData(), 1);
    const QString folder = QFileInfo(QStringLiteral(KORDELA_PROGRAM)).absolutePath();
    runStartup(state, KORDELA_PROGRAM, nullptr, nullptr, SingleInstance(folder).lockFilePath());
}
BENCHMARK(BM_StartupKordela)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The yardsticks: a bare window, and one holding an empty QML scene.
void BM_StartupEmptyQtWindow(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("shown"));
    const QByteArray markerPath = marker.toUtf8();
    runStartup(state, EMPTY_WINDOW_PROGRAM, markerPath.constData(), state.range(0) ? "--quick" : nullptr, marker);
}
BENCHMARK(BM_StartupEmptyQtWindow)
    ->ArgName("quick")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

} // namespace

BENCHMARK_MAIN();
