// The skeleton of an exercise movie in docs/movies.md, taken from the
// document itself, loads and plays a whole game in the movie host.
#include "document_code.h"
#include "platform/keyboard_proxy.h"
#include "platform/movie_host.h"

#include "message_catcher.h"

#include <QDir>
#include <QFile>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Takes the QML block under the given heading of docs/movies.md, so the test runs the code the
// document shows.
QString skeletonFromDocument()
{
    return qmlBlockUnderHeading(QStringLiteral(KORDELA_DOCS_FOLDER "/movies.md"), QStringLiteral("## The skeleton of an exercise movie"));
}

class Skeleton : public ::testing::TestWithParam<bool>
{
protected:
    // Writes the skeleton as mi/01.qml in a temporary folder, builds a shown window with the host
    // and a KeyboardProxy, allows that folder, and records each FSCommand as "command args".
    void SetUp() override
    {
        const QString code = skeletonFromDocument();
        // An empty result means the heading or its code block was not found.
        ASSERT_FALSE(code.isEmpty()) << "docs/movies.md has no skeleton";
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("mi")));
        QFile movie(folder.filePath(QStringLiteral("mi/01.qml")));
        ASSERT_TRUE(movie.open(QIODevice::WriteOnly));
        movie.write(code.toUtf8());
        movie.close();

        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        host = new MovieHost(&window);
        layout->addWidget(host);
        proxy = new KeyboardProxy(host, &window);
        window.resize(900, 600);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Focus goes to the proxy so the keys clicked later reach the movie.
        proxy->setFocus();
        host->setAllowedFolder(folder.path());
        QObject::connect(host, &MovieHost::OnFSCommand,
                         [this](const QString &command, const QString &args) { commands << command + u' ' + args; });
    }

    int digitShown() const
    {
        return QQmlProperty::read(host->quickWidget()->rootObject(), QStringLiteral("cyfra")).toInt();
    }

    QTemporaryDir folder;
    QWidget window;
    MovieHost *host = nullptr;
    KeyboardProxy *proxy = nullptr;
    QStringList commands;
};

TEST_P(Skeleton, PlaysAGameAsTheProgramDrivesIt)
{
    // true types the digit shown, false the next digit up.
    const bool answerRight = GetParam();
    MessageCatcher catcher;

    host->LoadMovie(0, folder.filePath(QStringLiteral("mi/01.swf")));
    ASSERT_NE(host->quickWidget()->rootObject(), nullptr);
    // The program configures the movie before Play; by then only NEXT DEACTIVATE is expected among
    // the commands.
    host->call(QStringLiteral("set_czasPokazu"), {QStringLiteral("100")});
    host->call(QStringLiteral("set_czasLimit"), {QStringLiteral("5|0")});
    host->call(QStringLiteral("set_BGColor"), {QStringLiteral("E3F2FD")});
    host->call(QStringLiteral("startuj"));
    host->call(QStringLiteral("set_teksty"), {QStringLiteral("Brawo, dobrze!#Prawie dobrze!#Spróbuj jeszcze raz.#"
                                                             "Już pamiętam#Koniec czasu!#Zapamiętaj cyfrę#Wpisz cyfrę#")});
    EXPECT_EQ(commands, QStringList{QStringLiteral("NEXT DEACTIVATE")});
    host->Play();

    ASSERT_TRUE(QTest::qWaitFor([&] { return commands.size() == 2; }, 2000)) << commands.join(u',').toStdString();
    // TIME 5 carries the 5 passed in set_czasLimit.
    EXPECT_EQ(commands.last(), QStringLiteral("TIME 5")) << "the clock starts with the answer";

    host->call(QStringLiteral("sprawdz"));
    // A sprawdz before any key is typed must send no command.
    EXPECT_EQ(commands.size(), 2) << "nothing to check yet";

    // With 7 shown, a wrong answer types 8; with 9 shown, the modulo wraps it to 0.
    const int typed = answerRight ? digitShown() : (digitShown() + 1) % 10;
    QTest::keyClick(proxy, char('0' + typed));
    EXPECT_EQ(commands.last(), QStringLiteral("NEXT ACTIVATE"));

    // After pausing twice, sprawdz must end the game: the last two commands are TIME END, then
    // FINISH WIN or FINISH LOST as the typed digit was right or wrong.
    host->call(QStringLiteral("pauza"));
    host->call(QStringLiteral("pauza"));
    host->call(QStringLiteral("sprawdz"));
    EXPECT_EQ(commands.mid(commands.size() - 2),
              (QStringList{QStringLiteral("TIME END"), answerRight ? QStringLiteral("FINISH WIN") : QStringLiteral("FINISH LOST")}));
    EXPECT_TRUE(MessageCatcher::messages().isEmpty()) << MessageCatcher::messages().join(u'\n').toStdString();
}

// Runs the game once with a wrong answer and once with a right one.
INSTANTIATE_TEST_SUITE_P(RightAndWrong, Skeleton, ::testing::Bool());

} // namespace
