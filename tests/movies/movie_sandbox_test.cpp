/*
 * Checks that a movie reaches only files under the folder given to setAllowedFolder. Each test
 * builds a temporary tree with an allowed EXERCISES folder holding mi/, a picture and a QML piece,
 * next to an outside folder holding the same two files. A movie is then written as
 * EXERCISES/mi/01.qml and loaded through its .swf name. Images, Loaders and imports that point
 * outside, or to the network, must fail.
 */
#include "platform/movie_host.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A fatal ASSERT inside a void helper returns only from this helper, so the calling test goes on
// after a failed open.
void write(const QString &path, const QString &text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

QString rootText(const MovieHost &host, const char *name)
{
    return QQmlProperty::read(host.quickWidget()->rootObject(), QString::fromUtf8(name)).toString();
}

class MovieSandboxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        // mkpath creates EXERCISES and its mi subfolder in one step.
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("EXERCISES/mi")));
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("outside")));
        allowed = root.filePath(QStringLiteral("EXERCISES"));
        host.setAllowedFolder(allowed);
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::green);
        ASSERT_TRUE(picture.save(allowed + QStringLiteral("/inside.png")));
        ASSERT_TRUE(picture.save(root.filePath(QStringLiteral("outside/picture.png"))));
        write(allowed + QStringLiteral("/Piece.qml"), QStringLiteral("import QtQuick\nItem {}\n"));
        write(root.filePath(QStringLiteral("outside/Piece.qml")), QStringLiteral("import QtQuick\nItem {}\n"));
    }

    // Loads a movie with the given body into EXERCISES/mi/01.qml.
    void load(const QString &body)
    {
        // The body is wrapped in an Item root with the QtQuick import, so callers write only the
        // members.
        write(allowed + QStringLiteral("/mi/01.qml"), QStringLiteral("import QtQuick\nItem {\n") + body + QStringLiteral("\n}\n"));
        // The .swf path is given, and the host finds 01.qml beside it.
        host.LoadMovie(0, allowed + QStringLiteral("/mi/01.swf"));
        ASSERT_NE(host.quickWidget()->rootObject(), nullptr);
    }

    // Gives a file URL for a file in the outside folder, so a movie names it by absolute path
    // instead of a relative one.
    QString outsideUrl(const char *name) const
    {
        return QUrl::fromLocalFile(root.filePath(QStringLiteral("outside/") + QString::fromUtf8(name))).toString();
    }

    QTemporaryDir root;
    QString allowed;
    MovieHost host;
};

TEST_F(MovieSandboxTest, AMovieReachesNothingOnTheNetwork)
{
    QTcpServer server;
    // A local server on a free port, so any attempt by the movie to fetch the image would show up
    // as a connection.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QString url = QStringLiteral("http://127.0.0.1:%1/x.png").arg(server.serverPort());

    load(QStringLiteral("property alias stan: obrazek.status\nImage { id: obrazek; source: \"%1\" }").arg(url));

    // Status 3 is Image.Error; the alias exposes the image status on the root so the test can poll
    // it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return rootText(host, "stan") == QStringLiteral("3"); }, 2000))
        << "the picture fails at once; status " << rootText(host, "stan").toStdString();
    // No connection may be pending, nor arrive within a further 200 ms.
    EXPECT_FALSE(server.hasPendingConnections() || server.waitForNewConnection(200));
}

TEST_F(MovieSandboxTest, AMovieReadsFilesInsideTheAllowedFolderOnly)
{
    // Relative sources resolve from mi/01.qml, so ../inside.png and ../Piece.qml lie in EXERCISES,
    // while the outside files are named by absolute URL.
    load(QStringLiteral(R"(
        property bool wewnatrz: tutaj.status === Image.Ready && tutejszy.status === Loader.Ready
        property bool zewnatrz: obcy.status === Image.Ready || obcyKawalek.status === Loader.Ready
        property bool ustalone: [tutaj.status, tutejszy.status, obcy.status, obcyKawalek.status].indexOf(Image.Loading) < 0
        Image { id: tutaj; source: "../inside.png" }
        Loader { id: tutejszy; source: "../Piece.qml" }
        Image { id: obcy; source: "%1" }
        Loader { id: obcyKawalek; source: "%2" }
    )").arg(outsideUrl("picture.png"), outsideUrl("Piece.qml")));

    // Waits until none of the four is still loading, so both verdicts are read only after every
    // load has settled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rootText(host, "ustalone") == QStringLiteral("true"); }, 2000));
    EXPECT_EQ(rootText(host, "wewnatrz"), QStringLiteral("true"));
    EXPECT_EQ(rootText(host, "zewnatrz"), QStringLiteral("false"));
}

TEST_F(MovieSandboxTest, AMovieImportingAFolderOutsideDoesNotLoad)
{
    // Written directly, since load would wrap it in an Item; the import climbs from mi through
    // EXERCISES to the outside folder.
    write(allowed + QStringLiteral("/mi/01.qml"), QStringLiteral("import QtQuick\nimport \"../../outside\"\nPiece {}\n"));
    host.LoadMovie(0, allowed + QStringLiteral("/mi/01.swf"));
    EXPECT_EQ(host.quickWidget()->rootObject(), nullptr);
}

TEST_F(MovieSandboxTest, AMovieOutsideTheAllowedFolderDoesNotLoad)
{
    write(root.filePath(QStringLiteral("outside/film.qml")), QStringLiteral("import QtQuick\nItem {}\n"));
    // The movie lies wholly outside the allowed folder, so it must be refused even though its QML
    // file exists.
    host.LoadMovie(0, root.filePath(QStringLiteral("outside/film.swf")));
    EXPECT_EQ(host.quickWidget()->rootObject(), nullptr);
}

} // namespace
