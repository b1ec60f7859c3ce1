/*
 * Checks copyFolderRecursively: it copies nested files and empty folders into a target that need
 * not exist yet, keeps files already there, and fails for a missing source.
 */
#include "platform/folder_copy.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(FolderCopy, CopiesFilesSubfoldersAndEmptyFoldersWithoutOverwriting)
{
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("from"));
    const QString to = dir.filePath(QStringLiteral("to/deep"));
    writeFile(from + QStringLiteral("/profiles.ini"), "old");
    writeFile(from + QStringLiteral("/sub/001.ini"), "player");
    QDir().mkpath(from + QStringLiteral("/empty"));
    // A file already at the target, with other content, that the copy must leave alone.
    writeFile(to + QStringLiteral("/profiles.ini"), "kept");

    EXPECT_TRUE(copyFolderRecursively(from, to));
    EXPECT_EQ(readFile(to + QStringLiteral("/sub/001.ini")), QByteArray("player"));
    // The existing file keeps its content; the copy does not overwrite it.
    EXPECT_EQ(readFile(to + QStringLiteral("/profiles.ini")), QByteArray("kept"));
    EXPECT_TRUE(QDir(to + QStringLiteral("/empty")).exists());
}

TEST(FolderCopy, MissingSourceFails)
{
    QTemporaryDir dir;
    EXPECT_FALSE(copyFolderRecursively(dir.filePath(QStringLiteral("none")), dir.filePath(QStringLiteral("to"))));
}
