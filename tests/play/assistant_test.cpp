/*
 * Tests the assistant's free helpers and the TAsystent class. KodNaroznika turns a screen position
 * into a code, PlikKomentarzaGlosowego builds a sound file path, and WybierzOkrzyk draws an
 * exclamation. TAsystent drives a MovieHost and an AudioPlayer over a FixtureInstallation. Movie
 * calls are checked through the text the movie returns for "dziennik", in which the calls are
 * joined by '|'.
 */
#include "assistant.h"

#include "app_state.h"
#include "audio_player.h"
#include "click_sound.h"
#include "fake_dialog_port.h"
#include "fixture_installation.h"
#include "movie_host.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Each list entry gets its list's prefix and its index, for example "neut7", so a drawn text shows
// which list it came from and which index was drawn.
TTekstyPanelu numberedTexts()
{
    TTekstyPanelu texts;
    for (int i = 0; i < texts.okrzykiWygrana.size(); ++i)
        texts.okrzykiWygrana[i] = QStringLiteral("win%1").arg(i);
    for (int i = 0; i < texts.okrzykiNeutralne.size(); ++i)
        texts.okrzykiNeutralne[i] = QStringLiteral("neut%1").arg(i);
    for (int i = 0; i < texts.okrzykiPrzegrana.size(); ++i)
        texts.okrzykiPrzegrana[i] = QStringLiteral("lost%1").arg(i);
    texts.AWANS = QStringLiteral("Awans!");
    texts.SPADEK = QStringLiteral("Spadek.");
    return texts;
}

// Only the file's existence matters; it is left empty.
void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

} // namespace

TEST(CornerCode, TurnsTheCharacterTowardsTheExercise)
{
    const struct
    {
        int x, y, code;
    } cases[] = {
        {600, 300, 3}, {100, 100, 0}, {0, 0, 1},     {0, 259, 1},   {0, 260, 0},   {600, 0, 2},
        {600, 259, 2}, {300, 0, 1},   {449, 0, 1},   {450, 0, 2},   {100, 260, 0}, {449, 400, 0},
        {450, 260, 3}, {500, 100, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(KodNaroznika(c.x, c.y), c.code) << c.x << "," << c.y;
}

TEST(SpokenComment, FileNameFollowsCharacterKindAndIndex)
{
    const QString folder = QStringLiteral("/inst/SOUNDS/");
    // The arguments are folder, index, character and kind. The index is shown one higher in two
    // digits, so 19 gives 20. Kinds 0, 1 and 2 give win, neut and lost. Characters 0 to 5 give QA
    // to QF, and character 6 gives no letters.
    EXPECT_EQ(PlikKomentarzaGlosowego(folder, 19, 3, 2), folder + QStringLiteral("QD_lost20.mp3"));
    EXPECT_EQ(PlikKomentarzaGlosowego(folder, 0, 1, 0), folder + QStringLiteral("QB_win01.mp3"));
    EXPECT_EQ(PlikKomentarzaGlosowego(folder, 33, 5, 0), folder + QStringLiteral("QF_win34.mp3"));
    EXPECT_EQ(PlikKomentarzaGlosowego(folder, 4, 0, 1), folder + QStringLiteral("QA_neut05.mp3"));
    EXPECT_EQ(PlikKomentarzaGlosowego(folder, 4, 6, 1), folder + QStringLiteral("_neut05.mp3"));
    // A kind outside 0 to 2 gives an empty path.
    EXPECT_EQ(PlikKomentarzaGlosowego(folder, 4, 0, 3), QString());
    EXPECT_EQ(PlikKomentarzaGlosowego(folder, 4, 0, -1), QString());
}

TEST(Exclamation, ComesFromTheKindsListAndAnnouncesAChange)
{
    const TTekstyPanelu texts = numberedTexts();
    const struct
    {
        int kind;
        bool changed;
        const char16_t *prefix;
        const char16_t *suffix;
        // The list sizes match numberedTexts: 34 wins and 20 each for neutral and lost. A change
        // appends '#' and AWANS for kinds 0 and 1, or SPADEK for kind 2.
        int listSize;
    } cases[] = {
        {0, false, u"win", u"", 34},         {0, true, u"win", u"#Awans!", 34},
        {1, true, u"neut", u"#Awans!", 20},  {1, false, u"neut", u"", 20},
        {2, true, u"lost", u"#Spadek.", 20}, {2, false, u"lost", u"", 20},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.changed);
        // Fifty draws per case, and every draw must stay in range and match its index.
        for (int draw = 0; draw < 50; ++draw) {
            const TOkrzyk pick = WybierzOkrzyk(c.kind, c.changed, texts);
            ASSERT_GE(pick.indeks, 0);
            ASSERT_LT(pick.indeks, c.listSize);
            EXPECT_EQ(pick.tekst, QString::fromUtf16(c.prefix) + QString::number(pick.indeks)
                                      + QString::fromUtf16(c.suffix));
        }
    }
    // Kind 3 has no list: the text is empty and the index is 0.
    const TOkrzyk none = WybierzOkrzyk(3, true, texts);
    EXPECT_EQ(none.tekst, QString());
    EXPECT_EQ(none.indeks, 0);
}

class Assistant : public ::testing::Test
{
protected:
    Assistant()
    {
        // The state takes its folders from the fixture, and the movie is allowed only under the
        // fixture's root.
        installation.setFolders(state);
        state.teksty = numberedTexts();
        state.opcje.nrProfesora = 3;
        showman.setAllowedFolder(installation.root());
    }

    FixtureInstallation installation;
    StanAplikacji state;
    MovieHost showman;
    AudioPlayer mp3;
    // Declared last, because members are built in declaration order and the assistant is
    // constructed from state, showman and mp3.
    TAsystent assistant{state, showman, mp3};
};

TEST_F(Assistant, CommentCallsTheMovieInOrderAtItsPlace)
{
    state.opcje.KomunikatCzytaj = false;
    state.opcje.KomunikatPelnyUproszczony = false;
    // Kind 2 with a change at (0,300). The log must show the lost text ending in "#Spadek.",
    // orientation 0, and set_face with the professor number 3 and kind 2, before startuj.
    assistant.PokazKomentarz(2, 0, 300, true);

    EXPECT_TRUE(showman.moviePath().endsWith(QStringLiteral("EXERCISES/showman.qml")));
    EXPECT_EQ(showman.pos(), QPoint(0, 300));
    EXPECT_FALSE(showman.isHidden());
    const QString log = showman.call(QStringLiteral("dziennik"));
    const QRegularExpression expected(QStringLiteral(
        R"(^set_teksty\(lost\d+#Spadek\.\)\|set_orient\(0\)\|set_tryb\(0\)\|set_ruch\(1\)\|set_face\(3,2\)\|startuj\(\)\|playing$)"));
    EXPECT_TRUE(expected.match(log).hasMatch()) << qPrintable(log);
    EXPECT_EQ(mp3.file(), QString()) << "spoken comments are off";
}

TEST_F(Assistant, SpokenCommentPlaysOnlyAnExistingFile)
{
    // No file exists yet, so nothing plays.
    assistant.OdtworzKomentarzGlosowy(19, 3, 2);
    EXPECT_EQ(mp3.file(), QString());

    const QString file = state.folderDzwiekow + QStringLiteral("QD_lost20.mp3");
    touch(file);
    assistant.OdtworzKomentarzGlosowy(19, 3, 2);
    EXPECT_EQ(mp3.file(), file);
}

TEST_F(Assistant, CommentIsSpokenWhenAsked)
{
    // Every exclamation of the win list has its file, so whichever is drawn plays.
    for (int i = 0; i < 34; ++i)
        touch(PlikKomentarzaGlosowego(state.folderDzwiekow, i, 3, 0));
    // Kind 0 at (600,0) with false as the last argument. The log shows orientation 2 and tryb 1,
    // where the previous test's true gave tryb 0.
    assistant.PokazKomentarz(0, 600, 0, false);
    const QString log = showman.call(QStringLiteral("dziennik"));
    // The first call's argument is the drawn text, for example "win12". mid(3) gives 12, which
    // leads to that index's file.
    const QString drawn = log.section(u'(', 1, 1).section(u')', 0, 0);
    EXPECT_EQ(mp3.file(), PlikKomentarzaGlosowego(state.folderDzwiekow, drawn.mid(3).toInt(), 3, 0));
    EXPECT_TRUE(log.contains(QStringLiteral("set_orient(2)|set_tryb(1)"))) << qPrintable(log);
}

TEST_F(Assistant, ClickSetsTheEffectsMoviesSoundNumber)
{
    MovieHost effects;
    effects.setAllowedFolder(installation.root());
    effects.LoadMovie(0, state.folderDzwiekow + QStringLiteral("sound.swf"));
    // The click is heard through the connected effects movie, whose log then reads "|2".
    PodlaczDzwiekKlikniecia(&effects);
    GrajKlikniecie();
    EXPECT_EQ(effects.call(QStringLiteral("dziennik")), QStringLiteral("|2"));
    // Disconnects, so later clicks do not reach effects after it is destroyed.
    PodlaczDzwiekKlikniecia(nullptr);
}

TEST(SoundFailure, SetsTheFlagAndTellsTheUser)
{
    bool broken = false;
    FakeDialogPort dialogs;
    // One call both sets the flag and shows exactly one message to the user.
    ZglosProblemZDzwiekiem(broken, dialogs);
    EXPECT_TRUE(broken);
    EXPECT_EQ(dialogs.asked,
              QStringList{QStringLiteral("Wystąpił problem z dźwiekiem. Brak głośników, słuchawek lub karty muzycznej.")});
}
