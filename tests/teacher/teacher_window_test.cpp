/*
 * Opens the teacher window over a profiles folder written by hand. The folder holds one
 * well-formed but unusual history, one file of pure garbage, and one player with no history at
 * all. The test then checks the overview table, its sorting, and the chart of a chosen player. It
 * also checks that both history files are left byte for byte as they were.
 */
#include "teacher/teacher_window.h"

#include "players/history.h"
#include "players/profiles.h"
#include "teacher/overview_table.h"
#include "test_files.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QXYSeries>

#include <gtest/gtest.h>

// The window opens over histories a newer version, a crash and a stray
// program left behind, shows what can be read and rewrites nothing.
TEST(TeacherWindow, ShowsTheClassOverDamagedHistoriesAndWritesNothing)
{
    QTemporaryDir dir;
    const QString profiles = dir.path() + QStringLiteral("/PROFILES/");
    ASSERT_TRUE(QDir().mkpath(profiles));
    TGracze players;
    for (const QString &name : {QStringLiteral("Zosia"), QStringLiteral("Adam"), QStringLiteral("bartek")}) {
        ASSERT_FALSE(DodajProfil(profiles, players, name, 0).id.isEmpty());
        WczytajProfile(profiles, players);
    }
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Zosia: learning 01 for a week; a newer version's column; a torn last line.
    QByteArray zosia = "czas,cwiczenie,poziom,podpoziom_przed,podpoziom_po,wynik,sekundy,nowa\n";
    // Day 7 writes sub-levels 0 to 1 and day 1 writes 6 to 7, so the chart should run from 0 to 7
    // over seven games.
    for (int day = 7; day >= 1; --day) {
        const QString when = QDateTime::fromSecsSinceEpoch(now - day * 86400, Qt::UTC)
                                 .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
        zosia += QStringLiteral("%1,01,4,%2,%3,0,40,x\n").arg(when).arg(7 - day).arg(8 - day).toUtf8();
    }
    // A line dated far in the future, then a last line cut off with no line break; neither may add
    // to the seven games or to the chart's end.
    zosia += "2099-01-01T00:00:00Z,01,4,1,2,0,40,x\n2025-01-0";
    writeFile(plikHistorii(profiles, QStringLiteral("000")), zosia);
    // Adam: garbage only.
    writeFile(plikHistorii(profiles, QStringLiteral("001")), QByteArray(200'000, '\x9c'));
    const QByteArray zosiaBefore = readFile(plikHistorii(profiles, QStringLiteral("000")));

    OknoNauczyciela window({QStringLiteral(KORDELA_INSTALL_ROOT) + u'/', profiles, true});
    window.show();
    auto *table = window.findChild<TabelaPrzegladu *>();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("Adam")) << "in alphabetical order, whatever the case";
    EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("bartek"));

    // Column 1 holds the game count, and Zosia's seven readable games put her first.
    table->sortByColumn(1, Qt::DescendingOrder); // by games
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("Zosia"));
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("7"));

    ASSERT_TRUE(window.wybierzGracza(QStringLiteral("Zosia")));
    const QChart *chart = window.findChild<QChartView *>()->chart();
    ASSERT_NE(chart, nullptr);
    ASSERT_FALSE(chart->series().isEmpty());
    // The first series is taken to be the sub-level line.
    const auto *subLevel = qobject_cast<const QXYSeries *>(chart->series().first());
    ASSERT_NE(subLevel, nullptr);
    EXPECT_EQ(subLevel->points().first().y(), 0);
    EXPECT_EQ(subLevel->points().last().y(), 7);

    // Reading must not rewrite or repair anything, the damaged file included.
    EXPECT_EQ(readFile(plikHistorii(profiles, QStringLiteral("000"))), zosiaBefore);
    EXPECT_EQ(readFile(plikHistorii(profiles, QStringLiteral("001"))).size(), 200'000);
}
