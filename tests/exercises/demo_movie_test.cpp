// The presentation movie plays its tour through, silently, and closes its
// window at the end with FINISH NEUTRAL.
#include "exercise_launch.h"
#include "platform/movie_host.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

TEST(DemoMovie, TourEndsWithFinishNeutral)
{
    const WarningsCaught warnings;
    {
        MovieHost host;
        host.setAllowedFolder(QStringLiteral(KORDELA_INSTALL_ROOT));
        host.resize(900, 621);
        host.show();
        QStringList commands;
        QObject::connect(&host, &MovieHost::OnFSCommand,
                         [&commands](const QString &command, const QString &args) { commands << command + u' ' + args; });
        host.LoadMovie(0, QStringLiteral(KORDELA_INSTALL_ROOT "/DEMO.swf"));
        ASSERT_FALSE(host.moviePath().isEmpty());
        // The whole tour, many times faster than it plays for a person.
        ASSERT_TRUE(host.SetVariable(QStringLiteral("_root.tempo"), QStringLiteral("20")));
        host.call(QStringLiteral("set_typ"), {QStringLiteral("1")});
        host.call(QStringLiteral("startuj"));
        host.Play();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !commands.isEmpty(); }, 5000)) << "the tour never ended";
        EXPECT_EQ(commands, QStringList{QStringLiteral("FINISH NEUTRAL")});
    }
    EXPECT_TRUE(warnings.none()) << qPrintable(warnings.text());
}

} // namespace
