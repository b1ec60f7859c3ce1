#include "online/version_compare.h"

#include <gtest/gtest.h>

namespace {

TEST(CzyNowszaWersja, WalksTheOfferedPositionsOnly)
{
    const struct
    {
        const char *offered;
        const char *own;
        bool newer;
    } cases[] = {
        {"1.0.5.0", "2.0.0.0", false},
        {"1.1.0.0", "1.0.5.0", true},
        {"2.0.0.1", "2.0.0.1", false},
        {"2.0.1", "2.0.0.9", true},     // three positions against four
        {"2.0.0", "2.0.0.9", false},    // the fourth is not compared
        {"2.0.0.0.5", "2.0.0.0", false}, // a position the own version lacks is skipped
        {"2..1", "2.0.0.0", true},      // a run of dots is one separator: 2.1 against 2.0
        {"2..1", "2.2", false},
        {"..3.", "2.9", true},
        {" 2.1 ", "2.0.0.1", true},
        {" .3.3.20", " .3.3.20", false}, // both trimmed alike: never newer than itself
        {"10.0", "9.9.9.9", true},      // numbers, not texts
        {"002.1", "2.0", true},
        {"99999999999999999999.0", "2.0.0.1", true},
        {"", "2.0.0.1", false},
        {"   ", "2.0.0.1", false},
        {"...", "2.0.0.1", false},
        {"3.x", "2.0.0.1", false},      // not decimal: no offer at all
        {"3.-1", "2.0.0.1", false},
        {"3.0x10", "2.0.0.1", false},
        {"٣.0", "2.0.0.1", false},      // Arabic-Indic digits are not decimal here
    };
    for (const auto &c : cases) {
        EXPECT_EQ(CzyNowszaWersja(QString::fromUtf8(c.offered), QString::fromUtf8(c.own)), c.newer)
            << c.offered << " against " << c.own;
    }
}

} // namespace
