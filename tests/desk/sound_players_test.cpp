/*
 * Checks OdtwarzaczeDzwiekow, the pair of hidden movie hosts for music and effects, through the
 * log each host returns from its "dziennik" call. The fixture writes its installation's folders
 * into the state before any test runs. A test then sets options or damages the installation and
 * calls uruchom, which loads both movies and reports a sound failure through the dialog port and
 * the state flag. GrajKlikniecie must reach whichever effects movie is attached at the time.
 */
#include "desk/sound_players.h"

#include "fake_dialog_port.h"
#include "fixture_installation.h"
#include "platform/movie_host.h"
#include "session/click_sound.h"

#include <QDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Compared whole, so any change to the failure message in the code under test must be made here
// too.
const QString kSoundFailure =
    QStringLiteral("Wystąpił problem z dźwiekiem. Brak głośników, słuchawek lub karty muzycznej.");

class SoundPlayers : public ::testing::Test
{
protected:
    SoundPlayers() { installation.setFolders(state); }

    // Music logs read "startuj(tracks,volume)|playing" and effects logs read "volume|sound", as
    // the expectations below show.
    QString music() const { return players.SwMuzyczka->call(QStringLiteral("dziennik")); }
    QString effects() const { return players.SwDzwieki->call(QStringLiteral("dziennik")); }

    FixtureInstallation installation;
    StanAplikacji state;
    FakeDialogPort dialogs;
    QWidget mainWindow;
    OdtwarzaczeDzwiekow players{&mainWindow};
};

} // namespace

TEST_F(SoundPlayers, StartTheMusicAndTheEffectsHidden)
{
    state.opcje.Muzyka1 = QStringLiteral("101101");
    state.opcje.MuzykaGlosnosc = 25;
    state.opcje.EfektyGlosnosc = 40;
    players.uruchom(state, dialogs);

    // Trace: track string 101101 and volume 25 go to startuj, then the movie reports playing;
    // effects hold volume 40 and no sound yet.
    EXPECT_EQ(music(), QStringLiteral("startuj(101101,25)|playing"));
    EXPECT_EQ(effects(), QStringLiteral("40|"));
    EXPECT_EQ(players.SwMuzyczka->geometry(), QRect(0, 0, 0, 0));
    EXPECT_EQ(players.SwDzwieki->geometry(), QRect(0, 0, 0, 0));
    EXPECT_TRUE(dialogs.asked.isEmpty());

    // A click appends sound number 2 after the effects volume.
    GrajKlikniecie();
    EXPECT_EQ(effects(), QStringLiteral("40|2"));
}

TEST_F(SoundPlayers, EffectsSwitchedOffPlayAtVolumeZero)
{
    // Effects switched off are still loaded, only at volume zero.
    state.opcje.Muzyka2 = false;
    players.uruchom(state, dialogs);
    EXPECT_EQ(effects(), QStringLiteral("0|"));
}

TEST_F(SoundPlayers, NoTrackOnLoadsNoMusic)
{
    // With all six tracks off, no movie is loaded, and that is neither asked about nor flagged.
    state.opcje.Muzyka1 = QStringLiteral("000000");
    players.uruchom(state, dialogs);
    EXPECT_TRUE(players.SwMuzyczka->moviePath().isEmpty());
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_FALSE(state.dzwiekUszkodzony);
}

TEST_F(SoundPlayers, MusicThatCannotStartIsTheSoundFailure)
{
    // With options at their defaults, the effects log shows volume 30.
    installation.remove(QStringLiteral("SOUNDS/music.qml"));
    players.uruchom(state, dialogs);
    EXPECT_TRUE(state.dzwiekUszkodzony);
    EXPECT_EQ(dialogs.asked, QStringList{kSoundFailure});
    // The effects still load.
    EXPECT_EQ(effects(), QStringLiteral("30|"));
}

// The installation check tells of a missing sounds folder; the speakers are
// not blamed for it.
TEST_F(SoundPlayers, WithoutTheSoundsFolderNothingStartsAndNothingIsBlamed)
{
    ASSERT_TRUE(QDir(state.folderDzwiekow).removeRecursively());
    players.uruchom(state, dialogs);
    EXPECT_FALSE(state.dzwiekUszkodzony);
    EXPECT_TRUE(dialogs.asked.isEmpty());
}

TEST_F(SoundPlayers, AnEarlierSoundFailureKeepsTheMusicOff)
{
    // A failure flag that is already set skips the music and asks nothing again.
    state.dzwiekUszkodzony = true;
    players.uruchom(state, dialogs);
    EXPECT_TRUE(players.SwMuzyczka->moviePath().isEmpty());
    EXPECT_TRUE(dialogs.asked.isEmpty());
}

// Passes only if a click after the players are destroyed touches no freed host.
TEST(ClickSound, IsSilentOnceThePlayersAreGone)
{
    {
        QWidget mainWindow;
        const OdtwarzaczeDzwiekow players(&mainWindow);
    }
    GrajKlikniecie();
}

TEST_F(SoundPlayers, ClickSetsTheEffectsMoviesSoundNumber)
{
    MovieHost effectsMovie;
    effectsMovie.setAllowedFolder(installation.root());
    effectsMovie.LoadMovie(0, state.folderDzwiekow + QStringLiteral("sound.swf"));
    // Attached directly, this host gets only sound 2, with no volume ever set.
    podlaczDzwiekKlikniecia(&effectsMovie);
    GrajKlikniecie();
    EXPECT_EQ(effectsMovie.call(QStringLiteral("dziennik")), QStringLiteral("|2"));
    // Detached before effectsMovie leaves scope, so later clicks cannot reach a destroyed host.
    podlaczDzwiekKlikniecia(nullptr);
}
