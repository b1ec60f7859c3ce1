#include "desk_fixture.h"

#include "platform/movie_host.h"
#include "ui/drawn_list.h"
#include "ui/skrim_button.h"
#include "ui/velton_button.h"

#include <QLabel>
#include <QScrollBar>
#include <QTextBrowser>

#include <functional>

namespace {

// The desk's controls on each screen, written out from the desk's design
// independently of the production table, for one situation: edition 0,
// the current exercise on the hard level, no game in progress, descriptions
// as text, a player whose statistics page is the easy one.
//   visibility per screen 0..5: V shown, H hidden, - as it was
//   enabled per screen 0..5:    E enabled, D disabled, - as it was
struct Expected
{
    const char *name;
    std::function<QWidget *(TfrmBiurko &)> control;
    const char16_t *visible;
    const char16_t *enabled;
};

#define CONTROL(member) #member, [](TfrmBiurko &d) -> QWidget * { return d.member; }

const Expected kTable[] = {
    {CONTROL(pLogo), u"VVVVVV", u"------"},
    {CONTROL(bInfo), u"VVVVVV", u"------"},
    {CONTROL(bUstawienia), u"VVVVVV", u"DEEEEE"},
    {CONTROL(lbListaGraczy), u"HVHHHH", u"------"},
    {CONTROL(fbUsersUp), u"HVHHHH", u"------"},
    {CONTROL(fbUsersDown), u"HVHHHH", u"------"},
    {CONTROL(bDodaj), u"HVHHHH", u"------"},
    {CONTROL(bUsun), u"HVHHHH", u"------"},
    {CONTROL(bDodajEx), u"HVHHHH", u"------"},
    {CONTROL(bUsunEx), u"HVHHHH", u"------"},
    {CONTROL(lbListaGier), u"HHVHHH", u"------"},
    {CONTROL(bLatwy), u"HHVHHH", u"--E---"},
    {CONTROL(bSredni), u"HHVHHH", u"--E---"},
    {CONTROL(bTrudny), u"HHVHHH", u"--D---"}, // the current level is greyed
    {CONTROL(bUzytkownika), u"HHVHHH", u"--E---"},
    {CONTROL(bNauka), u"HHVHHH", u"--E---"},
    // the text view shows the chosen text switch and the picture switch to choose
    {CONTROL(bOczkotxtwybrany), u"HHVHHH", u"------"},
    {CONTROL(bOczkoimgniewybrany), u"HHVHHH", u"------"},
    {CONTROL(bOczkotxtniewybrany), u"HHHHHH", u"------"},
    {CONTROL(bOczkoimgwybrany), u"HHHHHH", u"------"},
    {CONTROL(memOpisCw), u"VVV---", u"------"},
    {CONTROL(pnlOpisCw), u"HHH---", u"------"},
    {CONTROL(bWizytowka), u"HVVHHH", u"------"},
    {CONTROL(bPrezentacja), u"VVVHHH", u"------"},
    {CONTROL(bMyszka), u"VVVHHH", u"------"},
    {CONTROL(bKd1), u"VVVHHH", u"------"},
    {CONTROL(bPokazZrodla), u"HHHHHH", u"------"}, // only edition 2 has sources
    {CONTROL(panDolny), u"HHHVVV", u"------"},
    {CONTROL(panPobierzOpcje), u"HHHHVV", u"------"},
    {CONTROL(panZegar), u"HHHVHH", u"------"},
    {CONTROL(imgTermometr), u"HHHVHH", u"------"},
    {CONTROL(imgTermometrPod), u"HHHHHH", u"------"},
    {CONTROL(imgTermometrNad), u"HHHHHH", u"------"},
    // the cup and the gauges belong to the learning level only
    {CONTROL(imgPuchar), u"HHHHHH", u"------"},
    {CONTROL(panBateriaBad), u"HHHHHH", u"------"},
    {CONTROL(panBateriaGood), u"HHHHHH", u"------"},
    {CONTROL(panBateriaBadPuchar), u"HHHHHH", u"------"},
    {CONTROL(panBateriaGoodPuchar), u"HHHHHH", u"------"},
    {CONTROL(bStart), u"VHVHHH", u"------"},
    {CONTROL(bDalej), u"HVHVVV", u"-E-EEE"},
    {CONTROL(bPauza), u"HHHVHH", u"------"},
    {CONTROL(bZmienUser), u"------", u"DDEDDD"},
    {CONTROL(bWybierzCw), u"------", u"DDDEDD"},
    {CONTROL(bOpcje), u"------", u"DDEEDD"},
    {CONTROL(sfWiadomosc), u"VHHHHH", u"------"},
    // the player screen shows the statistics: 19 rows need the scroll bar
    {CONTROL(sbNotatnik), u"HVHHHH", u"------"},
    {CONTROL(bStatyLatwy), u"HVH---", u"-D----"},
    {CONTROL(bStatySredni), u"HVH---", u"-E----"},
    {CONTROL(bStatyTrudny), u"HVH---", u"-E----"},
    {CONTROL(bStatyUzytkownika), u"HVH---", u"-E----"},
    {CONTROL(bStatyNauka), u"HVH---", u"-E----"},
};

#undef CONTROL

class DeskScreens : public DeskFixture, public ::testing::WithParamInterface<int>
{
};

} // namespace

TEST_P(DeskScreens, EveryControlAsTheScreenWants)
{
    const int screen = GetParam();
    addPlayer(QStringLiteral("Ola"));
    state.cwiczenia[0].poziom = 2;
    // "-" must leave a control as it was: everything starts shown and enabled.
    for (const Expected &row : kTable) {
        row.control(*desk)->setVisible(true);
        row.control(*desk)->setEnabled(true);
    }
    showScreen(screen);
    for (const Expected &row : kTable) {
        const QWidget *control = row.control(*desk);
        const QChar visible = row.visible[screen];
        const QChar enabled = row.enabled[screen];
        EXPECT_EQ(!control->isHidden(), visible != u'H') << row.name << " on screen " << screen;
        EXPECT_EQ(control->isEnabled(), enabled != u'D') << row.name << " on screen " << screen;
    }
}

INSTANTIATE_TEST_SUITE_P(AllScreens, DeskScreens, ::testing::Range(0, 6),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return "screen" + std::to_string(info.param);
                         });

TEST_F(DeskFixture, SituationRulesOfTheScreenTable)
{
    // The settings button waits for the end of a game; the sources button
    // belongs to edition 2 on every screen.
    state.czyGraTrwa = true;
    showScreen(3);
    EXPECT_FALSE(desk->bUstawienia->isEnabled());
    state.czyGraTrwa = false;
    showScreen(3);
    EXPECT_TRUE(desk->bUstawienia->isEnabled());
    for (int screen = 0; screen < 6; ++screen) {
        state.nrEdycji = 2;
        showScreen(screen);
        EXPECT_FALSE(desk->bPokazZrodla->isHidden()) << screen;
        state.nrEdycji = 0;
        showScreen(screen);
        EXPECT_TRUE(desk->bPokazZrodla->isHidden()) << screen;
    }
}

TEST_F(DeskFixture, WelcomeScreenShowsTheWelcomePageWithTheEditionsPicture)
{
    desk->pokazNazweGracza(QStringLiteral("Ola"));
    showScreen(0);
    EXPECT_TRUE(desk->lUserBiurko->text().isEmpty());
    EXPECT_TRUE(desk->lUserGra->text().isEmpty());
    EXPECT_TRUE(desk->memOpisCw->toHtml().contains(QStringLiteral("./LANG/pl/mi/start.jpg")));
    EXPECT_TRUE(samePicture(desk->pTwojeOsiagniecia->pixmap(), QStringLiteral("pTwojeOsiagnieciaNowy")));
}

TEST_F(DeskFixture, WithNoExerciseInstalledTheExerciseScreenSaysSoAndOffersNothingToStart)
{
    for (TCwiczenie &cw : state.cwiczenia) {
        cw.numer = 0;
        cw.nazwa.clear();
    }
    desk->wypelnijListeGier();
    showScreen(2);
    EXPECT_EQ(desk->lbListaGier->count(), 0);
    EXPECT_TRUE(desk->memOpisCw->toPlainText().startsWith(QStringLiteral("Nie znaleziono żadnego ćwiczenia.")))
        << qPrintable(desk->memOpisCw->toPlainText());
    EXPECT_FALSE(desk->bStart->isEnabled());
    for (QWidget *level : {desk->bLatwy, desk->bSredni, desk->bTrudny, desk->bUzytkownika, desk->bNauka})
        EXPECT_TRUE(level->isHidden());
}

TEST_F(DeskFixture, NextWearsTheLogInPicturesOnThePlayerScreenOnly)
{
    showScreen(1);
    EXPECT_TRUE(samePicture(desk->bDalej->displayedPicture(), QStringLiteral("pZaloguj")));
    showScreen(3);
    EXPECT_TRUE(samePicture(desk->bDalej->displayedPicture(), QStringLiteral("pDalej")));
    EXPECT_TRUE(samePicture(desk->bWybierzCw->displayedPicture(), QStringLiteral("pZmienCw")));
}
