#include "online/install_plan.h"
#include "online/update_install.h"

#include "installation.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Runs the install in a child process that kills itself at the step.
void installKilledAt(const Installation &installation, int step)
{
    QProcess helper;
    helper.start(QStringLiteral(INSTALL_HELPER), {installation.program(), QString::number(step)});
    ASSERT_TRUE(helper.waitForFinished(20000));
    ASSERT_EQ(helper.exitStatus(), QProcess::CrashExit) << "killed at step " << step;
}

TEST(PrzerwanaAktualizacja, AStartAfterAKillRunsAndLeavesTheOldOrTheNewInstallationWhole)
{
    Installation updated;
    makeZip(updated.archive(), Installation::version2());
    QString reason;
    ASSERT_EQ(ZainstalujAktualizacje({updated.program(), {}, quint64(1) << 30, {}}, reason),
              WynikInstalacji::Zainstalowano);
    const auto after = snapshot(updated.folder());
    ASSERT_FALSE(after.contains(QStringLiteral("kd2.cab")));

    // Version 2 has five entries, four of them files: five steps unpack,
    // four move in, the program file last.
    const struct
    {
        int step;
        const char *when;
        bool finished;
    } cases[] = {
        {2, "while unpacking", false},
        {6, "after the first file moved in", false},
        {8, "before the program file moved in", false},
        {9, "after every file moved in", true},
    };
    for (const auto &c : cases) {
        Installation installation;
        makeZip(installation.archive(), Installation::version2());
        const auto before = snapshot(installation.folder());
        installKilledAt(installation, c.step);

        // The program file is there and starts; its start-up then settles the update.
        EXPECT_EQ(installation.run(), QString::fromLatin1(c.finished ? "wersja=2\nznacznik=\n" : "wersja=1\nznacznik=\n")) << c.when;
        QFile::remove(installation.path("uruchomiono.txt"));
        const StanPoPrzerwaniu stan = DokonczPrzerwanaAktualizacje(installation.program());
        EXPECT_EQ(stan, c.step == 2 ? StanPoPrzerwaniu::Uprzatnieto
                        : c.finished ? StanPoPrzerwaniu::Dokonczono
                                     : StanPoPrzerwaniu::Wycofano)
            << c.when;
        EXPECT_EQ(snapshot(installation.folder()), c.finished ? after : before) << c.when;
        EXPECT_EQ(DokonczPrzerwanaAktualizacje(installation.program()), StanPoPrzerwaniu::Brak) << c.when;
    }
}

} // namespace
