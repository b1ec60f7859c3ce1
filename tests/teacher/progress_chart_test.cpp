#include "teacher/progress_chart.h"

#include <QChart>

#include <gtest/gtest.h>

#include <memory>

// A chart with nothing to draw says so in its title: a bare grid looks like
// a fault to a teacher looking at a new child.
TEST(ProgressChart, APeriodWithoutGamesSaysSo)
{
    const qint64 now = 1'800'000'000;
    const CwiczenieKlasy exercise{QStringLiteral("07"), 7, QStringLiteral("Kolejność kart")};
    GraczKlasy player{QStringLiteral("001"), QStringLiteral("Ola"), {}, {}};

    const std::unique_ptr<QChart> empty(utworzWykresPostepu(player, exercise, OkresHistorii::Tydzien, now));
    EXPECT_EQ(empty->title(), QStringLiteral("7. Kolejność kart: brak gier w tym okresie"));

    player.wpisy.push_back(WpisHistorii{now - 3600, *IdCwiczenia::zBajtow("07"), 60, 4, 2, 3, 1});
    const std::unique_ptr<QChart> played(utworzWykresPostepu(player, exercise, OkresHistorii::Tydzien, now));
    EXPECT_EQ(played->title(), QStringLiteral("7. Kolejność kart"));
}
