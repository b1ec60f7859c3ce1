/*
 * Checks that an exercise id is built only from text or bytes it can hold whole, and that ids
 * compare and hash by their exact text.
 */
#include "players/exercise_id.h"

#include <gtest/gtest.h>

namespace {

// An id the entry cannot hold whole must be refused, never cut: a cut one
// would match another exercise.
TEST(ExerciseId, TakesOnlyWhatFitsWhole)
{
    const struct
    {
        const char16_t *text;
        bool fits;
    } cases[] = {
        {u"07", true}, {u"", true}, {u"ABCDEFGH", true}, {u"ABCDEFGHI", false}, {u"\u00e907", true}, {u"\u01010", false},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const std::optional<IdCwiczenia> id = IdCwiczenia::zTekstu(text);
        ASSERT_EQ(id.has_value(), c.fits) << text.toStdString();
        if (id) {
            EXPECT_EQ(id->tekst(), text);
        }
    }
    // A NUL inside the three bytes is refused too, though the length would fit.
    EXPECT_FALSE(IdCwiczenia::zBajtow(QByteArrayView("0\0" "7", 3)).has_value());
}

TEST(ExerciseId, EqualsOnlyTheSameText)
{
    const IdCwiczenia id = *IdCwiczenia::zBajtow("07");
    EXPECT_EQ(id.bajty(), QByteArrayView("07"));
    // Neither a prefix, a longer id, another digit nor the empty id equals 07.
    for (const char *other : {"7", "070", "0", "08", ""})
        EXPECT_NE(id, *IdCwiczenia::zBajtow(other)) << other;
    EXPECT_EQ(qHash(id, 1), qHash(*IdCwiczenia::zBajtow("07"), 1));
}

} // namespace
