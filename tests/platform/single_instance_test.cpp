#include "platform/single_instance.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(SingleInstance, NameReplacesEverySeparator)
{
    EXPECT_EQ(SingleInstance::instanceName(QStringLiteral("/opt/kordela/")), QStringLiteral("#opt#kordela"));
    EXPECT_EQ(SingleInstance::instanceName(QStringLiteral("/opt/kordela")), QStringLiteral("#opt#kordela"));
}

TEST(SingleInstance, SecondHolderFromTheSameFolderIsRefused)
{
    QTemporaryDir folder;
    SingleInstance first(folder.path() + u'/');
    SingleInstance second(folder.path());
    SingleInstance elsewhere(folder.path() + QStringLiteral("/other/"));
    ASSERT_TRUE(first.tryAcquire());
    EXPECT_FALSE(second.tryAcquire());
    EXPECT_TRUE(elsewhere.tryAcquire());
}

TEST(SingleInstance, LockOfAProcessThatIsGoneDoesNotBlock)
{
    QTemporaryDir folder;
    SingleInstance instance(folder.path());
    // A lock file naming a process that no longer exists, as a crash leaves it.
    QProcess finished;
    finished.start(QStringLiteral("true"), {});
    ASSERT_TRUE(finished.waitForFinished());
    QFile stale(instance.lockFilePath());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray::number(finished.processId() ? finished.processId() : 999999) + "\nkordela\n"
                + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    EXPECT_TRUE(instance.tryAcquire());
}
