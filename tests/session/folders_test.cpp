/*
 * Covers where the program finds its files. It checks the program folder taken from the arguments,
 * the installation found beside the program or in a shared data folder below the parent, the web
 * library folders, the derived installation folders, and whether updates happen in place. It also
 * checks the one-time copy of old profiles into a per-user base folder and the message shown when
 * that copy fails. Most tests build real folders in a QTemporaryDir, because these functions look
 * at the disk.
 */
#include "session/app_state.h"
#include "session/folders.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

TEST(Folders, ProgramFolderComesFromTheFirstArgumentAndEndsWithASeparator)
{
    struct Case { QStringList args; QString expected; };
    // An empty list or an empty first argument falls back to the second parameter, a trailing
    // separator is added when missing, and arguments after the first are ignored.
    const Case cases[] = {
        {{}, QStringLiteral("/opt/k/")},
        {{QString()}, QStringLiteral("/opt/k/")},
        {{QStringLiteral("/srv/inst/")}, QStringLiteral("/srv/inst/")},
        {{QStringLiteral("/srv/inst"), QStringLiteral("x")}, QStringLiteral("/srv/inst/")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ustalFolderProgramu(c.args, QStringLiteral("/opt/k")), c.expected);
}

TEST(Folders, TheProgramFindsItsInstallationBesideItselfOrInTheSharedDataFolder)
{
    QTemporaryDir dir;
    const QString root = dir.path() + u'/';
    // The marker files under LANG, EXERCISES or SKIN are what make a folder count as an
    // installation here; their content does not matter.
    writeFile(root + QStringLiteral("alone/LANG/pl/panel.ini"), "x");
    writeFile(root + QStringLiteral("usr/share/kordela/LANG/pl/panel.ini"), "x");
    QDir().mkpath(root + QStringLiteral("usr/bin"));
    // A copy inside the prefix wins over the shared data folder.
    writeFile(root + QStringLiteral("both/EXERCISES/mi/01.qml"), "x");
    // This gives "both" a shared candidate as well (its parent is root, and root/share/kordela
    // holds SKIN), so the case shows that the copy beside the program is preferred.
    writeFile(root + QStringLiteral("share/kordela/SKIN/a.png"), "x");
    QDir().mkpath(root + QStringLiteral("empty/bin"));
    struct Case { const char *program; const char *installation; bool inPlace; };
    // For "usr/bin" the installation is found at the parent plus "share/kordela/", with or without
    // a trailing separator. "empty/bin" has no installation anywhere and falls back to itself.
    // Only an installation in the program folder itself counts as updating in place.
    const Case cases[] = {
        {"alone", "alone/", true},
        {"usr/bin", "usr/share/kordela/", false},
        {"usr/bin/", "usr/share/kordela/", false},
        {"both", "both/", true},
        {"empty/bin", "empty/bin/", false},
    };
    for (const Case &c : cases) {
        const QString program = root + QString::fromLatin1(c.program);
        EXPECT_EQ(folderInstalacjiProgramu(program), root + QString::fromLatin1(c.installation)) << c.program;
        // With no arguments, ustalFolderProgramu must agree with the discovery above.
        EXPECT_EQ(ustalFolderProgramu({}, program), root + QString::fromLatin1(c.installation)) << c.program;
        EXPECT_EQ(aktualizujeSieWMiejscu(program), c.inPlace) << c.program;
    }
    EXPECT_EQ(ustalFolderProgramu({root + QStringLiteral("alone")}, root + QStringLiteral("usr/bin")),
              root + QStringLiteral("alone/"))
        << "an installation named on the command line wins";
}

TEST(Folders, TheWebLibraryIsLookedForBesideTheProgramThenInTheSystemLayout)
{
    EXPECT_EQ(folderyBibliotekiStron(QStringLiteral("/usr/bin")),
              (QStringList{QStringLiteral("/usr/bin/"), QStringLiteral("/usr/lib/kordela/")}));
    EXPECT_EQ(folderyBibliotekiStron(QStringLiteral("/b/install-root/")),
              (QStringList{QStringLiteral("/b/install-root/"), QStringLiteral("/b/lib/kordela/")}));
}

TEST(Folders, AnInstallationTheUserCannotWriteIsNotUpdatedInPlace)
{
    // The superuser ignores folder permissions, so the read-only folder below would not prove
    // anything.
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write every folder";
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("inst"));
    writeFile(program + QStringLiteral("/LANG/pl/panel.ini"), "x");
    ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_FALSE(aktualizujeSieWMiejscu(program));
    // Write permission is given back so that QTemporaryDir can delete the folder afterwards.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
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

    // The first call copies the whole PROFILES folder into base/mi/PROFILES/ and leaves the source
    // in place.
    ASSERT_TRUE(przeniesStareProfile(program, base, QStringLiteral("mi")));
    EXPECT_EQ(readFile(base + QStringLiteral("mi/PROFILES/profiles.ini")), QByteArray("first"));
    EXPECT_EQ(readFile(base + QStringLiteral("mi/PROFILES/004.ini")), QByteArray("progress"));
    EXPECT_TRUE(QFile::exists(program + QStringLiteral("PROFILES/profiles.ini"))) << "the old folder stays";

    writeFile(program + QStringLiteral("PROFILES/profiles.ini"), "second");
    writeFile(program + QStringLiteral("PROFILES/005.ini"), "later");
    // A second call still succeeds but neither overwrites copied files nor adds new ones, so the
    // copy happens once even if the old folder changes later.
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
    // A plain file named "mi" occupies the target folder's path, so the copy cannot create it and
    // returns false.
    writeFile(base + QStringLiteral("mi"), "in the way");
    EXPECT_FALSE(przeniesStareProfile(program, base, QStringLiteral("mi")));
    EXPECT_EQ(komunikatNieudanejKopii(program, base, QStringLiteral("mi")),
              QStringLiteral("Nieudana próba skopiowania danych.\r\nAby odzyskać dane użytkownika skopiuj folder: \r\n")
                  + program + QStringLiteral("PROFILES/ \r\ndo lokalizacji:\r\n") + base + QStringLiteral("mi/"));
}
