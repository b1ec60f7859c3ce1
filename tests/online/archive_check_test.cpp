/*
 * Tests OcenArchiwum, which judges a list of ZipEntry records against a size limit and
 * MiejscaAktualizacji::zastrzezone(). For an accepted archive, bezpieczne is true and the result
 * lists normalized paths and the total size. A single bad entry makes bezpieczne false with a
 * non-empty powod.
 */
#include "online/archive_check.h"
#include "online/install_plan.h"

#include <gtest/gtest.h>

namespace {

using Kind = ZipEntry::Kind;

// A regular file of 10 bytes unless given, with mode 0644.
ZipEntry file(const char *name, quint64 size = 10)
{
    return ZipEntry{QString::fromUtf8(name), size, Kind::File, 0644};
}

// An entry of the given kind with size 0 and mode -1.
ZipEntry of(Kind kind, const char *name)
{
    return ZipEntry{QString::fromUtf8(name), 0, kind, -1};
}

TEST(OcenArchiwum, AcceptsPlainFilesAndFoldersInsideTheInstallation)
{
    // The sizes add up to 0 + 10 + 1000 + 10 + 10 = 1030, which equals the limit and is accepted.
    const OcenaArchiwum ocena = OcenArchiwum(
        {of(Kind::Folder, "LANG/"), file("LANG/pl/panel.ini"), file("kordela", 1000), file("SOUNDS\\a.mp3"),
         file("..dots-in-a-name..")},
        1010 + 20, MiejscaAktualizacji::zastrzezone());
    ASSERT_TRUE(ocena.bezpieczne) << ocena.powod.toStdString();
    // The folder's trailing '/' is dropped, '\' becomes '/', and dots inside a name are allowed.
    EXPECT_EQ(ocena.sciezki, (QStringList{QStringLiteral("LANG"), QStringLiteral("LANG/pl/panel.ini"),
                                          QStringLiteral("kordela"), QStringLiteral("SOUNDS/a.mp3"),
                                          QStringLiteral("..dots-in-a-name..")}));
    EXPECT_EQ(ocena.rozmiar, 1030u);
}

TEST(OcenArchiwum, RefusesTheWholeArchiveForOneBadEntry)
{
    const struct
    {
        const char *what;
        QList<ZipEntry> entries;
    } cases[] = {
        {"a step up", {file("ok"), file("../x")}},
        {"a step up in the middle", {file("LANG/../../x")}},
        {"a step up with Windows separators", {file("LANG\\..\\..\\x")}},
        {"an absolute path", {file("/etc/cron.d/x")}},
        {"an absolute Windows path", {file("\\Windows\\x")}},
        {"a drive letter", {file("C:x")}},
        {"a drive letter with a path", {file("c:/x")}},
        {"an empty piece", {file("LANG//x")}},
        {"a dot piece", {file("./x")}},
        {"an empty name", {file("")}},
        {"a symbolic link", {of(Kind::Link, "LANG")}},
        {"a device", {of(Kind::Special, "dev")}},
        {"the update's working folder", {file(".kd2-aktualizacja/plan")}},
        {"the archive itself", {file("KD2.CAB")}},
        {"one path twice", {file("a"), file("a")}},
        {"a file where a folder must be", {file("a"), file("a/b")}},
        {"a folder where a file is", {file("a/b"), file("a")}},
        {"too large together", {file("a", 600), file("b", 600)}},
    };
    for (const auto &c : cases) {
        const OcenaArchiwum ocena = OcenArchiwum(c.entries, 1000, MiejscaAktualizacji::zastrzezone());
        EXPECT_FALSE(ocena.bezpieczne) << c.what;
        EXPECT_FALSE(ocena.powod.isEmpty()) << c.what;
    }
}

} // namespace
