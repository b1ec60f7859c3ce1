/*
 * Checks how a picture's double-size twin is named and recognised, and from which scale factor
 * twins are used.
 */
#include "content/double_pictures.h"

#include <gtest/gtest.h>

TEST(DoublePictures, TwinNamesCarryTheMarkBeforeTheExtension)
{
    const struct
    {
        const char *plik;
        const char *twin;
    } cases[] = {{"default.bmp", "default@2x.bmp"}, {"pTloIntro.png", "pTloIntro@2x.png"},
                 {"moja.kopia.bmp", "moja.kopia@2x.bmp"}, {"bez", "bez@2x"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.plik);
        EXPECT_EQ(nazwaPodwojnego(QString::fromUtf8(c.plik)), QString::fromUtf8(c.twin));
        EXPECT_FALSE(jestPodwojny(QString::fromUtf8(c.plik)));
        EXPECT_TRUE(jestPodwojny(QString::fromUtf8(c.twin)));
    }
    // The mark counts only right before the last extension, so a name that starts with it is not a
    // twin.
    EXPECT_FALSE(jestPodwojny(QStringLiteral("@2x.kopia.bmp")));
}

TEST(DoublePictures, AreShownFromOneAndAHalfUp)
{
    EXPECT_FALSE(obrazyPodwojne(1.0));
    EXPECT_FALSE(obrazyPodwojne(1.45));
    // The switch is inclusive: 1.5 itself already picks twins.
    EXPECT_TRUE(obrazyPodwojne(1.5));
    EXPECT_TRUE(obrazyPodwojne(2.0));
}
