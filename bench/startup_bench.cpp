// Time from launch to the first shown window, for the program on its sample
// installation and for a bare Qt Widgets program, offscreen; with the peak
// resident memory of each at that moment. The window is there when the
// main thread first waits in its event loop: start-up runs before the loop
// starts, and the steps queued for the shown window (the sounds' start) run
// at its first turn.
#include "peak_memory.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <string>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The main thread blocks in poll() with a timeout other than 0: it waits for
// events. (A zero timeout only looks for pending events and goes on.)
bool waitsForEvents(pid_t pid)
{
    QFile syscall(QStringLiteral("/proc/%1/syscall").arg(pid));
    if (!syscall.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> fields = syscall.readAll().split(' ');
    constexpr int kPoll = 7;
    return fields.size() > 3 && fields[0].toInt() == kPoll && fields[3] != "0x0";
}

// Starts the command, waits for its event loop to wait, returns seconds
// taken, or a negative number when the program ended or hung without it.
double launchUntilIdle(const char *program, const char *argument, const char *option, double &rssMiB)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // Offscreen, unless a benchmark chose a screen of its own.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        execl(program, program, argument, option, static_cast<char *>(nullptr));
        _exit(127);
    }
    while (!waitsForEvents(pid)) {
        const bool ended = waitpid(pid, nullptr, WNOHANG) == pid;
        if (ended || std::chrono::steady_clock::now() - start > std::chrono::seconds(30)) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rssMiB = peakRssMiB(pid);
    // The program ends in order on SIGTERM; a kill would leave its sound
    // system's shared locks taken.
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return seconds;
}

void runStartup(benchmark::State &state, const char *program, const char *argument, const char *option)
{
    double rss = 0;
    for (auto _ : state) {
        const double seconds = launchUntilIdle(program, argument, option, rss);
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
    QTemporaryDir runtime;
    setenv("XDG_DATA_HOME", dataHome.path().toUtf8().constData(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.path().toUtf8().constData(), 1);
    runStartup(state, KORDELA_PROGRAM, nullptr, nullptr);
}
BENCHMARK(BM_StartupKordela)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The update check at start-up against a service that accepts the
// connection and never answers, and with the check off: the desk must not
// wait for the service. The program file is a copy beside a service
// settings file that names the silent service; the installation is the
// sample one, given as the argument.
class SilentService
{
public:
    SilentService()
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address);
        ::listen(m_socket, 64); // connections wait in the queue, never accepted or answered
        socklen_t length = sizeof address;
        ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~SilentService() { ::close(m_socket); }
    int port() const { return m_port; }

private:
    int m_socket = -1;
    int m_port = 0;
};

void writeText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
}

void BM_StartupWithUpdateCheck(benchmark::State &state)
{
    const bool check = state.range(0) != 0;
    SilentService service;
    QTemporaryDir programFolder;
    const QString program = programFolder.filePath(QStringLiteral("kordela"));
    QFile::copy(QStringLiteral(KORDELA_PROGRAM), program);
    writeText(programFolder.filePath(QStringLiteral("serwis.ini")),
              QStringLiteral("[Serwis]\r\nadresSerwisu=https://127.0.0.1:%1\r\n").arg(service.port()).toUtf8());
    QTemporaryDir dataHome;
    QTemporaryDir runtime;
    writeText(dataHome.filePath(QStringLiteral("Kordela 2/mi/PROFILES/fla.set")),
              QByteArray("[USTAW]\r\nczyAktu=") + (check ? "1" : "0") + "\r\n");
    setenv("XDG_DATA_HOME", dataHome.path().toUtf8().constData(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.path().toUtf8().constData(), 1);
    const QByteArray programPath = program.toUtf8();
    runStartup(state, programPath.constData(), KORDELA_INSTALL_ROOT "/", nullptr);
}
BENCHMARK(BM_StartupWithUpdateCheck)
    ->ArgName("check")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// The program on an offscreen 1920 × 1080 screen, with the desk at its own
// size (the option "original size") and fitted to the screen: at 1.4, after
// a short look at the screen before start-up. Drawn larger, the desk should
// cost little more (aim: at most 1.15 times the time and memory).
void BM_StartupAtDeskScale(benchmark::State &state)
{
    const bool fitted = state.range(0) != 0;
    QTemporaryDir dataHome;
    QTemporaryDir runtime;
    QTemporaryDir screen;
    const QString config = screen.filePath(QStringLiteral("screen.json"));
    writeText(config, "{\"screens\": [{\"name\": \"bench\", \"x\": 0, \"y\": 0, \"width\": 1920, "
                      "\"height\": 1080, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}");
    writeText(dataHome.filePath(QStringLiteral("Kordela 2/mi/PROFILES/fla.set")),
              QByteArray("[USTAW]\r\nRozmiarBiurka=") + (fitted ? "0" : "1") + "\r\n");
    setenv("XDG_DATA_HOME", dataHome.path().toUtf8().constData(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.path().toUtf8().constData(), 1);
    setenv("QT_QPA_PLATFORM", (QStringLiteral("offscreen:configfile=") + config).toUtf8().constData(), 1);
    runStartup(state, KORDELA_PROGRAM, nullptr, nullptr);
    unsetenv("QT_QPA_PLATFORM");
}
BENCHMARK(BM_StartupAtDeskScale)
    ->ArgName("fitted")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// The yardsticks: a bare window, and one holding an empty QML scene.
void BM_StartupEmptyQtWindow(benchmark::State &state)
{
    QTemporaryDir dir;
    const QByteArray marker = dir.filePath(QStringLiteral("shown")).toUtf8();
    runStartup(state, EMPTY_WINDOW_PROGRAM, marker.constData(), state.range(0) ? "--quick" : nullptr);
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
