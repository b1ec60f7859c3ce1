/*
 * Drives the modal dialog T_frmModalne and its progress variant, with a fixture that builds the
 * edition and skin picture stores over the sample installation and one StanAplikacji that every
 * dialog in a test shares. The tests check the answer PokazKomunikat returns and where
 * UlozPrzyciski places the buttons. They check how dopasujDoTresci grows the dialog for long text,
 * and that only a button click ends it. They also check that the state's open flag holds while any
 * dialog, nested or not, still exists.
 */
#include "dialog_answerer.h"
#include "platform/dialog_port.h"
#include "session/app_state.h"
#include "ui/dialogs.h"
#include "ui/modal_dialog.h"
#include "ui/progress_dialog.h"
#include "ui/skin_picture_store.h"
#include "ui/skrim_button.h"

#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ModalDialog : public ::testing::Test
{
protected:
    // The skin store is built on the edition store, so edition must be declared, and so
    // constructed, before pictures.
    ModalDialog()
        : pictures(edition)
    {
        edition.setFolder(QStringLiteral(KORDELA_INSTALL_ROOT "/SKIN/mi/"));
        pictures.setFolder(QStringLiteral(KORDELA_INSTALL_ROOT "/SKIN/"));
    }

    TfrmPicturesPA edition;
    TfrmPictures pictures;
    StanAplikacji stan;
};

} // namespace

TEST_F(ModalDialog, AnswerIsTheButtonPressed)
{
    for (const int answer : {OdpowiedzTak, OdpowiedzNie, OdpowiedzOk, OdpowiedzAnuluj}) {
        DialogAnswerer user({answer});
        // The message uses \r\n but the answerer records \n, so the dialog is expected to turn
        // these line ends into plain ones before showing the text.
        const int result = PokazKomunikat(pictures, stan, QStringLiteral("Pytanie?\r\nDruga linia"),
                                          Przyciski::Tak | Przyciski::Nie | Przyciski::Ok | Przyciski::Anuluj,
                                          nullptr, 10);
        EXPECT_EQ(result, answer);
        EXPECT_EQ(user.shownTexts(), QStringList{QStringLiteral("Pytanie?\nDruga linia")});
        // Checked after each of the four answers, so every round must release the flag it raised.
        EXPECT_FALSE(stan.oknoModalneOtwarte());
    }
}

TEST_F(ModalDialog, ButtonsAreLaidOutCentredInTheirOrder)
{
    struct Case { quint16 set; QList<int> visibleLefts; }; // yes, no, OK, cancel; -1 hidden
    // Two 97-wide buttons at 123 and 236 span 123 to 333 with a 16 gap, so their middle is 228; a
    // lone button at 179 has its middle at 179 + 48.5, also about 228.
    const Case cases[] = {
        {Przyciski::Pytanie, {123, 236, -1, -1}},
        {Przyciski::Ok, {-1, -1, 179, -1}},
        {Przyciski::Anuluj, {-1, -1, -1, 179}},
        {0, {-1, -1, -1, -1}},
    };
    // One dialog serves every case, so each case must also hide the buttons the previous case
    // showed.
    T_frmModalne dialog(pictures, stan, nullptr);
    dialog.show();
    TSkrimButton *const buttons[] = {dialog.bTak, dialog.bNie, dialog.bOk, dialog.bAnuluj};
    for (const Case &c : cases) {
        dialog.UlozPrzyciski(c.set);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(buttons[i]->isVisible(), c.visibleLefts[i] >= 0) << c.set << ' ' << i;
            if (c.visibleLefts[i] >= 0) {
                EXPECT_EQ(buttons[i]->geometry(), QRect(c.visibleLefts[i], 83, 97, 27)) << c.set << ' ' << i;
            }
        }
    }
}

// A long text (the second question before a player is deleted) makes the
// dialog taller, its lines clear of the buttons; a short one keeps its size.
TEST_F(ModalDialog, ALongTextGrowsTheDialogAndKeepsClearOfTheButtons)
{
    const QString longText = QStringLiteral("Usuwasz gracza o imieniu Ola\n\nZnikną wtedy wszystkie wyniki i "
                                            "postępy tego gracza i nie da się ich przywrócić. Czy na pewno chcesz "
                                            "go usunąć?");
    for (const QString &text : {QStringLiteral("Czy na pewno?"), longText}) {
        T_frmModalne dialog(pictures, stan, nullptr);
        QFont font = dialog.lTresc->font();
        font.setPointSize(kTekstZwykly);
        dialog.lTresc->setFont(font);
        dialog.lTresc->setText(text);
        dialog.dopasujDoTresci();
        dialog.UlozPrzyciski(Przyciski::Pytanie);
        // The lines are measured word-wrapped and centred in a rectangle too tall to clip, so only
        // the label's width decides the wrapping.
        const QRect lines = dialog.lTresc->fontMetrics().boundingRect(
            QRect(0, 0, dialog.lTresc->width(), 10000), Qt::TextWordWrap | Qt::AlignHCenter, text);
        // Assumes the label centres its text vertically: the first line's top is the label's top
        // plus half the spare height.
        const int lineTop = dialog.lTresc->y() + (dialog.lTresc->height() - lines.height()) / 2;
        EXPECT_LE(lineTop + lines.height() + 6, dialog.bTak->y()) << qPrintable(text);
        EXPECT_GE(lineTop, 15) << qPrintable(text);
        // With the buttons at y 83 and 27 high, bottom() is 109, so the dialog must be 109 + 1 +
        // 11 = 121 high when the text is short.
        EXPECT_EQ(dialog.bTak->geometry().bottom() + 1 + 11, dialog.height()) << "the margin under the buttons";
        EXPECT_EQ(dialog.height() > T_frmModalne::kWysokosc, text == longText) << qPrintable(text);
        // The background picture is rebuilt at the dialog's new height.
        EXPECT_EQ(dialog.pTlo->pixmap().deviceIndependentSize().height(), dialog.height());
    }
}

TEST_F(ModalDialog, OnlyAButtonEndsTheDialog)
{
    T_frmModalne dialog(pictures, stan, nullptr);
    dialog.UlozPrzyciski(Przyciski::Pytanie);
    dialog.show();
    // Closing, rejecting and Escape are tried in turn while the dialog shows; none may hide it or
    // set an answer.
    dialog.close();
    dialog.reject();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.wynik, OdpowiedzBrak);

    QTest::mouseClick(dialog.bNie, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.wynik, OdpowiedzNie);
}

TEST_F(ModalDialog, OpenFlagHoldsWhileAnyDialogExists)
{
    // The outer dialog is on the heap so it can be destroyed after the inner one, and the flag
    // must drop only then.
    auto outer = std::make_unique<T_frmModalne>(pictures, stan, nullptr);
    EXPECT_TRUE(stan.oknoModalneOtwarte());
    {
        TfrmOknoModalneProgress inner(pictures, stan);
        EXPECT_TRUE(stan.oknoModalneOtwarte());
    }
    EXPECT_TRUE(stan.oknoModalneOtwarte()) << "closing a nested dialog leaves the outer one open";
    outer.reset();
    EXPECT_FALSE(stan.oknoModalneOtwarte());
}

TEST_F(ModalDialog, ProgressWindowShowsOnlyItsCancelButtonAndBar)
{
    TfrmOknoModalneProgress progress(pictures, stan);
    // The first flag shows the cancel button and the last makes the bar endless; here the bar
    // counts to 100.
    progress.UstawPostep(true, QStringLiteral("Wczytywanie ćwiczeń..."), false);
    progress.show();
    EXPECT_TRUE(progress.bAnuluj->isVisible());
    EXPECT_FALSE(progress.bTak->isVisible() || progress.bNie->isVisible() || progress.bOk->isVisible());
    EXPECT_EQ(progress.pbProgress->geometry(), QRect(18, 50, 346, 17));
    EXPECT_EQ(progress.pbProgress->maximum(), 100);

    progress.UstawPostep(false, QStringLiteral("Sprawdzanie wiadomości"), true);
    EXPECT_FALSE(progress.bAnuluj->isVisible());
    EXPECT_EQ(progress.pbProgress->maximum(), 0) << "a running bar has no end";
}
