#include "session/run_control.h"

#include "fake_dialog_port.h"
#include "players/history.h"
#include "players/profiles.h"
#include "recording_desk.h"
#include "recording_game_window.h"
#include "session/progress_service.h"
#include "session/save_failure_report.h"
#include "stored_progress.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Exercise 01 at the medium level, with a time limit and a background colour.
TCwiczenie fixtureExercise()
{
    // Built so the launch's calls can be traced: valuesTN holds one row per sublevel, row c giving
    // the time limit 90+c, and poziomSredni = 4 picks row 4, which is why the launch sends
    // set_czasLimit(94|0).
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
    // With poziom 1, the tests find the counters at index 1 and under keys ending in SR.
    cw.poziom = 1;
    // Sent unchanged after startuj as set_teksty.
    cw.teksty = QStringLiteral("Brawo!#Prawie.#");
    // With 1 the pause screen is laid transparently over the game, which stays shown; with 0 the
    // game is hidden behind a windowed pause screen, as the pause-kind test shows.
    cw.typPauzy = 1;
    // The position of the assistant's comment after a result, noted as "comment 0 at 600,300".
    cw.XProf = 600;
    cw.YProf = 300;
    return cw;
}

// The run control on a state whose installation holds only the exercise
// movie's file, with no window at all: the exercise window is a recording,
// and its movie answers "startuj" with the first ticks and "sprawdz" with a win.
struct RunRig
{
    RunRig()
    {
        const QString root = dir.path() + u'/';
        QDir(root).mkpath(QStringLiteral("EXERCISES/mi"));
        QDir(root).mkpath(QStringLiteral("PROFILES"));
        // Only the movie file needs to exist; it is created empty, and the recording window never
        // reads it.
        QFile movie(root + QStringLiteral("EXERCISES/mi/01.qml"));
        EXPECT_TRUE(movie.open(QIODevice::WriteOnly));
        state.folderProgramu = root;
        state.folderCwiczen = root + QStringLiteral("EXERCISES/");
        state.folderJezykow = root + QStringLiteral("LANG/");
        state.folderProfili = root + QStringLiteral("PROFILES/");
        // With this clock setting the desk notes each TIME tick as mm:ss: "90" becomes 01:30 and
        // "31;x" becomes 00:31.
        state.opcje.Zegar = kZegarCyfrowy;
        // The exercise number names its movie file; a later test sets it to 12, leaving no file to
        // load.
        state.numeryCwiczen = QStringList{QStringLiteral("1")};
        state.cwiczenia = {fixtureExercise()};
        state.teksty.WYJSCIE_Z_CWICZENIA = QStringLiteral("Przerwać ćwiczenie?");
        state.gracze.idGraczy = QStringList{QStringLiteral("000")};
        state.gracze.listaProfili = QStringList{QStringLiteral("000=Ola")};
        state.gracze.nazwyGraczy = QStringList{QStringLiteral("Ola")};
        state.gracze.trybyGraczy = QStringList{QStringLiteral("0")};
        state.gracze.aktywnyGracz = QStringLiteral("000");
        // Screen 2 is the exercise list, from which bStartClick launches the chosen exercise;
        // during a game the screen is 3.
        state.ekranBiurka = 2;
        // The scripted movie answers while the call is still running. startuj greys Next, sends
        // two clock ticks and enables Next again; sprawdz ends the clock and reports a win.
        window.script = [this](FilmGry film, const QString &function) {
            if (film != FilmGry::sfGra)
                return;
            if (function == u"startuj") {
                window.send(QStringLiteral("NEXT"), QStringLiteral("DEACTIVATE"));
                window.send(QStringLiteral("TIME"), QStringLiteral("90"));
                window.send(QStringLiteral("TIME"), QStringLiteral("31;x"));
                window.send(QStringLiteral("NEXT"), QStringLiteral("ACTIVATE"));
            } else if (function == u"sprawdz") {
                window.send(QStringLiteral("TIME"), QStringLiteral("END"));
                window.send(QStringLiteral("FINISH"), QStringLiteral("WIN"));
            }
        };
    }

    TCwiczenie &exercise() { return state.cwiczenia[0]; }
    int stored(const QString &key) const { return storedProgress(state, QStringLiteral("01") + key); }

    QTemporaryDir dir;
    StanAplikacji state;
    RecordingGameWindow window;
    RecordingDesk desk{state};
    FakeDialogPort dialogs;
    SerwisPostepu progress{state};
    // Declared last because it takes references to every member above and registers its handler
    // with the window on construction; being destroyed first, it also clears that handler before
    // the window goes.
    SterowanieGra control{state, window, desk, dialogs, progress};
};

// Joins the rig with gtest so tests reach its members directly; a test that needs a fresh rig for
// each case builds a RunRig of its own.
class RunControl : public ::testing::Test, public RunRig
{
};

} // namespace

TEST_F(RunControl, TakesOverTheWindowsCommandsForItsLifetime)
{
    // A second run control on another window: it takes the window's handler on construction and
    // gives it up on destruction.
    RecordingGameWindow other;
    {
        SterowanieGra second{state, other, desk, dialogs, progress};
        EXPECT_EQ(other.allowedFolder, state.folderProgramu);
        EXPECT_TRUE(other.hasHandler());
    }
    EXPECT_FALSE(other.hasHandler());
}

TEST_F(RunControl, PlaysAGameFromLaunchToLeaving)
{
    // From the list this launches exercise 01: first the blank movie, then the real one, its
    // options from sublevel row 4, the start call and the texts, and finally the game is shown
    // with the pause screen hidden.
    control.bStartClick();
    EXPECT_EQ(window.take(),
              (QStringList{QStringLiteral("hide comment"), QStringLiteral("load sfGra blank.swf"),
                           QStringLiteral("load sfGra 01.swf"), QStringLiteral("call sfGra set_czasLimit(94|0)"),
                           QStringLiteral("call sfGra set_BGColor(FFF4DC)"),
                           QStringLiteral("call sfGra czytajPolecenia(0)"), QStringLiteral("show window"),
                           QStringLiteral("call sfGra startuj()"), QStringLiteral("call sfGra set_teksty(Brawo!#Prawie.#)"),
                           QStringLiteral("play sfGra"), QStringLiteral("show sfGra"), QStringLiteral("hide sfPauza"),
                           QStringLiteral("focus keys")}));
    // The movie's ticks and its next-button requests arrive while the launch's calls run.
    EXPECT_EQ(desk.take(), (QStringList{QStringLiteral("clock [empty]"), QStringLiteral("refresh 3"),
                                        QStringLiteral("bDalej off"), QStringLiteral("clock 01:30 [face]"),
                                        QStringLiteral("clock 00:31 [face]"), QStringLiteral("bDalej on"),
                                        QStringLiteral("reshape"), QStringLiteral("bPauza on"),
                                        QStringLiteral("bOpcje off"), QStringLiteral("bUstawienia off")}));
    // Screen 3 is the game, and the attempt is already counted and stored at launch, before any
    // result.
    EXPECT_EQ(state.ekranBiurka, 3);
    EXPECT_TRUE(state.czyGraTrwa);
    EXPECT_FALSE(state.czyPauza);
    EXPECT_EQ(stored(QStringLiteral("postepProbySR")), 1);

    // Next during the game checks the answer; the result is counted and
    // stored while the check call still runs, and the assistant comments it.
    int winsAtResult = -1;
    // The spy runs on each desk line as it is noted; bUstawienia on is the check's last desk line,
    // so the win count read there is what the file held at that moment.
    desk.spy = [&](const QString &line) {
        if (line == u"bUstawienia on")
            winsAtResult = stored(QStringLiteral("postepWygraneSR"));
    };
    control.bDalejClick();
    desk.spy = nullptr;
    EXPECT_EQ(winsAtResult, 1);
    // After the win, comment kind 0 is shown at the exercise's XProf and YProf.
    EXPECT_EQ(window.take(), (QStringList{QStringLiteral("hide comment"), QStringLiteral("call sfGra sprawdz()"),
                                          QStringLiteral("comment 0 at 600,300")}));
    // The END tick empties the clock; Next stays on to start the next game, and Opcje and
    // Ustawienia come back.
    EXPECT_EQ(desk.take(), (QStringList{QStringLiteral("clock  [empty]"), QStringLiteral("bDalej on"),
                                        QStringLiteral("bPauza off"), QStringLiteral("bOpcje on"),
                                        QStringLiteral("bUstawienia on")}));
    EXPECT_FALSE(state.czyGraTrwa);
    // The win is counted in memory at index 1 as well as stored.
    EXPECT_EQ(exercise().postepWygrane[1], 1);

    // The next press plays again.
    control.bDalejClick();
    // A second launch adds a second attempt, so postepProbySR goes from 1 to 2.
    EXPECT_TRUE(state.czyGraTrwa);
    EXPECT_EQ(stored(QStringLiteral("postepProbySR")), 2);
    EXPECT_EQ(window.take().first(), QStringLiteral("hide comment"));
    desk.take();

    // Pause and resume: one call each way.
    control.bPauzaClick();
    EXPECT_TRUE(state.czyPauza);
    EXPECT_EQ(window.take(), (QStringList{QStringLiteral("call sfGra pauza()"), QStringLiteral("load sfPauza blank.swf"),
                                          QStringLiteral("load sfPauza pause.swf"),
                                          QStringLiteral("call sfPauza startuj(0)"), QStringLiteral("show sfGra"),
                                          QStringLiteral("show sfPauza"), QStringLiteral("mode sfPauza Transparent")}));
    // Pause greys itself and Next stays on, since Next now resumes.
    EXPECT_EQ(desk.take(), (QStringList{QStringLiteral("bPauza off"), QStringLiteral("bDalej on")}));
    // Next while paused resumes: the pause screen is hidden and pauza() is called a second time.
    control.bDalejClick();
    EXPECT_FALSE(state.czyPauza);
    EXPECT_EQ(window.take(), (QStringList{QStringLiteral("hide comment"), QStringLiteral("show sfGra"),
                                          QStringLiteral("hide sfPauza"), QStringLiteral("call sfGra pauza()")}));
    EXPECT_EQ(desk.take(), (QStringList{QStringLiteral("bPauza on"), QStringLiteral("bDalej on")}));

    // Leaving a game in progress asks first, with the game standing still
    // meanwhile: No goes on with it, Yes leaves.
    QStringList whileAsked;
    // whileOpen keeps the window's lines noted while the question is open; answers are used in
    // order, so the first question gets No and the second Yes.
    dialogs.whileOpen = [&](const QString &) { whileAsked = window.take(); };
    dialogs.answers = {OdpowiedzNie, OdpowiedzTak};
    control.bWybierzCwClick();
    EXPECT_EQ(state.ekranBiurka, 3);
    ASSERT_FALSE(whileAsked.isEmpty());
    EXPECT_EQ(whileAsked.first(), QStringLiteral("call sfGra pauza()"));
    EXPECT_TRUE(whileAsked.contains(QStringLiteral("show sfPauza"))) << "nothing to study behind the question";
    EXPECT_FALSE(state.czyPauza) << "No goes on with the game";
    // Declining resumes the same way Next does from a pause.
    EXPECT_EQ(window.take(), (QStringList{QStringLiteral("show sfGra"), QStringLiteral("hide sfPauza"),
                                          QStringLiteral("call sfGra pauza()")}));
    desk.take();
    control.bWybierzCwClick();
    EXPECT_EQ(dialogs.asked, (QStringList{state.teksty.WYJSCIE_Z_CWICZENIA, state.teksty.WYJSCIE_Z_CWICZENIA}));
    // whileAsked now comes from the second question, which paused the game the same way.
    EXPECT_EQ(whileAsked.first(), QStringLiteral("call sfGra pauza()"));
    EXPECT_EQ(state.ekranBiurka, 2);
    // Leaving empties the exercise movie with the blank one and hides the window, and the desk
    // returns to the list.
    EXPECT_EQ(window.take(), (QStringList{QStringLiteral("load sfGra blank.swf"), QStringLiteral("hide window")}));
    EXPECT_EQ(desk.take(), (QStringList{QStringLiteral("bPauza off"), QStringLiteral("bDalej on"),
                                        QStringLiteral("refresh 2"), QStringLiteral("reshape")}));
}

TEST_F(RunControl, PauseKindChoosesWhereThePauseScreenLies)
{
    // Each case launches, pauses and reads the pause lines; events.mid(3) skips pauza() and the
    // two sfPauza loads, which both kinds share. Resuming and setting the screen back to 2 lets
    // the next case launch afresh.
    const struct
    {
        int kind;
        const char16_t *start;
        const char16_t *game;
        const char16_t *mode;
    } cases[] = {{1, u"call sfPauza startuj(0)", u"show sfGra", u"mode sfPauza Transparent"},
                 {0, u"call sfPauza startuj(1)", u"hide sfGra", u"mode sfPauza Window"}};
    for (const auto &c : cases) {
        exercise().typPauzy = c.kind;
        control.bStartClick();
        window.take();
        control.bPauzaClick();
        const QStringList events = window.take();
        EXPECT_EQ(events.mid(3), (QStringList{QString::fromUtf16(c.start), QString::fromUtf16(c.game),
                                              QStringLiteral("show sfPauza"), QString::fromUtf16(c.mode)}))
            << c.kind;
        control.bDalejClick();
        state.ekranBiurka = 2;
    }
}

// While paused, next resumes whatever the movie last asked of it, and gets
// the movie's state back on resuming; so does a click on the pause screen.
TEST_F(RunControl, NextAndAClickOnThePauseScreenResumeAndNextGetsTheMoviesStateBack)
{
    const struct
    {
        const char16_t *lastRequest;
        const char16_t *afterResuming;
        bool byClick;
    } cases[] = {{u"DEACTIVATE", u"bDalej off", false}, {u"ACTIVATE", u"bDalej on", false},
                 {u"DEACTIVATE", u"bDalej off", true}};
    // In each case the movie sends a NEXT request while paused, then the game resumes by Next or
    // by a click on the pause screen; the request kept during the pause decides whether Next is on
    // or off afterwards.
    for (const auto &c : cases) {
        control.bStartClick();
        control.bPauzaClick();
        desk.take();
        window.take();
        // A movie that still asks while paused is remembered, not obeyed.
        window.send(QStringLiteral("NEXT"), QString::fromUtf16(c.lastRequest));
        EXPECT_TRUE(desk.take().isEmpty()) << "next resumes while paused";

        if (c.byClick)
            window.clickPauseScreen();
        else
            control.bDalejClick();
        EXPECT_FALSE(state.czyPauza);
        // The first line is left out of the comparison; the rest is the resume sequence.
        EXPECT_EQ(window.take().mid(1), (QStringList{QStringLiteral("show sfGra"), QStringLiteral("hide sfPauza"),
                                                     QStringLiteral("call sfGra pauza()")}));
        EXPECT_EQ(desk.take(), (QStringList{QStringLiteral("bPauza on"), QString::fromUtf16(c.afterResuming)}));
        // Back to the list, so the next case launches a new game.
        state.ekranBiurka = 2;
    }

    // A click on a pause screen that is not shown does nothing.
    control.bStartClick();
    // In a running, unpaused game the pause screen is hidden, so a click on it must leave the
    // window untouched.
    window.take();
    window.clickPauseScreen();
    EXPECT_TRUE(window.take().isEmpty());
}

// A question over a paused game leaves the pause alone; over no game it
// touches no movie.
TEST_F(RunControl, AQuestionPausesOnlyARunningGame)
{
    // Both questions are answered No, so neither leaves.
    dialogs.answers = {OdpowiedzNie, OdpowiedzNie};
    control.bStartClick();
    control.bPauzaClick();
    window.take();
    // Already paused: the question adds no pause or resume call, and the pause stays.
    EXPECT_EQ(control.zapytajNadGra(QStringLiteral("Wyjść?")), OdpowiedzNie);
    EXPECT_TRUE(window.take().isEmpty());
    EXPECT_TRUE(state.czyPauza);

    // Screen 2 with no game running: the question goes to the dialog without touching any movie.
    state.ekranBiurka = 2;
    state.czyGraTrwa = false;
    EXPECT_EQ(control.zapytajNadGra(QStringLiteral("Wyjść?")), OdpowiedzNie);
    EXPECT_TRUE(window.take().isEmpty());
}

// Instructions are read aloud as they appear for a player of the simplified
// mode with spoken comments on; the movie's "SAY" is read in any case.
TEST_F(RunControl, InstructionsAreReadAloudInTheSimplifiedModeWithSpokenComments)
{
    const struct
    {
        const char16_t *mode;
        bool spoken;
        const char16_t *call;
    } cases[] = {{u"1", true, u"call sfGra czytajPolecenia(1)"},
                 {u"1", false, u"call sfGra czytajPolecenia(0)"},
                 {u"0", true, u"call sfGra czytajPolecenia(0)"}};
    // Only mode "1" with spoken comments on gives czytajPolecenia(1); with either one off the call
    // gets 0. Each case sets the screen back to 2 so that bStartClick launches again.
    for (const auto &c : cases) {
        state.gracze.trybyGraczy = QStringList{QString::fromUtf16(c.mode)};
        state.opcje.KomunikatCzytaj = c.spoken;
        state.ekranBiurka = 2;
        control.bStartClick();
        EXPECT_TRUE(window.take().contains(QString::fromUtf16(c.call))) << c.spoken;
    }
    // SAY is read even with the mode "0" left by the last case.
    window.send(QStringLiteral("SAY"), QStringLiteral("Zapamiętaj cyfry"));
    EXPECT_EQ(window.take(), QStringList{QStringLiteral("say Zapamiętaj cyfry")});
}

TEST_F(RunControl, MissingMovieIsReportedAndNothingStarts)
{
    // The rig has no movie file for exercise number 12, so the launch stops after the blank movie
    // with "Brak pliku.", and no progress file is created.
    state.numeryCwiczen = QStringList{QStringLiteral("12")};
    control.bStartClick();
    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("Nie można uruchomić ćwiczenia\r\n\r\nBrak pliku.")});
    EXPECT_EQ(window.take(), (QStringList{QStringLiteral("hide comment"), QStringLiteral("load sfGra blank.swf")}));
    EXPECT_EQ(state.ekranBiurka, 2);
    EXPECT_FALSE(state.czyGraTrwa);
    EXPECT_FALSE(QFileInfo::exists(plikPostepu(state.folderProfili, state.gracze.aktywnyGracz)));
}

TEST_F(RunControl, AnExerciseWithoutItsDefinitionDoesNotStart)
{
    // nrCwiczenia indexes state.cwiczenia; marking that exercise niedostepne stops the launch
    // before any movie loads, with no message.
    state.cwiczenia[std::size_t(state.nrCwiczenia)].niedostepne = true;
    control.bStartClick();
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_EQ(window.take(), QStringList{QStringLiteral("hide comment")});
    EXPECT_EQ(state.ekranBiurka, 2);
    EXPECT_FALSE(state.czyGraTrwa);
    EXPECT_FALSE(QFileInfo::exists(plikPostepu(state.folderProfili, state.gracze.aktywnyGracz)));
}

// A movie that cannot run is never a game: a broken file, a start that the
// watchdog had to stop, or a movie stopped in the middle of a game. The user
// is told, no attempt stays counted, and the desk goes back to the list.
TEST_F(RunControl, AMovieThatCannotRunCountsNoAttempt)
{
    struct Case
    {
        const char *what;
        std::function<void(RunRig &)> arrange;
        std::function<void(RunRig &)> during;
        const char16_t *told;
    };
    // Three ways a movie fails. brokenMovies makes the load return false. The start-stopped script
    // marks the movie unloaded during startuj, so it is gone when the call returns. stopGame fires
    // the stop handler after the launch.
    const Case cases[] = {
        {"broken file", [](RunRig &t) { t.window.brokenMovies = QStringList{QStringLiteral("01.swf")}; }, {},
         u"Nie można uruchomić ćwiczenia\r\n\r\nPlik ćwiczenia jest uszkodzony."},
        {"start stopped",
         [](RunRig &t) {
             t.window.script = [&t](FilmGry, const QString &function) {
                 if (function == u"startuj")
                     t.window.loaded[FilmGry::sfGra] = false;
             };
         },
         {}, u"Ćwiczenie przestało odpowiadać"},
        {"stopped mid-game", {}, [](RunRig &t) { t.window.stopGame(); }, u"Ćwiczenie przestało odpowiadać"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh rig per case, so one case's broken movie or script cannot reach the next.
        RunRig t;
        if (c.arrange)
            c.arrange(t);
        t.control.bStartClick();
        if (c.during)
            c.during(t);
        ASSERT_EQ(t.dialogs.asked.size(), 1);
        EXPECT_TRUE(t.dialogs.asked.first().startsWith(QString::fromUtf16(c.told))) << t.dialogs.asked.first().toStdString();
        EXPECT_EQ(t.state.ekranBiurka, 2);
        EXPECT_FALSE(t.state.czyGraTrwa);
        EXPECT_EQ(t.exercise().postepProby[1], 0);
        // At most 0 covers both outcomes: the count was never written, or it was written and set
        // back.
        EXPECT_LE(t.stored(QStringLiteral("postepProbySR")), 0) << "missing or taken back";
    }
}

// An attempt that could not be stored is not shown as one, and the user
// hears of the failed save once, however often it fails.
TEST_F(RunControl, AnAttemptThatCannotBeStoredIsToldOnceAndNotCounted)
{
    // The player's name appears in the save-failure message.
    state.gracze.nazwaGracza = QStringLiteral("Ola");
    // ZglaszanieBledowZapisu turns each reported BladZapisu into a dialog; three failing launches
    // must still give only one dialog.
    ZglaszanieBledowZapisu report(state, dialogs);
    progress.ustawZglaszanie([&](const BladZapisu &blad) { report.zglos(blad); });
    // A folder at the progress file's path: it can be neither read nor replaced, so every store
    // fails.
    ASSERT_TRUE(QDir().mkpath(plikPostepu(state.folderProfili, QStringLiteral("000")))) << "cannot be read or replaced";
    for (int game = 0; game < 3; ++game) {
        control.bStartClick();
        // Back to the list, so each round launches again.
        state.ekranBiurka = 2;
    }
    // None of the three attempts stays counted in memory, since none could be stored.
    EXPECT_EQ(exercise().postepProby[1], 0);
    ASSERT_EQ(dialogs.asked.size(), 1);
    EXPECT_TRUE(dialogs.asked.first().startsWith(QStringLiteral("Nie udało się zapisać postępów gracza Ola.")))
        << dialogs.asked.first().toStdString();
}

// coZapisywano names the data by which file in the profile folder failed: the player list, the
// program settings, or a named player's progress or results history.
TEST(SaveFailureReport, NamesWhatTheFileHolds)
{
    const QString folder = QStringLiteral("/dane/PROFILES/");
    EXPECT_EQ(coZapisywano(folder + QStringLiteral("profiles.ini"), folder, QStringLiteral("Ola")), u"listy graczy");
    EXPECT_EQ(coZapisywano(folder + QStringLiteral("fla.set"), folder, QStringLiteral("Ola")), u"ustawień programu");
    EXPECT_EQ(coZapisywano(folder + QStringLiteral("000.ini"), folder, QStringLiteral("Ola")),
              u"postępów gracza Ola");
    EXPECT_EQ(coZapisywano(folder + QStringLiteral("000_historia.csv"), folder, QStringLiteral("Ola")),
              u"historii wyników gracza Ola");
}

TEST_F(RunControl, EachResultGoesToTheHistoryWithTheTimePlayedLessThePause)
{
    // The game clock is injected so the played time is exact: the game starts at 0, pauses at 10
    // s, resumes at 70 s and is checked at 95.4 s.
    qint64 ms = 0;
    control.ustawZegarGry([&] { return ms; });
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    control.bStartClick();
    ms = 10'000;
    control.bPauzaClick();
    ms = 70'000;
    control.bDalejClick(); // resumes
    ms = 95'400;
    control.bDalejClick(); // checks: the movie reports a win
    const qint64 after = QDateTime::currentSecsSinceEpoch();

    const HistoriaGracza history = wczytajHistorie(plikHistorii(state.folderProfili, QStringLiteral("000")), after);
    ASSERT_EQ(history.wpisy.size(), 1u);
    const WpisHistorii &kept = history.wpisy[0];
    EXPECT_GE(kept.czas, before);
    EXPECT_LE(kept.czas, after);
    // The one entry holds exercise id 01 and 35 s played: 95.4 s less the 60 s paused is 35.4,
    // kept as 35. Its time lies between the epoch seconds taken before and after.
    EXPECT_EQ(kept, (WpisHistorii{kept.czas, *IdCwiczenia::zBajtow("01"), 35, 1, 0, 0, 0}));
}

// The history is one more file that may not be written: told once, and the
// games and their progress go on.
TEST_F(RunControl, AHistoryThatCannotBeWrittenIsToldOnceAndTheGameGoesOn)
{
    state.gracze.nazwaGracza = QStringLiteral("Ola");
    ZglaszanieBledowZapisu report(state, dialogs);
    progress.ustawZglaszanie([&](const BladZapisu &blad) { report.zglos(blad); });
    // A folder at the history file's path blocks only the history; progress is still stored.
    ASSERT_TRUE(QDir().mkpath(plikHistorii(state.folderProfili, QStringLiteral("000"))));
    control.bStartClick();
    // Each round takes two presses: one checks and counts the win, and the next starts another
    // game, so three rounds give three stored wins.
    for (int game = 0; game < 3; ++game) {
        control.bDalejClick(); // the result
        control.bDalejClick(); // the next game
    }
    EXPECT_EQ(stored(QStringLiteral("postepWygraneSR")), 3);
    // The history write fails on every result, but the user is told once.
    ASSERT_EQ(dialogs.asked.size(), 1);
    EXPECT_TRUE(dialogs.asked.first().startsWith(QStringLiteral("Nie udało się zapisać historii wyników gracza Ola.")))
        << dialogs.asked.first().toStdString();
}

TEST_F(RunControl, LogInLoadsTheProgressOnceBeforeTheListShowsIt)
{
    // Stores level 3 for exercise 01 in the player's encrypted progress file before logging in.
    TZaszyfrowaneIni file(plikPostepu(state.folderProfili, QStringLiteral("000")));
    file.WriteInteger(QStringLiteral("Cwiczenia"), QStringLiteral("01poziom"), 3);
    ASSERT_TRUE(file.Zaszyfruj());
    // From screen 0, bStartClick moves to the list (screen 2) instead of launching a game.
    state.ekranBiurka = 0;
    int levelAtClick = -1;
    // The spy reads the level at the moment the list is clicked; 3 shows the progress was loaded
    // before the list showed it.
    desk.spy = [&](const QString &line) {
        if (line == u"exercise list click")
            levelAtClick = state.cwiczenia.empty() ? -1 : exercise().poziom;
    };
    control.bStartClick();
    EXPECT_EQ(state.ekranBiurka, 2);
    EXPECT_EQ(levelAtClick, 3) << "the list shows the player's own level";
    // Logging in also writes the profile list file.
    EXPECT_TRUE(QFileInfo::exists(plikProfili(state.folderProfili))) << "the active player is stored";
}

TEST_F(RunControl, CloseActsByScreen)
{
    const struct
    {
        int screen;
        const char16_t *event;
    } cases[] = {{0, u"close program"}, {1, u"close program"}, {2, u"close program"},
                 {4, u"accept options"}, {5, u"accept options"}};
    // On screens 0 to 2 Close shuts the program; on 4 and 5 it accepts the options instead. Each
    // press must note exactly one desk line.
    for (const auto &c : cases) {
        state.ekranBiurka = quint8(c.screen);
        control.bZamknijClick();
        EXPECT_EQ(desk.take(), QStringList{QString::fromUtf16(c.event)}) << c.screen;
    }
}
