#include "full_file_system.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

// With the user's runtime, home, cache and temporary folders on a full disk,
// a sound still plays to its end: nothing the media libraries map from
// those folders may end the process with SIGBUS.
TEST(FullDisk, SoundPlaysToItsEndWithTheUsersFoldersOnAFullDisk)
{
    FullFileSystem fs;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("ORC_CODE"));
    for (const char *variable : {"XDG_RUNTIME_DIR", "HOME", "XDG_CACHE_HOME", "TMPDIR"}) {
        const QString folder = fs.path() + u'/' + QString::fromLatin1(variable);
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        environment.insert(QString::fromLatin1(variable), folder);
    }
    fs.fill(0);

    QProcess player;
    player.setProcessEnvironment(environment);
    player.start(QStringLiteral(PLATFORM_SOUND_PLAYER),
                 {QStringLiteral(KORDELA_INSTALL_ROOT "/SOUNDS/QA_lost01.mp3")});
    ASSERT_TRUE(player.waitForFinished(60000)) << "still playing after 60 s";
    fs.release();
    EXPECT_EQ(player.exitStatus(), QProcess::NormalExit) << "ended by a signal";
    EXPECT_EQ(player.exitCode(), 0) << player.readAllStandardError().toStdString();
}
