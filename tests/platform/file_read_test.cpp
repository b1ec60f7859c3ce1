#include "platform/file_read.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr qint64 kLimit = 8 * 1024 * 1024;

// A file of a few bytes keeps a few bytes, not a buffer the size of the
// limit, however many such files the program holds.
TEST(FileRead, KeepsNoMoreThanTheFileHolds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("small.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[USTAW]\r\nnrProfesora=2\r\n");
    file.close();

    QByteArray bytes;
    ASSERT_EQ(readWholeFile(path, kLimit, bytes), FileRead::Read);
    EXPECT_EQ(bytes, QByteArray("[USTAW]\r\nnrProfesora=2\r\n"));
    EXPECT_LT(bytes.capacity(), 4096);
}

// A file that tells no size (as those of /proc) is still read whole.
TEST(FileRead, ReadsAFileThatTellsNoSize)
{
    const QString path = QStringLiteral("/proc/self/status");
    ASSERT_EQ(QFile(path).size(), 0);
    QByteArray bytes;
    ASSERT_EQ(readWholeFile(path, kLimit, bytes), FileRead::Read);
    EXPECT_TRUE(bytes.contains("VmHWM:")) << bytes.constData();
    EXPECT_EQ(readWholeFile(path, 10, bytes), FileRead::TooLarge);
}

} // namespace
