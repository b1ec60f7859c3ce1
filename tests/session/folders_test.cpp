#include "session/app_state.h"
#include "session/folders.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Folders, ProgramFolderComesFromTheFirstArgumentAndEndsWithASeparator)
{
    struct Case { QStringList args; QString expected; };
    const Case cases[] = {
        {{}, QStringLiteral("/opt/k/")},
        {{QString()}, QStringLiteral("/opt/k/")},
        {{QStringLiteral("/srv/inst/")}, QStringLiteral("/srv/inst/")},
        {{QStringLiteral("/srv/inst"), QStringLiteral("x")}, QStringLiteral("/srv/inst/")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ustalFolderProgramu(c.args, QStringLiteral("/opt/k")), c.expected);
}

TEST(Folders, InstallationPathsUseForwardSeparators)
{
    StanAplikacji stan;
    stan.folderProgramu = QStringLiteral("/i/");
    ustawFolderyInstalacji(stan);
    EXPECT_EQ(stan.folderCwiczen, QStringLiteral("/i/EXERCISES/"));
    EXPECT_EQ(stan.folderJezykow, QStringLiteral("/i/LANG/"));
    EXPECT_EQ(stan.folderJezykowWzgledny, QStringLiteral("./LANG/"));
    EXPECT_EQ(stan.folderCwiczenWzgledny, QStringLiteral("./EXERCISES/"));
    EXPECT_EQ(stan.folderDzwiekow, QStringLiteral("/i/SOUNDS/"));
}

TEST(Folders, OldProfilesAreCopiedOnceAndOnlyOnce)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("inst/"));
    const QString base = dir.filePath(QStringLiteral("data/Kordela 2/"));
    writeFile(program + QStringLiteral("PROFILES/profiles.ini"), "first");
    writeFile(program + QStringLiteral("PROFILES/004.ini"), "progress");

    ASSERT_TRUE(przeniesStareProfile(program, base, QStringLiteral("mi")));
    EXPECT_EQ(readFile(base + QStringLiteral("mi/PROFILES/profiles.ini")), QByteArray("first"));
    EXPECT_EQ(readFile(base + QStringLiteral("mi/PROFILES/004.ini")), QByteArray("progress"));
    EXPECT_TRUE(QFile::exists(program + QStringLiteral("PROFILES/profiles.ini"))) << "the old folder stays";

    writeFile(program + QStringLiteral("PROFILES/profiles.ini"), "second");
    writeFile(program + QStringLiteral("PROFILES/005.ini"), "later");
    ASSERT_TRUE(przeniesStareProfile(program, base, QStringLiteral("mi")));
    EXPECT_EQ(readFile(base + QStringLiteral("mi/PROFILES/profiles.ini")), QByteArray("first"));
    EXPECT_FALSE(QFile::exists(base + QStringLiteral("mi/PROFILES/005.ini")));

    EXPECT_EQ(ustawFolderProfili(base, QStringLiteral("mi")), base + QStringLiteral("mi/PROFILES/"));
}

TEST(Folders, FailedCopyIsReportedWithBothPlaces)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("inst/"));
    writeFile(program + QStringLiteral("PROFILES/profiles.ini"), "old");
    // A file where the target folder should go makes the copy fail.
    const QString base = dir.filePath(QStringLiteral("data/"));
    writeFile(base + QStringLiteral("mi"), "in the way");
    EXPECT_FALSE(przeniesStareProfile(program, base, QStringLiteral("mi")));
    EXPECT_EQ(komunikatNieudanejKopii(program, base, QStringLiteral("mi")),
              QStringLiteral("Nieudana próba skopiowania danych.\r\nAby odzyskać dane użytkownika skopiuj folder: \r\n")
                  + program + QStringLiteral("PROFILES/ \r\ndo lokalizacji:\r\n") + base + QStringLiteral("mi/"));
}
