/*
 * Checks that four of the desk's buttons each open their own page window as a modal dialog, with
 * the expected address and parent, and that each click plays the click sound and restores the
 * pointer. The fixture points the state's help, info and source folders at the sample installation
 * and swaps the pointer-restore and click-sound hooks for counters before showing the desk.
 * Because the click does not return until the modal window closes, the checks run from a
 * zero-delay timer queued beforehand, which inspects the open window and then clicks its close
 * picture.
 */
#include "desk_fixture.h"

#include "desk/page_windows.h"
#include "session/click_sound.h"
#include "ui/skrim_button.h"
#include "web_support.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

class DeskPageButtons : public DeskFixture
{
protected:
    DeskPageButtons()
    {
        useBuiltWebLibrary();
        state.folderPomocy = QStringLiteral(KORDELA_INSTALL_ROOT "/HELP/");
        state.folderInfo = QStringLiteral(KORDELA_INSTALL_ROOT "/INFO/");
        state.folderZrodel = QStringLiteral(KORDELA_INSTALL_ROOT "/ZRODLA/");
        desk->ustawPrzywracanieKursora([this] { ++pointerRestores; });
        ustawDzwiekKlikniecia([this] { ++clicks; });
        showScreen(1);
        desk->show();
    }

    // The click-sound hook captures this fixture, so it is cleared here to keep it from being
    // called after the fixture is gone.
    ~DeskPageButtons() override { ustawDzwiekKlikniecia(nullptr); }

    int pointerRestores = 0;
    int clicks = 0;
};

TEST_F(DeskPageButtons, EachOpensItsWindowOnItsPageModallyAndRestoresThePointer)
{
    const struct
    {
        TSkrimButton *TfrmBiurko::*button;
        const char *window;
        // A null address marks the newsletter case, whose address carries a code and is checked
        // only for the "/rejestracja/?code=" part.
        QString address;
        bool ownedByDesk;
    } cases[] = {
        {&TfrmBiurko::bMyszka, "TfrmHelp", QStringLiteral("file://" KORDELA_INSTALL_ROOT "/HELP/mi/index.html#1"), true},
        {&TfrmBiurko::bInfo, "TfrmOProgramie",
         QStringLiteral("file://" KORDELA_INSTALL_ROOT "/INFO/mi/index.html?rtus=rtusNone"), false},
        {&TfrmBiurko::bPokazZrodla, "TfrmZrodla", QStringLiteral("file://" KORDELA_INSTALL_ROOT "/ZRODLA/index.html#1"),
         true},
        {&TfrmBiurko::bOlowek, "TfrmNewsletter", QString(), false},
    };
    for (const auto &c : cases) {
        // Counters are reset per case so each case's expectation of two counts only its own click
        // and close.
        pointerRestores = 0;
        clicks = 0;
        QString opened;
        QString address;
        bool owned = false;
        QTimer::singleShot(0, [&] {
            waitFor([] { return QApplication::activeModalWidget() != nullptr; });
            auto *window = qobject_cast<OknoStrony *>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            opened = window->objectName();
            waitFor([window] { return !window->WebBrowser->adres().isEmpty(); });
            address = window->WebBrowser->adres().toString();
            owned = window->parentWidget() == desk.get();
            QTest::mouseClick(window->bZamknij, Qt::LeftButton);
        });
        TSkrimButton *button = (*desk).*c.button;
        button->setEnabledState(true);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(opened, QString::fromLatin1(c.window));
        if (!c.address.isNull())
            EXPECT_EQ(address, c.address) << c.window;
        else
            EXPECT_TRUE(address.contains(QStringLiteral("/rejestracja/?code="))) << address.toStdString();
        EXPECT_EQ(owned, c.ownedByDesk) << c.window;
        EXPECT_EQ(pointerRestores, 2) << c.window << ": before and after";
        EXPECT_EQ(clicks, 2) << c.window << ": the desk's button and the close picture";
    }
}

} // namespace
