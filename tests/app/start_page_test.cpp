#include "app/updates.h"

#include "fake_dialog_port.h"
#include "https_test_server.h"
#include "session/app_state.h"
#include "test_files.h"
#include "ui/edition_picture_store.h"
#include "ui/skin_picture_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The start-up check of an installation whose serwis.ini names the local
// test service, and the page it asks to show.
class StartPage : public WithHttpsTestServer
{
protected:
    StartPage()
        : pictures(edition)
    {
        pictures.setFolder(QStringLiteral(KORDELA_INSTALL_ROOT "/SKIN/"));
        writeFile(folder.filePath(QStringLiteral("serwis.ini")),
                  "[Serwis]\r\nadresSerwisu=" + server->https(QString()).toUtf8() + "\r\ncertyfikaty="
                      + server->caFile().toUtf8() + "\r\n");
        state.wersjaProgramu = QStringLiteral("2.0.0.1");
        server->setReply("nr_wersji=2.0.0.1^adres_url=^linkTarget=https://strona.example/dla-ciebie");
    }

    // Runs the event loop until the service has answered `queries` times
    // and the answer was dealt with.
    void waitForQueries(int queries)
    {
        QElapsedTimer waited;
        waited.start();
        while (server->queries().size() < queries && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        waited.restart();
        while (waited.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }

    QTemporaryDir folder;
    TfrmPicturesPA edition;
    TfrmPictures pictures;
    FakeDialogPort dialogs;
    StanAplikacji state;
};

TEST_F(StartPage, IsShownOnceAfterTheStartUpCheckAndNotForTheCheckNowButton)
{
    server->clearQueries();
    AktualizacjeProgramu updates(state, pictures, dialogs, folder.filePath(QStringLiteral("kordela")));
    int shown = 0;
    updates.poStarcie([&shown] { ++shown; });
    waitForQueries(1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(state.linkTarget, QStringLiteral("https://strona.example/dla-ciebie"));

    updates.port().SprawdzAktualizacje();
    waitForQueries(2);
    EXPECT_EQ(server->queries().size(), 2);
    EXPECT_EQ(shown, 1) << "the check-now button's answer shows no page";
}

TEST_F(StartPage, IsNotShownWhenChecksAreOffAtStartNorLaterByTheCheckNowButton)
{
    server->clearQueries();
    state.opcje.czyAktu = false;
    AktualizacjeProgramu updates(state, pictures, dialogs, folder.filePath(QStringLiteral("kordela")));
    int shown = 0;
    updates.poStarcie([&shown] { ++shown; });
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 1800)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_TRUE(server->queries().isEmpty());
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(state.linkTarget.isEmpty());

    // Turned on in the options dialog, and checked now: the page is stored
    // for the run but not shown, as start-up is long over.
    state.opcje.czyAktu = true;
    updates.port().SprawdzAktualizacje();
    waitForQueries(1);
    EXPECT_EQ(state.linkTarget, QStringLiteral("https://strona.example/dla-ciebie"));
    EXPECT_EQ(shown, 0);
}

} // namespace
