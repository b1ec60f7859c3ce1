/*
 * Tests the class overview, its win percentages, the loading of every player's files, the one-line
 * summary of an exercise's history and the chart series, mostly on the fixture class read at kNow.
 * The overview's cells are turned into short strings so a whole row compares as one list.
 */
#include "class_fixture.h"
#include "platform/encrypted_ini.h"
#include "players/class_overview.h"
#include "players/history_series.h"
#include "players/history_summary.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A cell as "games/wins/sub-level/days since last played".
QString cell(const KomorkaPrzegladu &k)
{
    // A cell never played has ostatnio 0 and shows "-". Otherwise it shows the days before kNow as
    // a double, so one hour ago prints 0.0416667 (1/24) and a day ago prints 1.
    return QStringLiteral("%1/%2/%3/%4")
        .arg(k.gry)
        .arg(k.wygrane)
        .arg(k.podpoziom)
        .arg(k.ostatnio == 0 ? QStringLiteral("-") : QString::number(double(kNow - k.ostatnio) / kDay));
}

QStringList cells(const std::vector<KomorkaPrzegladu> &row)
{
    QStringList out;
    for (const KomorkaPrzegladu &k : row)
        out.append(cell(k));
    return out;
}

} // namespace

TEST(ClassOverview, FiguresOfAWeekForEachPlayerAndTheClass)
{
    const Klasa klasa = fixtureClass();
    const PrzegladKlasy week = zbudujPrzeglad(klasa, poczatekOkresu(OkresHistorii::Tydzien, kNow));
    ASSERT_EQ(week.komorki.size(), 2u);
    // Pary, Światła, Słowa.
    EXPECT_EQ(cells(week.komorki[0]), (QStringList{u"1/1/-1/1"_s, u"2/1/4/2"_s, u"0/0/-1/-"_s}));
    EXPECT_EQ(cells(week.komorki[1]), (QStringList{u"0/0/-1/-"_s, u"2/1/5/0.0416667"_s, u"0/0/2/-"_s}));
    // The class row adds games and wins (2 + 2 and 1 + 1 in the middle column). As expected here,
    // it takes sub-level 4 from Ola's 4 and Jan's 5, takes 2 where only Jan has one, and keeps the
    // most recent last-played time.
    EXPECT_EQ(cells(week.klasa), (QStringList{u"1/1/-1/1"_s, u"4/2/4/0.0416667"_s, u"0/0/2/-"_s}));
    EXPECT_EQ(procentWygranych(week.klasa[1]), 50);

    const PrzegladKlasy all = zbudujPrzeglad(klasa, poczatekOkresu(OkresHistorii::Wszystko, kNow));
    EXPECT_EQ(cells(all.komorki[0]), (QStringList{u"2/1/-1/1"_s, u"3/2/4/2"_s, u"0/0/-1/-"_s}));
    // A player's row counted from time 0 equals that player's row in the whole-period overview.
    EXPECT_EQ(cells(przegladGracza(klasa, klasa.gracze[0], 0)), cells(all.komorki[0]));
}

TEST(ClassOverview, PercentOfWinsIsRoundedHalfUp)
{
    const struct
    {
        int wins, games, percent;
    } cases[] = {{2, 3, 67}, {1, 8, 13}, {1, 3, 33}, {0, 4, 0}, {5, 5, 100}, {0, 0, -1}};
    for (const auto &c : cases)
        EXPECT_EQ(procentWygranych(c.wins, c.games), c.percent) << c.wins << "/" << c.games;
}

// The real files: each player's history and progress, the names in Polish
// order, the sub-levels only of exercises trained at the learning level.
TEST(ClassOverview, LoadsEveryPlayersFilesInPolishOrder)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    TGracze players;
    players.idGraczy = {u"000"_s, u"001"_s, u"002"_s};
    // Ids and names are given out of order. Polish order puts Ł after L, giving Lena, Łucja,
    // Marek, and only Łucja (001) gets any files.
    players.nazwyGraczy = {u"Marek"_s, u"Łucja"_s, u"Lena"_s};
    ASSERT_TRUE(dopiszDoHistorii(plikHistorii(folder, u"001"_s), row(kDay, "07", 4, 3, 4, 0), nullptr));
    TZaszyfrowaneIni progress(folder + u"001.ini"_s);
    progress.WriteInteger(u"Cwiczenia"_s, u"07postepTN"_s, 4);
    progress.WriteInteger(u"Cwiczenia"_s, u"07postepProbyTN"_s, 12);
    // Exercise 12 gets a sub-level in the file yet is expected to be missing from podpoziomy.
    // Exercise 07, which also has tries at that level and a history row, is kept.
    progress.WriteInteger(u"Cwiczenia"_s, u"12postepTN"_s, 6);
    ASSERT_TRUE(progress.Zaszyfruj());

    const std::vector<TCwiczenie> records = catalogue();
    const Klasa klasa = wczytajKlase(folder, players, records, kNow);
    ASSERT_EQ(klasa.gracze.size(), 3u);
    EXPECT_EQ(klasa.gracze[0].nazwa, u"Lena");
    EXPECT_EQ(klasa.gracze[1].nazwa, u"Łucja");
    EXPECT_EQ(klasa.gracze[2].nazwa, u"Marek");
    EXPECT_EQ(klasa.gracze[1].wpisy, std::vector<WpisHistorii>{row(kDay, "07", 4, 3, 4, 0)});
    EXPECT_EQ(klasa.gracze[1].podpoziomy, (QHash<QString, int>{{u"07"_s, 4}}));
    EXPECT_TRUE(klasa.gracze[0].podpoziomy.isEmpty());
    EXPECT_EQ(klasa.cwiczenia.size(), 3u);
    EXPECT_EQ(znajdzGracza(klasa, u"Marek"_s), 2);
    EXPECT_EQ(znajdzGracza(klasa, u"marek"_s), -1);
    EXPECT_EQ(records[2].postepTN, 0) << "the catalogue's own records are left as they were";
}

TEST(HistorySummary, SaysHowTheSubLevelMovedAndHowMuchWasPlayed)
{
    const struct
    {
        const char *name;
        std::vector<WpisHistorii> rows;
        const char16_t *expected;
    } cases[] = {
        {"four weeks of learning",
         {row(28 * kDay, "07", 4, 3, 4, 0, 40), row(10 * kDay, "07", 4, 4, 4, 2, 40), row(0, "07", 4, 5, 6, 0, 40)},
         u"Podpoziom 3 → 6 w 4 tygodnie; 3 gry, 67 % wygranych, łącznie 2 min."},
        {"one afternoon", {row(3 * 3600, "07", 4, 2, 3, 0), row(0, "07", 4, 3, 3, 2)},
         u"Podpoziom 2 → 3 w 1 dzień; 2 gry, 50 % wygranych, łącznie 1 min."},
        {"no move", {row(0, "07", 4, 5, 5, 2, 20)}, u"Podpoziom 5 bez zmian; 1 gra, 0 % wygranych, łącznie 1 min."},
        {"fixed levels only",
         {row(5, "01", 0, 0, 0, 0, 900), row(4, "01", 1, 0, 0, 2, 900), row(3, "01", 1, 0, 0, 0, 900),
          row(2, "01", 2, 0, 0, 1, 900), row(1, "01", 2, 0, 0, 2, 900)},
         u"5 gier, 40 % wygranych, łącznie 1 godz. 15 min."},
    };
    // Result 0 counts as a win: 0, 2, 0 give 2 of 3, which is 67 %, and 0, 2, 0, 1, 2 give 40 %.
    // The sub-level runs from the first row's before to the last row's after (3 → 6). Times add
    // up: 3 × 40 s is 2 min, 5 × 900 s is 1 godz. 15 min, and one 20 s game still shows 1 min.
    for (const auto &c : cases)
        EXPECT_EQ(podsumowanieCwiczenia(c.rows), QString::fromUtf16(c.expected)) << c.name;
    EXPECT_TRUE(podsumowanieCwiczenia({}).isEmpty());

    const struct
    {
        int n;
        const char16_t *text;
    } forms[] = {{1, u"1 gra"}, {2, u"2 gry"}, {5, u"5 gier"}, {12, u"12 gier"}, {22, u"22 gry"}, {114, u"114 gier"}};
    // Polish plural forms: gra for 1, gry for 2 and for 22, gier for 5, for 12 and for 114.
    for (const auto &f : forms)
        EXPECT_EQ(liczebnik(f.n, u"gra"_s, u"gry"_s, u"gier"_s), QString::fromUtf16(f.text));
}

TEST(HistorySeries, SubLevelStepsAndWinsPerDayAndWeek)
{
    const CentralEuropeanTime zone;
    const GraczKlasy ola = fixtureClass().gracze[0];
    // Each sub-level change gives two points at the same time, the value before and the value
    // after, so the chart draws steps. Here that is 2 → 3 forty days before kNow and 3 → 4 two
    // days before.
    EXPECT_EQ(przebiegPodpoziomu(ola.wpisy, u"07"_s, 0),
              (std::vector<PunktWykresu>{{kNow - 40 * kDay, 2}, {kNow - 40 * kDay, 3}, {kNow - 2 * kDay, 3},
                                         {kNow - 2 * kDay, 4}}));
    EXPECT_TRUE(przebiegPodpoziomu(ola.wpisy, u"01"_s, 0).empty()) << "never trained at the learning level";

    // Saturday 8 and Sunday 9 March begin at 23:00 UTC of the day before.
    EXPECT_EQ(skutecznoscWCzasie(ola.wpisy, u"07"_s, kNow - 7 * kDay, false),
              (std::vector<PunktWykresu>{{1741388400, 0}, {1741474800, 100}}));
    // By weeks from Monday: 24 February, 3 March, 10 March.
    EXPECT_EQ(skutecznoscWCzasie(ola.wpisy, QString(), kNow - 14 * kDay, true),
              (std::vector<PunktWykresu>{{1740351600, 0}, {1740956400, 50}, {1741561200, 100}}));
    EXPECT_EQ(cwiczeniaZWynikami(ola.wpisy, 0), (QStringList{u"07"_s, u"01"_s, u"05"_s}));
}
