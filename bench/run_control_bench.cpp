// The cost of launching an exercise (blank movie, exercise movie, options,
// "startuj", texts, Play, attempt stored) and of the movie's clock ticks.
#include "app_state.h"
#include "desk_port.h"
#include "dialog_port.h"
#include "game_window.h"
#include "movie_commands.h"
#include "run_control.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class SilentDesk : public TPortBiurka
{
public:
    void OdswiezBiurko() override {}
    void PrzeksztaltujBiurko() override {}
    void UstawPrzycisk(TPrzyciskBiurka, bool) override {}
    void PokazZegar(const TWidokZegara &) override {}
    void PokazNazweGracza(const QString &) override {}
    void DodajPustyWierszGraczy() override {}
    void ZaznaczGracza(const QString &) override {}
    void ZaznaczPierwszegoGracza() override {}
    void DodajGracza() override {}
    void PokazStatystyki() override {}
    void OdswiezBaterie() override {}
    void ZaznaczPierwszaGre() override {}
    void KliknijListeGier() override {}
    void ZamknijOpcjeCwiczenia() override {}
    void ZamknijProgram() override {}
};

class SilentDialogs : public DialogPort
{
public:
    int PokazKomunikat(const QString &, quint16, Wlasciciel, int) override { return OdpowiedzTak; }
    void pokazPostep(bool, const QString &, bool) override {}
    void ustawPostep(int) override {}
    void zamknijPostep() override {}
};

class CountingPort : public TPortPolecen
{
public:
    int shown = 0;
    void ZaliczWygrana() override {}
    void ZaliczPrzegrana() override {}
    void ZaliczNeutralny() override {}
    void UstawDalej(bool) override {}
    void PokazZegar(const TWidokZegara &) override { ++shown; }
    void SladTestowy(const QString &) override {}
};

void copyFixture(const QString &name, const QString &target)
{
    QFile::copy(QStringLiteral(KORDELA_PLAY_FIXTURES "/") + name, target);
}

void BM_LaunchExercise(benchmark::State &bench)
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

    QWidget deskWindow;
    deskWindow.resize(1024, 768);
    auto *window = new TfrmGra(&deskWindow);
    deskWindow.show();
    SilentDesk desk;
    SilentDialogs dialogs;
    TSterowanieGra control(state, *window, desk, dialogs);
    for (auto _ : bench)
        control.UruchomCwiczenie();
}
BENCHMARK(BM_LaunchExercise)->Unit(benchmark::kMillisecond);

void BM_TenThousandClockTicks(benchmark::State &bench)
{
    constexpr int kTicks = 10000;
    std::vector<QString> fields;
    for (int v = kTicks; v > 0; --v)
        fields.push_back(QString::number(v));
    const QString time = QStringLiteral("TIME");
    CountingPort port;
    for (auto _ : bench) {
        TZegarCwiczenia clock;
        for (const QString &field : fields)
            ObsluzPolecenie(time, field, clock, kZegarTermometr, port);
    }
    benchmark::DoNotOptimize(port.shown);
    bench.SetItemsProcessed(bench.iterations() * kTicks);
}
BENCHMARK(BM_TenThousandClockTicks)->Unit(benchmark::kMicrosecond);

} // namespace
