// The keys of exercises 1 and 4 reach the game through the program's
// keyboard proxy, as when a player types.
#include "exercise_launch.h"

#include "platform/keyboard_proxy.h"
#include "players/progress.h"

#include <QQmlProperty>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh warning catcher, run and keyboard proxy. Members are built in declaration
// order, so the catcher already sees messages printed while the run is constructed, and the proxy
// can take `run.host` only because it comes after `run`.
class ExerciseKeys : public ::testing::Test
{
protected:
    // TearDown runs before the members are destroyed, so it judges what was printed up to the end
    // of the test body.
    void TearDown() override { EXPECT_TRUE(warnings.none()) << qPrintable(warnings.text()); }

    // Launches the exercise at learning sub-level 0 and waits, sped up,
    // until `faza` is reached.
    void launch(int numer, const QString &faza = QStringLiteral("odpowiedz"))
    {
        // A copy, so that setting the sub-level and level leaves the shared catalogue entry
        // untouched.
        TCwiczenie cwiczenie = InstalledExercises::get().number(numer);
        cwiczenie.postepTN = 0;
        UstawPoziom(cwiczenie, kPoziomNauki);
        ASSERT_TRUE(run.load(cwiczenie, InstalledExercises::get().listySlow));
        // Focus is given only once the window is exposed, so the key clicks that follow reach the
        // proxy.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&run.host));
        proxy->setFocus();
        // At tempo 50 the show passes quickly, well within the 5000 ms that waitForPhase waits by
        // default.
        run.start(&cwiczenie.teksty, 50);
        ASSERT_TRUE(run.waitForPhase(faza));
    }

    // Reads a property of the movie's QML root item; a missing property gives an invalid QVariant.
    QVariant property(const char *name) const { return QQmlProperty::read(run.root(), QString::fromLatin1(name)); }

    WarningsCaught warnings;
    ExerciseRun run;
    KeyboardProxy *proxy = new KeyboardProxy(&run.host, &run.host);
};

TEST_F(ExerciseKeys, DigitsAndBackspaceTypeTheRowOfExercise1)
{
    launch(1);
    const QVariantList row = property("ciag").toList();
    ASSERT_EQ(row.size(), 3);
    for (const QVariant &digit : row)
        QTest::keyClick(proxy, char('0' + digit.toInt()));
    EXPECT_EQ(run.commands.last(), QStringLiteral("NEXT ACTIVATE"));
    QTest::keyClick(proxy, Qt::Key_Backspace);
    EXPECT_EQ(run.commands.last(), QStringLiteral("NEXT DEACTIVATE"));
    QTest::keyClick(proxy, char('0' + row.last().toInt()));
    run.host.call(QStringLiteral("sprawdz"));
    EXPECT_EQ(run.commands.last(), QStringLiteral("FINISH WIN"));
}

TEST_F(ExerciseKeys, SpaceEndsTheShowAndArrowsWithSpaceMarkTheWordsOfExercise4)
{
    launch(4, QStringLiteral("pokaz"));
    // At real pace, the phase read right after Space is still "ukrycie".
    run.host.SetVariable(QStringLiteral("_root.tempo"), QStringLiteral("1"));
    QTest::keyClick(proxy, Qt::Key_Space);
    EXPECT_EQ(run.phase(), QStringLiteral("ukrycie")) << "\"Już pamiętam\"";
    ASSERT_TRUE(run.waitForPhase(QStringLiteral("odpowiedz")));

    const QVariantList tiles = property("kafelki").toList();
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        QTest::keyClick(proxy, Qt::Key_Right);
        // The highlight starts off the tiles: after the first Right it is on tile 0, after the
        // i-th on tile i.
        ASSERT_EQ(property("wyrozniony").toInt(), i);
        // Space marks only the tiles on the list, which is what makes the answer right.
        if (tiles[i].toMap().value(QStringLiteral("naLiscie")).toBool())
            QTest::keyClick(proxy, Qt::Key_Space);
    }
    EXPECT_EQ(run.commands.last(), QStringLiteral("NEXT ACTIVATE"));
    run.host.call(QStringLiteral("sprawdz"));
    EXPECT_EQ(run.commands.last(), QStringLiteral("FINISH WIN"));
}

} // namespace
