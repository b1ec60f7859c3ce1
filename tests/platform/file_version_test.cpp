/*
 * Checks formatVersion, which fills a printf-style pattern from four version numbers. Also checks
 * WersjaPliku, which formats a file's version block and gives an empty string for a file without
 * one or a missing file.
 */
#include "platform/file_version.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(FileVersion, FormatsFourNumbers)
{
    const int numbers[4] = {1, 0, 0, 8};
    EXPECT_EQ(formatVersion(QStringLiteral("%d.%d.%d.%d"), numbers), QStringLiteral("1.0.0.8"));
    // A pattern with fewer than four %d uses the numbers in order and ignores the rest.
    EXPECT_EQ(formatVersion(QStringLiteral("v%d-%d"), numbers), QStringLiteral("v1-0"));
}

TEST(FileVersion, OwnProgramAndOtherFiles)
{
    // An empty path means the running program; KORDELA_VERSION_TEXT is the build's version text.
    EXPECT_EQ(WersjaPliku(QString(), QStringLiteral("%d.%d.%d.%d")), QStringLiteral(KORDELA_VERSION_TEXT));
    // The test program carries the block too, read from its file.
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("copy"));
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), copy));
    EXPECT_EQ(WersjaPliku(copy, QStringLiteral("%d.%d.%d.%d")), QStringLiteral(KORDELA_VERSION_TEXT));

    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("no version here");
    plain.close();
    EXPECT_EQ(WersjaPliku(plain.fileName(), QStringLiteral("%d.%d.%d.%d")), QString());
    EXPECT_EQ(WersjaPliku(dir.filePath(QStringLiteral("missing")), QStringLiteral("%d")), QString());
}
