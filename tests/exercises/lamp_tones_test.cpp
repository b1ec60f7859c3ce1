// Exercise 5's option "dzwiek": with it on, every lamp the movie lights
// sounds its tone; with it off the game is silent.
#include "exercise_launch.h"

#include "players/progress.h"

#include <QQmlProperty>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(LampTones, SoundWithTheOptionOnAndNotWithItOff)
{
    // The same launch is run once with the option on and once off.
    for (const bool on : {true, false}) {
        WarningsCaught warnings;
        TCwiczenie cwiczenie = InstalledExercises::get().number(5);
        cwiczenie.postepTN = 0;
        // The learning sub-level is reset to 0 and the exercise set to the learning level before
        // its options are edited.
        UstawPoziom(cwiczenie, kPoziomNauki);
        const auto option = std::find_if(cwiczenie.opcje.begin(), cwiczenie.opcje.end(),
                                         [](const TOpcja &o) { return o.key == u"dzwiek"; });
        ASSERT_NE(option, cwiczenie.opcje.end());
        // The option's value is changed after `UstawPoziom`, so the level setting does not
        // overwrite it.
        option->wartosc = on ? QStringLiteral("1") : QStringLiteral("0");

        ExerciseRun run;
        ASSERT_TRUE(run.load(cwiczenie, InstalledExercises::get().listySlow));
        run.start(&cwiczenie.teksty, 50);
        ASSERT_TRUE(run.waitForPhase(QStringLiteral("odpowiedz")));
        // The length of `ciag` is the number of lamps lit. With sound on, `zagraneTony` must equal
        // that number; with sound off it must be 0.
        const int lit = QQmlProperty::read(run.root(), QStringLiteral("ciag")).toList().size();
        ASSERT_GT(lit, 0);
        EXPECT_EQ(QQmlProperty::read(run.root(), QStringLiteral("zagraneTony")).toInt(), on ? lit : 0)
            << (on ? "on" : "off");
        EXPECT_TRUE(warnings.none()) << qPrintable(warnings.text());
    }
}

} // namespace
