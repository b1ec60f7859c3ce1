// The smallest exercise on the kit, as docs/movies.md shows it, plays a
// whole game: the document's example stays working.
#include "document_code.h"
#include "exercise_launch.h"
#include "platform/folder_copy.h"
#include "platform/movie_host.h"

#include <QDir>
#include <QFile>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// Reads the QML code block under the "Writing an exercise" heading of movies.md. The test expects
// an empty result when there is none.
QString exampleFromDocument()
{
    return qmlBlockUnderHeading(QStringLiteral(KORDELA_DOCS_FOLDER "/movies.md"), QStringLiteral("## Writing an exercise"));
}

TEST(KitExample, PlaysAWholeGame)
{
    const QString code = exampleFromDocument();
    ASSERT_FALSE(code.isEmpty()) << "docs/movies.md has no example under \"Writing an exercise\"";
    // A copy of the installation's exercise folder with the example as mi/01.qml.
    QTemporaryDir installation;
    // The temporary folder and everything copied into it is removed when the test ends.
    const QString exercises = installation.filePath(QStringLiteral("EXERCISES"));
    ASSERT_TRUE(copyFolderRecursively(QStringLiteral(KORDELA_INSTALL_ROOT "/EXERCISES/kit"), exercises + QStringLiteral("/kit")));
    // Only the top-level .qml files of EXERCISES are copied; of its subfolders only kit is taken.
    for (const QString &name : QDir(QStringLiteral(KORDELA_INSTALL_ROOT "/EXERCISES")).entryList({QStringLiteral("*.qml")}))
        ASSERT_TRUE(QFile::copy(QStringLiteral(KORDELA_INSTALL_ROOT "/EXERCISES/") + name, exercises + u'/' + name));
    ASSERT_TRUE(QDir(exercises).mkpath(QStringLiteral("mi")));
    QFile movie(exercises + QStringLiteral("/mi/01.qml"));
    ASSERT_TRUE(movie.open(QIODevice::WriteOnly));
    movie.write(code.toUtf8());
    movie.close();

    // Created before the host, and the host lives in an inner block. Warnings raised while the
    // host is torn down are therefore caught before they are checked.
    const WarningsCaught warnings;
    {
        MovieHost host;
        // The host may only load from the temporary installation.
        host.setAllowedFolder(installation.path());
        host.resize(900, 600);
        host.show();
        QStringList commands;
        QObject::connect(&host, &MovieHost::OnFSCommand,
                         [&commands](const QString &command, const QString &args) { commands << command + u' ' + args; });
        // The movie is named by its .swf path while the file written is 01.qml. The next assertion
        // requires the load to have succeeded anyway.
        host.LoadMovie(0, exercises + QStringLiteral("/mi/01.swf"));
        ASSERT_FALSE(host.moviePath().isEmpty());
        // Options are set before `startuj`, as a launch does; "9|0" is a 9-second limit that is
        // not switched off.
        host.call(QStringLiteral("set_czasCyfry"), {QStringLiteral("100")});
        host.call(QStringLiteral("set_czasLimit"), {QStringLiteral("9|0")});
        host.call(QStringLiteral("startuj"));
        host.Play();
        // Waits up to three seconds for the clock's first report. If it never comes, the message
        // lists the commands seen.
        ASSERT_TRUE(QTest::qWaitFor([&] { return commands.contains(u"TIME 9"); }, 3000)) << qPrintable(commands.join(u','));
        host.call(QStringLiteral("testOdpowiedz"), {QStringLiteral("1")});
        host.call(QStringLiteral("sprawdz"));
        // The exact sequence, in order: the next button off, the clock at 9, the button on, the
        // clock ended, and a win for answer 1.
        EXPECT_EQ(commands, (QStringList{QStringLiteral("NEXT DEACTIVATE"), QStringLiteral("TIME 9"),
                                         QStringLiteral("NEXT ACTIVATE"), QStringLiteral("TIME END"),
                                         QStringLiteral("FINISH WIN")}));
    }
    EXPECT_TRUE(warnings.none()) << qPrintable(warnings.text());
}

} // namespace
