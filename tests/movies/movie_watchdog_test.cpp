/*
 * Checks MovieWatchdog, which stops a movie whose code runs past a time limit or grows past a
 * memory limit, while its host stays usable. Limits are process-wide through the static setLimits
 * and are reset in TearDown. A stop is seen either through the movieStopped signal carrying a
 * MovieStop reason or, when it happens inside LoadMovie, through a false result and loadError
 * text; afterwards the host must be empty and able to load calls.swf.
 */
#include "platform/movie_host.h"

#include "message_catcher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace std::chrono_literals;

// Far beyond the limits below, for a machine busy with other suites.
constexpr int kLongWait = 20000;

QString fixture(const char *name)
{
    return QStringLiteral(KORDELA_TEST_DATA "/") + QString::fromUtf8(name);
}

// Small limits, so that a stuck movie is found within a second or two.
class Watchdog : public ::testing::Test
{
protected:
    // Resets the limits with an empty value after each test, even a failed one, so the small
    // limits below stay within this fixture.
    void TearDown() override { MovieWatchdog::setLimits({}); }

    static void setLimits(std::chrono::milliseconds time, qint64 megabytes)
    {
        // Shifting by 20 turns megabytes into bytes; 64 becomes 67108864.
        MovieWatchdog::setLimits({time, megabytes << 20});
    }
};

// When the stuck code runs: inside a call from the program, on a timer after loading, or during
// loading itself.
enum class Trigger { Call, Timer, Load };

struct StuckMovie
{
    const char *movie;
    Trigger trigger;
    std::chrono::milliseconds time;
    qint64 megabytes;
    std::optional<MovieStop> stop; // told by the signal; else by LoadMovie
    // Text that loadError must contain in the Load cases.
    const char *loadError;
};

class StuckMovies : public Watchdog, public ::testing::WithParamInterface<StuckMovie>
{
};

TEST_P(StuckMovies, AreStoppedAndTheHostTakesTheNextMovie)
{
    const StuckMovie &c = GetParam();
    setLimits(c.time, c.megabytes);
    MovieHost host;
    host.setAllowedFolder(QStringLiteral(KORDELA_TEST_DATA));
    QSignalSpy stopped(&host, &MovieHost::movieStopped);
    MessageCatcher catcher;

    const bool loaded = host.LoadMovie(0, fixture(c.movie));
    if (c.trigger == Trigger::Load) {
        EXPECT_FALSE(loaded);
        EXPECT_TRUE(host.loadError().contains(QString::fromUtf8(c.loadError))) << host.loadError().toStdString();
    } else {
        ASSERT_TRUE(loaded);
        EXPECT_TRUE(host.loadError().isEmpty());
        if (c.trigger == Trigger::Call) {
            // A call cut off by the watchdog gives an empty reply.
            EXPECT_EQ(host.call(QStringLiteral("startuj")), QString());
        }
        // The stop may come after the call has returned, so the signal is awaited with a long
        // margin.
        ASSERT_TRUE(stopped.wait(kLongWait));
        EXPECT_EQ(stopped.first().first().value<MovieStop>(), *c.stop);
    }
    // Lets any queued further signal or warning arrive before counting; exactly one warning is
    // expected in every case.
    QCoreApplication::processEvents();
    EXPECT_EQ(stopped.size(), c.stop ? 1 : 0);
    EXPECT_EQ(MessageCatcher::messages().size(), 1) << MessageCatcher::messages().join(u'\n').toStdString();
    EXPECT_EQ(host.quickWidget()->rootObject(), nullptr);
    EXPECT_EQ(host.moviePath(), QString());
    EXPECT_EQ(host.call(QStringLiteral("startuj")), QString());

    // The same host then loads and runs a good movie, showing that a stop leaves it reusable.
    ASSERT_TRUE(host.LoadMovie(0, fixture("calls.swf")));
    EXPECT_EQ(host.call(QStringLiteral("startuj")), QStringLiteral("started"));
}

// growing.swf gets a 60 s time limit so only the 64 MB memory limit can stop it; the Load cases
// expect no signal, only loadError.
INSTANTIATE_TEST_SUITE_P(
    Watchdog, StuckMovies,
    ::testing::Values(
        StuckMovie{"endless_call.swf", Trigger::Call, 1000ms, 1024, MovieStop::TimeLimit, ""},
        StuckMovie{"endless_timer.swf", Trigger::Timer, 1000ms, 1024, MovieStop::TimeLimit, ""},
        StuckMovie{"growing.swf", Trigger::Call, 60000ms, 64, MovieStop::MemoryLimit, ""},
        StuckMovie{"endless_load.swf", Trigger::Load, 1000ms, 1024, std::nullopt, "stopped while loading"},
        StuckMovie{"broken.swf", Trigger::Load, 1000ms, 1024, std::nullopt, "broken.qml:7"}));

TEST_F(Watchdog, OnlyTheStuckOneOfSeveralMoviesIsStopped)
{
    setLimits(1000ms, 1024);
    MovieHost stuck;
    MovieHost good;
    // stuck loops on its own timer while good is the one called last.
    ASSERT_TRUE(stuck.LoadMovie(0, fixture("endless_timer.swf")));
    ASSERT_TRUE(good.LoadMovie(0, fixture("calls.swf")));
    QSignalSpy stuckStopped(&stuck, &MovieHost::movieStopped);
    QSignalSpy goodStopped(&good, &MovieHost::movieStopped);
    // The movie the program called last is the first suspect.
    EXPECT_EQ(good.call(QStringLiteral("startuj")), QStringLiteral("started"));

    // Although good was called last, only stuck is stopped, and good keeps its movie and answers.
    ASSERT_TRUE(stuckStopped.wait(kLongWait));
    QCoreApplication::processEvents();
    EXPECT_EQ(goodStopped.size(), 0);
    EXPECT_EQ(good.moviePath(), fixture("calls.qml"));
    EXPECT_EQ(good.call(QStringLiteral("liczba")), QStringLiteral("42"));
}

TEST_F(Watchdog, BusyCodeThatLetsTheEventLoopTurnOrReturnsIsNotStopped)
{
    setLimits(1000ms, 1024);
    MovieHost host;
    ASSERT_TRUE(host.LoadMovie(0, fixture("calls.swf")));
    QSignalSpy stopped(&host, &MovieHost::movieStopped);
    // Runs step over and over until the given number of milliseconds has passed on the elapsed
    // timer.
    const auto busyFor = [](int milliseconds, const auto &step) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds)
            step();
    };

    // A command handler that works on past the limit, as a dialog shown on
    // a result would, while the event loop turns.
    QObject::connect(&host, &MovieHost::OnFSCommand, [&](const QString &command) {
        if (command == QStringLiteral("FINISH"))
            busyFor(1500, [] { QCoreApplication::processEvents(); });
    });
    // The handler keeps the call busy for 1.5 s, past the 1 s limit, while the event loop turns,
    // and the reply must still arrive.
    EXPECT_EQ(host.call(QStringLiteral("zKomenda"), {QStringLiteral("WIN")}), QStringLiteral("po komendzie"));

    // Many short calls one after another, together past the limit.
    int wrongReplies = 0;
    // Each liczba call is short, and together they run for 1.5 s; any reply other than 42 counts
    // as wrong.
    busyFor(1500, [&] { wrongReplies += host.call(QStringLiteral("liczba")) != QStringLiteral("42"); });
    EXPECT_EQ(wrongReplies, 0);

    QCoreApplication::processEvents();
    EXPECT_EQ(stopped.size(), 0);
    EXPECT_EQ(host.moviePath(), fixture("calls.qml"));
}

} // namespace
