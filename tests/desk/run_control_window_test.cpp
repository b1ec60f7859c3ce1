/*
 * Drives the run control, which launches, checks, pauses and leaves exercises, against a real game
 * window on a temporary installation. The desk is replaced by a recorder of lines, and the dialogs
 * by a fake that hands out queued answers. Each test checks the state flags and the desk screen,
 * the game window's movies and their call log, the ordered lines the desk recorded and the
 * progress stored for the player. The fixture holds one exercise, 01, at the medium level and one
 * player, 000 Ola, on the exercise screen.
 */
#include "session/run_control.h"

#include "desk/game_window.h"
#include "fake_dialog_port.h"
#include "fixture_installation.h"
#include "platform/keyboard_proxy.h"
#include "platform/movie_host.h"
#include "players/profiles.h"
#include "recording_desk.h"
#include "session/progress_service.h"
#include "stored_progress.h"

#include <QFileInfo>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// This is the dialog text expected when the exercise's movie file is absent; its line breaks are
// CR LF pairs.
const QString kMissingMovie = QStringLiteral("Nie można uruchomić ćwiczenia\r\n\r\nBrak pliku.");

// Exercise 01 at the medium level, with a time limit and a background colour.
TCwiczenie fixtureExercise()
{
    TCwiczenie cw;
    cw.id = QStringLiteral("01");
    cw.numer = 1;
    TOpcja time;
    time.key = QStringLiteral("czasLimit");
    time.typ = 16;
    TOpcja colour;
    colour.key = QStringLiteral("BGColor");
    colour.typ = 3;
    colour.access = 1;
    cw.opcje = {time, colour};
    for (int c = 0; c < kPodpoziomyNauki; ++c)
        cw.valuesTN[std::size_t(c)] = QStringList{QStringLiteral("%1|0").arg(90 + c), QStringLiteral("FFF4DC")};
    cw.wartosciGracza = QStringList{QString(), QString()};
    cw.poziomSredni = 4;
    cw.poziom = 1;
    // The texts are separated by #, and the game receives them whole through set_teksty after
    // startuj.
    cw.teksty = QStringLiteral("Brawo!#Prawie.#");
    cw.typPauzy = 1;
    // XProf and YProf place the assistant movie, which is checked at 600,300 after a result.
    cw.XProf = 600;
    cw.YProf = 300;
    return cw;
}

class RunControl : public ::testing::Test
{
protected:
    RunControl()
    {
        // installation is declared first, so its directory exists before the state's folders are
        // pointed at it.
        installation.setFolders(state);
        state.opcje.Zegar = kZegarCyfrowy;
        state.opcje.KomunikatCzytaj = false;
        // The exercise number picks the movie file. The missing-movie test changes it to 12, for
        // which no file is copied.
        state.numeryCwiczen = QStringList{QStringLiteral("1")};
        state.cwiczenia = {fixtureExercise()};
        state.teksty.WYJSCIE_Z_CWICZENIA = QStringLiteral("Przerwać ćwiczenie?");
        // The four player lists stay parallel: one id, its id=name profile entry, its name and its
        // mode.
        state.gracze.idGraczy = QStringList{QStringLiteral("000")};
        state.gracze.listaProfili = QStringList{QStringLiteral("000=Ola")};
        state.gracze.nazwyGraczy = QStringList{QStringLiteral("Ola")};
        state.gracze.trybyGraczy = QStringList{QStringLiteral("0")};
        state.gracze.aktywnyGracz = QStringLiteral("000");
        state.ekranBiurka = 2;
        deskWindow.resize(1024, 768);
        deskWindow.show();
    }

    TCwiczenie &exercise() { return state.cwiczenia[0]; }
    // The game movie keeps a log of the calls it has received, and dziennik returns it as one
    // string joined with |.
    QString gameLog() const { return window->sfGra->call(QStringLiteral("dziennik")); }

    int stored(const QString &key) const { return storedProgress(state, QStringLiteral("01") + key); }

    FixtureInstallation installation;
    StanAplikacji state;
    QWidget deskWindow;
    // The window is parented to deskWindow, which deletes it.
    TfrmGra *window = new TfrmGra(state, &deskWindow);
    RecordingDesk desk{state};
    FakeDialogPort dialogs;
    SerwisPostepu progress{state};
    // Members are initialised in declaration order, so control is built last, after every object
    // it is given.
    SterowanieGra control{state, *window, desk, dialogs, progress};
};

} // namespace

TEST_F(RunControl, PlaysAGameFromLaunchToLeaving)
{
    // Launch: the movie's ticks and its next-button requests arrive while
    // the launch's calls run.
    control.bStartClick();
    // Screen 3 is the game screen; the window opens at the same offset that the options window
    // uses.
    EXPECT_EQ(state.ekranBiurka, 3);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->pos(), QPoint(62, 75));
    EXPECT_TRUE(window->sfGra->moviePath().endsWith(QStringLiteral("EXERCISES/mi/01.qml")));
    // 94|0 is sub-level 4's time option (90 + 4, flag 0); the options are set before startuj, and
    // the texts after it.
    EXPECT_EQ(gameLog(), QStringLiteral("set_czasLimit(94|0)|set_BGColor(FFF4DC)|startuj()|set_teksty(Brawo!#Prawie.#)"));
    // The exact list pins the order of the desk calls: Next is disabled at launch and enabled only
    // when the movie asks for it during the launch.
    EXPECT_EQ(desk.take(), (QStringList{QStringLiteral("clock [empty]"), QStringLiteral("refresh 3"),
                                        QStringLiteral("bDalej off"), QStringLiteral("clock 01:30 [face]"),
                                        QStringLiteral("clock 00:31 [face]"), QStringLiteral("bDalej on"),
                                        QStringLiteral("reshape"), QStringLiteral("bPauza on"),
                                        QStringLiteral("bOpcje off"), QStringLiteral("bUstawienia off")}));
    EXPECT_TRUE(state.czyGraTrwa);
    EXPECT_FALSE(state.czyPauza);
    // The launch counts an attempt at once and stores it under the medium level's key.
    EXPECT_EQ(stored(QStringLiteral("postepProbySR")), 1);
    // Focus goes to edPatencik so that keys reach the movie.
    EXPECT_EQ(deskWindow.focusWidget(), window->edPatencik);

    // Next during the game checks the answer; the movie's result is counted
    // and stored while the check call still runs.
    QString logAtResult;
    int winsAtResult = -1;
    // The spy sees each desk line as it is recorded. Catching bUstawienia on takes a snapshot of
    // the log and of the stored wins while sprawdz has not yet returned.
    desk.spy = [&](const QString &line) {
        if (line == u"bUstawienia on") {
            logAtResult = gameLog();
            winsAtResult = stored(QStringLiteral("postepWygraneSR"));
        }
    };
    control.bDalejClick();
    desk.spy = nullptr;
    EXPECT_TRUE(logAtResult.endsWith(QStringLiteral("|sprawdz()"))) << qPrintable(logAtResult);
    EXPECT_EQ(winsAtResult, 1);
    // The movie logs "sprawdz() done" only after returning, which shows the result was handled
    // inside the check call.
    EXPECT_TRUE(gameLog().endsWith(QStringLiteral("|sprawdz()|sprawdz() done")));
    EXPECT_FALSE(state.czyGraTrwa);
    EXPECT_EQ(exercise().postepWygrane[1], 1);
    EXPECT_EQ(desk.take(), (QStringList{QStringLiteral("clock  [empty]"), QStringLiteral("bDalej on"),
                                        QStringLiteral("bPauza off"), QStringLiteral("bOpcje on"),
                                        QStringLiteral("bUstawienia on")}));
    // A result shows the showman assistant movie at the exercise's XProf and YProf.
    EXPECT_TRUE(window->sfProfesor->moviePath().endsWith(QStringLiteral("EXERCISES/showman.qml")));
    EXPECT_TRUE(window->sfProfesor->isVisible());
    EXPECT_EQ(window->sfProfesor->pos(), QPoint(600, 300));

    // The next press plays again, with the assistant hidden.
    control.bDalejClick();
    EXPECT_FALSE(window->sfProfesor->isVisible());
    EXPECT_TRUE(state.czyGraTrwa);
    // The relaunch repeats the same calls with the same options, and the stored attempts rise to
    // 2.
    EXPECT_EQ(gameLog(), QStringLiteral("set_czasLimit(94|0)|set_BGColor(FFF4DC)|startuj()|set_teksty(Brawo!#Prawie.#)"));
    EXPECT_EQ(stored(QStringLiteral("postepProbySR")), 2);
    desk.take();

    // Pause kind 1: the pause screen lies over the exercise; Next resumes.
    control.bPauzaClick();
    EXPECT_TRUE(state.czyPauza);
    EXPECT_TRUE(gameLog().endsWith(QStringLiteral("|pauza()")));
    EXPECT_TRUE(window->sfPauza->isVisible());
    EXPECT_TRUE(window->sfGra->isVisible());
    // Transparent mode lets the exercise stay visible under the pause screen, and the pause movie
    // is started with 0 for this kind.
    EXPECT_EQ(window->sfPauza->WMode(), QStringLiteral("Transparent"));
    EXPECT_EQ(window->sfPauza->call(QStringLiteral("dziennik")), QStringLiteral("startuj(0)"));
    EXPECT_EQ(desk.take(), QStringList{QStringLiteral("bPauza off")});

    // Next while paused resumes instead of checking: the log gains a second pauza() and no
    // sprawdz().
    control.bDalejClick();
    EXPECT_FALSE(state.czyPauza);
    EXPECT_FALSE(window->sfPauza->isVisible());
    EXPECT_TRUE(window->sfGra->isVisible());
    EXPECT_TRUE(gameLog().endsWith(QStringLiteral("|pauza()|pauza()")));
    EXPECT_EQ(desk.take(), QStringList{QStringLiteral("bPauza on")});

    // Leaving a game in progress asks first: No stays, Yes leaves.
    dialogs.answers = {OdpowiedzNie, OdpowiedzTak};
    // The first answer, No, keeps screen 3 and the window and records no desk line.
    control.bWybierzCwClick();
    EXPECT_EQ(dialogs.asked, QStringList{state.teksty.WYJSCIE_Z_CWICZENIA});
    EXPECT_EQ(state.ekranBiurka, 3);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(desk.take().isEmpty());

    control.bWybierzCwClick();
    EXPECT_EQ(dialogs.asked.size(), 2);
    EXPECT_EQ(state.ekranBiurka, 2);
    EXPECT_FALSE(window->isVisible());
    // Leaving unloads the exercise's movie from the game window.
    EXPECT_FALSE(window->sfGra->moviePath().endsWith(QStringLiteral("01.qml")));
    EXPECT_EQ(desk.take(), (QStringList{QStringLiteral("refresh 2"), QStringLiteral("reshape")}));
}

TEST_F(RunControl, PauseKindZeroHidesTheExercise)
{
    exercise().typPauzy = 0;
    control.bStartClick();
    control.bPauzaClick();
    EXPECT_FALSE(window->sfGra->isVisible());
    EXPECT_TRUE(window->sfPauza->isVisible());
    // Window mode and startuj(1) are the counterparts of kind 1's Transparent mode and startuj(0).
    EXPECT_EQ(window->sfPauza->WMode(), QStringLiteral("Window"));
    EXPECT_EQ(window->sfPauza->call(QStringLiteral("dziennik")), QStringLiteral("startuj(1)"));
}

TEST_F(RunControl, MissingMovieIsReportedAndTheDeskStays)
{
    // No movie file was copied for number 12, so the launch fails after the dialog.
    state.numeryCwiczen = QStringList{QStringLiteral("12")};
    control.bStartClick();
    EXPECT_EQ(dialogs.asked, QStringList{kMissingMovie});
    EXPECT_EQ(state.ekranBiurka, 2);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(state.czyGraTrwa);
    // After the failure the game window holds the blank movie, and the only desk line is the clock
    // being cleared.
    EXPECT_TRUE(window->sfGra->moviePath().endsWith(QStringLiteral("EXERCISES/blank.qml")));
    EXPECT_EQ(desk.take(), QStringList{QStringLiteral("clock [empty]")});
    // No attempt was counted, so no progress file was written for the player.
    EXPECT_FALSE(QFileInfo::exists(plikPostepu(state.folderProfili, state.gracze.aktywnyGracz)));
}

TEST_F(RunControl, StartWithNoExerciseInstalledStartsNothing)
{
    exercise().numer = 0; // its language file is missing: the list does not show it
    control.bStartClick();
    // No dialog is raised: Start quietly does nothing when the list shows no exercise.
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_EQ(state.ekranBiurka, 2);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(state.czyGraTrwa);
    EXPECT_FALSE(QFileInfo::exists(plikPostepu(state.folderProfili, state.gracze.aktywnyGracz)));
}

TEST_F(RunControl, EndlessTimeLiftsTheLimit)
{
    // Endless time switches the time option's flag from 0 to 1 and keeps the limit of 94.
    state.opcje.czyNieskonczonosc = true;
    control.bStartClick();
    EXPECT_TRUE(gameLog().startsWith(QStringLiteral("set_czasLimit(94|1)|")));
}

TEST_F(RunControl, StartOnTheWelcomeScreenChoosesThePlayer)
{
    state.ekranBiurka = 0;
    // With no players at all, Start goes to the player screen, blanks the name line and offers to
    // add a player.
    state.gracze = TGracze{};
    control.bStartClick();
    EXPECT_EQ(state.ekranBiurka, 1);
    EXPECT_EQ(desk.take(), (QStringList{QStringLiteral("refresh 1"), QStringLiteral("reshape"),
                                        QStringLiteral("blank player line"), QStringLiteral("add player"),
                                        QStringLiteral("select first player")}));

    state.ekranBiurka = 0;
    state.gracze.idGraczy = QStringList{QStringLiteral("000"), QStringLiteral("001")};
    state.gracze.listaProfili = QStringList{QStringLiteral("000=Ola"), QStringLiteral("001=Ala")};
    // With two players and 001 active, Start shows Ala's name and statistics and selects her on
    // the list.
    state.gracze.aktywnyGracz = QStringLiteral("001");
    control.bStartClick();
    EXPECT_EQ(state.ekranBiurka, 1);
    EXPECT_EQ(state.gracze.nazwaGracza, QStringLiteral("Ala"));
    EXPECT_EQ(desk.take(), (QStringList{QStringLiteral("name Ala"), QStringLiteral("refresh 1"),
                                        QStringLiteral("reshape"), QStringLiteral("statistics"),
                                        QStringLiteral("select player Ala")}));

    // A stale active player falls back to the first one.
    state.ekranBiurka = 0;
    // 007 matches no id, so the first id, 000, becomes active and its name is shown first.
    state.gracze.aktywnyGracz = QStringLiteral("007");
    control.bStartClick();
    EXPECT_EQ(state.gracze.aktywnyGracz, QStringLiteral("000"));
    EXPECT_EQ(desk.take().first(), QStringLiteral("name Ola"));
}

TEST_F(RunControl, StartWithTheOnlyPlayerLogsInAtOnce)
{
    state.ekranBiurka = 0;
    // With a single player and none active, Start logs that player in and goes straight to the
    // exercise screen, skipping the player screen.
    state.gracze.aktywnyGracz.clear();
    control.bStartClick();
    EXPECT_EQ(state.gracze.aktywnyGracz, QStringLiteral("000"));
    EXPECT_EQ(state.ekranBiurka, 2);
    EXPECT_EQ(desk.take(), (QStringList{QStringLiteral("name Ola"), QStringLiteral("select first exercise"),
                                        QStringLiteral("refresh 2"), QStringLiteral("reshape"),
                                        QStringLiteral("exercise list click")}));
    EXPECT_FALSE(dialogs.progressOpen);
    // Logging in writes the profiles file, with no progress dialog left open.
    EXPECT_TRUE(QFileInfo::exists(plikProfili(state.folderProfili)));
}

TEST_F(RunControl, CloseActsByScreen)
{
    // Screens 0 to 2 close the program, and the options screens 4 and 5 accept the options.
    const struct
    {
        int screen;
        const char16_t *event;
    } cases[] = {{0, u"close program"}, {1, u"close program"}, {2, u"close program"},
                 {4, u"accept options"}, {5, u"accept options"}};
    for (const auto &c : cases) {
        state.ekranBiurka = quint8(c.screen);
        control.bZamknijClick();
        // take returns the recorded lines and clears them, so each case sees only its own event.
        EXPECT_EQ(desk.take(), QStringList{QString::fromUtf16(c.event)}) << c.screen;
    }
}
