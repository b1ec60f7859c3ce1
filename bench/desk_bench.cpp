// The cost of a desk screen change: OdswiezBiurko (every control set from
// the screen table, the screen's own steps) and PrzeksztaltujBiurko (the
// view picture and the desk's mask), offscreen, on the sample skin.
#include "desk/desk_window.h"
#include "platform/dialog_port.h"
#include "session/app_state.h"
#include "session/progress_service.h"
#include "ui/edition_picture_store.h"
#include "ui/main_window_registry.h"
#include "ui/skin_picture_store.h"

#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

// A desk over the sample installation, as a layer of a shown main window,
// with the nineteen exercises and no player (nothing is written).
struct Desk
{
    Desk()
        : pictures(edition)
    {
        edition.setFolder(QStringLiteral(KORDELA_INSTALL_ROOT "/SKIN/mi/"));
        pictures.setFolder(QStringLiteral(KORDELA_INSTALL_ROOT "/SKIN/"));
        state.folderProgramu = QStringLiteral(KORDELA_INSTALL_ROOT "/");
        state.folderCwiczen = state.folderProgramu + QStringLiteral("EXERCISES/");
        state.folderProfili = profiles.path() + u'/';
        for (int n = 1; n <= 19; ++n) {
            TCwiczenie cw;
            cw.numer = n;
            cw.nazwa = QStringLiteral("Cwiczenie %1").arg(n);
            cw.opis = QStringLiteral("Opis %1").arg(n);
            cw.poziom = n % 5;
            state.numeryCwiczen.append(QString::number(n));
            state.cwiczenia.push_back(cw);
        }
        main.resize(1280, 1024);
        desk = new TfrmBiurko(state, pictures, edition, dialogs, progress, &main);
        desk->wypelnijListeGier();
        main.show();
        zarejestrujOknoGlowne(&main);
        desk->UksztaltujBiurko();
    }
    ~Desk() { zarejestrujOknoGlowne(nullptr); }

    QTemporaryDir profiles;
    TfrmPicturesPA edition;
    TfrmPictures pictures;
    StanAplikacji state;
    SilentDialogPort dialogs;
    SerwisPostepu progress{state};
    QWidget main;
    TfrmBiurko *desk = nullptr;
};

// One change to the screen of the argument, from the screen a user comes
// from (that change back is not timed); the exercise differs every time, so
// that its description and level buttons are set anew.
void BM_ScreenChange(benchmark::State &bench)
{
    Desk d;
    const auto target = quint8(bench.range(0));
    const quint8 from = target == 2 ? 1 : 2;
    int exercise = 0;
    const auto show = [&d, &exercise](quint8 screen) {
        d.state.ekranBiurka = screen;
        d.state.nrCwiczenia = exercise++ % 19;
        d.desk->OdswiezBiurko();
        d.desk->PrzeksztaltujBiurko();
    };
    for (auto _ : bench) {
        bench.PauseTiming();
        show(from);
        bench.ResumeTiming();
        show(target);
    }
}
BENCHMARK(BM_ScreenChange)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// The first shaping of a view: its picture's region is worked out once.
void BM_FirstShapingOfAView(benchmark::State &bench)
{
    for (auto _ : bench) {
        bench.PauseTiming();
        Desk d;
        d.state.ekranBiurka = 3;
        bench.ResumeTiming();
        d.desk->PrzeksztaltujBiurko();
    }
}
BENCHMARK(BM_FirstShapingOfAView)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
