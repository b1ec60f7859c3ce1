// Every exercise movie of the sample installation, played in the program's
// movie host the way the program launches it, at the learning sub-levels 0
// and 9 and at the hard level: a right game is won, a wrong one lost, the
// clock ticks once a second and stands still while paused, and bad option
// values fall back to defaults. Any warning Qt or QML prints fails the test.
#include "exercise_launch.h"

#include "players/progress.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// One row per exercise movie that exists.
const int kExercises[] = {
    1, 2, 3, 4, 5,
    6, 7, 8, 9, 10,
    11, 12, 13, 14, 15,
    16, 17, 18, 19,
};

// Games run this many times faster than real time, except where the clock's
// real pace is what is checked.
constexpr double kFast = 50;

// The clock test's pause, and the most game time one step of the game's
// clock counts (all a stalled machine gets).
constexpr int kPauseMs = 2000;
constexpr double kLongestClockStepMs = 200;

struct Level
{
    const char *name;
    int poziom;
    int postepTN;
};

const Level kLevels[] = {{"learning sub-level 0", kPoziomNauki, 0},
                         {"learning sub-level 9", kPoziomNauki, 9},
                         {"hard level", 2, 0}};

// Most games wait for the player to ask for the check once an answer can be
// checked; games that end by themselves (the last pair found, a mistake in a
// sequence) have finished already, and games whose run the clock ends (a
// stream of pictures answered as they come) finish when their time is up.
void checkAnswer(ExerciseRun &run, const QString &verdict)
{
    if (run.commands.last().startsWith(u"FINISH"))
        return;
    if (run.commands.last() == u"NEXT ACTIVATE") {
        run.host.call(QStringLiteral("sprawdz"));
        return;
    }
    EXPECT_TRUE(run.waitForCommand(verdict, 10000)) << qPrintable(run.commands.join(u','));
}

class ExerciseMovie : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(installed().number(GetParam()).numer == GetParam()) << "not in the catalogue";
    }

    void TearDown() override { EXPECT_TRUE(m_warnings.none()) << qPrintable(m_warnings.text()); }

    static const InstalledExercises &installed() { return InstalledExercises::get(); }

    // The exercise with the options of a level, as UstawPoziom sets them.
    TCwiczenie atLevel(const Level &level) const
    {
        TCwiczenie cwiczenie = installed().number(GetParam());
        cwiczenie.postepTN = level.postepTN;
        UstawPoziom(cwiczenie, level.poziom);
        return cwiczenie;
    }

private:
    WarningsCaught m_warnings;
};

TEST_P(ExerciseMovie, RightGamesAreWonAndWrongOnesLostAtEveryLevel)
{
    for (const Level &level : kLevels) {
        for (const bool right : {true, false}) {
            SCOPED_TRACE(std::string(level.name) + (right ? ", right answer" : ", wrong answer"));
            const TCwiczenie cwiczenie = atLevel(level);
            ExerciseRun run;
            ASSERT_TRUE(run.load(cwiczenie, installed().listySlow));
            run.start(&cwiczenie.teksty, kFast);
            EXPECT_EQ(run.commands, QStringList{QStringLiteral("NEXT DEACTIVATE")});

            ASSERT_TRUE(run.waitForPhase(QStringLiteral("odpowiedz"))) << qPrintable(run.phase());
            ASSERT_FALSE(run.ticks().isEmpty());
            EXPECT_EQ(run.ticks().first(), QStringLiteral("TIME %1").arg(secondsOfLimit(cwiczenie)))
                << "the first tick is the whole limit";
            run.host.call(QStringLiteral("sprawdz"));
            EXPECT_EQ(run.phase(), QStringLiteral("odpowiedz")) << "nothing to check yet";

            run.host.call(QStringLiteral("testOdpowiedz"), {right ? QStringLiteral("1") : QStringLiteral("0")});
            const QString verdict = right ? QStringLiteral("FINISH WIN") : QStringLiteral("FINISH LOST");
            checkAnswer(run, verdict);
            ASSERT_GE(run.commands.size(), 2);
            EXPECT_EQ(run.commands.mid(run.commands.size() - 2), (QStringList{QStringLiteral("TIME END"), verdict}));
            run.host.call(QStringLiteral("sprawdz"));
            run.host.call(QStringLiteral("pauza"));
            QTest::qWait(100);
            EXPECT_EQ(run.commands.last(), verdict) << "nothing after the result";
            EXPECT_EQ(run.count(verdict), 1);
        }
    }
}

TEST_P(ExerciseMovie, ClockTicksEverySecondAndStandsStillWhilePaused)
{
    TCwiczenie cwiczenie = atLevel(kLevels[0]);
    ExerciseRun run;
    ASSERT_TRUE(run.load(cwiczenie, installed().listySlow));
    run.host.call(QStringLiteral("set_czasLimit"), {QStringLiteral("2|0")});
    // The show goes fast; the clock at its real pace.
    QObject::connect(&run.host, &MovieHost::OnFSCommand, [&run](const QString &command) {
        if (command == u"TIME")
            run.host.SetVariable(QStringLiteral("_root.tempo"), QStringLiteral("1"));
    });
    run.start(&cwiczenie.teksty, kFast);

    ASSERT_TRUE(run.waitForCommand(QStringLiteral("TIME 2"), 10000));
    run.host.call(QStringLiteral("pauza"));
    const QStringList beforePause = run.commands;
    const double gameTimeAtPause = run.gameTime();
    QTest::qWait(kPauseMs);
    EXPECT_EQ(run.commands, beforePause) << "no tick while paused";
    EXPECT_EQ(run.gameTime(), gameTimeAtPause) << "the game's time stands still while paused";
    run.host.call(QStringLiteral("pauza"));

    // Bounded by the machine's pace: a busy machine holds the game's time back.
    ASSERT_TRUE(run.waitForCommand(QStringLiteral("FINISH LOST"), 20000)) << qPrintable(run.commands.join(u','));
    EXPECT_EQ(run.ticks(), (QStringList{QStringLiteral("TIME 2"), QStringLiteral("TIME 1"), QStringLiteral("TIME 0")}));
    // A tick on each whole second of the game's time, in the step of its
    // clock that passes it (a step early when the exercise started the clock
    // between two steps). The game's time is the wall clock's at tempo 1,
    // held back only by a stalled machine, and the pause did not count.
    const double start = run.gameTimeAt(QStringLiteral("TIME 2"));
    for (const int second : {1, 2}) {
        const QString tick = QStringLiteral("TIME %1").arg(2 - second);
        SCOPED_TRACE(tick.toStdString());
        EXPECT_GT(run.gameTimeAt(tick) - start, 1000.0 * second - kLongestClockStepMs);
        EXPECT_LT(run.gameTimeAt(tick) - start, 1000.0 * second + kLongestClockStepMs);
    }
    const double gameSpan = run.gameTimeAt(QStringLiteral("TIME 0")) - start;
    const qint64 wallSpan = run.cameAt(QStringLiteral("TIME 0")) - run.cameAt(QStringLiteral("TIME 2"));
    EXPECT_GE(wallSpan, gameSpan + kPauseMs - kLongestClockStepMs) << "the pause did not count, the game never ran ahead";
    EXPECT_EQ(run.commands.mid(run.commands.size() - 2),
              (QStringList{QStringLiteral("TIME END"), QStringLiteral("FINISH LOST")}))
        << "time out with nothing answered";
}

TEST_P(ExerciseMovie, EndlessTimeSendsNoTick)
{
    TCwiczenie cwiczenie = atLevel(kLevels[0]);
    ExerciseRun run;
    ASSERT_TRUE(run.load(cwiczenie, installed().listySlow));
    run.host.call(QStringLiteral("set_czasLimit"), {QStringLiteral("2|1")});
    run.start(&cwiczenie.teksty, kFast);
    ASSERT_TRUE(run.waitForPhase(QStringLiteral("odpowiedz")));
    // A second and a half of game time: a running clock would have ticked
    // twice, while a stream of pictures has not yet passed its first target.
    QTest::qWait(30);
    run.host.call(QStringLiteral("testOdpowiedz"), {QStringLiteral("1")});
    checkAnswer(run, QStringLiteral("FINISH WIN"));
    EXPECT_TRUE(run.ticks().isEmpty());
    EXPECT_EQ(run.commands.first(), QStringLiteral("NEXT DEACTIVATE"));
    EXPECT_EQ(run.commands.last(), QStringLiteral("FINISH WIN"));
}

TEST_P(ExerciseMovie, BadOptionsTextsAndWordListsFallBackToDefaults)
{
    TCwiczenie cwiczenie = installed().number(GetParam());
    UstawPoziom(cwiczenie, 0);
    ExerciseRun run;
    ASSERT_TRUE(run.load(cwiczenie, TListySlow{}));
    const QStringList badValues{QStringLiteral("abc"), QStringLiteral("-5"), QStringLiteral("99999"), QString(),
                                QStringLiteral("x|y"), QStringLiteral("#zz")};
    for (const TOpcja &o : cwiczenie.opcje)
        for (const QString &bad : badValues)
            run.host.call(QStringLiteral("set_") + o.key, {bad});
    run.host.call(QStringLiteral("set_czasLimit"), {QStringLiteral("30|0")});
    run.start(nullptr, kFast);

    ASSERT_TRUE(run.waitForPhase(QStringLiteral("odpowiedz")));
    run.host.call(QStringLiteral("testOdpowiedz"), {QStringLiteral("1")});
    run.host.call(QStringLiteral("sprawdz"));
    EXPECT_EQ(run.commands.last(), QStringLiteral("FINISH WIN"));
}

INSTANTIATE_TEST_SUITE_P(SampleInstallation, ExerciseMovie, ::testing::ValuesIn(kExercises),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return QStringLiteral("Exercise%1").arg(info.param, 2, 10, QLatin1Char('0')).toStdString();
                         });

} // namespace
