/*
 * Tests the text helpers against tables of input and expected output. Podziel splits on a
 * separator, DopelnijZLewej pads on the left, and the two ZamienWszystko variants replace text
 * with and without regard to letter case. Losuj's results must stay in range and vary.
 */
#include "platform/text_helpers.h"

#include <gtest/gtest.h>

TEST(TextHelpers, PodzielKeepsEmptyPiecesAndTrimsTheEnds)
{
    struct Case { QString text; QStringList pieces; };
    // Trimming applies only to the whole text's ends, so " x " keeps its spaces. Empty text gives
    // one empty piece, and a separator at either end gives an empty piece there.
    const Case cases[] = {
        {QStringLiteral("a^b"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("a^^b"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {QString(), {QString()}},
        {QStringLiteral(" \t a^b \r\n"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("a^"), {QStringLiteral("a"), QString()}},
        {QStringLiteral("^ x ^"), {QString(), QStringLiteral(" x "), QString()}},
    };
    // pieces starts non-empty and is reused across cases, which shows that Podziel replaces the
    // old content instead of appending to it.
    QStringList pieces{QStringLiteral("stale")};
    for (const Case &c : cases) {
        Podziel(c.text, u'^', pieces);
        EXPECT_EQ(pieces, c.pieces) << c.text.toStdString();
    }
}

TEST(TextHelpers, DopelnijZLewej)
{
    EXPECT_EQ(DopelnijZLewej(QStringLiteral("7"), u'0', 2), QStringLiteral("07"));
    EXPECT_EQ(DopelnijZLewej(QStringLiteral("19"), u'0', 2), QStringLiteral("19"));
    EXPECT_EQ(DopelnijZLewej(QStringLiteral("123"), u' ', 2), QStringLiteral("123"));
    // Shorter text is padded up to the width, empty text included. Text at or over the width is
    // returned unchanged.
    EXPECT_EQ(DopelnijZLewej(QString(), u' ', 2), QStringLiteral("  "));
}

TEST(TextHelpers, ZamienWszystko)
{
    struct Case { QString text, from, to, sensitive, insensitive; };
    const Case cases[] = {
        {QStringLiteral("<img src=\"@@@\">@@@"), QStringLiteral("@@@"), QStringLiteral("x.jpg"),
         QStringLiteral("<img src=\"x.jpg\">x.jpg"), QStringLiteral("<img src=\"x.jpg\">x.jpg")},
        {QStringLiteral("Żaba ŻABA żaba"), QStringLiteral("żaba"), QStringLiteral("kot"),
         QStringLiteral("Żaba ŻABA kot"), QStringLiteral("kot kot kot")},
        {QStringLiteral("abc"), QString(), QStringLiteral("x"), QStringLiteral("abc"), QStringLiteral("abc")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ZamienWszystko(c.text, c.from, c.to), c.sensitive);
        EXPECT_EQ(ZamienWszystkoBezWielkosci(c.text, c.from, c.to), c.insensitive);
    }
}

TEST(TextHelpers, LosujStaysInRangeAndVaries)
{
    // Zero and negative bounds both give 0.
    EXPECT_EQ(Losuj(0), 0);
    EXPECT_EQ(Losuj(-5), 0);
    QList<int> seen(5, 0);
    for (int i = 0; i < 500; ++i) {
        const int r = Losuj(5);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 5);
        ++seen[r];
    }
    // Calls made in quick succession must not repeat one value.
    for (const int count : seen)
        EXPECT_GT(count, 0);
}
