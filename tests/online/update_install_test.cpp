/*
 * Tests of ZainstalujAktualizacje run directly on an Installation with the archive placed beside
 * the program as kd2.cab. Success replaces files and keeps the old program as a backup with the
 * _bcp suffix. An archive refused before anything moves gives Odrzucono and leaves the folder
 * snapshot unchanged. A failure after files have moved gives Wycofano and puts every file back.
 * install() wraps the task with a SHA-256, a size limit and an optional progress list.
 */
#include "online/update_install.h"

#include "installation.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

namespace {

// Ample for version 2; the over-limit case uses 20 bytes instead.
constexpr quint64 kLimit = 10'000'000;

QString sha256Of(const QString &path)
{
    return QString::fromLatin1(QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256).toHex());
}

// An empty sha256 is used by cases that still reach unpacking, so no hash is compared then. The
// reason text is discarded.
WynikInstalacji install(const Installation &installation, const QString &sha256 = {}, quint64 limit = kLimit,
                        QList<int> *progress = nullptr)
{
    QString reason;
    ZadanieInstalacji zadanie{installation.program(), sha256, limit, [progress](int percent) {
                                  if (progress)
                                      progress->append(percent);
                              }};
    return ZainstalujAktualizacje(zadanie, reason);
}

TEST(ZainstalujAktualizacje, ReplacesTheFilesTheReadOnlyOneTooAndKeepsTheOldProgramAsBackup)
{
    Installation installation;
    makeZip(installation.archive(), Installation::version2());
    QList<int> progress;
    // The announced hash is accepted in uppercase hex.
    ASSERT_EQ(install(installation, sha256Of(installation.archive()).toUpper(), kLimit, &progress),
              WynikInstalacji::Zainstalowano);

    EXPECT_EQ(readFile(installation.path("LANG/pl/panel.ini")), "nowy panel");
    EXPECT_EQ(readFile(installation.path("tylko-do-odczytu.txt")), "nowy tekst");
    EXPECT_EQ(readFile(installation.path("NOWE/lista.txt")), "nowa lista");
    EXPECT_EQ(readFile(installation.path("PROFILES/gracz.ini")), "dane gracza, których aktualizacja nie dotyka");
    // The old program file is kept byte for byte as kordela_bcp.
    EXPECT_EQ(readFile(installation.program() + QStringLiteral("_bcp")), programScript("1"));
    EXPECT_FALSE(QFile::exists(installation.archive()));
    // Both the archive and the working folder .kd2-aktualizacja are gone after success.
    EXPECT_FALSE(QFile::exists(installation.path(".kd2-aktualizacja")));
    // The installed version 2 runs. The marker line is expected to be empty, as run() starts the
    // program without the restart step.
    EXPECT_EQ(installation.run({QStringLiteral("a b")}), QStringLiteral("wersja=2\nznacznik=\narg=a b\n"));
    ASSERT_FALSE(progress.isEmpty());
    // Progress never goes down and ends at 100.
    EXPECT_TRUE(std::is_sorted(progress.cbegin(), progress.cend()));
    EXPECT_EQ(progress.last(), 100);
}

TEST(ZainstalujAktualizacje, RefusesADamagedUnsafeOrForeignArchiveAndChangesNothing)
{
    const struct
    {
        const char *what;
        QList<ZipMakerEntry> entries;
        bool wrongSha;
        quint64 limit;
    } cases[] = {
        {"a SHA-256 that is not the announced one", Installation::version2(), true, kLimit},
        {"zip-slip", {{QStringLiteral("LANG/pl/panel.ini"), "nowy"}, {QStringLiteral("../x"), "poza"}}, false, kLimit},
        {"an absolute path", {{QStringLiteral("/tmp/kordela-x"), "poza"}}, false, kLimit},
        {"a symbolic link", {{QStringLiteral("LANG"), "/etc", S_IFLNK | 0777}}, false, kLimit},
        {"a device", {{QStringLiteral("dev"), {}, S_IFBLK | 0644}}, false, kLimit},
        {"over the limit", Installation::version2(), false, 20},
    };
    for (const auto &c : cases) {
        Installation installation;
        makeZip(installation.archive(), c.entries);
        const auto before = snapshot(installation.folder());
        EXPECT_EQ(install(installation, c.wrongSha ? QString(64, u'0') : QString(), c.limit),
                  WynikInstalacji::Odrzucono)
            << c.what;
        EXPECT_EQ(snapshot(installation.folder()), before) << c.what;
        // The absolute-path entry must not have been written under the temp folder either.
        EXPECT_FALSE(QFile::exists(QDir::tempPath() + QStringLiteral("/kordela-x")));
    }
    Installation notAnArchive;
    writeFile(notAnArchive.archive(), "<html>maintenance</html>");
    // A body that is not a zip archive is refused as well.
    EXPECT_EQ(install(notAnArchive), WynikInstalacji::Odrzucono);
}

TEST(ZainstalujAktualizacje, AFailureAfterTheProgramWasKeptPutsEveryFileBack)
{
    // An entry damaged inside (its directory is whole), and a file where the
    // installation has a folder, so that the first files have moved in.
    const QByteArray marker(8192, 'Z');
    // Both cases get past the backup step: a damaged entry after version 2's files, and a file
    // named like the existing PROFILES folder.
    const struct
    {
        const char *what;
        QList<ZipMakerEntry> entries;
        bool damaged;
    } cases[] = {
        {"a damaged entry", Installation::version2() + QList<ZipMakerEntry>{{QStringLiteral("dalej.bin"), marker, 0, true}},
         true},
        {"a file over a folder", Installation::version2() + QList<ZipMakerEntry>{{QStringLiteral("PROFILES"), "plik"}},
         false},
    };
    for (const auto &c : cases) {
        Installation installation;
        // A _bcp file already holding version 0 must survive the rollback, as the snapshot
        // comparison shows.
        writeFile(installation.program() + QStringLiteral("_bcp"), programScript("0"));
        makeZip(installation.archive(), c.entries);
        // The first 16 bytes of the marker inside the archive are damaged, leaving the zip's
        // directory intact.
        if (c.damaged)
            damageFile(installation.archive(), marker.left(16));
        const auto before = snapshot(installation.folder());
        EXPECT_EQ(install(installation), WynikInstalacji::Wycofano) << c.what;
        EXPECT_EQ(snapshot(installation.folder()), before) << c.what;
        // After rollback the program runs as version 1 again.
        EXPECT_EQ(installation.run(), QStringLiteral("wersja=1\nznacznik=\n")) << c.what;
    }
}

} // namespace
