/*
 * Opens the exercise options window from the desk and drives it through the real options movie,
 * checking where it is placed, the values the movie reports, keyboard focus and the sub-level
 * marks. The fixture copies the movie files, creates the window and the panel logic that links it
 * to the desk, and gives exercise 1 two options with values for each sub-level. Each test
 * therefore starts on the exercise screen with the description shown and the desk active.
 */
#include "desk/options_window.h"

#include "desk_fixture.h"
#include "platform/keyboard_proxy.h"
#include "platform/movie_host.h"
#include "session/options_panel.h"
#include "ui/drawn_list.h"
#include "ui/skrim_button.h"

#include <QApplication>
#include <QLabel>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The desk with the options panel's window and logic, on an installation
// that holds the real options movie; exercise 1 has a count (kind 1) and a
// background colour (kind 3) and is played at the user's own level.
class OptionsWindow : public DeskFixture
{
protected:
    OptionsWindow()
    {
        // These files are copied from the installation into the fixture's exercise folder so the
        // window loads the real movie; kit/styl.js needs its subfolder, which copyMovieFile
        // creates.
        for (const char16_t *file : {u"opcje.qml", u"OpcjaPanelu.qml", u"opcje_panelu.js", u"blank.qml", u"kit/styl.js"})
            copyMovieFile(QString::fromUtf16(file));
        window = new TfrmOpcje(state.folderProgramu, desk.get());
        // The panel is built with the fixture's dialog and progress services. The desk gets a
        // plain pointer to it, while the fixture keeps ownership through the unique_ptr.
        panel = std::make_unique<PanelOpcjiCwiczen>(state, *window, *desk, dialogs, progress);
        desk->ustawPanelOpcji(panel.get());

        TCwiczenie &cw = state.cwiczenia[0];
        TOpcja count;
        count.typ = 1;
        count.min = u"2"_s;
        count.max = u"14"_s;
        count.skok = u"12"_s;
        count.nazwa = u"Liczba cyfr"_s;
        TOpcja colour;
        colour.typ = 3;
        colour.access = 1;
        colour.values = u"FFF4DC|FFFFFF"_s;
        colour.xpos = 470;
        cw.opcje = {count, colour};
        for (int c = 0; c < kPodpoziomyNauki; ++c)
            cw.valuesTN[std::size_t(c)] = {QString::number(3 + c), u"FFF4DC"_s};
        // The player's values equal sub-level 2's, which is why mark 2 is the only one lit when
        // the window opens.
        cw.wartosciGracza = cw.valuesTN[2];
        cw.poziom = kPoziomUzytkownika;
        cw.poziomSredni = 4;
        addPlayer(u"Ola"_s);
        desk->show();
        desk->activateWindow();
        // The desk must be the active window for the focus checks and simulated keys to land.
        EXPECT_TRUE(QTest::qWaitForWindowActive(desk.get()));
        // Selecting row 0 makes exercise 1 current before its description is shown.
        desk->lbListaGier->setCurrentRow(0);
        showScreen(2);
        desk->PokazOpisCwiczenia();
    }

    void copyMovieFile(const QString &file)
    {
        const QString target = state.folderCwiczen + file;
        QDir().mkpath(QFileInfo(target).absolutePath());
        ASSERT_TRUE(QFile::copy(QStringLiteral(KORDELA_INSTALL_ROOT "/EXERCISES/") + file, target)) << qPrintable(file);
    }

    // get_vars returns each option's value followed by a semicolon, so here it reads count;colour;
    // as in 5;FFF4DC; .
    QString values() const { return window->sfOpcje->call(u"get_vars"_s); }

    TfrmOpcje *window = nullptr;
    std::unique_ptr<PanelOpcjiCwiczen> panel;
};

} // namespace

TEST_F(OptionsWindow, OpensOverTheExerciseAreaWithTheMarksOfMatchingSubLevels)
{
    QTest::mouseClick(desk->bOpcje, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(state.ekranBiurka, 4);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->geometry(), QRect(62, 75, 900, 600));
    EXPECT_EQ(window->sfOpcje->moviePath(), state.folderCwiczen + u"opcje.qml"_s);
    EXPECT_EQ(values(), u"5;FFF4DC;"_s);
    // Focus on edPatencik is what lets the arrow keys reach the movie in the next test.
    EXPECT_EQ(QApplication::focusWidget(), window->edPatencik);
    for (std::size_t i = 0; i < desk->pPobierz.size(); ++i) {
        EXPECT_FALSE(desk->pPobierz[i]->isHidden());
        EXPECT_EQ(!desk->pPobierz[i]->pixmap().isNull(), i == 2) << i;
    }
    EXPECT_TRUE(samePicture(desk->pPobierz[2]->pixmap(), u"pKropka3"_s));
}

TEST_F(OptionsWindow, KeysReachTheMovieAndAMarkLoadsItsSubLevel)
{
    QTest::mouseClick(desk->bOpcje, Qt::LeftButton, {}, QPoint(5, 5));
    // Right arrow moves the count one step, from 5 to 6, and the movie reports the new value at
    // once.
    QTest::keyClick(window->edPatencik, Qt::Key_Right);
    EXPECT_EQ(values(), u"6;FFF4DC;"_s);

    // Clicking mark 7 replaces the edited values with sub-level 7's and moves the lit mark from 2
    // to 7.
    QTest::mouseClick(desk->pPobierz[7], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(values(), u"10;FFF4DC;"_s) << "sub-level 7's values, reloaded";
    EXPECT_FALSE(desk->pPobierz[7]->pixmap().isNull());
    EXPECT_TRUE(desk->pPobierz[2]->pixmap().isNull());

    // What the run control does for the next button on this screen.
    dialogs.answers = {OdpowiedzNie};
    // Because the preset changed the values, closing asks a question, which takes the single
    // queued answer.
    desk->ZamknijOpcjeCwiczenia();
    EXPECT_EQ(dialogs.asked.size(), 1) << "the preset changed the values";
    EXPECT_EQ(state.ekranBiurka, 2);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(desk->panPobierzOpcje->isVisible());
}
