// The cost of launching an exercise through the run control (blank movie,
// exercise movie, options, "startuj", texts, Play, attempt stored) until the
// exercise's first frame is drawn, warm, game after game: with the stand-in
// movie of the play tests (the run control's own share) and with the real
// exercise 1 of the sample installation, whose run also reports the peak
// resident memory while it plays. And the cost of the movie's clock ticks.
#include "content/catalogue.h"
#include "desk/game_window.h"
#include "platform/dialog_port.h"
#include "platform/movie_host.h"
#include "players/progress.h"
#include "session/app_state.h"
#include "session/desk_port.h"
#include "session/movie_commands.h"
#include "session/progress_service.h"
#include "session/run_control.h"
#include "peak_memory.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

class SilentDesk : public PortBiurka
{
public:
    void OdswiezBiurko() override {}
    void PrzeksztaltujBiurko() override {}
    void ustawPrzycisk(PrzyciskBiurka, bool) override {}
    void pokazZegar(const WidokZegara &) override {}
    void pokazNazweGracza(const QString &) override {}
    void dodajPustyWierszGraczy() override {}
    void zaznaczGracza(const QString &) override {}
    void zaznaczPierwszegoGracza() override {}
    void dodajGracza() override {}
    void PokazStatystyki() override {}
    void OdswiezBaterie() override {}
    void zaznaczPierwszaGre() override {}
    void kliknijListeGier() override {}
    void ZamknijOpcjeCwiczenia() override {}
    void zamknijProgram() override {}
};

class CountingPort : public PortPolecen
{
public:
    int shown = 0;
    void ZaliczWygrana() override {}
    void ZaliczPrzegrana() override {}
    void ZaliczNeutralny() override {}
    void ustawDalej(bool) override {}
    void pokazZegar(const WidokZegara &) override { ++shown; }
    void sladTestowy(const QString &) override {}
    void czytajPolecenie(const QString &) override {}
};

// The desk window, the exercise window on it and the run control over them.
struct Launcher
{
    explicit Launcher(StanAplikacji &state)
        : progress(state)
        , window(new TfrmGra(state, &deskWindow))
        , control(state, *window, desk, dialogs, progress)
    {
        deskWindow.resize(1024, 768);
        deskWindow.show();
    }

    SerwisPostepu progress;
    QWidget deskWindow;
    TfrmGra *window;
    SilentDesk desk;
    SilentDialogPort dialogs;
    SterowanieGra control;
};

// Launches the exercise and waits for its first frame; false when none came
// within 2 s.
bool launchToFirstFrame(Launcher &launcher)
{
    QEventLoop loop;
    bool drawn = false;
    const auto connection = QObject::connect(launcher.window->sfGra->quickWidget()->quickWindow(),
                                             &QQuickWindow::afterRendering, &loop, [&] {
                                                 drawn = true;
                                                 loop.quit();
                                             });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    launcher.control.UruchomCwiczenie();
    giveUp.start(2000);
    if (!drawn)
        loop.exec();
    QObject::disconnect(connection);
    return drawn;
}

void runLaunches(benchmark::State &bench, Launcher &launcher)
{
    if (!launchToFirstFrame(launcher)) {
        bench.SkipWithError("the exercise does not show");
        return;
    }
    for (auto _ : bench) {
        if (!launchToFirstFrame(launcher)) {
            bench.SkipWithError("no frame within 2 s");
            break;
        }
    }
}

// resetPeakRss starts the process's peak memory afresh from the present
// size, so that it belongs to what runs after.

void resetPeakRss()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

void copyFixture(const QString &name, const QString &target)
{
    QFile::copy(QStringLiteral(KORDELA_PLAY_FIXTURES "/") + name, target);
}

void BM_LaunchStandInExercise(benchmark::State &bench)
{
    QTemporaryDir dir;
    const QString root = dir.path() + u'/';
    QDir(root).mkpath(QStringLiteral("EXERCISES/mi"));
    copyFixture(QStringLiteral("01.qml"), root + QStringLiteral("EXERCISES/mi/01.qml"));
    copyFixture(QStringLiteral("blank.qml"), root + QStringLiteral("EXERCISES/blank.qml"));

    StanAplikacji state;
    state.folderProgramu = root;
    state.folderCwiczen = root + QStringLiteral("EXERCISES/");
    state.folderProfili = root + QStringLiteral("PROFILES/");
    state.gracze.aktywnyGracz = QStringLiteral("000");
    state.numeryCwiczen = QStringList{QStringLiteral("1")};
    TCwiczenie exercise;
    exercise.id = QStringLiteral("01");
    TOpcja time;
    time.key = QStringLiteral("czasLimit");
    time.typ = 16;
    time.wartosc = QStringLiteral("90|0");
    exercise.opcje = {time};
    exercise.teksty = QStringLiteral("Brawo!#");
    state.cwiczenia = {exercise};

    Launcher launcher(state);
    runLaunches(bench, launcher);
}
BENCHMARK(BM_LaunchStandInExercise)->Unit(benchmark::kMillisecond);

// Exercise 1 of the sample installation as a new player in standard mode
// has it after logging in: the real definition, texts and learning level.
void BM_LaunchSampleExercise(benchmark::State &bench)
{
    QTemporaryDir profiles;
    const QString root = QStringLiteral(KORDELA_INSTALL_ROOT "/");
    StanAplikacji state;
    state.folderProgramu = root;
    state.folderCwiczen = root + QStringLiteral("EXERCISES/");
    state.folderProfili = profiles.path() + u'/';
    state.gracze.aktywnyGracz = QStringLiteral("000");
    state.numeryCwiczen = UtworzNumeryCwiczen();
    state.cwiczenia = UtworzCwiczenia(state.numeryCwiczen);
    const QString edition = state.folderCwiczen + QStringLiteral("mi/");
    SilentDialogPort dialogs;
    WczytajIdCwiczen(edition, state.cwiczenia);
    WczytajNazwyCwiczen(root + QStringLiteral("LANG/pl/mi/"), 0, state.cwiczenia);
    WczytajDefinicjeCwiczen(edition, QStringLiteral("0"), state.cwiczenia, dialogs, QString());
    WczytajPostep(state.folderProfili, state.gracze.aktywnyGracz, state.cwiczenia, state.oczko);
    TCwiczenie &exercise = state.cwiczenia[0];
    UstawPoziom(exercise, exercise.poziom);

    resetPeakRss();
    Launcher launcher(state);
    runLaunches(bench, launcher);
    bench.counters["peak_rss_MiB"] = peakRssMiB(getpid());
}
BENCHMARK(BM_LaunchSampleExercise)->Unit(benchmark::kMillisecond);

void BM_TenThousandClockTicks(benchmark::State &bench)
{
    constexpr int kTicks = 10000;
    std::vector<QString> fields;
    for (int v = kTicks; v > 0; --v)
        fields.push_back(QString::number(v));
    const QString time = QStringLiteral("TIME");
    CountingPort port;
    for (auto _ : bench) {
        ZegarCwiczenia clock;
        for (const QString &field : fields)
            obsluzPolecenie(time, field, clock, kZegarTermometr, port);
    }
    benchmark::DoNotOptimize(port.shown);
    bench.SetItemsProcessed(bench.iterations() * kTicks);
}
BENCHMARK(BM_TenThousandClockTicks)->Unit(benchmark::kMicrosecond);

} // namespace
