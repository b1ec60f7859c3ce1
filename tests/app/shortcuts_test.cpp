/*
 * Checks how keys and mouse buttons reach the program: a table maps each key and language to an
 * action, and an application-wide event filter swallows the right button, hands keys to a
 * TAkcjeKlawiszy object and lets the keys it leaves reach the focused widget. The Program fixture
 * prepares installation and data folders before start() builds, shows and registers the main
 * window; dialogs show inside blocking calls, so keys for them are scheduled with whenDialogOpens
 * first.
 */
#include "app/shortcuts.h"

#include "app/main_window.h"
#include "desk/add_player_dialog.h"
#include "desk/game_window.h"
#include "desk/desk_window.h"
#include "dialog_answerer.h"
#include "sample_installation.h"
#include "test_files.h"
#include "platform/movie_host.h"
#include "players/profiles.h"
#include "session/app_state.h"
#include "ui/dialogs.h"
#include "ui/drawn_list.h"
#include "ui/main_window_registry.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QQuickItem>
#include <QQuickWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Actions that note their calls and answer as told.
class RecordingActions : public TAkcjeKlawiszy
{
public:
    // Each action call is appended here in arrival order, so a test can tell which keys reached
    // the actions and in what sequence.
    QStringList calls;
    // Returned by every action: false tells the filter the key was left untaken, so it goes on to
    // the focused widget.
    bool handled = true;

    bool AkcjaEnter() override { return note(QStringLiteral("enter")); }
    bool AkcjaEscape() override { return note(QStringLiteral("escape")); }
    bool WybierzPoprzedni() override { return note(QStringLiteral("up")); }
    bool WybierzNastepny() override { return note(QStringLiteral("down")); }
    bool AkcjaPauza() override { return note(QStringLiteral("pause")); }
    bool AkcjaTak() override { return note(QStringLiteral("yes")); }
    bool AkcjaNie() override { return note(QStringLiteral("no")); }

private:
    bool note(const QString &call)
    {
        calls.append(call);
        return handled;
    }
};

// Counts the mouse presses and context-menu events that get past the filter; both stay at zero for
// the right button.
class PressCounter : public QWidget
{
public:
    int presses = 0;
    int menus = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void contextMenuEvent(QContextMenuEvent *) override { ++menus; }
};

// Runs `act` on the program dialog as soon as one is open.
void whenDialogOpens(std::function<void(T_frmModalne *)> act)
{
    // The dialog runs its own event loop inside a blocking call, so only a timer can act on it;
    // until a visible program dialog is the active modal widget, the callback schedules another 5
    // ms timer, with no limit on tries.
    QTimer::singleShot(5, [act] {
        auto *dialog = qobject_cast<T_frmModalne *>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible())
            act(dialog);
        else
            whenDialogOpens(act);
    });
}

// The whole program on a copy of the sample installation whose exercise 01
// is the stand-in movie of the play tests, with a fresh user data folder.
class Program : public ::testing::Test
{
protected:
    // XDG_DATA_HOME is set before anything runs, so the program keeps its profiles under the fresh
    // data folder; exercise 01's movie is replaced by the desk tests' one.
    Program()
    {
        installation = root.filePath(QStringLiteral("inst")) + u'/';
        dataHome = root.filePath(QStringLiteral("data"));
        qputenv("XDG_DATA_HOME", dataHome.toUtf8());
        EXPECT_TRUE(copySampleInstallation(installation));
        QFile::remove(installation + QStringLiteral("EXERCISES/mi/01.qml"));
        const QString standIn = QDir::cleanPath(QStringLiteral(KORDELA_TEST_DATA "/../../desk/data/01.qml"));
        writeFile(installation + QStringLiteral("EXERCISES/mi/01.qml"), readFile(standIn));
        EXPECT_FALSE(readFile(standIn).isEmpty()) << "the stand-in movie of the desk tests";
        profiles = dataHome + QStringLiteral("/Kordela 2/mi/PROFILES/");
        // The welcome view is shown by default; tests wanting another view call setWelcome(false)
        // before start().
        setWelcome(true);
    }
    ~Program() override
    {
        // The destructor body runs before members are destroyed, so the registry is cleared while
        // main still exists.
        zarejestrujOknoGlowne(nullptr);
        qunsetenv("XDG_DATA_HOME");
    }

    // No music: a missing sound device would be reported in a dialog.
    void setWelcome(bool always)
    {
        // ZawszePowitanie is written as 1 or 0 from `always`.
        writeFile(profiles + QStringLiteral("fla.set"), QByteArrayLiteral("[USTAW]\nMuzyka1=000000\nZawszePowitanie=")
                                                            + (always ? "1" : "0") + "\n");
    }

    void addPlayers(const QStringList &names)
    {
        // Profiles are reread after each addition, so each DodajProfil call sees the players added
        // before it; the ASSERT returns from this helper only, not from the test.
        TGracze players;
        for (const QString &name : names) {
            ASSERT_FALSE(DodajProfil(profiles, players, name, 0).id.isEmpty());
            WczytajProfile(profiles, players);
        }
    }

    // Start-up as the program runs it; each test has its own installation
    // and data folders, so test programs running side by side never share
    // a lock.
    void start()
    {
        // Any setWelcome or addPlayers call has to come before this, as the program reads those
        // files while starting.
        main = std::make_unique<TfrmMain>(QStringList{installation});
        main->show();
        zarejestrujOknoGlowne(main.get());
        main->PokazBiurko();
    }

    StanAplikacji &state() { return main->stan(); }
    TfrmBiurko &desk() { return *main->biurko(); }

    QTemporaryDir root;
    QString installation;
    QString dataHome;
    QString profiles;
    std::unique_ptr<TfrmMain> main;
};

} // namespace

// Each row pairs a key and a language index with the expected action, or nullopt for none; Y means
// yes in language 1 but nothing in 0, and T the other way round.
TEST(KeyTable, KeysAndTheYesLetterOfEachLanguage)
{
    using A = TAkcjaKlawisza;
    const struct
    {
        int key;
        int language;
        std::optional<A> action;
    } cases[] = {
        {Qt::Key_Return, 0, A::Enter}, {Qt::Key_Enter, 0, A::Enter}, {Qt::Key_Escape, 0, A::Escape},
        {Qt::Key_Up, 0, A::Poprzedni}, {Qt::Key_Down, 0, A::Nastepny}, {Qt::Key_F5, 0, A::Pauza},
        {Qt::Key_T, 0, A::Tak},        {Qt::Key_Y, 1, A::Tak},         {Qt::Key_J, 2, A::Tak},
        {Qt::Key_O, 3, A::Tak},        {Qt::Key_N, 0, A::Nie},         {Qt::Key_N, 3, A::Nie},
        {Qt::Key_Y, 0, std::nullopt},  {Qt::Key_T, 1, std::nullopt},  {Qt::Key_F4, 0, std::nullopt},
        {Qt::Key_Space, 0, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AkcjaKlawisza(c.key, c.language), c.action) << c.key << " in language " << c.language;
}

TEST(ShortcutFilter, RightButtonNeverArrivesAndUnhandledKeysReachTheFocusedControl)
{
    // The filter is a local, so it is removed before the test ends and destroys it.
    StanAplikacji state;
    RecordingActions actions;
    TObslugaKomunikatow filter(actions, state);
    qApp->installEventFilter(&filter);

    PressCounter target;
    QLineEdit edit(&target);
    target.show();
    // Neither a right click nor a right double click reaches mousePressEvent.
    QTest::mouseClick(&target, Qt::RightButton);
    QTest::mouseDClick(&target, Qt::RightButton);
    EXPECT_EQ(target.presses, 0);
    // A context-menu request from the keyboard, which carries no mouse button, is held back too.
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(1, 1), target.mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(&target, &menu);
    EXPECT_EQ(target.menus, 0);
    QTest::mouseClick(&target, Qt::LeftButton);
    EXPECT_EQ(target.presses, 1);

    // Shifted or not, T is the yes letter; the edit gets it only when the
    // action leaves it.
    actions.handled = true;
    // With the actions taking the key, Shift+T calls yes and nothing reaches the edit.
    QTest::keyClick(&edit, Qt::Key_T, Qt::ShiftModifier);
    EXPECT_TRUE(edit.text().isEmpty());
    actions.handled = false;
    // Now the actions leave each key, so t and n call yes and no and still land in the edit.
    QTest::keyClicks(&edit, QStringLiteral("tn"));
    EXPECT_EQ(edit.text(), QStringLiteral("tn"));
    EXPECT_EQ(actions.calls.first(), QStringLiteral("yes"));
    EXPECT_TRUE(actions.calls.contains(QStringLiteral("no")));

    // A ShortcutOverride for T goes through the filter untouched, returning false and calling no
    // action.
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_T, Qt::NoModifier, QStringLiteral("t"));
    actions.calls.clear();
    EXPECT_FALSE(filter.ObsluzKomunikat(&edit, &override));
    EXPECT_TRUE(actions.calls.isEmpty());
    qApp->removeEventFilter(&filter);
}

// F9 opens the teacher's window, unless a program dialog is open; in that
// window and in the dialogs it opens, every key is its own.
TEST(ShortcutFilter, F9OpensTheTeachersWindowWhichKeepsItsOwnKeys)
{
    StanAplikacji state;
    RecordingActions actions;
    TObslugaKomunikatow filter(actions, state);
    int opened = 0;
    // The teacher's window is counted rather than opened.
    filter.ustawOknoNauczyciela([&] { ++opened; });
    qApp->installEventFilter(&filter);

    QWidget desk;
    desk.show();
    QTest::keyClick(&desk, Qt::Key_F9);
    EXPECT_EQ(opened, 1);
    // Any open program dialog blocks F9.
    state.otwarteOknaModalne = 1;
    QTest::keyClick(&desk, Qt::Key_F9);
    EXPECT_EQ(opened, 1) << "not over a question";
    state.otwarteOknaModalne = 0;

    QWidget teacher;
    // The wlasneKlawisze property on the top window covers its child dialog: Return and F9 typed
    // in its edit reach no action and open nothing.
    teacher.setProperty("wlasneKlawisze", true);
    QWidget dialog(&teacher, Qt::Dialog);
    QLineEdit fileName(&dialog);
    dialog.show();
    QTest::keyClicks(&fileName, QStringLiteral("tn"));
    QTest::keyClick(&fileName, Qt::Key_Return);
    QTest::keyClick(&fileName, Qt::Key_F9);
    EXPECT_EQ(fileName.text(), QStringLiteral("tn"));
    EXPECT_TRUE(actions.calls.isEmpty()) << actions.calls.join(u' ').toStdString();
    EXPECT_EQ(opened, 1);
    qApp->removeEventFilter(&filter);
}

TEST(ShortcutFilter, AMovieNeverSeesTheRightButton)
{
    QTemporaryDir folder;
    const QString movie = folder.filePath(QStringLiteral("klik.qml"));
    // The movie counts presses of each button in its own property.
    writeFile(movie, "import QtQuick\n"
                     "Item {\n"
                     "    property int prawy: 0\n"
                     "    property int lewy: 0\n"
                     "    MouseArea {\n"
                     "        anchors.fill: parent\n"
                     "        acceptedButtons: Qt.LeftButton | Qt.RightButton\n"
                     "        onPressed: (mouse) => mouse.button === Qt.RightButton ? ++parent.prawy : ++parent.lewy\n"
                     "    }\n"
                     "}\n");
    StanAplikacji state;
    RecordingActions actions;
    TObslugaKomunikatow filter(actions, state);
    qApp->installEventFilter(&filter);
    MovieHost host;
    host.resize(100, 100);
    // Only klik.qml exists in the folder; the test expects the host to come up with it when given
    // the .swf name.
    host.LoadMovie(0, folder.filePath(QStringLiteral("klik.swf")));
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QTest::mouseClick(host.quickWidget(), Qt::RightButton, {}, QPoint(50, 50));
    QTest::mouseClick(host.quickWidget(), Qt::LeftButton, {}, QPoint(50, 50));
    QQuickItem *root = host.quickWidget()->rootObject();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->property("prawy").toInt(), 0);
    EXPECT_EQ(root->property("lewy").toInt(), 1) << "the movie does get the left button";
    qApp->removeEventFilter(&filter);
}

TEST_F(Program, QuestionsAreAnsweredWithTheKeys)
{
    start();
    // Letters T and N answer directly; Return and Enter give yes and Escape gives no.
    const struct
    {
        Qt::Key key;
        int answer;
    } cases[] = {{Qt::Key_T, OdpowiedzTak}, {Qt::Key_N, OdpowiedzNie}, {Qt::Key_Return, OdpowiedzTak},
                 {Qt::Key_Enter, OdpowiedzTak}, {Qt::Key_Escape, OdpowiedzNie}};
    for (const auto &c : cases) {
        // Scheduled before PokazKomunikat, which blocks until the dialog is answered and returns
        // the answer compared below.
        whenDialogOpens([key = c.key](T_frmModalne *dialog) { QTest::keyClick(dialog, key); });
        EXPECT_EQ(main->dialogi().PokazKomunikat(QStringLiteral("Czy?"), Przyciski::Pytanie, Wlasciciel::Biurko, 10),
                  c.answer)
            << c.key;
    }
    // An OK-only message closed with Enter answers "yes": 0.
    whenDialogOpens([](T_frmModalne *dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
    EXPECT_EQ(main->dialogi().PokazKomunikat(QStringLiteral("Już."), Przyciski::Ok, Wlasciciel::Brak, 10),
              OdpowiedzTak);
    // Screen 0 is the welcome view: the keys sent to the dialog did not also move the desk.
    EXPECT_EQ(state().ekranBiurka, 0) << "while a dialog is open the desk is left alone";
}

TEST_F(Program, TheAddPlayerDialogTakesTAndNAsLettersAndEnterAsOk)
{
    start();
    whenDialogOpens([](T_frmModalne *dialog) {
        auto *adding = qobject_cast<TfrmOknoModalneDodajGracza *>(dialog);
        ASSERT_NE(adding, nullptr);
        // T and N go into the name as letters here, not as answers.
        QTest::keyClicks(adding->edNazwa, QStringLiteral("TaN"));
        QTest::keyClick(adding->edNazwa, Qt::Key_Return); // no mode yet: OK cannot be pressed
        EXPECT_TRUE(adding->isVisible());
        // The click on Image2 is what lets the second Return close the dialog with OK.
        QTest::mouseClick(adding->Image2, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(adding->edNazwa, Qt::Key_Return);
    });
    // The dialog opens inside this key press, so the callback above runs in the dialog's own loop
    // before keyClick returns.
    QTest::keyClick(&desk(), Qt::Key_Return); // start on the welcome view: no player yet
    EXPECT_EQ(state().gracze.nazwyGraczy, QStringList{QStringLiteral("TaN")});
    EXPECT_EQ(state().ekranBiurka, 1);

    // Escape cancels the dialog.
    whenDialogOpens([](T_frmModalne *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    desk().bDodajClick();
    EXPECT_EQ(state().gracze.nazwyGraczy.size(), 1);
}

TEST_F(Program, EscapeOnTheWelcomeViewAsksToLeave)
{
    start();
    DialogAnswerer user({OdpowiedzNie});
    QTest::keyClick(&desk(), Qt::Key_Escape);
    EXPECT_EQ(user.shownTexts(), QStringList{state().teksty.WYJSCIE_Z_PROGRAMU});
    EXPECT_TRUE(main->isVisible());
}

TEST_F(Program, ArrowsWrapInTheExerciseListAndF5PausesAndResumes)
{
    addPlayers({QStringLiteral("Ola")});
    setWelcome(false);
    start();
    ASSERT_EQ(state().ekranBiurka, 2) << "one player goes straight to the exercises";
    ListaRysowana *list = desk().lbListaGier;
    ASSERT_GT(list->count(), 1);
    EXPECT_EQ(list->currentRow(), 0);
    // Up on the first row wraps to the last, count − 1, and Down from there wraps back to row 0.
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(list->currentRow(), list->count() - 1);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(state().nrCwiczenia, 0);

    QTest::keyClick(list, Qt::Key_Return); // start exercise 01
    ASSERT_EQ(state().ekranBiurka, 3);
    ASSERT_TRUE(state().czyGraTrwa);
    // F5 toggles the pause while the game runs.
    QTest::keyClick(&desk(), Qt::Key_F5);
    EXPECT_TRUE(state().czyPauza);
    QTest::keyClick(&desk(), Qt::Key_F5);
    EXPECT_FALSE(state().czyPauza);

    // Escape during a game asks before leaving it.
    DialogAnswerer user({OdpowiedzNie});
    QTest::keyClick(&desk(), Qt::Key_Escape);
    EXPECT_EQ(user.shownTexts(), QStringList{state().teksty.WYJSCIE_Z_CWICZENIA});
    EXPECT_EQ(state().ekranBiurka, 3);

    // Once the game has ended there is nothing to pause.
    TfrmGra *game = desk().findChild<TfrmGra *>();
    ASSERT_NE(game, nullptr);
    // Emitting FINISH from the movie's command signal ends the game as the movie itself would.
    Q_EMIT game->sfGra->OnFSCommand(QStringLiteral("FINISH"), QStringLiteral("NEUTRAL"));
    ASSERT_FALSE(state().czyGraTrwa);
    QTest::keyClick(&desk(), Qt::Key_F5);
    EXPECT_FALSE(state().czyPauza);
}

TEST_F(Program, StartUpShowsTheViewThePlayersNeedAndCentresTheDesk)
{
    addPlayers({QStringLiteral("Ola"), QStringLiteral("Ala")});
    setWelcome(false);
    start();
    EXPECT_EQ(state().ekranBiurka, 1) << "several players choose first";
    EXPECT_TRUE(desk().isVisible());
    EXPECT_EQ(desk().obrazWarstwy(), QStringLiteral("pTloGracz"));
    EXPECT_EQ(desk().parentWidget(), main.get());
    // Centred on the screen, also when the screen is narrower than the desk
    // (the offscreen screen is 800 pixels wide: −112).
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    ASSERT_EQ(screen.width(), 800);
    // The expected x, −112, is (800 − 1024) / 2, the desk being 1024 pixels wide; the y centres
    // its 768-pixel height the same way.
    EXPECT_EQ(desk().pos(), QPoint(-112, (screen.height() - 768) / 2));
}

TEST_F(Program, WithoutPlayersTheAddPlayerDialogOpensDuringStartUp)
{
    setWelcome(false);
    DialogAnswerer user({OdpowiedzAnuluj});
    start();
    EXPECT_EQ(state().ekranBiurka, 0) << "cancelled: back to the welcome view";
    EXPECT_EQ(desk().lbListaGraczy->count(), 0);
}
