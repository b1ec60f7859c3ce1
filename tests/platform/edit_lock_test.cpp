#include "test_files.h"
#include "platform/edit_lock.h"

#include <QDateTime>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A lock left behind by a copy of the program that was killed mid-save: on
// this computer (its process is gone) or on another one sharing the folder
// (only its age tells).
TEST(EditLock, ALockLeftByADeadCopyIsTakenOver)
{
    struct Case
    {
        const char *name;
        QString host;
        qint64 ageSeconds;
    };
    const Case cases[] = {
        {"this computer", QSysInfo::machineHostName(), 0},
        {"another computer, long ago", QStringLiteral("pracownia-07"), 60},
    };
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("000.ini"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString lock = EditLock::lockPath(file);
        writeFile(lock, "999999\nkordela\n" + c.host.toUtf8() + "\n");
        QFile left(lock);
        ASSERT_TRUE(left.open(QIODevice::ReadWrite));
        ASSERT_TRUE(left.setFileTime(QDateTime::currentDateTime().addSecs(-c.ageSeconds), QFileDevice::FileModificationTime));
        left.close();
        {
            const EditLock taken(file);
            EXPECT_TRUE(taken.held());
        }
        EXPECT_FALSE(QFile::exists(lock)) << "the lock goes with the save";
    }
}

// A folder that takes no new files cannot hold a lock: the save goes on.
TEST(EditLock, AFolderWithoutRoomForTheLockDoesNotWaitForIt)
{
    const EditLock none(QStringLiteral("/proc/kordela/000.ini"));
    EXPECT_FALSE(none.held());
}

} // namespace
