/*
 * Pins the addresses of the program's help, about, sources and newsletter pages, and how the view
 * turns a local path with a query or fragment into a file address. It also pins which target page
 * addresses are accepted. Local paths are plain strings until adresDlaWidoku splits them, so the
 * tests include folder names that contain "?" or "#".
 */
#include "session/page_addresses.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

TEST(PageAddresses, TheWindowsPagesCarryTheirAnchorOrQuery)
{
    EXPECT_EQ(stronaPomocy(QStringLiteral("/inst/HELP/"), QStringLiteral("mi")),
              QStringLiteral("/inst/HELP/mi/index.html#1"));
    EXPECT_EQ(stronaOProgramie(QStringLiteral("/inst/INFO/"), QStringLiteral("mi"), QStringLiteral("rtusNone")),
              QStringLiteral("/inst/INFO/mi/index.html?rtus=rtusNone"));
    EXPECT_EQ(stronaZrodel(QStringLiteral("/inst/ZRODLA/")), QStringLiteral("/inst/ZRODLA/index.html#1"));
    const QString newsletter = stronaNewslettera(QStringLiteral("https://www.kordela.example"));
    // The registration code must be exactly 32 lowercase hexadecimal characters.
    EXPECT_TRUE(newsletter.contains(QRegularExpression(
        QStringLiteral("^https://www\\.kordela\\.example/rejestracja/\\?code=[0-9a-f]{32}$"))))
        << newsletter.toStdString();
}

TEST(PageAddresses, ALocalPathBecomesAFileAddressKeepingItsFragmentOrQuery)
{
    const struct
    {
        const char *given;
        const char *path;
        const char *query;    // nullptr: none
        const char *fragment; // nullptr: none
    } cases[] = {
        {"/inst/HELP/mi/index.html#1", "/inst/HELP/mi/index.html", nullptr, "1"},
        {"/inst/INFO/mi/index.html?rtus=rtusNone", "/inst/INFO/mi/index.html", "rtus=rtusNone", nullptr},
        {"/inst/a?b/index.html?x=1#c", "/inst/a?b/index.html", "x=1", "c"},
        {"/inst/Moje #1/ZRODLA/index.html#1", "/inst/Moje #1/ZRODLA/index.html", nullptr, "1"},
        {"/inst/ąę/strona.html", "/inst/ąę/strona.html", nullptr, nullptr},
    };
    for (const auto &c : cases) {
        const QUrl url = adresDlaWidoku(QString::fromUtf8(c.given));
        EXPECT_TRUE(url.isLocalFile()) << c.given;
        EXPECT_EQ(url.toLocalFile(), QString::fromUtf8(c.path)) << c.given;
        EXPECT_EQ(url.hasQuery(), c.query != nullptr) << c.given;
        if (c.query)
            EXPECT_EQ(url.query(), QString::fromUtf8(c.query)) << c.given;
        EXPECT_EQ(url.hasFragment(), c.fragment != nullptr) << c.given;
        if (c.fragment)
            EXPECT_EQ(url.fragment(), QString::fromUtf8(c.fragment)) << c.given;
    }
    // An https address is passed through unchanged instead of being treated as a local path.
    EXPECT_EQ(adresDlaWidoku(QStringLiteral("https://www.kordela.example/rejestracja/?code=ab")),
              QUrl(QStringLiteral("https://www.kordela.example/rejestracja/?code=ab")));
}

TEST(PageAddresses, OnlyAnHttpsAddressWithAHostIsATargetedPage)
{
    // Surrounding spaces are trimmed before checking.
    EXPECT_EQ(adresStronyDocelowej(QStringLiteral(" https://strona.example/dla-ciebie?x=1 ")),
              QUrl(QStringLiteral("https://strona.example/dla-ciebie?x=1")));
    // Anything that is not https with a host, including blank text, other schemes and bare paths,
    // gives an empty address.
    for (const char *refused : {"", "   ", "http://strona.example/", "file:///etc/passwd", "javascript:alert(1)",
                                "https:///bez-hosta", "/HELP/mi/index.html", "data:text/html,<b>x</b>"})
        EXPECT_TRUE(adresStronyDocelowej(QString::fromUtf8(refused)).isEmpty()) << refused;
}

} // namespace
