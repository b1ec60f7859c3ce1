/*
 * Table tests for PrzeskalujWartosc. It takes an option's kind plus its bounds, step and stored
 * value, all as text. A value it can handle comes back as its scaled text, and broken input gives
 * an empty optional.
 */
#include "content/option_scaling.h"

#include <gtest/gtest.h>

TEST(OptionScaling, GridPointsAndKinds)
{
    struct Case { int typ; const char *max, *min, *skok, *raw, *expected; };
    // As the table expects, 250 lands on the maximum 100, and 49,5 or 49.5 with comma or dot
    // bounds give the same 64 as 50.
    const Case cases[] = {
        {13, "100", "1", "9", "50", "64"},
        {13, "100", "1", "9", "0", "4"},
        {13, "100", "1", "9", "250", "100"},
        {13, "100", "1", "9", "16", "16"},
        {13, "5000", "1000", "4", "1", "1713"},
        {13, "5000", "1000", "4", "1714", "2618"},
        {13, "5000", "1000", "4", "3000", "3713"},
        {13, "5000", "1000", "4", "4999", "5000"},
        {13, "100", "1", "1000", "0", "1"}, // the finest grid allowed
        {13, "100,0", "1", "9", "49,5", "64"},
        {13, "100.0", "1.0", "9", "49.5", "64"},
        {16, "100", "1", "9", "50|0", "64|0"},
        {16, "100", "1", "9", "10|abc", "16|abc"},
        {12, "x", "y", "0", "60|0", "60|0"},
        {0, "", "", "", "kot", "kot"},
    };
    // For kind 16 only the part before the bar changes and the rest is kept as written. Kinds 12
    // and 0 come back unchanged even with bounds that are not numbers.
    for (const Case &c : cases) {
        const auto value = PrzeskalujWartosc(c.typ, QString::fromLatin1(c.max), QString::fromLatin1(c.min),
                                             QString::fromLatin1(c.skok), QString::fromLatin1(c.raw));
        ASSERT_TRUE(value.has_value()) << c.raw;
        EXPECT_EQ(*value, QString::fromLatin1(c.expected)) << c.typ << ' ' << c.raw;
    }
}

TEST(OptionScaling, BrokenValuesAreRefused)
{
    struct Case { int typ; const char *max, *min, *skok, *raw; };
    // A step of 1000 is accepted in the table above, while 1001 is refused. A kind-16 value needs
    // exactly one bar with a number before it.
    const Case cases[] = {
        {13, "100", "1", "0", "50"},   {13, "100", "1", "-3", "50"}, {13, "100", "1", "x", "50"},
        {13, "100", "1", "9", "abc"},  {13, "", "1", "9", "50"},     {13, "100", "-1", "9", "50"},
        {16, "100", "1", "9", "50"},   {16, "100", "1", "9", "a|0"}, {16, "100", "1", "9", "1|2|3"},
        // A step count that would search billions of points: refused at once.
        {13, "100", "1", "1001", "250"}, {13, "100", "1", "2147483647", "250"},
    };
    for (const Case &c : cases) {
        EXPECT_FALSE(PrzeskalujWartosc(c.typ, QString::fromLatin1(c.max), QString::fromLatin1(c.min),
                                       QString::fromLatin1(c.skok), QString::fromLatin1(c.raw))
                         .has_value())
            << c.typ << ' ' << c.skok << ' ' << c.raw;
    }
}
