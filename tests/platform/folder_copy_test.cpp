#include "folder_copy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(FolderCopy, CopiesFilesSubfoldersAndEmptyFoldersWithoutOverwriting)
{
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("from"));
    const QString to = dir.filePath(QStringLiteral("to/deep"));
    writeFile(from + QStringLiteral("/profiles.ini"), "old");
    writeFile(from + QStringLiteral("/sub/001.ini"), "player");
    QDir().mkpath(from + QStringLiteral("/empty"));
    writeFile(to + QStringLiteral("/profiles.ini"), "kept");

    EXPECT_TRUE(copyFolderRecursively(from, to));
    EXPECT_EQ(readFile(to + QStringLiteral("/sub/001.ini")), QByteArray("player"));
    EXPECT_EQ(readFile(to + QStringLiteral("/profiles.ini")), QByteArray("kept"));
    EXPECT_TRUE(QDir(to + QStringLiteral("/empty")).exists());
}

TEST(FolderCopy, MissingSourceFails)
{
    QTemporaryDir dir;
    EXPECT_FALSE(copyFolderRecursively(dir.filePath(QStringLiteral("none")), dir.filePath(QStringLiteral("to"))));
}
