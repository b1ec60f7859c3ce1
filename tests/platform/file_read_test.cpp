#include "test_files.h"
#include "platform/file_read.h"
#include "platform/ini_file.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Every INI read asked for a buffer of the whole limit: 8 MiB held for a
// file of a few bytes, and 8 MiB filled and freed at every read under the
// sanitizers.
TEST(ReadWholeFile, ASmallFileTakesTheRoomOfItsBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fla.set"));
    writeFile(path, "[USTAW]\r\nZegar=2\r\n");
    QByteArray bytes;
    ASSERT_EQ(readWholeFile(path, kLargestIniFile, bytes), FileRead::Read);
    EXPECT_EQ(bytes, QByteArray("[USTAW]\r\nZegar=2\r\n"));
    EXPECT_LT(bytes.capacity(), 4096);
}

// A file whose reported size is not its length (a kernel file reports 0)
// is read whole, and still within the limit.
TEST(ReadWholeFile, TrustsTheBytesNotTheReportedSize)
{
    const QString status = QStringLiteral("/proc/self/status");
    QByteArray bytes;
    ASSERT_EQ(readWholeFile(status, 1024 * 1024, bytes), FileRead::Read);
    EXPECT_TRUE(bytes.startsWith("Name:")) << bytes.left(40).toStdString();
    EXPECT_TRUE(bytes.contains("VmRSS:"));
    EXPECT_EQ(readWholeFile(status, 16, bytes), FileRead::TooLarge);
    EXPECT_TRUE(bytes.isEmpty());
}

} // namespace
