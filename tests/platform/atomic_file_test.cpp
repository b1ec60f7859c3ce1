/*
 * Checks writeFileAtomically, which replaces a file's whole content so that a failed save leaves
 * the old file as it was, and removeLeftoverSaveFiles, which clears what killed saves left behind.
 * The tests cover permissions kept across the replace, missing folders made, symbolic links
 * followed to the file they point to, failures from a full disk or a folder in the file's place
 * with the message they produce, and which hidden names count as leftovers. Failure cases run on a
 * file system whose free space the test can fill and release.
 */
#include "full_file_system.h"
#include "platform/atomic_file.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace {

// Every file and hidden file of the folder, so a left temporary file shows.
QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Letters a to z repeated, so equal sizes always give equal content.
QByteArray bytesOfSize(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

} // namespace

TEST(AtomicFile, ReplacesTheFileKeepsItsPermissionsAndMakesMissingFolders)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("profiles.ini"));
    writeFile(file, "old");
    // 0640 before the save; the check below expects the replaced file to keep exactly these bits.
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));

    QString error;
    ASSERT_TRUE(writeFileAtomically(file, "new content", error)) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(readFile(file), QByteArray("new content"));
    struct stat status = {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    // Only the file itself remains, so no temporary file is left beside it.
    EXPECT_EQ(folderEntries(dir.path()), QStringList{QStringLiteral("profiles.ini")});

    const QString deep = dir.filePath(QStringLiteral("a/b/fla.set"));
    // Empty content into two missing folders: both are made and the file exists with size 0.
    ASSERT_TRUE(writeFileAtomically(deep, "", error)) << error.toStdString();
    EXPECT_TRUE(QFile::exists(deep));
    EXPECT_EQ(QFileInfo(deep).size(), 0);
}

TEST(AtomicFile, SaveThroughALinkReplacesTheFileItPointsTo)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("real.ini"));
    const QString link = dir.filePath(QStringLiteral("link.ini"));
    writeFile(target, "old");
    ASSERT_TRUE(QFile::link(target, link));
    QString error;
    ASSERT_TRUE(writeFileAtomically(link, "new", error)) << error.toStdString();
    // The link stays a link and the new bytes land in the file it points to.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readFile(target), QByteArray("new"));
}

// Whatever stops a save, the old file keeps every byte, no temporary file is
// left, and the reason names the file and what the system said.
TEST(AtomicFile, FailedSaveKeepsTheOldFileAndSaysWhy)
{
    struct Case
    {
        const char *name;
        std::function<void(FullFileSystem &, const QString &file)> prepare;
        qsizetype newSize;
        // Which text appears depends on whether the file system reports no space or a file too
        // large.
        QStringList reasons; // one of them, by the kind of file system
    };
    const QStringList noRoom = {QStringLiteral("brak miejsca na dysku"), QStringLiteral("plik przekroczył dozwolony rozmiar")};
    const Case cases[] = {
        {"full disk", [](FullFileSystem &fs, const QString &) { fs.fill(0); }, 100, noRoom},
        {"4 KiB left for 10 KB", [](FullFileSystem &fs, const QString &) { fs.fill(4096); }, 10000, noRoom},
        {"a folder in the file's place",
         [](FullFileSystem &, const QString &file) {
             // A folder with something inside takes the file's name, so the save cannot put a file
             // there.
             QFile::remove(file);
             QDir().mkpath(file + QStringLiteral("/inside"));
         },
         100, {QStringLiteral("w miejscu pliku jest folder")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FullFileSystem fs;
        const QString folder = fs.path() + QStringLiteral("/PROFILES");
        const QString file = folder + QStringLiteral("/001.ini");
        // The old file holds 3000 bytes; the second case then has 4 KiB left for 10000 new ones.
        writeFile(file, bytesOfSize(3000));
        c.prepare(fs, file);
        const QStringList before = folderEntries(folder);
        const QByteArray old = readFile(file);

        QString error;
        EXPECT_FALSE(writeFileAtomically(file, bytesOfSize(c.newSize), error));
        // Space is released before checking, so the reads below see the file as the failed save
        // left it.
        fs.release();
        EXPECT_EQ(readFile(file), old);
        EXPECT_EQ(folderEntries(folder), before);
        // The message starts "Nie można zapisać pliku", then the path, a colon and the system's
        // reason.
        EXPECT_TRUE(error.startsWith(QStringLiteral("Nie można zapisać pliku ") + file + QStringLiteral(": ")))
            << error.toStdString();
        EXPECT_TRUE(std::any_of(c.reasons.begin(), c.reasons.end(), [&](const QString &r) { return error.contains(r); }))
            << error.toStdString();
    }
}

TEST(AtomicFile, FolderThatCannotBeMadeIsNamed)
{
    QTemporaryDir dir;
    // A plain file named PROFILES stops the folder being made, and the message names that folder.
    writeFile(dir.filePath(QStringLiteral("PROFILES")), "a file where the folder should be");
    QString error;
    EXPECT_FALSE(writeFileAtomically(dir.filePath(QStringLiteral("PROFILES/fla.set")), "x", error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Nie można utworzyć folderu ") + dir.filePath(QStringLiteral("PROFILES"))))
        << error.toStdString();
}

TEST(AtomicFile, RemovesOnlyTheLeftoversOfKilledSaves)
{
    QTemporaryDir dir;
    // A leftover is a hidden name: a dot, a file name, then the save suffix with six letters or
    // digits, or the lock suffix with any number of .rmlock added.
    const QStringList leftovers = {QStringLiteral(".profiles.ini.kordela-save-Ab12Cd"),
                                   QStringLiteral(".001.ini.kordela-save-ZZZZZZ"), QStringLiteral(".001.ini.kordela-lock"),
                                   QStringLiteral(".profiles.ini.kordela-lock.rmlock"),
                                   QStringLiteral(".000.ini.kordela-lock.rmlock.rmlock.rmlock")};
    // Kept: names without the leading dot, names with nothing before the suffix, and five
    // characters or a non-alphanumeric sixth after the save suffix.
    const QStringList others = {QStringLiteral("001.ini"), QStringLiteral("profiles.ini.kordela-save-Ab12Cd"),
                                QStringLiteral("001.ini.kordela-lock"), QStringLiteral(".kordela-lock"),
                                QStringLiteral(".001.ini.kordela-save-Ab12C"), QStringLiteral(".001.ini.kordela-save-Ab12C!"),
                                QStringLiteral(".kordela-save-Ab12Cd")};
    for (const QString &name : leftovers + others)
        writeFile(dir.filePath(name), "x");
    // A folder with a leftover's name and a leftover inside a subfolder both stay: only files
    // directly in the given folder are removed.
    QDir().mkpath(dir.filePath(QStringLiteral(".sub.kordela-save-AAAAAA")));
    writeFile(dir.filePath(QStringLiteral("sub/.001.ini.kordela-save-AAAAAA")), "x");

    // The count is the five leftovers; a missing folder gives 0.
    EXPECT_EQ(removeLeftoverSaveFiles(dir.path()), 5);
    QStringList expected = others;
    expected << QStringLiteral(".sub.kordela-save-AAAAAA") << QStringLiteral("sub");
    expected.sort();
    EXPECT_EQ(folderEntries(dir.path()), expected);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("sub/.001.ini.kordela-save-AAAAAA"))));
    EXPECT_EQ(removeLeftoverSaveFiles(dir.filePath(QStringLiteral("missing"))), 0);
}
