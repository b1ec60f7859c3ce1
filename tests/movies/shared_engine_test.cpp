#include "platform/movie_host.h"

#include "message_catcher.h"

#include <QCoreApplication>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Far beyond the limit below, for a machine busy with other suites.
constexpr int kLongWait = 20000;

QString fixture(const char *name)
{
    return QStringLiteral(KORDELA_TEST_DATA "/") + QString::fromUtf8(name);
}

int rootNumber(const MovieHost &host, const char *name)
{
    return QQmlProperty::read(host.quickWidget()->rootObject(), QString::fromUtf8(name)).toInt();
}

TEST(SharedEngine, EveryMovieRunsInOneEngineAndTheUnseenHaveNoView)
{
    MovieHost first;
    MovieHost second;
    EXPECT_EQ(first.quickWidget()->engine(), second.quickWidget()->engine());

    QObject owner;
    Movie unseen(&owner);
    ASSERT_TRUE(unseen.LoadMovie(0, fixture("calls.swf")));
    EXPECT_EQ(unseen.call(QStringLiteral("liczba")), QStringLiteral("42"));
    EXPECT_EQ(qmlEngine(unseen.rootItem()), first.quickWidget()->engine());
    EXPECT_EQ(unseen.rootItem()->window(), nullptr);
}

// Each load has its own QML context, and the language's own objects take
// no new members, so nothing one movie leaves reaches another or the next.
TEST(SharedEngine, AMovieLeavesNoMarkOnTheBuiltInsForOthers)
{
    MovieHost marking;
    MovieHost other;
    ASSERT_TRUE(marking.LoadMovie(0, fixture("builtins.swf")));
    ASSERT_TRUE(other.LoadMovie(0, fixture("builtins.swf")));
    const QString untouched = QStringLiteral(",,,,a");
    EXPECT_EQ(marking.call(QStringLiteral("zostaw")), untouched);
    EXPECT_EQ(other.call(QStringLiteral("zobacz")), untouched);
    ASSERT_TRUE(marking.LoadMovie(0, fixture("builtins.swf")));
    EXPECT_EQ(marking.call(QStringLiteral("zobacz")), untouched);
}

// The stuck code is a click handler, while the program last called another
// movie: the watchdog stops the clicked one. The other movie shares the
// engine, yet takes the very next click whole, and its timer goes on with
// no turn cut short.
TEST(SharedEngine, TheWatchdogStopsTheMovieWhoseEventIsStuckAndTheOthersGoOnWhole)
{
    MovieWatchdog::setLimits({1000ms, qint64(1024) << 20});
    MovieHost stuck;
    MovieHost ticking;
    for (MovieHost *host : {&stuck, &ticking}) {
        host->resize(100, 100);
        host->show();
    }
    ASSERT_TRUE(stuck.LoadMovie(0, fixture("endless_click.swf")));
    ASSERT_TRUE(ticking.LoadMovie(0, fixture("ticking.swf")));
    QSignalSpy stuckStopped(&stuck, &MovieHost::movieStopped);
    QSignalSpy tickingStopped(&ticking, &MovieHost::movieStopped);
    MessageCatcher catcher;
    EXPECT_EQ(ticking.call(QStringLiteral("liczba")), QStringLiteral("42"));

    QTest::mouseClick(stuck.quickWidget(), Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseClick(ticking.quickWidget(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(rootNumber(ticking, "klikniecia"), 1);

    ASSERT_TRUE(stuckStopped.wait(kLongWait));
    const int turnsAtStop = rootNumber(ticking, "po");
    EXPECT_TRUE(QTest::qWaitFor([&] { return rootNumber(ticking, "po") > turnsAtStop + 3; }, kLongWait));
    EXPECT_EQ(tickingStopped.size(), 0);
    EXPECT_EQ(rootNumber(ticking, "przed"), rootNumber(ticking, "po")) << "a turn was cut short";
    EXPECT_EQ(ticking.call(QStringLiteral("liczba")), QStringLiteral("42"));
    EXPECT_EQ(stuck.moviePath(), QString());
    EXPECT_EQ(MessageCatcher::messages().size(), 1) << MessageCatcher::messages().join(u'\n').toStdString();
    MovieWatchdog::setLimits({});
}

} // namespace
