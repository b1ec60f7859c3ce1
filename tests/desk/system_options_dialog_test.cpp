/*
 * Drives TfrmOpcjeOgolnosystemowe over the sample installation's skin and Polish panel texts, with
 * a temporary profile folder. A test sets state.opcje before open(), because open() builds
 * EdycjaUstawien, and the dialog shows that copy; clicks change it, and kopia() reads it back.
 * Changes that take effect at once, such as pointer, voice and volume, go to RecordingSettings and
 * are read with take(). Rows are found by the object name of their caption label, whose parent
 * widget is the WierszWyboru.
 */
#include "desk/system_options_dialog.h"

#include "content/panel_texts.h"
#include "fake_dialog_port.h"
#include "recording_desk.h"
#include "recording_settings.h"
#include "session/app_state.h"
#include "session/progress_service.h"
#include "session/settings_edit.h"
#include "ui/choice_row.h"
#include "ui/edition_picture_store.h"
#include "ui/skin_picture_store.h"
#include "ui/skin_slider.h"
#include "ui/skrim_button.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The dialog on the sample installation's skin and texts, over a profile
// folder of its own; its live effects are recorded.
class SystemOptionsDialog : public ::testing::Test
{
protected:
    // pictures is built on edition, which is declared before it and so already exists here.
    SystemOptionsDialog()
        : pictures(edition)
    {
        edition.setFolder(QStringLiteral(KORDELA_INSTALL_ROOT "/SKIN/mi/"));
        pictures.setFolder(QStringLiteral(KORDELA_INSTALL_ROOT "/SKIN/"));
        WczytajTekstyPanelu(QStringLiteral(KORDELA_INSTALL_ROOT "/LANG/"), u"pl"_s, state.teksty);
        // The trailing slash matters because file names are appended directly, as with fla.set in
        // the Ok test.
        state.folderProfili = profiles.path() + u'/';
        state.wersjaProgramu = u"2.0.0.1"_s;
        state.ekranBiurka = 2;
    }

    TfrmOpcjeOgolnosystemowe &open()
    {
        // The edit is made first because the dialog is built on it; each call replaces both.
        edit = std::make_unique<EdycjaUstawien>(state, live, dialogs, desk, progress, QStringList());
        dialog = std::make_unique<TfrmOpcjeOgolnosystemowe>(pictures, state, *edit, PrzyciskiAktualizacji{}, nullptr);
        return *dialog;
    }

    WierszWyboru *row(const char *label) const
    {
        auto *caption = dialog->findChild<QLabel *>(QString::fromLatin1(label));
        // Null when no label has that name or its parent is not a WierszWyboru, so callers can
        // assert on it.
        return caption ? qobject_cast<WierszWyboru *>(caption->parentWidget()) : nullptr;
    }

    void click(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, 5)); }

    QTemporaryDir profiles;
    TfrmPicturesPA edition;
    TfrmPictures pictures;
    StanAplikacji state;
    RecordingSettings live;
    FakeDialogPort dialogs;
    RecordingDesk desk{state};
    SerwisPostepu progress{state};
    std::unique_ptr<EdycjaUstawien> edit;
    std::unique_ptr<TfrmOpcjeOgolnosystemowe> dialog;
};

} // namespace

TEST_F(SystemOptionsDialog, EveryControlStandsWhereTheFormPutsIt)
{
    TfrmOpcjeOgolnosystemowe &d = open();
    // Fixed pixel layout of the form; only Ok and Anuluj show, and bTak stays hidden.
    EXPECT_EQ(d.size(), QSize(610, 715));
    EXPECT_EQ(d.bOk->y(), 675);
    EXPECT_EQ(d.bAnuluj->y(), 675);
    EXPECT_TRUE(d.bOk->isVisibleTo(&d));
    EXPECT_FALSE(d.bTak->isVisibleTo(&d));
    const struct
    {
        const char *label;
        QPoint at;
        QString text;
    } rows[] = {
        {"lblNieStosujDraperii", {28, 75}, state.teksty.NIE_STOSUJ_DRAPERII},
        {"lblDraperiaKordeli", {28, 150}, state.teksty.DRAPERIA_VELTON},
        {"lblTekstPowitalnyNie", {419, 75}, state.teksty.NIE},
        {"lblUtwor6", {553, 141}, u"6"_s},
        {"lblEfekty", {351, 199}, state.teksty.EFEKTY},
        {"lblAktualizacjaNieSprawdzaj", {28, 251}, state.teksty.AKTUALIZACJA_NIE_SPRAWDZAJ},
        {"lblCzytajKomunikat", {149, 318}, state.teksty.KOMUNIKAT_SLOWNY},
        {"lblPoziomDowolny", {250, 429}, state.teksty.DOWOLNY},
        {"lblPoziomNauka", {395, 458}, state.teksty.NAZWY_POZIOMOW_.value(4)},
        {"lblNieskonczonoscTak", {410, 513}, state.teksty.TAK},
        {"lblBezZegara", {233, 562}, state.teksty.ZEGAR_BEZ},
    };
    // A non-empty caption is required, so a missing panel text cannot pass by matching an empty
    // expectation.
    for (const auto &r : rows) {
        WierszWyboru *w = row(r.label);
        ASSERT_NE(w, nullptr) << r.label;
        EXPECT_EQ(w->pos(), r.at) << r.label;
        EXPECT_EQ(w->etykieta->text(), r.text) << r.label;
        EXPECT_FALSE(r.text.isEmpty()) << r.label;
    }
    // bProf is indexed from zero, so bProf[4] is the fifth assistant button, standing leftmost.
    EXPECT_EQ(d.bProf[4]->pos(), QPoint(212, 353)) << "bProf5 stands first";
    EXPECT_EQ(d.bProf[5]->pos(), QPoint(502, 353));
    EXPECT_EQ(d.bKursor[3]->geometry(), QRect(454, 630, 85, 24));
    EXPECT_EQ(d.GlosnoscMuza->geometry(), QRect(420, 164, 165, 17));
    EXPECT_EQ(d.GlosnoscEfekt->geometry(), QRect(421, 221, 163, 17));
    EXPECT_EQ(d.cbDraperiaMonoKolor->geometry(), QRect(191, 97, 100, 21));
    EXPECT_EQ(d.bAktualiyujRecznie->geometry(), QRect(27, 274, 132, 16));
    EXPECT_EQ(d.btPobierzAktu->geometry(), QRect(165, 274, 83, 16));
    EXPECT_EQ(d.lGlosnosc1->text(), state.teksty.GLOSNOSC + u':');
    EXPECT_EQ(d.lWersja->text(), u"2.0.0.1"_s);
    // Rows never reach into the next row or control on their line.
    for (WierszWyboru *w : d.wiersze)
        for (WierszWyboru *other : d.wiersze)
            if (w != other && w->y() == other->y() && other->x() > w->x())
                EXPECT_LT(w->geometry().right(), other->x()) << qPrintable(w->etykieta->objectName());
}

TEST_F(SystemOptionsDialog, RowsShowTheCopyAndTheirClicksChangeIt)
{
    // Zegar 0 selects the digital-clock row; the no-clock row sets Zegar to 2 in the copy and
    // moves the mark.
    state.opcje.Zegar = 0;
    state.opcje.Muzyka1 = u"1010"_s;
    TfrmOpcjeOgolnosystemowe &d = open();
    EXPECT_TRUE(row("lblZegarCyfrowy")->zaznaczony());
    click(row("lblBezZegara")->etykieta->parentWidget());
    EXPECT_EQ(edit->kopia().Zegar, 2);
    EXPECT_TRUE(row("lblBezZegara")->zaznaczony());
    EXPECT_FALSE(row("lblZegarCyfrowy")->zaznaczony());

    // A short track string shows padded with "1".
    EXPECT_TRUE(row("lblUtwor5")->zaznaczony());
    // "1010" reads as "101011": track 2 (second character, 0) is off and track 5 is on.
    EXPECT_FALSE(row("lblUtwor2")->zaznaczony());

    // The level rows wait, greyed, for the common level to be asked for.
    EXPECT_FALSE(row("lblPoziomTrudny")->isEnabled());
    EXPECT_FALSE(row("lblPoziomLatwy")->zaznaczony()) << "greyed rows show no choice";
    // lblPoziomStosuj enables the level rows and marks the easy one; lblPoziomTrudny then sets
    // opcjaDoZmiany to 2.
    click(row("lblPoziomStosuj"));
    EXPECT_TRUE(row("lblPoziomTrudny")->isEnabled());
    EXPECT_TRUE(row("lblPoziomLatwy")->zaznaczony());
    click(row("lblPoziomTrudny"));
    EXPECT_EQ(edit->kopia().opcjaDoZmiany, 2);

    // The lists are usable with their backdrop row only.
    EXPECT_FALSE(d.cbDraperiaMonoKolor->isEnabled());
    click(row("lblDraperiaMonoKolor"));
    EXPECT_TRUE(d.cbDraperiaMonoKolor->isEnabled());
    EXPECT_FALSE(d.cbDraperiaProducenta->isEnabled());
}

TEST_F(SystemOptionsDialog, ChosenAssistantAndPointerAreTheGreyedButtons)
{
    TfrmOpcjeOgolnosystemowe &d = open();
    // The chosen button is the greyed one, so the defaults start disabled.
    EXPECT_FALSE(d.bProf[4]->isEnabled()) << "assistant 4, the default";
    EXPECT_FALSE(d.bKursor[1]->isEnabled()) << "pointer 1, the default";
    QTest::mouseClick(d.bKursor[3], Qt::LeftButton);
    QTest::mouseClick(d.bProf[0], Qt::LeftButton);
    // take() returns live changes in click order and empties the record; the greying follows the
    // new choices.
    EXPECT_EQ(live.take(), (QStringList{u"pointer 3"_s, u"voice 0"_s}));
    EXPECT_FALSE(d.bKursor[3]->isEnabled());
    EXPECT_TRUE(d.bKursor[1]->isEnabled());
    EXPECT_FALSE(d.bProf[0]->isEnabled());
}

TEST_F(SystemOptionsDialog, SlidersSendTheVolumesAndFollowTheirSwitches)
{
    state.opcje.MuzykaGlosnosc = 150;
    TfrmOpcjeOgolnosystemowe &d = open();
    // A stored music volume of 150 shows as 50 on the slider.
    EXPECT_EQ(d.GlosnoscMuza->value(), 50);
    d.GlosnoscEfekt->setValue(70);
    EXPECT_EQ(live.take(), QStringList{u"effects 70"_s});
    // Switching effects off greys the slider and sends volume 0 at once.
    click(row("lblEfekty"));
    EXPECT_FALSE(d.GlosnoscEfekt->isEnabled());
    EXPECT_EQ(live.take(), QStringList{u"effects 0"_s});
    // After one click per track row no track is on, which greys the music slider.
    for (int track = 1; track <= 6; ++track)
        click(row(QStringLiteral("lblUtwor%1").arg(track).toLatin1().constData()));
    EXPECT_FALSE(d.GlosnoscMuza->isEnabled()) << "every track off";
}

TEST_F(SystemOptionsDialog, OkThatCannotStoreKeepsTheDialogOpen)
{
    TfrmOpcjeOgolnosystemowe &d = open();
    // A folder named fla.set stops the options file being written, so Ok fails: the result stays
    // OdpowiedzBrak, the dialog stays shown and one message is asked.
    QDir().mkpath(state.folderProfili + u"fla.set"_s);
    d.show();
    d.odpowiedz(OdpowiedzOk);
    EXPECT_EQ(d.wynik, OdpowiedzBrak);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(dialogs.asked.size(), 1);

    // Anuluj still closes it and records its answer.
    d.odpowiedz(OdpowiedzAnuluj);
    EXPECT_EQ(d.wynik, OdpowiedzAnuluj);
    EXPECT_FALSE(d.isVisible());
}
