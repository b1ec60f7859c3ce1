/*
 * Checks a MovieHost that loads the QML file standing beside a requested .swf path and lets the
 * program call its functions, set root properties and receive commands. Each fixture test loads
 * calls.swf from the test data folder, which the host is allowed to read, and the host then
 * reports calls.qml as its movie. Calls go either through CallFunction, with an XML invoke request
 * built by zapytanieWywolania and an XML reply, or through call, which takes a name and arguments
 * and gives the bare string. MessageCatcher shows which failures print a warning and which stay
 * silent.
 */
#include "platform/movie_host.h"

#include "message_catcher.h"

#include <QPointer>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Builds a path in the test data folder the build passes as KORDELA_TEST_DATA; "calls.swf" becomes
// that folder plus "/calls.swf".
QString fixture(const char *name)
{
    return QStringLiteral(KORDELA_TEST_DATA "/") + QString::fromUtf8(name);
}

// Reads a property of the loaded movie's root object by name; a name the root does not have gives
// an invalid QVariant.
QVariant rootProperty(const MovieHost &host, const char *name)
{
    return QQmlProperty::read(host.quickWidget()->rootObject(), QString::fromUtf8(name));
}

class MovieHostTest : public ::testing::Test
{
protected:
    // The allowed folder is set before loading so the fixture movie is accepted; the assert proves
    // the .swf path was mapped to calls.qml before any test body runs.
    void SetUp() override
    {
        host.setAllowedFolder(QStringLiteral(KORDELA_TEST_DATA));
        host.LoadMovie(0, fixture("calls.swf"));
        ASSERT_EQ(host.moviePath(), fixture("calls.qml"));
    }

    MovieHost host;
};

TEST_F(MovieHostTest, ACallReturnsTheFunctionsValueAsTheReply)
{
    EXPECT_EQ(host.CallFunction(zapytanieWywolania(QStringLiteral("startuj"), {})),
              QStringLiteral("<string>started</string>"));
    // call returns the function's value without the <string> wrapper that CallFunction puts around
    // it.
    EXPECT_EQ(host.call(QStringLiteral("set_face"), {QStringLiteral("3"), QStringLiteral("2")}), QStringLiteral("3|2"));
    EXPECT_EQ(host.call(QStringLiteral("liczba")), QStringLiteral("42"));
    // Markup characters in an argument come back escaped in the reply, so a<b>&ż returns as
    // a&lt;b&gt;&amp;ż, while the non-ASCII letter passes unchanged.
    EXPECT_EQ(host.CallFunction(zapytanieWywolania(QStringLiteral("echo"), {QStringLiteral("a<b>&ż")})),
              QStringLiteral("<string>a&lt;b&gt;&amp;ż</string>"));
    // A null QString argument still gives an empty string element, not an empty reply.
    EXPECT_EQ(host.CallFunction(zapytanieWywolania(QStringLiteral("echo"), {QString()})), QStringLiteral("<string></string>"));
}

TEST_F(MovieHostTest, AllThirteenArgumentsOfAnOptionArrive)
{
    QStringList arguments;
    for (int i = 1; i <= 13; ++i)
        arguments << QString::number(i);
    // The function is expected to return its arguments joined by semicolons, so "1;2;…;13" shows
    // none was lost or reordered.
    EXPECT_EQ(host.call(QStringLiteral("create_opcja"), arguments), arguments.join(u';'));
}

TEST_F(MovieHostTest, MissingArgumentsArriveUndefinedAndExtraOnesAreDropped)
{
    // With one argument for a two-parameter function, the second arrives as JavaScript undefined
    // and is printed as such; an argument past the last parameter is ignored.
    EXPECT_EQ(host.call(QStringLiteral("set_face"), {QStringLiteral("1")}), QStringLiteral("1|undefined"));
    EXPECT_EQ(host.call(QStringLiteral("echo"), {QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("a"));
}

TEST_F(MovieHostTest, AFunctionWithoutAValueGivesAnEmptyReply)
{
    // A function returning nothing gives a null QString rather than any XML element.
    EXPECT_EQ(host.CallFunction(zapytanieWywolania(QStringLiteral("nic"), {})), QString());
}

TEST_F(MovieHostTest, ACommandSentDuringACallIsHandledBeforeTheCallReturns)
{
    QStringList handled;
    // Records each command with its arguments as "command args"; the expectation below needs the
    // handler to have run before call returns.
    QObject::connect(&host, &MovieHost::OnFSCommand,
                     [&](const QString &command, const QString &args) { handled << command + u' ' + args; });

    const QString reply = host.call(QStringLiteral("zKomenda"), {QStringLiteral("WIN;12")});

    // Both commands the function sends arrive in order, and before the reply is available.
    EXPECT_EQ(handled, (QStringList{QStringLiteral("TIME 90"), QStringLiteral("FINISH WIN;12")}));
    EXPECT_EQ(reply, QStringLiteral("po komendzie"));
}

TEST_F(MovieHostTest, WhatCannotBeCalledGivesAnEmptyReplyAndPrintsNothing)
{
    // Four requests that must fail quietly: an unknown function, two QObject members the root has
    // (deleteLater and the change signal QML generates for a property), and an invoke tag left
    // unclosed.
    const QString requests[] = {
        zapytanieWywolania(QStringLiteral("brak_funkcji"), {QStringLiteral("1")}),
        zapytanieWywolania(QStringLiteral("deleteLater"), {}),
        zapytanieWywolania(QStringLiteral("nr_dzwiekuChanged"), {}),
        QStringLiteral("<invoke name=\"startuj\""),
    };
    MessageCatcher catcher;
    for (const QString &request : requests)
        EXPECT_EQ(host.CallFunction(request), QString()) << request.toStdString();
    EXPECT_TRUE(MessageCatcher::messages().isEmpty()) << MessageCatcher::messages().join(u'\n').toStdString();
    // The root still existing shows the refused deleteLater did not run.
    EXPECT_NE(host.quickWidget()->rootObject(), nullptr);
}

TEST_F(MovieHostTest, AnErrorInTheFunctionGivesAnEmptyReplyAndIsPrinted)
{
    MessageCatcher catcher;
    // A JavaScript error inside the function gives one warning, and it names the QML file it came
    // from.
    EXPECT_EQ(host.CallFunction(zapytanieWywolania(QStringLiteral("zBledem"), {})), QString());
    ASSERT_EQ(MessageCatcher::messages().size(), 1);
    EXPECT_TRUE(MessageCatcher::messages().constFirst().contains(QStringLiteral("calls.qml")));
}

TEST_F(MovieHostTest, SetVariableWritesARootPropertyAndRefusesAnUnknownOne)
{
    // The _root. prefix addresses a property of the root object; the string "2" is stored as a
    // string, and the movie's zmianyDzwieku reads 1 after the write.
    EXPECT_TRUE(host.SetVariable(QStringLiteral("_root.nr_dzwieku"), QStringLiteral("2")));
    EXPECT_EQ(rootProperty(host, "nr_dzwieku"), QVariant(QStringLiteral("2")));
    EXPECT_EQ(rootProperty(host, "zmianyDzwieku"), QVariant(1));

    // A property the root does not declare is refused and not created, so reading it back gives an
    // invalid QVariant.
    EXPECT_FALSE(host.SetVariable(QStringLiteral("_root.glosnosc_efektow"), QStringLiteral("50")));
    EXPECT_FALSE(rootProperty(host, "glosnosc_efektow").isValid());
}

TEST_F(MovieHostTest, WritingTheSameValueAgainIsNoChange)
{
    // docs/movies.md tells the sound-effects movie to clear nr_dzwieku after
    // each sound because of this.
    host.SetVariable(QStringLiteral("_root.nr_dzwieku"), QStringLiteral("2"));
    // The second identical write leaves zmianyDzwieku at 1, since a QML property emits no change
    // signal when its value is unchanged.
    host.SetVariable(QStringLiteral("_root.nr_dzwieku"), QStringLiteral("2"));
    EXPECT_EQ(rootProperty(host, "zmianyDzwieku"), QVariant(1));
}

TEST_F(MovieHostTest, PlaySetsPlaying)
{
    // A freshly loaded movie starts with playing false.
    EXPECT_EQ(rootProperty(host, "playing"), QVariant(false));
    host.Play();
    EXPECT_EQ(rootProperty(host, "playing"), QVariant(true));
}

TEST_F(MovieHostTest, LoadingTheBlankMovieUnloadsThePreviousOne)
{
    // A QPointer clears itself when its object is destroyed, so it tells whether the old root was
    // deleted and not merely detached.
    const QPointer<QQuickItem> previous = host.quickWidget()->rootObject();
    host.LoadMovie(0, fixture("blank.swf"));

    EXPECT_TRUE(previous.isNull());
    EXPECT_EQ(host.moviePath(), fixture("blank.qml"));
    // A function of the old movie is no longer reachable, so the call gives an empty reply.
    EXPECT_EQ(host.call(QStringLiteral("startuj")), QString());
}

TEST_F(MovieHostTest, ReloadingStartsTheMovieAfresh)
{
    host.SetVariable(QStringLiteral("_root.nr_dzwieku"), QStringLiteral("2"));
    host.Play();
    EXPECT_EQ(host.call(QStringLiteral("kolejne")), QStringLiteral("1"));
    EXPECT_EQ(host.call(QStringLiteral("kolejne")), QStringLiteral("2"));

    // Loading the same path again builds a new root: the property written above returns to its
    // empty default, playing is false, and kolejne counts from 1 again.
    host.LoadMovie(0, fixture("calls.swf"));

    EXPECT_EQ(rootProperty(host, "nr_dzwieku"), QVariant(QString()));
    EXPECT_EQ(rootProperty(host, "playing"), QVariant(false));
    EXPECT_EQ(host.call(QStringLiteral("kolejne")), QStringLiteral("1")) << "a library script starts afresh too";
}

TEST_F(MovieHostTest, TheRootTakesTheHostsSize)
{
    // Once the host is shown at 320 by 240, the root item is expected to have that same size.
    host.resize(320, 240);
    host.show();
    const QQuickItem *root = host.quickWidget()->rootObject();
    EXPECT_EQ(root->width(), 320);
    EXPECT_EQ(root->height(), 240);
}

// Each bad movie gets a fresh host that first loaded calls.swf, so the test also shows the
// previous movie is dropped. Exactly one warning is allowed, and afterwards every operation on the
// empty host must do nothing.
TEST(MovieHostErrors, AMovieThatCannotLoadLeavesTheHostEmptyWithOneWarning)
{
    const char *movies[] = {"broken.swf", "missing.swf"};
    for (const char *movie : movies) {
        MovieHost host;
        host.LoadMovie(0, fixture("calls.swf"));
        MessageCatcher catcher;

        host.LoadMovie(0, fixture(movie));

        ASSERT_EQ(MessageCatcher::messages().size(), 1) << movie << ": " << MessageCatcher::messages().join(u'\n').toStdString();
        const QString warning = MessageCatcher::messages().constFirst();
        // completeBaseName drops only the last suffix, so "broken.swf" gives "broken" and the
        // warning must mention broken.qml.
        EXPECT_TRUE(warning.contains(QFileInfo(fixture(movie)).completeBaseName() + QStringLiteral(".qml")));
        EXPECT_EQ(host.quickWidget()->rootObject(), nullptr);
        EXPECT_EQ(host.moviePath(), QString());
        EXPECT_EQ(host.call(QStringLiteral("startuj")), QString());
        EXPECT_FALSE(host.SetVariable(QStringLiteral("_root.playing"), QStringLiteral("1")));
        host.Play();
    }
}

TEST(MovieHostErrors, TheSyntaxErrorIsInTheWarning)
{
    MovieHost host;
    MessageCatcher catcher;
    host.LoadMovie(0, fixture("broken.swf"));
    ASSERT_EQ(MessageCatcher::messages().size(), 1);
    // The warning must carry the file and line of the error, as in broken.qml:7.
    EXPECT_TRUE(MessageCatcher::messages().constFirst().contains(QStringLiteral("broken.qml:7")))
        << MessageCatcher::messages().constFirst().toStdString();
}

TEST(MovieHostErrors, AnEmptyPathUnloadsSilently)
{
    MovieHost host;
    host.LoadMovie(0, fixture("calls.swf"));
    MessageCatcher catcher;
    // A null path unloads the current movie without any warning, unlike a path that fails to load.
    host.LoadMovie(0, QString());
    EXPECT_EQ(host.quickWidget()->rootObject(), nullptr);
    EXPECT_TRUE(MessageCatcher::messages().isEmpty());
}

} // namespace
