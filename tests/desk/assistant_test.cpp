/*
 * Tests Asystent, which shows the professor's comment through a QML movie and can play a spoken
 * comment through the audio player. The fixture builds a temporary sample installation, gives the
 * state numbered texts and professor 3, and lets the movie host load only from the installation
 * root. The tests read the movie's call log through its "dziennik" function and compare the audio
 * player's current file.
 */
#include "desk/assistant.h"

#include "fixture_installation.h"
#include "numbered_texts.h"
#include "platform/audio_player.h"
#include "platform/movie_host.h"
#include "session/app_state.h"
#include "session/exclamations.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

void touch(const QString &path)
{
    QFile file(path);
    // An ASSERT failure here returns only from this helper, not from the calling test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

} // namespace

class Assistant : public ::testing::Test
{
protected:
    Assistant()
    {
        installation.setFolders(state);
        state.teksty = numberedTexts();
        state.opcje.nrProfesora = 3;
        showman.setAllowedFolder(installation.root());
    }

    FixtureInstallation installation;
    StanAplikacji state;
    MovieHost showman;
    AudioPlayer mp3;
    // Declared after state, showman and mp3, which it holds, so those already exist when it is
    // built.
    Asystent assistant{state, showman, mp3};
};

TEST_F(Assistant, CommentCallsTheMovieInOrderAtItsPlace)
{
    state.opcje.KomunikatCzytaj = false;
    state.opcje.KomunikatPelnyUproszczony = false;
    assistant.PokazKomentarz(2, 0, 300, true);

    EXPECT_TRUE(showman.moviePath().endsWith(QStringLiteral("EXERCISES/showman.qml")));
    // The movie is placed at the two coordinates passed to PokazKomentarz, 0 and 300.
    EXPECT_EQ(showman.pos(), QPoint(0, 300));
    EXPECT_FALSE(showman.isHidden());
    const QString log = showman.call(QStringLiteral("dziennik"));
    // The exclamation number after "lost" is drawn at random, so the pattern accepts any digits;
    // the rest of the call order is fixed.
    const QRegularExpression expected(QStringLiteral(
        R"(^set_teksty\(lost\d+#Spadek\.\)\|set_orient\(0\)\|set_tryb\(0\)\|set_ruch\(1\)\|set_face\(3,2\)\|startuj\(\)\|playing$)"));
    EXPECT_TRUE(expected.match(log).hasMatch()) << qPrintable(log);
    EXPECT_EQ(mp3.file(), QString()) << "spoken comments are off";
}

TEST_F(Assistant, SpokenCommentPlaysOnlyAnExistingFile)
{
    assistant.OdtworzKomentarzGlosowy(19, 3, 2);
    // Nothing plays while the file for these arguments is missing.
    EXPECT_EQ(mp3.file(), QString());

    // Exclamation 19 maps to file number 20, since the file names count from one.
    const QString file = state.folderDzwiekow + QStringLiteral("QD_lost20.mp3");
    touch(file);
    assistant.OdtworzKomentarzGlosowy(19, 3, 2);
    EXPECT_EQ(mp3.file(), file);
}

TEST_F(Assistant, CommentIsSpokenWhenAsked)
{
    // Every exclamation of the win list has its file, so whichever is drawn plays.
    for (int i = 0; i < 34; ++i)
        touch(plikKomentarzaGlosowego(state.folderDzwiekow, i, 3, 0));
    assistant.PokazKomentarz(0, 600, 0, false);
    const QString log = showman.call(QStringLiteral("dziennik"));
    // Takes the first call's argument and reads the number after its first three characters as the
    // drawn exclamation.
    const QString drawn = log.section(u'(', 1, 1).section(u')', 0, 0);
    EXPECT_EQ(mp3.file(), plikKomentarzaGlosowego(state.folderDzwiekow, drawn.mid(3).toInt(), 3, 0));
    EXPECT_TRUE(log.contains(QStringLiteral("set_orient(2)|set_tryb(1)"))) << qPrintable(log);
}
