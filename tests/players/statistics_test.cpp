/*
 * Checks the statistics page built by StronaStatystyk, the percentage text, the scroll limit, the
 * gauge widths and trophy names from ustawieniaBaterii, and the statistics level kept for each
 * player. Page tests either compare whole pages with HTML files in the test data folder or search
 * them for cells. The fixture fixes the C locale for each test and gives each test its own LANG
 * folder, where trophy images are created as empty files. exercise() fills one level's counters
 * only, so a test can show that other levels stay off a page.
 */
#include "players/statistics.h"

#include "players/progress.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kRelativeLang = QStringLiteral("./LANG/");

TTekstyPanelu statisticsTexts()
{
    TTekstyPanelu texts;
    texts.STATY_CWICZENIE = QStringLiteral("Ćwiczenie");
    texts.STATY_POZIOM = QStringLiteral("Poziom");
    texts.STATY_PROBY = QStringLiteral("Próby");
    texts.STATY_SUKCESY = QStringLiteral("Sukcesy");
    texts.STATY_PROCENT = QStringLiteral("Procent");
    texts.STATY_OGOLEM = QStringLiteral("Ogółem");
    return texts;
}

TCwiczenie exercise(const QString &name, int level, int attempts, int wins, int subLevel = 0)
{
    TCwiczenie cw;
    cw.nazwa = name;
    // postepTN is the learning sub-level that the average and trophies read.
    cw.postepProby[std::size_t(level)] = attempts;
    cw.postepWygrane[std::size_t(level)] = wins;
    cw.postepTN = subLevel;
    return cw;
}

std::vector<TCwiczenie> numberedExercises(int count, int level)
{
    std::vector<TCwiczenie> exercises;
    for (int i = 1; i <= count; ++i)
        exercises.push_back(exercise(QStringLiteral("C%1").arg(i), level, 1, 1));
    return exercises;
}

// The expected pages are written one element group a line; the page itself
// has no line breaks.
QString expectedPage(const QString &fileName)
{
    QFile file(QStringLiteral(KORDELA_TEST_DATA "/") + fileName);
    // A missing data file gives an empty string, which fails the comparison.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).remove(u'\n');
}

// Percentages follow the user's locale: every test starts from a "." one.
class Statistics : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // setDefault changes the locale for the whole process, so the previous one is restored in
        // TearDown.
        saved = QLocale();
        QLocale::setDefault(QLocale::c());
        ASSERT_TRUE(QDir().mkpath(langFolder()));
    }
    void TearDown() override { QLocale::setDefault(saved); }

    QString langFolder() const { return dir.path() + QStringLiteral("/LANG/"); }
    void installTrophies(std::initializer_list<int> numbers)
    {
        for (const int n : numbers) {
            // Files are named p01, p02 and so on; they are left empty because the tests depend
            // only on whether they exist.
            QFile file(langFolder() + QStringLiteral("p%1.png").arg(n, 2, 10, QChar(u'0')));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    QString page(const std::vector<TCwiczenie> &exercises, int level, int position = 0) const
    {
        return StronaStatystyk(exercises, level, position, statisticsTexts(), kRelativeLang, langFolder());
    }

    QLocale saved;
    QTemporaryDir dir;
};

} // namespace

TEST_F(Statistics, LevelPageIsExact)
{
    TCwiczenie pairs = exercise(QStringLiteral("Pary"), 1, 3, 2);
    pairs.postepProby[0] = 9; // other levels' counters stay off the page
    std::vector<TCwiczenie> exercises{pairs, exercise(QStringLiteral("Liczby"), 0, 5, 5)};
    EXPECT_EQ(page(exercises, 1), expectedPage(QStringLiteral("statistics_page.html")));
}

// Row 2 has no learning runs, row 3's trophy is not installed; the average
// sub-level (2 + 1 + 5) / 2 rows with runs = 4 shows p05.
TEST_F(Statistics, LearningPageIsExact)
{
    // Trophies appear to be p<sub-level + 1>: row 1 at 2 uses p03, row 3 at 5 would need the
    // missing p06, and the average 4 uses p05.
    installTrophies({3, 5});
    std::vector<TCwiczenie> exercises{exercise(QStringLiteral("Pary"), kPoziomNauki, 4, 3, 2),
                                      exercise(QStringLiteral("Liczby"), kPoziomNauki, 0, 0, 1),
                                      exercise(QStringLiteral("Kolory"), kPoziomNauki, 2, 0, 5)};
    EXPECT_EQ(page(exercises, kPoziomNauki), expectedPage(QStringLiteral("statistics_learning_page.html")));
}

TEST_F(Statistics, NoRunsLeaveEveryCellEmpty)
{
    // A totals cell, empty when there are no runs.
    const QString emptyTotal = QStringLiteral("<td class=\"wynik\" style=\"text-align: center;\"></td>");
    const std::vector<TCwiczenie> exercises{exercise(QStringLiteral("Pary"), 2, 0, 0)};
    const QString levelPage = page(exercises, 2);
    EXPECT_TRUE(levelPage.contains(QStringLiteral("<td>Pary</td><td style=\"text-align: center;\"></td>"
                                                  "<td style=\"text-align: center;\"></td>"
                                                  "<td style=\"text-align: center;\"></td></tr>")));
    // The level page has three totals cells and the learning page two.
    EXPECT_EQ(levelPage.count(emptyTotal), 3);

    installTrophies({1});
    const QString learningPage = page(exercises, kPoziomNauki);
    EXPECT_FALSE(learningPage.contains(u"<img")) << "no runs, no trophy, no average";
    EXPECT_EQ(learningPage.count(emptyTotal), 2);
}

TEST_F(Statistics, PercentageRoundsHalfUpToItsShortestForm)
{
    struct Case
    {
        int wins;
        int attempts;
        const char16_t *text;
    };
    const Case cases[] = {
        {2, 3, u"66.7 %"}, {1, 1, u"100 %"}, {1, 2, u"50 %"},   {0, 4, u"0 %"},
        {1, 16, u"6.3 %"}, // 6.25: half up, not to even
        {1, 3, u"33.3 %"}, {0, 0, u""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(tekstProcentu(c.wins, c.attempts), QString::fromUtf16(c.text)) << c.wins << '/' << c.attempts;

    // Under a Polish locale the decimal separator becomes a comma, both in tekstProcentu and on
    // the page.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    EXPECT_EQ(tekstProcentu(2, 3), QStringLiteral("66,7 %"));
    EXPECT_TRUE(page({exercise(QStringLiteral("Pary"), 0, 3, 2)}, 0).contains(u">66,7 %</td></tr>"));
}

TEST_F(Statistics, SixteenRowsShowAtATime)
{
    // The limit is the number of rows beyond sixteen, so 19 rows give 3.
    EXPECT_EQ(maksimumPrzewijania(0), 0);
    EXPECT_EQ(maksimumPrzewijania(16), 0) << "all rows fit: no scroll bar";
    EXPECT_EQ(maksimumPrzewijania(17), 1);
    EXPECT_EQ(maksimumPrzewijania(19), 3);

    for (const int level : {0, kPoziomNauki}) {
        // At position 3 the page starts with row 4 and runs to row 19.
        const QString scrolled = page(numberedExercises(19, level), level, 3);
        for (int row = 1; row <= 19; ++row) {
            const QString cell = QStringLiteral("<td>C%1</td>").arg(row);
            EXPECT_EQ(scrolled.contains(cell), row >= 4) << "level " << level << " row " << row;
        }
        EXPECT_TRUE(scrolled.contains(QStringLiteral("<td class=\"wynik\" style=\"text-align: center;\">19</td>")))
            << "the totals count every row";
    }
}

// The class follows the row's number in the whole list, not its place on
// the page.
TEST_F(Statistics, LearningRowsAlternateOddAndEven)
{
    // 12 is the length of `<div class="`, so the value starts right after it and ends at the next
    // quote.
    const auto classes = [](const QString &html) {
        QStringList found;
        for (qsizetype at = html.indexOf(u"<div class=\""); at >= 0; at = html.indexOf(u"<div class=\"", at + 1))
            found.append(html.mid(at + 12, html.indexOf(u'"', at + 12) - at - 12));
        return found;
    };
    const std::vector<TCwiczenie> exercises = numberedExercises(17, kPoziomNauki);
    const QStringList top = classes(page(exercises, kPoziomNauki));
    const QStringList scrolled = classes(page(exercises, kPoziomNauki, 1));
    // Seventeen rows show sixteen at a time; scrolled by one, the page holds rows 2 to 17, so it
    // starts with "even" and ends with row 17's "odd".
    ASSERT_EQ(top.size(), 16);
    ASSERT_EQ(scrolled.size(), 16);
    EXPECT_EQ(top.first(), QStringLiteral("odd"));
    EXPECT_EQ(top.at(1), QStringLiteral("even"));
    EXPECT_EQ(scrolled.first(), QStringLiteral("even"));
    EXPECT_EQ(scrolled.last(), QStringLiteral("odd"));
}

TEST(StatisticsGauges, BatteriesFollowTheCountsTowardsTheNextSubLevel)
{
    struct Case
    {
        int level;
        int subLevel;
        int wins, upThreshold;
        int losses, downThreshold;
        int good, badCover;
    };
    // Each battery is 172 wide: good is wins/up × 172, capped at full, and the bad cover is 172
    // minus losses/down × 172. The first case gives 86 and 172 − 43 = 129.
    const Case cases[] = {
        {4, 0, 2, 4, 1, 4, 86, 129},
        {4, 3, 0, 5, 0, 5, 0, 172},
        {4, 3, 5, 5, 5, 5, 172, 0},
        {4, 3, 9, 5, 9, 5, 172, 0},     // counts past the threshold stay within the battery
        {4, 3, 23, 43, 0, 1, 92, 172},  // 23/43 × 172 is 92 exactly
        {4, 5, 3, 0, 2, 0, 0, 172},     // threshold 0: neither gauge moves
        {4, 5, 3, 0, 2, 4, 0, 86},
        {0, 0, 2, 4, 1, 4, 0, 172},
        {3, 0, 2, 4, 1, 4, 0, 172},
    };
    for (const Case &c : cases) {
        TCwiczenie cw;
        cw.poziom = c.level;
        cw.postepTN = c.subLevel;
        cw.liczbaWinTN = c.wins;
        cw.liczbaLostTN = c.losses;
        // Thresholds are read at the current sub-level's index.
        cw.probyUpTN[std::size_t(c.subLevel)] = c.upThreshold;
        cw.probyDownTN[std::size_t(c.subLevel)] = c.downThreshold;
        const StanBaterii gauges = ustawieniaBaterii(cw);
        EXPECT_EQ(gauges.szerokoscDobrej, c.good) << "level " << c.level << " wins " << c.wins << '/' << c.upThreshold;
        EXPECT_EQ(gauges.szerokoscOkladkiZlej, c.badCover)
            << "level " << c.level << " losses " << c.losses << '/' << c.downThreshold;
    }
}

TEST(StatisticsGauges, TrophiesNameTheSubLevelsAround)
{
    TCwiczenie cw;
    cw.poziom = kPoziomNauki;
    // The current trophy is sub-level + 1, the small bad one names the sub-level itself and the
    // good one the sub-level two above, except at 9, where it becomes 0.
    for (const auto &[subLevel, bad, good, current] :
         {std::tuple{0, u"pPucharBad0", u"pPucharGood2", u"pPuchar1"},
          std::tuple{8, u"pPucharBad8", u"pPucharGood10", u"pPuchar9"},
          std::tuple{9, u"pPucharBad9", u"pPucharGood0", u"pPuchar10"}}) {
        cw.postepTN = subLevel;
        const StanBaterii gauges = ustawieniaBaterii(cw);
        EXPECT_EQ(gauges.pucharMalyZly, QString::fromUtf16(bad));
        EXPECT_EQ(gauges.pucharMalyDobry, QString::fromUtf16(good));
        EXPECT_EQ(gauges.puchar, QString::fromUtf16(current));
    }
    cw.poziom = 1;
    EXPECT_TRUE(ustawieniaBaterii(cw).puchar.isEmpty()) << "other levels leave the trophies alone";
}

TEST(StatisticsLevel, StoredLevelIsReadOnlyWhenItIsAPage)
{
    TGracze players;
    players.idGraczy = QStringList{QStringLiteral("000"), QStringLiteral("001")};
    players.aktywnyGracz = QStringLiteral("001");
    // 3 and 4 are read as levels; 7, -1, a non-number and an empty entry all give 0.
    for (const auto &[stored, level] : {std::pair{u"3", 3}, std::pair{u"4", 4}, std::pair{u"7", 0},
                                        std::pair{u"-1", 0}, std::pair{u"x", 0}, std::pair{u"", 0}}) {
        // Entries pair with idGraczy by position, so the second belongs to the active player
        // "001".
        players.statyPoziomyGraczy = QStringList{QStringLiteral("2"), QString::fromUtf16(stored)};
        EXPECT_EQ(poziomStatystyk(players), level) << QString::fromUtf16(stored).toStdString();
    }
    players.aktywnyGracz = QStringLiteral("002");
    EXPECT_EQ(poziomStatystyk(players), 0) << "a player not listed";
}

TEST(StatisticsLevel, ChosenLevelIsRememberedForThePlayer)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/PROFILES/");
    TGracze players;
    // Two profiles, so the level must land in Ola's slot at index 1 and leave Ala's "0".
    ASSERT_TRUE(DodajProfil(folder, players, QStringLiteral("Ala"), 0).dodano());
    ASSERT_TRUE(DodajProfil(folder, players, QStringLiteral("Ola"), 0).dodano());
    WczytajProfile(folder, players);
    ASSERT_EQ(WybierzGracza(players, QStringLiteral("Ola")), 1);

    ZmienPoziomStatystyk(players, kPoziomNauki);
    EXPECT_EQ(players.statyPoziomyGraczy, (QStringList{QStringLiteral("0"), QStringLiteral("4")}));
    const std::vector<TCwiczenie> none;
    // The list is saved explicitly before the reload reads it back.
    ASSERT_TRUE(ZapiszPostep(kPostepStatyPoziom, 0, TDanePostepu{folder, players, none}));

    TGracze reloaded;
    reloaded.aktywnyGracz = players.aktywnyGracz;
    WczytajProfile(folder, reloaded);
    EXPECT_EQ(poziomStatystyk(reloaded), kPoziomNauki);

    // Without an active player there is no slot to change.
    players.aktywnyGracz.clear();
    ZmienPoziomStatystyk(players, 2);
    EXPECT_EQ(players.statyPoziomyGraczy, (QStringList{QStringLiteral("0"), QStringLiteral("4")}))
        << "no current player: nothing changes";
}
