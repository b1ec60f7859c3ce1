/*
 * Checks the modal update window that OknaAktualizacji shows around an update callback.
 * PokazOknoAktualizacji opens the window and hands the callback an OknoAktualizacjiPort for the
 * step text, the bar and the cancel state. It returns what the callback returns, and
 * stan.otwarteOknaModalne counts the window only while it is open.
 */
#include "desk/update_window.h"
#include "session/app_state.h"
#include "ui/skin_picture_store.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class UpdateWindow : public ::testing::Test
{
protected:
    UpdateWindow()
        : pictures(edition)
    {
        edition.setFolder(QStringLiteral(KORDELA_INSTALL_ROOT "/SKIN/mi/"));
        pictures.setFolder(QStringLiteral(KORDELA_INSTALL_ROOT "/SKIN/"));
    }

    // The window is found as the active modal widget, so these helpers work only while it is
    // shown.
    static TfrmAktualizacja *window() { return qobject_cast<TfrmAktualizacja *>(QApplication::activeModalWidget()); }
    static void clickCancel() { QTest::mouseClick(window()->pAnuluj, Qt::LeftButton, {}, QPoint(9, 8)); }

    TfrmPicturesPA edition;
    TfrmPictures pictures;
    StanAplikacji stan;
    OknaAktualizacji windows{pictures, stan};
};

TEST_F(UpdateWindow, ShowsTheStepsAndTheBarAndCancelsOnlyWhileDownloading)
{
    bool ran = false;
    const bool installed = windows.PokazOknoAktualizacji([&](OknoAktualizacjiPort &port) {
        ran = true;
        TfrmAktualizacja *okno = window();
        EXPECT_EQ(okno->size(), QSize(501, 200));
        EXPECT_EQ(okno->lblAkcja->text(), QStringLiteral("sprawdzam wersję..."));
        EXPECT_EQ(stan.otwarteOknaModalne, 1) << "the desk's keys leave it alone";

        port.ustawAkcje(QStringLiteral("pobieram nową wersję..."));
        // 120 blocks against 100 announced: the value is capped at the bar's 100 maximum.
        port.ustawPasek(120, 100);
        EXPECT_EQ(okno->prgPostep->value(), 100) << "more blocks than announced keep the bar full";
        okno->close();
        okno->reject();
        EXPECT_TRUE(okno->isVisible()) << "only the update ends the window";
        clickCancel();
        EXPECT_TRUE(port.anulowano());

        // Unpacking hides cancel and sets the bar to 40 of 100.
        port.pokazRozpakowanie(40);
        EXPECT_FALSE(okno->pAnuluj->isVisible()) << "no cancel once files move";
        EXPECT_EQ(okno->prgPostep->maximum(), 100);
        EXPECT_EQ(okno->prgPostep->value(), 40);
        return true;
    });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(installed);
    EXPECT_EQ(stan.otwarteOknaModalne, 0);
}

TEST_F(UpdateWindow, ACancelBeforeTheDownloadClosesItWithoutRunning)
{
    // The cancel lands 100 ms in, before the callback is run, so the call returns false and the
    // callback never runs.
    QTimer::singleShot(100, [] { clickCancel(); });
    bool ran = false;
    EXPECT_FALSE(windows.PokazOknoAktualizacji([&ran](OknoAktualizacjiPort &) { return ran = true; }));
    EXPECT_FALSE(ran);
}

} // namespace
