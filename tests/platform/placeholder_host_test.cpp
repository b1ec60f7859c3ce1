/*
 * Checks isPlaceholderHost against a table of addresses. Only a host whose last label is exactly
 * "example", in any letter case, counts as a placeholder, and it may have a path. Lookalike hosts,
 * other top-level names, an IP address and an empty address do not count.
 */
#include "platform/placeholder_host.h"

#include <gtest/gtest.h>

TEST(PlaceholderHost, OnlyTheReservedTopLevelNameIsAPlaceholder)
{
    const struct
    {
        const char *address;
        bool placeholder;
    } cases[] = {
        {"https://serwis.kordela.example", true},
        {"https://WWW.Kordela.EXAMPLE/miralo2/", true},
        {"https://example/", true},
        {"https://example.com/", false},
        {"https://kordela.example.org/", false},
        {"https://notexample/", false},
        {"https://127.0.0.1:8443/", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isPlaceholderHost(QUrl(QString::fromLatin1(c.address))), c.placeholder) << c.address;
}
