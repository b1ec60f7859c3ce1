// A long session in one process: the real program on a copy of the sample
// installation plays 500 exercise launches through its desk, across the
// nineteen exercises and the five levels, answering right or wrong, pausing,
// leaving mid-game, switching players and changing the options on the way.
// Reports the resident memory (now and its peak) after 10, 100 and 500
// launches and the time of the 10th and the 500th launch; what grows between
// launch 100 and 500 is what a long session leaks.
//
//   long_session_bench [--launches=N]    (not run by CI: minutes, not seconds)
#include "app/main_window.h"
#include "desk/desk_window.h"
#include "desk/game_window.h"
#include "desk/system_options_dialog.h"
#include "platform/movie_host.h"
#include "players/profiles.h"
#include "sample_installation.h"
#include "session/app_state.h"
#include "session/desk_screens.h"
#include "ui/drawn_list.h"
#include "ui/main_window_registry.h"
#include "ui/modal_dialog.h"
#include "ui/skrim_button.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWidget>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

int launchCount = 500;
// The movies' own clock runs this much faster, so that a game shows and
// asks within a fraction of a second; the program does the same work.
constexpr double kTempo = 20;
constexpr int kWait = 20000;

// Resident and peak resident memory of this process, in MiB.
struct Memory
{
    double now = 0;
    double peak = 0;
};

Memory memoryNow()
{
    QFile status(QStringLiteral("/proc/self/status"));
    Memory memory;
    if (!status.open(QIODevice::ReadOnly))
        return memory;
    for (const QByteArray &line : status.readAll().split('\n')) {
        const double mib = line.simplified().split(' ').value(1).toDouble() / 1024;
        if (line.startsWith("VmRSS:"))
            memory.now = mib;
        else if (line.startsWith("VmHWM:"))
            memory.peak = mib;
    }
    return memory;
}

// Answers every question of the program as a user in a hurry would: yes to
// leaving a game, OK to a message.
class Answerer
{
public:
    Answerer()
    {
        m_timer.callOnTimeout([] { answer(); });
        m_timer.start(5);
    }

private:
    static void answer()
    {
        auto *dialog = qobject_cast<T_frmModalne *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        TSkrimButton *button = dialog->bTak->isVisible() ? dialog->bTak : dialog->bOk;
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    QTimer m_timer;
};

class Session
{
public:
    Session()
    {
        const QString installation = m_root.filePath(QStringLiteral("inst")) + u'/';
        qputenv("XDG_DATA_HOME", m_root.filePath(QStringLiteral("data")).toUtf8());
        if (!copySampleInstallation(installation))
            qFatal("cannot copy the sample installation");
        // Three players, one of them in the simplified mode.
        const QString profiles = m_root.filePath(QStringLiteral("data/Kordela 2/mi/PROFILES/"));
        TGracze players;
        for (const QString &name : {QStringLiteral("Ola"), QStringLiteral("Jan"), QStringLiteral("Zosia")}) {
            if (!DodajProfil(profiles, players, name, name == u"Jan" ? 1 : 0).dodano())
                qFatal("cannot add a player");
            WczytajProfile(profiles, players);
        }
        m_main = std::make_unique<TfrmMain>(QStringList{installation});
        m_main->show();
        zarejestrujOknoGlowne(m_main.get());
        m_main->PokazBiurko();
        if (!QTest::qWaitForWindowExposed(m_main.get()))
            qFatal("the main window is not shown");
        m_game = desk().findChild<TfrmGra *>();
    }

    ~Session()
    {
        m_main.reset();
        zarejestrujOknoGlowne(nullptr);
    }

    // One launch of the exercise at the level, played in the way chosen;
    // returns the launch's time in ms, from the start button to the movie
    // showing.
    double launch(int exercise, int level, int way)
    {
        toExercises();
        chooseExercise(exercise);
        chooseLevel(level);
        QElapsedTimer clock;
        clock.start();
        click(desk().bStart);
        QTest::qWaitFor([this] { return !phase().isEmpty(); }, kWait);
        const double milliseconds = double(clock.nsecsElapsed()) / 1e6;
        m_game->sfGra->SetVariable(QStringLiteral("_root.tempo"), QString::number(kTempo));
        play(way);
        return milliseconds;
    }

    // Another player logs in, through the players' screen and its statistics.
    void switchPlayer(int player)
    {
        toExercises();
        click(desk().bZmienUser);
        ListaRysowana *list = desk().lbListaGraczy;
        if (QListWidgetItem *row = list->item(player % list->count())) {
            list->scrollToItem(row);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
        }
        click(desk().bStatyNauka);
        click(desk().bStatyLatwy);
        click(desk().bDalej);
    }

    // The settings dialog: a pointer and a clock chosen and kept.
    void changeOptions(int choice)
    {
        toExercises();
        QTimer::singleShot(5, [choice] { whenSettingsOpen(choice); });
        click(desk().bUstawienia);
    }

private:
    TfrmBiurko &desk() { return *m_main->biurko(); }
    StanAplikacji &state() { return m_main->stan(); }
    QQuickItem *movie() const { return m_game->sfGra->quickWidget()->rootObject(); }
    QString phase() const
    {
        return movie() ? QQmlProperty::read(movie(), QStringLiteral("faza")).toString() : QString();
    }

    static void click(TSkrimButton *button)
    {
        if (button->isVisible() && button->isEnabled())
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        QTest::qWait(1);
    }

    static void whenSettingsOpen(int choice)
    {
        auto *dialog = qobject_cast<TfrmOpcjeOgolnosystemowe *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            QTimer::singleShot(5, [choice] { whenSettingsOpen(choice); });
            return;
        }
        TSkrimButton *pointer = dialog->bKursor[1 + choice % 3];
        QTest::mouseClick(pointer, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::keyClick(dialog, Qt::Key_Return);
    }

    // Back to the list of exercises from wherever the last step left the desk.
    void toExercises()
    {
        for (int step = 0; step < 4 && state().ekranBiurka != kEkranCwiczenia; ++step) {
            switch (state().ekranBiurka) {
            case kEkranPowitanie:
                click(desk().bStart);
                break;
            case kEkranGracze: {
                ListaRysowana *list = desk().lbListaGraczy;
                if (list->selectedItems().isEmpty() && list->count() > 0)
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
                click(desk().bDalej);
                break;
            }
            default:
                click(desk().bWybierzCw);
                break;
            }
        }
        if (state().ekranBiurka != kEkranCwiczenia)
            qFatal("the desk does not come back to the exercises from screen %d", int(state().ekranBiurka));
    }

    void chooseExercise(int exercise)
    {
        ListaRysowana *list = desk().lbListaGier;
        const QString name = state().cwiczenia.at(std::size_t(exercise)).nazwa;
        for (int row = 0; row < list->count(); ++row) {
            if (!list->item(row)->text().endsWith(name))
                continue;
            list->scrollToItem(list->item(row));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
            break;
        }
        if (state().nrCwiczenia != exercise)
            qFatal("exercise %d cannot be chosen", exercise + 1);
    }

    void chooseLevel(int level)
    {
        for (TSkrimButton *button : {desk().bLatwy, desk().bSredni, desk().bTrudny, desk().bUzytkownika, desk().bNauka}) {
            if (button->tag() == level)
                click(button);
        }
    }

    // 0 and 1: a right or a wrong answer, checked by the next button; 2: a
    // pause, resumed by the next button, then a leave; 3: a leave while the
    // movie shows.
    void play(int way)
    {
        if (way == 3) {
            click(desk().bWybierzCw);
            return;
        }
        if (way == 2) {
            click(desk().bPauza);
            QTest::qWait(20);
            click(desk().bDalej);
            click(desk().bWybierzCw);
            return;
        }
        if (!QTest::qWaitFor([this] { return phase() == u"odpowiedz"; }, kWait))
            return;
        m_game->sfGra->call(QStringLiteral("testOdpowiedz"), {way == 0 ? QStringLiteral("1") : QStringLiteral("0")});
        QTest::qWaitFor([this] { return desk().bDalej->isEnabled(); }, kWait);
        click(desk().bDalej);
        QTest::qWaitFor([this] { return !state().czyGraTrwa; }, kWait);
        // The assistant's comment plays a moment before the list comes back.
        QTest::qWait(30);
    }

    QTemporaryDir m_root;
    std::unique_ptr<TfrmMain> m_main;
    TfrmGra *m_game = nullptr;
};

void BM_LongSession(benchmark::State &bench)
{
    for (auto _ : bench) {
        Answerer answerer;
        Session session;
        QRandomGenerator random(19);
        std::map<int, Memory> memory;
        std::map<int, double> launchTime;
        for (int i = 1; i <= launchCount; ++i) {
            const int exercise = (i - 1) % 19;
            const int level = ((i - 1) / 19) % 5;
            launchTime[i] = session.launch(exercise, level, int(random.bounded(4)));
            if (i % 25 == 0)
                session.switchPlayer(int(random.bounded(3)));
            if (i % 40 == 0)
                session.changeOptions(i / 40);
            if (i == 10 || i == 100 || i % 100 == 0 || i == launchCount) {
                memory[i] = memoryNow();
                std::fprintf(stderr, "launch %4d: RSS %.1f MiB, peak %.1f MiB, this launch %.1f ms\n", i,
                             memory[i].now, memory[i].peak, launchTime[i]);
            }
        }
        for (const int i : {10, 100, launchCount}) {
            bench.counters["rss_MiB_" + std::to_string(i)] = memory[i].now;
            bench.counters["peak_MiB_" + std::to_string(i)] = memory[i].peak;
        }
        bench.counters["launch_ms_10"] = launchTime[10];
        bench.counters["launch_ms_" + std::to_string(launchCount)] = launchTime[launchCount];
        // One launch of each exercise early and late, so that one slow
        // moment of a busy machine does not decide the comparison.
        const auto mean = [&launchTime](int first) {
            double sum = 0;
            for (int i = first; i < first + 19; ++i)
                sum += launchTime[i];
            return sum / 19;
        };
        bench.counters["launch_ms_mean_10_to_28"] = mean(10);
        bench.counters["launch_ms_mean_last_19"] = mean(launchCount - 18);
        bench.counters["growth_MiB_100_to_end"] = memory[launchCount].now - memory[100].now;
    }
}
BENCHMARK(BM_LongSession)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument.startsWith("--launches="))
            launchCount = std::max(100, argument.mid(11).toInt());
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
