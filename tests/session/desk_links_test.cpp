#include "session/desk_links.h"

#include <gtest/gtest.h>

// The manual update page: the maker's site (a setting, with a placeholder
// that reaches no real host) and the edition's number.
TEST(ManualUpdatePage, IsTheSitesUpdatePathWithTheEdition)
{
    qunsetenv("KORDELA_STRONA");
    EXPECT_EQ(adresRecznejAktualizacji(0).toString(), QStringLiteral("https://www.kordela.example/kd2_aktualizacja/?typ=0"));
    qputenv("KORDELA_STRONA", "https://strona.test");
    EXPECT_EQ(adresRecznejAktualizacji(2).toString(), QStringLiteral("https://strona.test/kd2_aktualizacja/?typ=2"));
    qunsetenv("KORDELA_STRONA");
}
