/*
 * Tests the modal add-player dialog by driving its name field and buttons with QTest events on a
 * shown instance. Each test gets a fresh dialog, built over the sample installation's skin and
 * prepared with Przygotuj before it is shown. Every case therefore starts with an empty name, no
 * mode chosen (wybranyTryb -1) and OK disabled. Typed and pasted text passes through the field's
 * own filtering. The tests read back edNazwa, bOk, wybranyTryb, wynik and podanaNazwa to check the
 * filtering, the 15-character limit, when OK is enabled and the answer the dialog leaves behind.
 */
#include "desk/add_player_dialog.h"
#include "platform/dialog_port.h"
#include "session/app_state.h"
#include "ui/skin_picture_store.h"
#include "ui/skrim_button.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class AddPlayerDialog : public ::testing::Test
{
protected:
    AddPlayerDialog()
        : pictures(edition)
    {
        edition.setFolder(QStringLiteral(KORDELA_INSTALL_ROOT "/SKIN/mi/"));
        pictures.setFolder(QStringLiteral(KORDELA_INSTALL_ROOT "/SKIN/"));
        // Only the two mode labels are set; the layout test compares lblUproszczony with them.
        stan.teksty.TRYB_UPROSZCZONY = QStringLiteral("Uproszczony");
        stan.teksty.TRYB_STANDARDOWY = QStringLiteral("Standardowy");
        dialog = std::make_unique<TfrmOknoModalneDodajGracza>(pictures, stan, nullptr);
        // Przygotuj runs before show so the dialog starts in its prepared state; the last test
        // calls it again to check that it resets a used dialog.
        dialog->Przygotuj();
        dialog->show();
    }

    // Each character as a key press that carries it, also the letters no
    // ASCII key code names.
    void type(const QString &keys)
    {
        for (const QChar ch : keys) {
            // Characters outside ASCII get Qt::Key_unknown but still carry their text, so the
            // field's filter judges the character itself; "ł" arrives as text with no key code.
            const Qt::Key key = ch.unicode() < 128 ? QTest::asciiToKey(char(ch.unicode())) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, dialog->edNazwa, key, QString(ch), Qt::NoModifier);
        }
    }
    // Presses 5 pixels in from the widget's top-left corner rather than at its centre.
    void click(QWidget *widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5)); }
    bool okEnabled() const { return dialog->bOk->isEnabled(); }

    TfrmPicturesPA edition;
    TfrmPictures pictures;
    StanAplikacji stan;
    // Declared last, so the dialog is destroyed before the stores and state it was built over.
    std::unique_ptr<TfrmOknoModalneDodajGracza> dialog;
};

} // namespace

TEST_F(AddPlayerDialog, TypedNameKeepsOnlyLettersDigitsDashAndUnderscore)
{
    // start is typed before typed, so the second case checks that a refused character leaves the
    // existing text "Ala" untouched.
    struct Case { const char16_t *start; const char16_t *typed; const char16_t *expected; };
    // Spaces, non-ASCII letters and punctuation are dropped: "Zażółć gęślą" keeps only Z, a, g and
    // l and becomes "Zagl".
    const Case cases[] = {
        {u"", u"Jan Kowalski", u"JanKowalski"},
        {u"Ala", u"ł", u"Ala"},
        {u"", u"Zażółć gęślą", u"Zagl"},
        {u"", u"a-b_C9!?.,;:'\"/\\@#", u"a-b_C9"},
    };
    for (const Case &c : cases) {
        // Clearing between cases keeps each expectation independent of the text left by the
        // previous case.
        dialog->edNazwa->clear();
        type(QString::fromUtf16(c.start));
        type(QString::fromUtf16(c.typed));
        EXPECT_EQ(dialog->edNazwa->text(), QString::fromUtf16(c.expected)) << QString::fromUtf16(c.typed).toStdString();
    }
}

TEST_F(AddPlayerDialog, SixteenthCharacterIsRefusedButBackspaceStillWorks)
{
    type(QStringLiteral("abcdefghijklmnop"));
    // The field holds at most 15 characters; the sixteenth letter "p" is refused rather than
    // written over the last one.
    EXPECT_EQ(dialog->edNazwa->text(), QStringLiteral("abcdefghijklmno"));

    // Backspace removes "o", leaving 14 characters, so "z" fits again and becomes the fifteenth.
    QTest::keyClick(dialog->edNazwa, Qt::Key_Backspace);
    type(QStringLiteral("z"));
    EXPECT_EQ(dialog->edNazwa->text(), QStringLiteral("abcdefghijklmnz"));
}

TEST_F(AddPlayerDialog, PastedTextIsFilteredAndCutToTheLimit)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("Ala, ma łódź"));
    // Pasting is filtered like typing: "Ala, ma łódź" loses the comma, the spaces, ł, ó and ź and
    // becomes "Alamad".
    dialog->edNazwa->paste();
    EXPECT_EQ(dialog->edNazwa->text(), QStringLiteral("Alamad"));

    QGuiApplication::clipboard()->setText(QStringLiteral("0123456789"));
    dialog->edNazwa->paste();
    // Six characters are already there, so only nine of the ten digits fit: "Alamad" plus
    // "012345678" is exactly 15.
    EXPECT_EQ(dialog->edNazwa->text(), QStringLiteral("Alamad012345678"));
}

TEST_F(AddPlayerDialog, OkNeedsBothANameAndAMode)
{
    EXPECT_FALSE(okEnabled());
    type(QStringLiteral("Ola"));
    EXPECT_FALSE(okEnabled()) << "a name alone is not enough";
    click(dialog->bOk);
    // wynik still holds OdpowiedzBrak because a click on a disabled button never reaches the
    // dialog.
    EXPECT_EQ(dialog->wynik, OdpowiedzBrak) << "a disabled OK does not answer";

    // Image2 picks mode 0 (see the next test); with the name already typed, OK becomes enabled.
    click(dialog->Image2);
    EXPECT_TRUE(okEnabled());

    // Ctrl+A selects the whole name, so a single Backspace empties it while the mode stays chosen.
    QTest::keyClick(dialog->edNazwa, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(dialog->edNazwa, Qt::Key_Backspace);
    EXPECT_FALSE(okEnabled()) << "a mode alone is not enough";
}

TEST_F(AddPlayerDialog, OnlyTheLastChosenModeIsChecked)
{
    struct Case { QWidget *first; QWidget *second; int mode; };
    // Clicking Image9 then Image2 must leave mode 0, and the reverse order must leave mode 1, so
    // the later click always wins.
    const Case cases[] = {{dialog->Image9, dialog->Image2, 0}, {dialog->Image2, dialog->Image9, 1}};
    for (const Case &c : cases) {
        click(c.first);
        click(c.second);
        EXPECT_EQ(dialog->wybranyTryb, c.mode);
        // Mode 1 shows cbTrybUproszczonyT and cbTrybStandardN; mode 0 shows the other two boxes
        // instead.
        const bool simplified = c.mode == 1;
        EXPECT_EQ(dialog->cbTrybUproszczonyT->isVisible(), simplified);
        EXPECT_EQ(dialog->cbTrybUproszczonyN->isVisible(), !simplified);
        EXPECT_EQ(dialog->cbTrybStandardT->isVisible(), !simplified);
        EXPECT_EQ(dialog->cbTrybStandardN->isVisible(), simplified);
    }
}

TEST_F(AddPlayerDialog, OkAnswersWithTheNameAndMode)
{
    type(QStringLiteral("Kuba_2"));
    click(dialog->Image9);
    click(dialog->bOk);
    // OK hides the dialog and leaves the answer in wynik, the filtered name in podanaNazwa and the
    // chosen mode in wybranyTryb.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->wynik, OdpowiedzOk);
    EXPECT_EQ(dialog->podanaNazwa, QStringLiteral("Kuba_2"));
    EXPECT_EQ(dialog->wybranyTryb, 1);
}

TEST_F(AddPlayerDialog, CancelAnswersThreeAndLeavesTheNameUntaken)
{
    type(QStringLiteral("Kuba"));
    click(dialog->Image9);
    click(dialog->bAnuluj);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->wynik, OdpowiedzAnuluj);
    // Cancel also hides the dialog, but podanaNazwa stays empty even though a name was typed.
    EXPECT_TRUE(dialog->podanaNazwa.isEmpty());
}

TEST_F(AddPlayerDialog, LayoutHidesTheMessagePartsAndYesNo)
{
    EXPECT_EQ(dialog->size(), QSize(456, 252));
    EXPECT_EQ(dialog->bOk->geometry(), QRect(33, 215, 97, 27));
    EXPECT_EQ(dialog->bAnuluj->geometry(), QRect(204, 215, 97, 27));
    EXPECT_EQ(dialog->edNazwa->geometry(), QRect(118, 70, 231, 17));
    // bTak and bNie sit at y 279, below the dialog's 252-pixel height, so they lie outside its
    // visible area.
    EXPECT_EQ(dialog->bTak->y(), 279);
    EXPECT_EQ(dialog->bNie->y(), 279);
    EXPECT_FALSE(dialog->lTresc->isVisible());
    EXPECT_FALSE(dialog->edEnter->isVisible());
    EXPECT_FALSE(dialog->pTlo->isVisible());
    EXPECT_EQ(dialog->lblUproszczony->text(), QStringLiteral("Uproszczony"));
    EXPECT_EQ(dialog->lblStandardowy->pos(), QPoint(197, 120));
    // No mode is chosen until an image is clicked, so wybranyTryb starts at -1.
    EXPECT_EQ(dialog->wybranyTryb, -1);
}

TEST_F(AddPlayerDialog, PrepareEmptiesAReusedName)
{
    type(QStringLiteral("Ola"));
    dialog->Przygotuj();
    // Przygotuj empties a name left in the field, and OK goes back to disabled.
    EXPECT_TRUE(dialog->edNazwa->text().isEmpty());
    EXPECT_FALSE(okEnabled());
}
