/*
 * Drives ZaliczWygrana, ZaliczPrzegrana and ZaliczNeutralny on a two-exercise fixture and checks
 * three outputs of each call: the record in memory, the progress file read back through
 * TZaszyfrowaneIni, and the effects and history entries handed to the context. Every test scores
 * exercise index 1 (id "07") at learning level kPoziomNauki unless it changes poziom. context()
 * builds a fresh TKontekstWyniku per call. Its save callback writes through ZapiszPostep into the
 * temporary profile folder, and its history callback appends to a vector that tests compare
 * afterwards. RecordingEffects turns each effect into a short string, so the order of effects can
 * be compared as one list.
 */
#include "players/results.h"

#include "platform/encrypted_ini.h"
#include "players/progress.h"
#include "test_exercises.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Records the effects as short lines, in the order they came.
class RecordingEffects : public TSkutkiWyniku
{
public:
    // Filled in call order and never trimmed, so tests clear it or use mid() when only the latest
    // outcome's effects matter.
    QStringList events;

    void PokazKomentarz(int rodzaj, int x, int y, bool zmiana) override
    {
        // The tests expect kind 0 after a win, 1 after a neutral and 2 after a loss, at the
        // exercise's XProf/YProf; " changed" is appended only when the sub-level moved.
        events.append(QStringLiteral("comment %1 %2,%3%4").arg(rodzaj).arg(x).arg(y).arg(zmiana ? u" changed" : u""));
    }
    void PokazNajwyzszyPoziom() override { events.append(QStringLiteral("top")); }
    void OdswiezBaterie() override { events.append(QStringLiteral("gauges")); }
    void PrzyciskiPoWyniku() override { events.append(QStringLiteral("buttons")); }
    // Kept apart from events so the effect lists compare only what is shown; of each failure only
    // the file name is recorded.
    void ZglosBladZapisu(const BladZapisu &blad) override { failedFiles.append(blad.plik); }

    QStringList failedFiles;
};

class Results : public ::testing::Test
{
protected:
    // dir is declared before profiles, so it already exists when profiles is built from its path;
    // the trailing "/" is needed because plikPostepu takes the folder as a prefix.
    Results()
        : profiles(dir.path() + QStringLiteral("/"))
    {
        QDir().mkpath(profiles);
        players.aktywnyGracz = QStringLiteral("000");
        TCwiczenie &cw = exercises[1];
        cw.XProf = 600;
        cw.YProf = 300;
        // Learning level by default, so outcomes act on postepTN and the probyUpTN/probyDownTN
        // thresholds of the current sub-level.
        cw.poziom = kPoziomNauki;
    }

    TCwiczenie &cw() { return exercises[1]; }
    TKontekstWyniku context()
    {
        // Index 1 picks exercise "07"; the handlers clear running through the context, which
        // win(), loss() and neutral() check.
        return TKontekstWyniku{exercises, 1, running, effects,
                               [this](TRodzajPostepu rodzaj, BladZapisu *blad) {
                                   return ZapiszPostep(rodzaj, 1, TDanePostepu{profiles, players, exercises, 0}, blad);
                               },
                               [this](const WpisHistorii &wpis) { history.push_back(wpis); }};
    }

    // A stored key of exercise 07 as the progress file holds it; -1 when missing.
    int stored(const QString &key) const
    {
        // Opens the file afresh on every call, so it reports what is on disk rather than the
        // record; the -1 default separates a missing key from a stored 0.
        TZaszyfrowaneIni ini(plikPostepu(profiles, players.aktywnyGracz));
        EXPECT_TRUE(ini.Odszyfruj());
        return ini.ReadInteger(QStringLiteral("Cwiczenia"), QStringLiteral("07") + key, -1);
    }
    bool fileWritten() const { return QFileInfo::exists(plikPostepu(profiles, players.aktywnyGracz)); }

    // Each outcome starts a game first, so the flag's clearing shows.
    void win()
    {
        running = true;
        ZaliczWygrana(context());
        EXPECT_FALSE(running);
    }
    void loss()
    {
        running = true;
        ZaliczPrzegrana(context());
        EXPECT_FALSE(running);
    }
    void neutral()
    {
        running = true;
        ZaliczNeutralny(context());
        EXPECT_FALSE(running);
    }

    QTemporaryDir dir;
    const QString profiles;
    TGracze players;
    // Exercise 07 has two options with access 0 and 1, and testExercise names each column value
    // "c<c>o<i>", which shows which sub-level's column was applied.
    std::vector<TCwiczenie> exercises{testExercise(QStringLiteral("01"), {0}),
                                      testExercise(QStringLiteral("07"), {0, 1})};
    bool running = false;
    RecordingEffects effects;
    std::vector<WpisHistorii> history;
};

// What the history is handed: exercise, level, sub-levels, result; the
// moment and the time played are the caller's.
WpisHistorii kept(int poziom, int przed, int po, int wynik)
{
    return {0, *IdCwiczenia::zBajtow("07"), 0, qint8(poziom), qint8(przed), qint8(po), qint8(wynik)};
}

} // namespace

TEST_F(Results, WorkedSequencePromotesOnTheSecondWinAndAppliesTheNewColumn)
{
    // Trace: at sub-level 3, up threshold 2 and down threshold 3, the first win makes wins 1, the
    // loss makes losses 1 (below 3), and the second win reaches 2, promoting to 4 and resetting
    // both counters.
    cw().probyUpTN[3] = 2;
    cw().probyDownTN[3] = 3;
    cw().postepTN = 3;
    // Option 1 holds a player value, which must survive the new column, while option 0 takes
    // column 4's "c4o0".
    cw().wartosciGracza = QStringList{QString(), QStringLiteral("mine")};

    win();
    EXPECT_EQ(cw().liczbaWinTN, 1);
    loss();
    EXPECT_EQ(cw().liczbaLostTN, 1);
    EXPECT_EQ(cw().postepTN, 3);
    // Only the promoting win's effects are compared below.
    effects.events.clear();
    win();

    EXPECT_EQ(cw().postepTN, 4);
    EXPECT_EQ(cw().liczbaWinTN, 0);
    EXPECT_EQ(cw().liczbaLostTN, 0);
    EXPECT_EQ(cw().opcje[0].wartosc, QStringLiteral("c4o0"));
    EXPECT_EQ(cw().opcje[1].wartosc, QStringLiteral("mine"));
    EXPECT_EQ(effects.events, (QStringList{QStringLiteral("comment 0 600,300 changed"), QStringLiteral("gauges"),
                                           QStringLiteral("buttons")}));
    EXPECT_EQ(stored(QStringLiteral("postepTN")), 4);
    EXPECT_EQ(stored(QStringLiteral("liczbaWinTN")), 0);
    EXPECT_EQ(stored(QStringLiteral("liczbaLostTN")), 0);
    // The learning-level win total keeps both wins, although the sub-level counters were reset.
    EXPECT_EQ(stored(QStringLiteral("postepWygraneTN")), 2);
}

TEST_F(Results, DemotesWhenTheLossesReachTheThreshold)
{
    // Down threshold 2 at sub-level 5, with one stored win that the demotion must also clear.
    cw().probyDownTN[5] = 2;
    cw().postepTN = 5;
    cw().liczbaWinTN = 1;

    loss();
    // The first loss stays below the threshold, so its comment has no " changed".
    EXPECT_EQ(effects.events.first(), QStringLiteral("comment 2 600,300"));
    loss();

    EXPECT_EQ(cw().postepTN, 4);
    EXPECT_EQ(cw().liczbaWinTN, 0);
    EXPECT_EQ(cw().opcje[0].wartosc, QStringLiteral("c4o0"));
    // mid(3) skips the first loss's comment, gauges and buttons.
    EXPECT_EQ(effects.events.mid(3), (QStringList{QStringLiteral("comment 2 600,300 changed"),
                                                  QStringLiteral("gauges"), QStringLiteral("buttons")}));
    EXPECT_EQ(stored(QStringLiteral("postepTN")), 4);
    EXPECT_EQ(stored(QStringLiteral("liczbaLostTN")), 0);
    // A loss counts no win at any level.
    EXPECT_EQ(stored(QStringLiteral("postepWygraneTN")), -1);
}

TEST_F(Results, ThresholdZeroNeverMovesThePlayer)
{
    // Threshold 0 in both directions at sub-level 2: four wins and four losses pile up without
    // ever moving the player.
    cw().postepTN = 2;
    cw().probyUpTN[2] = 0;
    cw().probyDownTN[2] = 0;
    for (int i = 0; i < 4; ++i) {
        win();
        loss();
    }
    EXPECT_EQ(cw().postepTN, 2);
    EXPECT_EQ(cw().liczbaWinTN, 4);
    EXPECT_EQ(cw().liczbaLostTN, 4);
    EXPECT_FALSE(effects.events.join(u'|').contains(QStringLiteral("changed")));
    EXPECT_EQ(stored(QStringLiteral("liczbaWinTN")), 4);
}

TEST_F(Results, ReachingTheTopShowsTheMessageOnceAndStaysThere)
{
    // Sub-level 9 is the top: from 8 with threshold 1 the win promotes and adds "top" between the
    // comment and the gauges.
    cw().postepTN = 8;
    cw().probyUpTN[8] = 1;

    win();
    EXPECT_EQ(cw().postepTN, 9);
    EXPECT_EQ(effects.events, (QStringList{QStringLiteral("comment 0 600,300 changed"), QStringLiteral("top"),
                                           QStringLiteral("gauges"), QStringLiteral("buttons")}));

    effects.events.clear();
    // A further win at 9 neither moves the player nor repeats "top".
    win();
    EXPECT_EQ(cw().postepTN, 9);
    EXPECT_EQ(effects.events, (QStringList{QStringLiteral("comment 0 600,300"), QStringLiteral("gauges"),
                                           QStringLiteral("buttons")}));
    // The record starts counting again; the file keeps the counted win.
    EXPECT_EQ(cw().liczbaWinTN, 0);
    EXPECT_EQ(stored(QStringLiteral("liczbaWinTN")), 1);
    // Both wins count towards the learning-level total.
    EXPECT_EQ(stored(QStringLiteral("postepWygraneTN")), 2);
}

TEST_F(Results, LossAtTheBottomResetsOnlyTheRecord)
{
    // Sub-level 0 cannot be demoted: the record's loss counter returns to 0 while the file keeps
    // 1, and the comment shows no change.
    cw().postepTN = 0;
    loss();
    EXPECT_EQ(cw().postepTN, 0);
    EXPECT_EQ(cw().liczbaLostTN, 0);
    EXPECT_EQ(stored(QStringLiteral("liczbaLostTN")), 1);
    EXPECT_EQ(effects.events, (QStringList{QStringLiteral("comment 2 600,300"), QStringLiteral("gauges"),
                                           QStringLiteral("buttons")}));
}

TEST_F(Results, FixedLevelsCountOnlyWins)
{
    // Runs every fixed level below kPoziomNauki.
    for (int level = 0; level < kPoziomNauki; ++level) {
        SCOPED_TRACE(level);
        cw().poziom = level;
        // Removing the folder starts each level without a progress file, so fileWritten shows
        // whether the loss or neutral wrote anything.
        QDir(profiles).removeRecursively();
        effects.events.clear();

        loss();
        neutral();
        EXPECT_FALSE(fileWritten());
        win();

        EXPECT_EQ(cw().postepWygrane[std::size_t(level)], 1);
        EXPECT_EQ(stored(QStringLiteral("postepWygrane") + QString::fromUtf16(kSufiksyPoziomow[std::size_t(level)])),
                  1);
        EXPECT_EQ(stored(QStringLiteral("liczbaWinTN")), -1);
        // Fixed levels give only comment and buttons, never gauges; the kinds 2, 1, 0 follow loss,
        // neutral and win.
        EXPECT_EQ(effects.events,
                  (QStringList{QStringLiteral("comment 2 600,300"), QStringLiteral("buttons"),
                               QStringLiteral("comment 1 600,300"), QStringLiteral("buttons"),
                               QStringLiteral("comment 0 600,300"), QStringLiteral("buttons")}));
    }
}

TEST_F(Results, NeutralPromotesLikeAWinOnlyWithAwansBezWygranej)
{
    cw().postepTN = 1;
    cw().probyUpTN[1] = 1;

    // Without awansBezWygranej a neutral counts nothing and writes no file, even though threshold
    // 1 would promote after a win.
    neutral();
    EXPECT_EQ(cw().postepTN, 1);
    EXPECT_EQ(cw().liczbaWinTN, 0);
    EXPECT_FALSE(fileWritten());
    EXPECT_EQ(effects.events, (QStringList{QStringLiteral("comment 1 600,300"), QStringLiteral("buttons")}));

    // With the flag set, the same neutral promotes 1 to 2 and counts as a learning-level win.
    cw().awansBezWygranej = 1;
    effects.events.clear();
    neutral();
    EXPECT_EQ(cw().postepTN, 2);
    EXPECT_EQ(cw().postepWygrane[kPoziomNauki], 1);
    EXPECT_EQ(stored(QStringLiteral("postepTN")), 2);
    EXPECT_EQ(stored(QStringLiteral("postepWygraneTN")), 1);
    EXPECT_EQ(effects.events, (QStringList{QStringLiteral("comment 1 600,300 changed"), QStringLiteral("gauges"),
                                           QStringLiteral("buttons")}));
}

// A counter stored above its threshold (a definition update lowered it, or
// the file was edited) must still move the player, up and down.
TEST_F(Results, CountersAboveTheThresholdStillMoveThePlayer)
{
    struct Case
    {
        bool winning;
        int stored;
        int expectedSubLevel;
    };
    // Counters of 7 against thresholds of 2 at sub-level 4: a win must reach 5 and a loss 3.
    for (const Case c : {Case{true, 7, 5}, Case{false, 7, 3}}) {
        SCOPED_TRACE(c.winning);
        cw().postepTN = 4;
        cw().probyUpTN[4] = 2;
        cw().probyDownTN[4] = 2;
        cw().liczbaWinTN = c.winning ? c.stored : 0;
        cw().liczbaLostTN = c.winning ? 0 : c.stored;
        c.winning ? win() : loss();
        EXPECT_EQ(cw().postepTN, c.expectedSubLevel);
        EXPECT_EQ(stored(QStringLiteral("postepTN")), c.expectedSubLevel);
    }
}

TEST_F(Results, CountersStopAtTheTopInsteadOfWrapping)
{
    constexpr int top = std::numeric_limits<int>::max();
    cw().poziom = 0;
    // A win counter already at INT_MAX must stay there rather than wrap to a negative value.
    cw().postepWygrane[0] = top;
    win();
    EXPECT_EQ(cw().postepWygrane[0], top);

    cw().poziom = kPoziomNauki;
    cw().postepTN = 5;
    cw().probyDownTN[5] = 3;
    // Losses at INT_MAX with threshold 3 still demote 5 to 4.
    cw().liczbaLostTN = top;
    loss();
    EXPECT_EQ(stored(QStringLiteral("liczbaLostTN")), 0) << "the demotion went through and reset the counters";
    EXPECT_EQ(cw().postepTN, 4);
}

// When the progress file cannot be written, the record keeps what the file
// holds: no promotion is shown, no win counted, and the failure is reported.
TEST_F(Results, AResultThatCannotBeStoredIsNotShownAsStored)
{
    const QString file = plikPostepu(profiles, players.aktywnyGracz);
    ASSERT_TRUE(QDir().mkpath(file)) << "a folder where the file should be: it can be neither read nor replaced";
    cw().postepTN = 3;
    cw().probyUpTN[3] = 1;

    win();

    // From 3 with threshold 1, a stored win would promote.
    EXPECT_EQ(cw().postepTN, 3);
    EXPECT_EQ(cw().liczbaWinTN, 0);
    EXPECT_EQ(cw().postepWygrane[kPoziomNauki], 0);
    EXPECT_EQ(effects.events, (QStringList{QStringLiteral("comment 0 600,300"), QStringLiteral("gauges"),
                                           QStringLiteral("buttons")}));
    // More than one failure report is accepted, but each must name the progress file.
    EXPECT_FALSE(effects.failedFiles.isEmpty());
    for (const QString &failed : std::as_const(effects.failedFiles))
        EXPECT_EQ(failed, file);
}

TEST_F(Results, EveryResultGoesToTheHistoryWithTheSubLevelsTheRecordShows)
{
    // Trace: the win promotes 3 to 4 (up 1), the loss at 4 demotes to 3 (down 1), the neutral at
    // fixed level 0 stays at 3, and the final win cannot be stored, so its entry shows 3 before
    // and after.
    cw().postepTN = 3;
    cw().probyUpTN[3] = 1;
    cw().probyDownTN[4] = 1;
    win();
    loss();
    cw().poziom = 0;
    neutral();
    // A promotion that could not be stored is not in the history either.
    cw().poziom = kPoziomNauki;
    const QString file = plikPostepu(profiles, players.aktywnyGracz);
    // The earlier saves created the file; it is replaced by a folder of the same name so that the
    // next save fails.
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file));
    win();

    // The first field is 4, kPoziomNauki, for learning entries and 0 for the fixed-level neutral.
    EXPECT_EQ(history, (std::vector<WpisHistorii>{kept(4, 3, 4, kWynikWygrana), kept(4, 4, 3, kWynikPrzegrana),
                                                  kept(0, 3, 3, kWynikNeutralny), kept(4, 3, 3, kWynikWygrana)}));
}
