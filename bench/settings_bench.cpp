// Opening the settings' windows, offscreen with the software renderer, on
// the sample installation's skin, texts and exercises:
//
// Message dialog: the program's plain message dialog (a text and OK) from
// its creation to its first paint; the yardstick of the other two.
// Options dialog: the system options dialog from its creation (the copy of
// the options and the DRAPERIE folder read, as the settings button does) to
// its first paint.
// Options panel: the options button's work over the exercise with the most
// options (the movie loaded, given the exercise and every option) to the
// panel movie's first frame; closing it again is not timed.
//
// All three are warm: the first opening, which loads the pictures and the
// movie's QML, runs before the timing starts.
#include "content/installed_exercises.h"
#include "content/panel_texts.h"
#include "desk/options_window.h"
#include "desk/system_options_dialog.h"
#include "platform/dialog_port.h"
#include "platform/movie_host.h"
#include "session/app_state.h"
#include "session/desk_screens.h"
#include "session/options_panel.h"
#include "session/progress_service.h"
#include "session/settings_edit.h"
#include "session/settings_port.h"
#include "sample_desk.h"
#include "ui/modal_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QQuickWidget>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The settings' live effects go nowhere: no sound, no pointer, no backdrop.
class QuietSettings : public PortUstawien
{
public:
    bool wczytajMuzyke(const QString &) override { return true; }
    bool wywolajMuzyke(const QString &, const QStringList &) override { return true; }
    void ustawGlosnoscEfektow(const QString &) override {}
    void ustawKursor(int) override {}
    void zagrajProbkeGlosu(int) override {}
    void pokazDraperie() override {}
};

// Notes the first paint of the widget it watches.
class FirstPaint : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// Runs the event loop until the condition holds or 2 s have passed.
bool waitFor(const std::function<bool()> &condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > 2000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Shows the dialog and waits for its first paint.
bool showToFirstPaint(QWidget &dialog)
{
    FirstPaint paint;
    dialog.installEventFilter(&paint);
    dialog.show();
    const bool painted = waitFor([&paint] { return paint.painted; });
    dialog.removeEventFilter(&paint);
    return painted;
}

// The sample desk with the installation's exercises and texts.
struct Desk : SampleDesk
{
    Desk()
        : SampleDesk([](StanAplikacji &state) {
            WczytajTekstyPanelu(QStringLiteral(KORDELA_INSTALL_ROOT "/LANG/"), QStringLiteral("pl"), state.teksty);
            state.folderDraperii = QStringLiteral(KORDELA_INSTALL_ROOT "/DRAPERIE/");
            state.wersjaProgramu = QStringLiteral("2.0.0.1");
            SilentDialogPort silent;
            state.cwiczenia = WczytajCwiczeniaInstalacji(QStringLiteral(KORDELA_INSTALL_ROOT), silent).cwiczenia;
            for (const TCwiczenie &cw : state.cwiczenia)
                state.numeryCwiczen.append(QString::number(cw.numer));
        })
    {
    }
};

// Opens once untimed, then once per iteration.
void timeOpenings(benchmark::State &bench, const std::function<bool()> &open)
{
    open();
    for (auto _ : bench)
        if (!open()) {
            bench.SkipWithError("no paint within 2 s");
            break;
        }
}

void BM_MessageDialog(benchmark::State &bench)
{
    Desk d;
    const auto open = [&d] {
        T_frmModalne dialog(d.pictures, d.state, d.desk);
        dialog.lTresc->setVisible(true);
        dialog.lTresc->setText(d.state.teksty.ZMIANY_W_OPCJACH);
        dialog.edEnter->hide();
        dialog.UlozPrzyciski(Przyciski::Ok);
        return showToFirstPaint(dialog);
    };
    timeOpenings(bench, open);
}
BENCHMARK(BM_MessageDialog)->Unit(benchmark::kMillisecond);

void BM_OptionsDialog(benchmark::State &bench)
{
    Desk d;
    QuietSettings live;
    const auto open = [&d, &live] {
        const QStringList files = QDir(d.state.folderDraperii).entryList(QDir::Files | QDir::Hidden | QDir::System);
        EdycjaUstawien edit(d.state, live, d.dialogs, *d.desk, d.progress, files);
        TfrmOpcjeOgolnosystemowe dialog(d.pictures, d.state, edit, PrzyciskiAktualizacji{}, d.desk);
        return showToFirstPaint(dialog);
    };
    timeOpenings(bench, open);
}
BENCHMARK(BM_OptionsDialog)->Unit(benchmark::kMillisecond);

int shownOptions(const TCwiczenie &cw)
{
    return int(std::count_if(cw.opcje.cbegin(), cw.opcje.cend(), [](const TOpcja &o) { return o.typ < 100; }));
}

void BM_OptionsPanel(benchmark::State &bench)
{
    Desk d;
    const auto most = std::max_element(d.state.cwiczenia.cbegin(), d.state.cwiczenia.cend(),
                                       [](const TCwiczenie &a, const TCwiczenie &b) {
                                           return shownOptions(a) < shownOptions(b);
                                       });
    if (most == d.state.cwiczenia.cend()) {
        bench.SkipWithError("the installation has no exercises");
        return;
    }
    auto *window = new TfrmOpcje(d.state.folderProgramu, d.desk);
    PanelOpcjiCwiczen panel(d.state, *window, *d.desk, d.dialogs, d.progress);
    d.desk->ustawPanelOpcji(&panel);
    d.state.nrCwiczenia = int(most - d.state.cwiczenia.cbegin());
    d.state.cwiczenia[std::size_t(d.state.nrCwiczenia)].poziom = kPoziomUzytkownika;
    d.state.ekranBiurka = kEkranCwiczenia;
    d.desk->OdswiezBiurko();
    QQuickWindow *quick = window->sfOpcje->quickWidget()->quickWindow();
    const auto open = [&panel, quick] {
        bool drawn = false;
        const auto connection = QObject::connect(quick, &QQuickWindow::afterRendering, quick, [&drawn] { drawn = true; });
        panel.PokazOpcjeCwiczenia();
        const bool frame = waitFor([&drawn] { return drawn; });
        QObject::disconnect(connection);
        return frame;
    };
    open();
    panel.ZamknijOpcjeCwiczenia();
    for (auto _ : bench) {
        if (!open()) {
            bench.SkipWithError("no frame within 2 s");
            break;
        }
        bench.PauseTiming();
        panel.ZamknijOpcjeCwiczenia();
        bench.ResumeTiming();
    }
    bench.SetLabel(QStringLiteral("exercise %1, %2 options").arg(most->numer).arg(shownOptions(*most)).toStdString());
}
BENCHMARK(BM_OptionsPanel)->Unit(benchmark::kMillisecond);

} // namespace
