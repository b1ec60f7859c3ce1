/*
 * Tests ZipReader on archives built by makeZip. open lists each entry with its name, size, kind
 * and permission bits, all taken from the stored mode. extract writes one entry, chosen by index,
 * to a path. Damage inside an entry's data shows only when that entry is extracted, and a file
 * that is no archive fails open.
 */
#include "platform/zip_reader.h"

#include "test_files.h"
#include "zip_maker.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Kind = ZipEntry::Kind;

TEST(ZipReader, ListsEveryEntryWithItsKindSizeAndPermissions)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.zip"));
    // Entries are listed in the order they were added. The loop below compares them by index.
    makeZip(path, {
                      {QStringLiteral("program"), QByteArray(5000, 'p'), S_IFREG | 0755},
                      {QStringLiteral("LANG/"), {}, S_IFDIR | 0755},
                      {QStringLiteral("LANG/panel.ini"), "[PANEL]\n"},
                      {QStringLiteral("link"), "/etc/passwd", S_IFLNK | 0777},
                      {QStringLiteral("device"), {}, S_IFCHR | 0644},
                      {QStringLiteral("no-type"), "x", 0600},
                  });
    ZipReader reader;
    ASSERT_TRUE(reader.open(path)) << reader.error().toStdString();
    const QList<ZipEntry> &entries = reader.entries();
    ASSERT_EQ(entries.size(), 6);
    const struct
    {
        const char *name;
        quint64 size;
        Kind kind;
        int permissions;
    } expected[] = {
        {"program", 5000, Kind::File, 0755}, {"LANG/", 0, Kind::Folder, 0755},
        {"LANG/panel.ini", 8, Kind::File, 0666}, {"link", 11, Kind::Link, 0777},
        {"device", 0, Kind::Special, 0644}, {"no-type", 1, Kind::File, 0600},
    };
    for (int i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].name, QString::fromLatin1(expected[i].name));
        EXPECT_EQ(entries[i].size, expected[i].size) << expected[i].name;
        EXPECT_EQ(entries[i].kind, expected[i].kind) << expected[i].name;
        EXPECT_EQ(entries[i].permissions, expected[i].permissions) << expected[i].name;
    }
    // Entry 0 is program, so out must hold its 5000 bytes.
    ASSERT_TRUE(reader.extract(0, dir.filePath(QStringLiteral("out"))));
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("out"))), QByteArray(5000, 'p'));
}

TEST(ZipReader, ADamagedEntryOrAFileThatIsNoArchiveIsReported)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.zip"));
    const QByteArray marker(4096, 'Q');
    // Only entry 1 carries the marker, so damageFile changes only that entry's data.
    makeZip(path, {{QStringLiteral("good"), "fine"}, {QStringLiteral("bad"), marker, 0, true}});
    damageFile(path, marker);
    ZipReader reader;
    ASSERT_TRUE(reader.open(path)) << "the directory is whole: the damage shows on reading";
    // Entry 0 still extracts, because the damage is confined to entry 1.
    EXPECT_TRUE(reader.extract(0, dir.filePath(QStringLiteral("good"))));
    EXPECT_FALSE(reader.extract(1, dir.filePath(QStringLiteral("bad"))));
    EXPECT_FALSE(reader.error().isEmpty());

    writeFile(dir.filePath(QStringLiteral("text.zip")), "not an archive at all");
    // A failed open also leaves entries empty, so the previous archive's list does not survive it.
    EXPECT_FALSE(reader.open(dir.filePath(QStringLiteral("text.zip"))));
    EXPECT_TRUE(reader.entries().isEmpty());
}

} // namespace
