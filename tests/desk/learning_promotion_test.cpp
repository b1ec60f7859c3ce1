// A new player plays the real movie of exercise 1 of the sample installation
// through the run control at the learning level, answering right as a
// player would, until the sub-level's threshold of wins promotes them. The
// promotion must reach the player's file, and the next launch must send the
// new sub-level's options to the movie.
#include "session/run_control.h"

#include "content/catalogue.h"
#include "desk/game_window.h"
#include "fake_dialog_port.h"
#include "platform/movie_host.h"
#include "players/profiles.h"
#include "recording_desk.h"
#include "session/app_state.h"
#include "session/progress_service.h"
#include "stored_progress.h"

#include <QQuickItem>
#include <QQuickWidget>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// The sample installation, with the profiles kept in `folderProfili`.
StanAplikacji sampleInstallation(const QString &folderProfili)
{
    const QString root = QStringLiteral(KORDELA_INSTALL_ROOT "/");
    StanAplikacji stan;
    stan.folderProgramu = root;
    stan.folderCwiczen = root + QStringLiteral("EXERCISES/");
    stan.folderDzwiekow = root + QStringLiteral("SOUNDS/");
    stan.folderJezykow = root + QStringLiteral("LANG/");
    stan.folderProfili = folderProfili + u'/';
    stan.opcje.KomunikatCzytaj = false;
    stan.numeryCwiczen = UtworzNumeryCwiczen();
    stan.cwiczenia = UtworzCwiczenia(stan.numeryCwiczen);
    WczytajIdCwiczen(stan.folderCwiczen + QStringLiteral("mi/"), stan.cwiczenia);
    WczytajNazwyCwiczen(stan.folderJezykow + QStringLiteral("pl/mi/"), 0, stan.cwiczenia);
    return stan;
}

// The definition's value of an option at a learning sub-level.
QString valueAt(const TCwiczenie &cw, const QString &key, int subLevel)
{
    for (std::size_t i = 0; i < cw.opcje.size(); ++i)
        if (cw.opcje[i].key == key)
            return cw.valuesTN[std::size_t(subLevel)].value(qsizetype(i));
    return QString();
}

// The options of exercise 1 that the learning sub-level sets.
const char *const kSubLevelOptions[] = {"liczbaCyfr", "czasCyfry"};

class LearningPromotion : public ::testing::Test
{
protected:
    LearningPromotion()
    {
        const TNowyProfil ola = DodajProfil(state.folderProfili, state.gracze, QStringLiteral("Ola"), 0);
        EXPECT_TRUE(ola.dodano());
        WczytajProfile(state.folderProfili, state.gracze);
        deskWindow.resize(1024, 768);
        deskWindow.show();
    }

    TCwiczenie &exercise() { return state.cwiczenia[0]; }
    QQuickItem *movie() const { return window->sfGra->quickWidget()->rootObject(); }
    QString movieValue(const char *property) const { return movie()->property(property).toString(); }

    void expectOptionsOf(int subLevel)
    {
        for (const char *key : kSubLevelOptions)
            EXPECT_EQ(movieValue(key), valueAt(exercise(), QString::fromLatin1(key), subLevel)) << key;
    }

    // The running game, answered right and checked with Next, as a player
    // would; it runs fifty times faster than real time.
    void winTheGame()
    {
        window->sfGra->SetVariable(QStringLiteral("_root.tempo"), QStringLiteral("50"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return movieValue("faza") == u"odpowiedz"; }, 10000))
            << qPrintable(movieValue("faza"));
        desk.take();
        window->sfGra->call(QStringLiteral("testOdpowiedz"), {QStringLiteral("1")});
        ASSERT_TRUE(desk.take().contains(QStringLiteral("bDalej on"))) << "a complete answer enables Next";
        control.bDalejClick();
        EXPECT_EQ(movieValue("wynik"), QStringLiteral("WIN"));
        EXPECT_FALSE(state.czyGraTrwa);
    }

    int stored(const QString &key) const { return storedProgress(state, QStringLiteral("01") + key); }

    QTemporaryDir profiles;
    StanAplikacji state = sampleInstallation(profiles.path());
    QWidget deskWindow;
    TfrmGra *window = new TfrmGra(state, &deskWindow);
    RecordingDesk desk{state};
    FakeDialogPort dialogs;
    SerwisPostepu progress{state};
    SterowanieGra control{state, *window, desk, dialogs, progress};
};

} // namespace

TEST_F(LearningPromotion, RightGamesPromoteANewPlayerAndTheNextLaunchPlaysTheNewSubLevel)
{
    // Start on the welcome screen logs the only player in with the real
    // definitions; a new player begins at the exercise's default sub-level.
    control.bStartClick();
    ASSERT_EQ(state.ekranBiurka, 2);
    ASSERT_EQ(exercise().poziom, kPoziomNauki);
    const int first = exercise().postepTN;
    ASSERT_LT(first, kPodpoziomyNauki - 1);
    const int wins = exercise().probyUpTN[std::size_t(first)];
    ASSERT_GT(wins, 0);
    ASSERT_NE(valueAt(exercise(), QStringLiteral("czasCyfry"), first),
              valueAt(exercise(), QStringLiteral("czasCyfry"), first + 1))
        << "the two sub-levels must differ for the check to mean anything";

    control.bStartClick();
    ASSERT_TRUE(window->sfGra->moviePath().endsWith(QStringLiteral("/EXERCISES/mi/01.qml")));
    expectOptionsOf(first);
    for (int game = 1; game <= wins; ++game) {
        SCOPED_TRACE(game);
        if (game > 1)
            control.bDalejClick(); // Next plays again
        ASSERT_TRUE(state.czyGraTrwa);
        winTheGame();
        if (HasFatalFailure())
            return;
        EXPECT_EQ(exercise().postepTN, game < wins ? first : first + 1);
    }

    EXPECT_EQ(stored(QStringLiteral("postepTN")), first + 1);
    EXPECT_EQ(stored(QStringLiteral("liczbaWinTN")), 0);
    EXPECT_EQ(stored(QStringLiteral("liczbaLostTN")), 0);
    EXPECT_EQ(stored(QStringLiteral("postepWygraneTN")), wins);
    EXPECT_EQ(stored(QStringLiteral("postepProbyTN")), wins);

    control.bDalejClick();
    ASSERT_TRUE(state.czyGraTrwa);
    expectOptionsOf(first + 1);
    EXPECT_EQ(stored(QStringLiteral("postepProbyTN")), wins + 1);
}
