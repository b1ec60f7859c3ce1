// The real program started as the restart after an update, while the old
// copy (here instance_holder) still holds its locks: it waits for them
// instead of refusing to start.
#include "platform/single_instance.h"
#include "test_files.h"

#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace {

constexpr int kWait = 10000;

qint64 lockHolder(const QString &path)
{
    qint64 pid = 0;
    QString host;
    QString application;
    return QLockFile(path).getLockInfo(&pid, &host, &application) ? pid : 0;
}

TEST(Restart, TheProgramRestartedIntoItsUpdateWaitsForTheOldOnesLocks)
{
    QTemporaryDir runtime;
    QTemporaryDir dataHome;
    const QString installation = QStringLiteral(KORDELA_INSTALL_ROOT "/");
    const QString profiles = dataHome.filePath(QStringLiteral("Kordela 2/mi/PROFILES/"));
    // No query to the service and no music: only the start matters here.
    writeFile(profiles + QStringLiteral("fla.set"), "[USTAW]\nczyAktu=0\nMuzyka1=000000\n");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());

    QProcess old;
    old.setProcessEnvironment(environment);
    old.start(QStringLiteral(INSTANCE_HOLDER), {installation, profiles});
    ASSERT_TRUE(old.waitForReadyRead(kWait));
    ASSERT_TRUE(old.readLine().startsWith('0')) << "the old copy holds the locks";

    environment.insert(QStringLiteral("KORDELA_PO_AKTUALIZACJI"), QStringLiteral("1"));
    QProcess restarted;
    restarted.setProcessEnvironment(environment);
    restarted.start(QStringLiteral(KORDELA_PROGRAM), {});
    ASSERT_TRUE(restarted.waitForStarted(kWait));
    QThread::msleep(500);
    ::kill(pid_t(old.processId()), SIGTERM);
    ASSERT_TRUE(old.waitForFinished(kWait));

    const SingleInstance paths(installation, profiles, runtime.path());
    QElapsedTimer waited;
    waited.start();
    while (lockHolder(paths.installationLockPath()) != restarted.processId() && waited.elapsed() < kWait)
        QThread::msleep(20);
    EXPECT_EQ(lockHolder(paths.installationLockPath()), restarted.processId());
    EXPECT_EQ(restarted.state(), QProcess::Running) << "it started instead of refusing";
    // Ended in order, as a user's close would: nothing is left taken.
    restarted.terminate();
    if (!restarted.waitForFinished(kWait))
        restarted.kill();
}

} // namespace
