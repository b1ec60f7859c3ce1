#include "full_file_system.h"
#include "platform/line_append.h"
#include "test_files.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(LineAppend, NewFileGetsTheHeaderAndALineCutShortIsClosedBeforeTheNext)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("PROFILES/000_historia.csv"));
    QString error;
    ASSERT_TRUE(appendLineDurably(file, "a,b\n", "1,2\n", error)) << error.toStdString();
    ASSERT_TRUE(appendLineDurably(file, "a,b\n", "3,4", error)) << error.toStdString();
    EXPECT_EQ(readFile(file), QByteArray("a,b\n1,2\n3,4\n"));

    // A killed write left "5," behind.
    QFile cut(file);
    ASSERT_TRUE(cut.open(QIODevice::Append));
    cut.write("5,");
    cut.close();
    ASSERT_TRUE(appendLineDurably(file, "a,b\n", "7,8\n", error)) << error.toStdString();
    EXPECT_EQ(readFile(file), QByteArray("a,b\n1,2\n3,4\n5,~\n7,8\n"));
    EXPECT_TRUE(error.isEmpty());
}

// A write that fails part-way must not leave half a line: the next append
// would make it whole with someone else's end.
TEST(LineAppend, FullDiskLeavesTheFileAsItWas)
{
    struct Case
    {
        const char *name;
        qsizetype oldSize;
    };
    // A tmpfs holds whole pages: 4096 bytes leave no room at all, 4090 room
    // for six bytes of the line.
    const Case cases[] = {{"no room", 4096}, {"room for part of the line", 4090}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FullFileSystem fs;
        const QString file = fs.path() + QStringLiteral("/000_historia.csv");
        const QByteArray old = QByteArray(c.oldSize - 1, 'x') + '\n';
        writeFile(file, old);
        fs.fill(fs.mounted() ? 0 : 4096);

        QString error;
        EXPECT_FALSE(appendLineDurably(file, "h\n", "2025-03-04T16:20:05Z,07,4,3,4,0,41\n", error));
        fs.release();
        EXPECT_EQ(readFile(file), old);
        EXPECT_TRUE(error.startsWith(QStringLiteral("Nie można dopisać wyniku do pliku ") + file))
            << error.toStdString();
    }
}

TEST(LineAppend, FolderInTheFilesPlaceIsNamed)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("000_historia.csv"));
    ASSERT_TRUE(QDir().mkpath(file));
    QString error;
    EXPECT_FALSE(appendLineDurably(file, "h\n", "1\n", error));
    EXPECT_TRUE(error.contains(QStringLiteral("w miejscu pliku jest folder"))) << error.toStdString();
}
