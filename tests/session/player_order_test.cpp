/*
 * Checks nazwyWKolejnosciListy against two lists of names: letter case does not decide the order,
 * Ł sorts between L and M, and both spellings of Lena end up side by side before Łukasz.
 */
#include "session/player_order.h"

#include <gtest/gtest.h>

TEST(PlayerOrder, AsAPolishReaderExpects)
{
    const struct
    {
        QStringList given;
        QStringList shown;
    } cases[] = {
        {{QStringLiteral("Zosia"), QStringLiteral("ola"), QStringLiteral("Bartek"), QStringLiteral("Łucja"),
          QStringLiteral("adam")},
         {QStringLiteral("adam"), QStringLiteral("Bartek"), QStringLiteral("Łucja"), QStringLiteral("ola"),
          QStringLiteral("Zosia")}},
        {{QStringLiteral("Lena"), QStringLiteral("Łukasz"), QStringLiteral("Mateusz"), QStringLiteral("lena")},
         {QStringLiteral("Lena"), QStringLiteral("lena"), QStringLiteral("Łukasz"), QStringLiteral("Mateusz")}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(nazwyWKolejnosciListy(c.given), c.shown) << c.given.join(u',').toStdString();
}
