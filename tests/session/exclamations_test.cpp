/*
 * Pins the small pure helpers behind the character's reactions: the corner code from a position,
 * the sound file name for a spoken comment, the random pick of an exclamation from numbered texts,
 * and the sound failure report. The pick is drawn 50 times per case, so its range and text format
 * are checked on many random outcomes, not only one.
 */
#include "session/exclamations.h"

#include "fake_dialog_port.h"
#include "numbered_texts.h"
#include "session/sound_fault.h"

#include <gtest/gtest.h>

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
    // The pairs 449/450 and 259/260 sit on either side of the two boundaries, so moving a boundary
    // by one pixel breaks this table.
    for (const auto &c : cases)
        EXPECT_EQ(kodNaroznika(c.x, c.y), c.code) << c.x << "," << c.y;
}

TEST(SpokenComment, FileNameFollowsCharacterKindAndIndex)
{
    const QString folder = QStringLiteral("/inst/SOUNDS/");
    // Worked case: index 19 becomes "20" with two digits, the third argument 3 gives the letter
    // "QD", and the fourth argument 2 gives "lost". A third argument of 6 drops the letter part
    // altogether, and a fourth argument outside 0 to 2 gives an empty name.
    EXPECT_EQ(plikKomentarzaGlosowego(folder, 19, 3, 2), folder + QStringLiteral("QD_lost20.mp3"));
    EXPECT_EQ(plikKomentarzaGlosowego(folder, 0, 1, 0), folder + QStringLiteral("QB_win01.mp3"));
    EXPECT_EQ(plikKomentarzaGlosowego(folder, 33, 5, 0), folder + QStringLiteral("QF_win34.mp3"));
    EXPECT_EQ(plikKomentarzaGlosowego(folder, 4, 0, 1), folder + QStringLiteral("QA_neut05.mp3"));
    EXPECT_EQ(plikKomentarzaGlosowego(folder, 4, 6, 1), folder + QStringLiteral("_neut05.mp3"));
    EXPECT_EQ(plikKomentarzaGlosowego(folder, 4, 0, 3), QString());
    EXPECT_EQ(plikKomentarzaGlosowego(folder, 4, 0, -1), QString());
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
        int listSize;
    } cases[] = {
        {0, false, u"win", u"", 34},         {0, true, u"win", u"#Awans!", 34},
        {1, true, u"neut", u"#Awans!", 20},  {1, false, u"neut", u"", 20},
        {2, true, u"lost", u"#Spadek.", 20}, {2, false, u"lost", u"", 20},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.changed);
        for (int draw = 0; draw < 50; ++draw) {
            const Okrzyk pick = wybierzOkrzyk(c.kind, c.changed, texts);
            ASSERT_GE(pick.indeks, 0);
            ASSERT_LT(pick.indeks, c.listSize);
            // The expectation relies on numberedTexts() making each entry its list prefix followed
            // by its position. Kinds 0 and 1 add "#Awans!" when changed, and kind 2 adds
            // "#Spadek.".
            EXPECT_EQ(pick.tekst, QString::fromUtf16(c.prefix) + QString::number(pick.indeks)
                                      + QString::fromUtf16(c.suffix));
        }
    }
    // A kind with no list gives an empty text and index 0, not an out-of-range draw.
    const Okrzyk none = wybierzOkrzyk(3, true, texts);
    EXPECT_EQ(none.tekst, QString());
    EXPECT_EQ(none.indeks, 0);
}

TEST(SoundFailure, SetsTheFlagAndTellsTheUser)
{
    bool broken = false;
    FakeDialogPort dialogs;
    ZglosProblemZDzwiekiem(broken, dialogs);
    EXPECT_TRUE(broken);
    EXPECT_EQ(dialogs.asked,
              QStringList{QStringLiteral("Wystąpił problem z dźwiekiem. Brak głośników, słuchawek lub karty muzycznej.")});
}
