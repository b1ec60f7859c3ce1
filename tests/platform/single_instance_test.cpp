/*
 * Tests SingleInstance, which locks an installation folder and a players' data folder through
 * files in a runtime folder and reports the result as an Outcome with a matching refusal message.
 * The Locks fixture drives it in this process with temporary folders. Copies runs the
 * instance_holder program as separate processes, passing the runtime folder through
 * XDG_RUNTIME_DIR, and reads the two lines it prints: the outcome number and the message. It then
 * ends those processes with signals to check three things: a lock left by a killed copy is taken
 * over, locks are released on an orderly end, and a timed acquire waits.
 */
#include "platform/single_instance.h"

#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <pwd.h>
#include <unistd.h>

namespace {

using Outcome = SingleInstance::Outcome;

// Ten seconds, in milliseconds, for each wait on a child process, both for its output and for its
// end.
constexpr int kProcessWait = 10000;

// Installation and players' data folders of two copies, and their runtime folder.
class Locks : public ::testing::Test
{
protected:
    // The folder is not created here; only its path, with a trailing slash, goes to
    // SingleInstance.
    QString folder(const char *name) const { return root.filePath(QString::fromLatin1(name)) + u'/'; }

    // root is the parent of every installation and data folder. runtime is the folder where the
    // lock files go.
    QTemporaryDir root;
    QTemporaryDir runtime;
};

TEST(SingleInstanceName, ReplacesEverySeparatorAndShortensDeepFolders)
{
    // Each '/' becomes '#' and a trailing slash is dropped, so both spellings of one folder give
    // one instance name.
    EXPECT_EQ(SingleInstance::instanceName(QStringLiteral("/opt/kordela/")), QStringLiteral("#opt#kordela"));
    EXPECT_EQ(SingleInstance::instanceName(QStringLiteral("/opt/kordela")), QStringLiteral("#opt#kordela"));

    // Twenty repeats of a 19-character segment make a path of about 390 characters. The lock
    // file's name must still fit in 200 UTF-8 bytes, and the installation and data locks must keep
    // different paths.
    const QString deep = QStringLiteral("/home/ola") + QString(QStringLiteral("/bardzo-długa-nazwa")).repeated(20);
    const SingleInstance instance(deep, deep, QStringLiteral("/run/user/1000"));
    EXPECT_LE(QFileInfo(instance.installationLockPath()).fileName().toUtf8().size(), 200);
    EXPECT_NE(instance.installationLockPath(), instance.profileLockPath());
}

// first holds both locks throughout, so each later copy is judged against it.
TEST_F(Locks, ASecondCopyIsRefusedForTheInstallationOrThePlayersData)
{
    SingleInstance first(folder("inst"), folder("data"), runtime.path());
    ASSERT_EQ(first.acquire(), Outcome::Acquired);

    struct Case
    {
        const char *installation;
        const char *data;
        Outcome outcome;
    };
    // With the same installation, the installation refusal is the one reported. With only the data
    // shared, the data refusal is reported.
    const Case cases[] = {
        {"inst", "other-data", Outcome::InstallationInUse},
        {"other-inst", "data", Outcome::PlayersDataInUse},
        {"other-inst", "other-data", Outcome::Acquired},
    };
    // Each second goes out of scope at the end of its iteration. The later copies on other-inst
    // are not refused for the installation, which shows that the acquired third case let go of its
    // locks.
    for (const Case &c : cases) {
        SingleInstance second(folder(c.installation), folder(c.data), runtime.path());
        EXPECT_EQ(second.acquire(), c.outcome) << c.installation << " " << c.data;
    }
    // A copy refused for the players' data keeps no installation lock either.
    SingleInstance refused(folder("other-inst"), folder("data"), runtime.path());
    ASSERT_EQ(refused.acquire(), Outcome::PlayersDataInUse);
    // If refused still held other-inst, this would come back InstallationInUse.
    SingleInstance third(folder("other-inst"), folder("third-data"), runtime.path());
    EXPECT_EQ(third.acquire(), Outcome::Acquired);
}

// No runtime folder at all gives NoRuntimeFolder. A missing folder, or a plain file used as the
// folder, gives LockNotMade. In none of these cases may the message use the wording of the
// running-copy refusal.
TEST_F(Locks, ALockThatCannotBeMadeIsNotReportedAsARunningCopy)
{
    // An empty plain file, later passed where a runtime folder is expected.
    QFile file(root.filePath(QStringLiteral("a-file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const struct
    {
        QString runtimeFolder;
        Outcome outcome;
    } cases[] = {
        {QString(), Outcome::NoRuntimeFolder},
        {root.filePath(QStringLiteral("missing")), Outcome::LockNotMade},
        {file.fileName(), Outcome::LockNotMade},
    };
    for (const auto &c : cases) {
        SingleInstance instance(folder("inst"), folder("data"), c.runtimeFolder);
        const Outcome outcome = instance.acquire();
        EXPECT_EQ(outcome, c.outcome) << c.runtimeFolder.toStdString();
        const QString message = instance.refusalMessage(outcome, QStringLiteral("kordela"));
        EXPECT_FALSE(message.contains(QStringLiteral("uruchomiony"))) << message.toStdString();
    }
}

TEST_F(Locks, AReadOnlyRuntimeFolderIsReportedAsSuch)
{
    // An effective user id of 0 is root.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders; the full-disk case covers a failed write";
    // Read and search only, with no write, so no lock file can be created in the folder.
    ASSERT_TRUE(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::ExeOwner));
    SingleInstance instance(folder("inst"), folder("data"), runtime.path());
    EXPECT_EQ(instance.acquire(), Outcome::LockNotMade);
    // Write access is given back so that QTemporaryDir can remove the folder.
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// No acquire is needed here: the message depends only on the outcome passed in, the program name
// and the folders. LockNotMade names the runtime folder, and Acquired gives an empty message.
TEST_F(Locks, MessagesNameTheProgramOrTheFolders)
{
    const SingleInstance instance(folder("inst"), folder("data"), runtime.path());
    EXPECT_EQ(instance.refusalMessage(Outcome::InstallationInUse, QStringLiteral("kordela")),
              QStringLiteral("Program kordela jest już uruchomiony!"));
    EXPECT_TRUE(instance.refusalMessage(Outcome::PlayersDataInUse, QStringLiteral("kordela"))
                    .contains(QStringLiteral("tych samych danych graczy")));
    EXPECT_TRUE(instance.refusalMessage(Outcome::LockNotMade, QStringLiteral("kordela")).contains(runtime.path()));
    EXPECT_TRUE(instance.refusalMessage(Outcome::NoRuntimeFolder, QStringLiteral("kordela"))
                    .contains(QStringLiteral("folderu sesji")));
    EXPECT_TRUE(instance.refusalMessage(Outcome::Acquired, QStringLiteral("kordela")).isEmpty());
}

// Real copies: instance_holder takes the locks as the program does and
// holds them until a termination signal.
class Copies : public Locks
{
protected:
    // A child process with the outcome and message it printed. The QProcess sits behind a
    // unique_ptr because a QObject cannot be copied, and Copy is returned by value.
    struct Copy
    {
        std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
        Outcome outcome = Outcome::Acquired;
        QString message;
    };

    // A null runtimeFolder leaves XDG_RUNTIME_DIR as base has it. The extra arguments follow the
    // two folder paths.
    Copy start(const char *installation, const char *data, const QString &runtimeFolder, const QStringList &extra = {},
               const QProcessEnvironment &base = QProcessEnvironment::systemEnvironment())
    {
        Copy copy;
        QProcessEnvironment environment = base;
        if (!runtimeFolder.isNull())
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
        copy.process->setProcessEnvironment(environment);
        copy.process->start(QStringLiteral(INSTANCE_HOLDER), QStringList{folder(installation), folder(data)} + extra);
        // The helper prints exactly two lines: the outcome as a number, then the message.
        const QString output = readLines(*copy.process, 2);
        // If no output arrived, toInt of the empty text gives 0. The message is everything after
        // the first newline, with its trailing newline trimmed.
        copy.outcome = Outcome(output.section(u'\n', 0, 0).toInt());
        copy.message = output.section(u'\n', 1).trimmed();
        // A refused helper returns 1 right after printing, so it must end by itself. An acquired
        // one runs until stop.
        if (copy.outcome != Outcome::Acquired) {
            EXPECT_TRUE(copy.process->waitForFinished(kProcessWait)) << "a refused copy ends";
        }
        return copy;
    }

    static QString readLines(QProcess &process, int lines)
    {
        QByteArray output;
        // Stops once enough newlines have arrived, or when no output comes for kProcessWait. In
        // the second case only the partial output is returned.
        while (output.count('\n') < lines && process.waitForReadyRead(kProcessWait))
            output += process.readAllStandardOutput();
        return QString::fromUtf8(output);
    }

    // SIGKILL ends the child without any cleanup. SIGTERM, SIGINT and SIGHUP let it end through
    // its termination handling.
    static void stop(Copy &copy, int signal)
    {
        ::kill(pid_t(copy.process->processId()), signal);
        EXPECT_TRUE(copy.process->waitForFinished(kProcessWait));
    }

    // A second runtime folder, for copies that must not meet the first runtime folder's locks.
    QTemporaryDir otherRuntime;
};

// The same installation and data are refused for the installation. Another installation on the
// same data is refused for the players' data.
TEST_F(Copies, TheSecondCopyOnTheSameDataIsRefusedWithTheRightMessage)
{
    Copy first = start("inst", "data", runtime.path());
    ASSERT_EQ(first.outcome, Outcome::Acquired);

    Copy same = start("inst", "data", runtime.path());
    EXPECT_EQ(same.outcome, Outcome::InstallationInUse);
    EXPECT_EQ(same.message, QStringLiteral("Program kordela jest już uruchomiony!"));

    Copy other = start("other-inst", "data", runtime.path());
    EXPECT_EQ(other.outcome, Outcome::PlayersDataInUse);
    EXPECT_TRUE(other.message.contains(QStringLiteral("tych samych danych graczy"))) << other.message.toStdString();
    stop(first, SIGTERM);
}

// The installation is shared, but the runtime folders and the data differ. Locks in separate
// runtime folders never meet, so both copies acquire.
TEST_F(Copies, TwoRuntimeFoldersWithSeparateDataRunSideBySide)
{
    Copy first = start("inst", "data", runtime.path());
    Copy second = start("inst", "other-data", otherRuntime.path());
    EXPECT_EQ(first.outcome, Outcome::Acquired);
    EXPECT_EQ(second.outcome, Outcome::Acquired);
    stop(first, SIGTERM);
    stop(second, SIGTERM);
}

// The killed copy leaves its lock file behind, yet the next copy acquires. An existing lock file
// alone is therefore not taken as a running copy.
TEST_F(Copies, TheLockOfAKilledCopyIsTakenOver)
{
    Copy killed = start("inst", "data", runtime.path());
    ASSERT_EQ(killed.outcome, Outcome::Acquired);
    // paths never acquires; it only supplies the lock file paths to check.
    const SingleInstance paths(folder("inst"), folder("data"), runtime.path());
    stop(killed, SIGKILL);
    ASSERT_TRUE(QFile::exists(paths.installationLockPath()));

    Copy next = start("inst", "data", runtime.path());
    EXPECT_EQ(next.outcome, Outcome::Acquired);
    stop(next, SIGTERM);
}

// Each signal must end the helper through application.exec with a normal exit and code 0. Both
// lock files must then be gone, not merely unlocked.
TEST_F(Copies, TerminationSignalsEndTheCopyInOrderAndReleaseItsLocks)
{
    const SingleInstance paths(folder("inst"), folder("data"), runtime.path());
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        Copy copy = start("inst", "data", runtime.path());
        ASSERT_EQ(copy.outcome, Outcome::Acquired);
        stop(copy, signal);
        EXPECT_EQ(copy.process->exitStatus(), QProcess::NormalExit) << "signal " << signal;
        EXPECT_EQ(copy.process->exitCode(), 0);
        EXPECT_FALSE(QFile::exists(paths.installationLockPath()));
        EXPECT_FALSE(QFile::exists(paths.profileLockPath()));
    }
}

TEST_F(Copies, AWaitingCopyStartsOnceTheEndingOneLetsGoAndNotBefore)
{
    Copy ending = start("inst", "data", runtime.path());
    ASSERT_EQ(ending.outcome, Outcome::Acquired);
    SingleInstance impatient(folder("inst"), folder("data"), runtime.path());
    // acquire(200) waits up to 200 ms while the locks are held, then gives up and reports the
    // holder.
    EXPECT_EQ(impatient.acquire(200), Outcome::InstallationInUse) << "a copy that does not end keeps its locks";

    // The old copy ends half a second after the new one began to wait.
    const pid_t old = pid_t(ending.process->processId());
    // The thread sends SIGTERM after 500 ms, while acquire(5000) blocks in the test's own thread.
    std::thread ender([old] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ::kill(old, SIGTERM);
    });
    SingleInstance restarted(folder("inst"), folder("data"), runtime.path());
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(restarted.acquire(5000), Outcome::Acquired);
    // acquire must have waited for the old copy's end. 400 rather than 500 leaves room for timer
    // granularity.
    EXPECT_GE(waited.elapsed(), 400);
    ender.join();
    // Collects the ended helper so that no process outlives the test.
    EXPECT_TRUE(ending.process->waitForFinished(kProcessWait));
}

TEST_F(Copies, AFullRuntimeFolderOrNoneIsReportedAsSuch)
{
    // --full-disk sets the helper's file size limit to zero, so it cannot write its lock file. It
    // reports LockNotMade and names the runtime folder.
    Copy full = start("inst", "data", runtime.path(), {QStringLiteral("--full-disk")});
    EXPECT_EQ(full.outcome, Outcome::LockNotMade);
    EXPECT_TRUE(full.message.contains(runtime.path())) << full.message.toStdString();

    // The system's fallback folder is unusable too: a file where it would be.
    QFile blocker(root.filePath(QStringLiteral("runtime-") + QString::fromLocal8Bit(getpwuid(geteuid())->pw_name)));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // TMPDIR points at root, so the fallback folder is sought where blocker already stands as a
    // file.
    environment.insert(QStringLiteral("TMPDIR"), root.path());
    QFile notAFolder(root.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    // XDG_RUNTIME_DIR names a plain file and the fallback is blocked, so there is no usable
    // runtime folder.
    Copy none = start("inst", "data", notAFolder.fileName(), {}, environment);
    EXPECT_EQ(none.outcome, Outcome::NoRuntimeFolder) << none.message.toStdString();
}

} // namespace
