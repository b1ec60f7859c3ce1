/*
 * Brings the desk's controls in line with the current screen. OdswiezBiurko first hides the
 * thermometer pictures, then applies the screen table. The table sets each control's visibility
 * and enabled state from the screen, whether a game is running, the edition and the current level.
 * A per-screen routine then sets the pictures, texts and states the table leaves out. kontrolka
 * turns the table's control names into widgets, and pokazHtml is the one way text reaches the
 * description view.
 */
#include "desk/desk_window.h"

#include "content/code_tables.h"
#include "platform/movie_host.h"
#include "session/app_state.h"
#include "session/desk_texts.h"
#include "ui/drawn_list.h"
#include "ui/skin_picture_store.h"
#include "ui/skrim_button.h"
#include "ui/velton_button.h"

#include <QLabel>
#include <QScrollBar>
#include <QTextBrowser>

void TfrmBiurko::OdswiezBiurko()
{
    // The thermometers are hidden before the table runs, so imgTermometr ends as the table says.
    // The other two layers stay hidden until pokazZegar shows them.
    for (QLabel *termometr : {imgTermometr, imgTermometrNad, imgTermometrPod})
        termometr->hide();
    zastosujTabeleEkranow();
    // Not in the screen table: shown by the statistics view alone.
    bNauczyciel->hide();
    switch (m_stan.ekranBiurka) {
    case kEkranPowitanie:
        odswiezPowitanie();
        break;
    case kEkranGracze:
        // On the players screen the next button takes its log-in pictures. Reapplying the current
        // enabled state makes it show the matching one of the new pair.
        bDalej->setPictures(m_obrazki, QStringLiteral("pZaloguj"));
        bDalej->setEnabledState(bDalej->isEnabled());
        PokazStatystyki();
        break;
    case kEkranCwiczenia:
        odswiezCwiczenia();
        break;
    case kEkranGra:
        odswiezGre();
        break;
    case kEkranOpcjeCwiczen:
    case kEkranOpcjeGry:
        odswiezOpcje();
        break;
    // Other screens get only what the table sets.
    default:
        break;
    }
    // The achievements header is shown on every screen, after the per-screen routine has picked
    // its picture.
    pTwojeOsiagniecia->show();
}

void TfrmBiurko::zastosujTabeleEkranow()
{
    // biezacyPoziom is 0 when no valid exercise is chosen, so the table is then matched against
    // level 0.
    const WarunkiBiurka warunki{m_stan.ekranBiurka, m_stan.czyGraTrwa, m_stan.nrEdycji, biezacyPoziom()};
    for (const WierszEkranow &wiersz : tabelaEkranow()) {
        QWidget *k = kontrolka(wiersz.kontrolka);
        const StanKontrolki stan = stanKontrolki(wiersz, warunki);
        // An empty field means the table leaves that property of the control as it is. The
        // visibility and the enabled state are decided apart from each other.
        if (stan.widoczna)
            k->setVisible(*stan.widoczna);
        if (!stan.wlaczona)
            continue;
        // A picture button shows its enabled or disabled picture at once.
        if (auto *przycisk = qobject_cast<TSkrimButton *>(k))
            przycisk->setEnabledState(*stan.wlaczona);
        else
            k->setEnabled(*stan.wlaczona);
    }
}

void TfrmBiurko::pokazHtml(const QString &html)
{
    // The description view and the exercise picture panel share one place, so the panel is hidden
    // whenever HTML is shown.
    pnlOpisCw->hide();
    memOpisCw->setHtml(html);
    memOpisCw->show();
}

void TfrmBiurko::odswiezPowitanie()
{
    pTwojeOsiagniecia->setPixmap(m_obrazki.picture(QStringLiteral("pTwojeOsiagnieciaNowy")));
    for (QLabel *label : {lUserBiurko, lUserBiurkoCien, lUserGra})
        label->clear();
    pokazHtml(tekstPowitalny(m_stan.teksty.TEKST_POWITALNY, kodJezyka(m_stan.nrJezyka), kodEdycji(m_stan.nrEdycji)));
}

void TfrmBiurko::odswiezCwiczenia()
{
    pTwojeOsiagniecia->setPixmap(m_obrazki.picture(QStringLiteral("pTwojeOsiagnieciaNowy")));
    // An empty exercise list hides the level and view choices and disables start, overriding what
    // the table set for them.
    if (lbListaGier->count() == 0) {
        // Nothing installed: the screen says so and offers nothing to start.
        for (QWidget *wybor : std::initializer_list<QWidget *>{bLatwy, bSredni, bTrudny, bUzytkownika, bNauka,
                                                              bOczkotxtwybrany, bOczkotxtniewybrany,
                                                              bOczkoimgwybrany, bOczkoimgniewybrany})
            wybor->hide();
        bStart->setEnabledState(false);
        pokazHtml(tekstBrakuCwiczen());
        return;
    }
    const int poziom = biezacyPoziom();
    // The current level is the greyed one.
    for (TSkrimButton *przycisk : {bLatwy, bSredni, bTrudny, bUzytkownika, bNauka})
        przycisk->setEnabledState(przycisk->tag() != poziom);
    // An exercise whose definition could not be read cannot start.
    bStart->setEnabledState(!jestCwiczenie() || !m_stan.cwiczenia[std::size_t(m_stan.nrCwiczenia)].niedostepne);
    // Focus is only taken while the desk is visible.
    if (isVisible())
        lbListaGier->setFocus();
    UstawWidokOpisu(m_stan.oczko);
}

QString TfrmBiurko::nazwaCwiczeniaZListy() const
{
    const int wiersz = lbListaGier->currentRow();
    // The list row is mapped through m_cwiczeniaListy to a record index. No current row (-1), or a
    // row past the map, gives an empty name.
    if (wiersz < 0 || std::size_t(wiersz) >= m_cwiczeniaListy.size())
        return {};
    return m_stan.cwiczenia[std::size_t(m_cwiczeniaListy[std::size_t(wiersz)])].nazwa;
}

void TfrmBiurko::odswiezGre()
{
    bDalej->setPictures(m_obrazki, QStringLiteral("pDalej"));
    bDalej->setEnabledState(bDalej->isEnabled());
    imgZegar->setPixmap(m_obrazki.picture(QStringLiteral("pBezZegar")));
    lblZegar->hide();
    // The clock face starts blank with its text hidden. The thermometer layers are hidden as well
    // while no game is running.
    if (!m_stan.czyGraTrwa) {
        imgTermometrNad->hide();
        imgTermometrPod->hide();
    }
    bWybierzCw->setPictures(m_obrazki, QStringLiteral("pZmienCw"));
    bWybierzCw->setEnabledState(bWybierzCw->isEnabled());
    lNazwaGry->setText(nazwaCwiczeniaZListy());
    lPoziomGra->setText(nazwaPoziomu(m_stan.teksty.NAZWY_POZIOMOW_, biezacyPoziom()));
    // The trophy and the battery are only refreshed for the learning level with a valid exercise.
    if (!jestCwiczenie() || biezacyPoziom() != kPoziomNauki)
        return;
    const QString puchar = pucharPodpoziomu(m_stan.cwiczenia[std::size_t(m_stan.nrCwiczenia)].postepTN);
    // An empty trophy name leaves imgPuchar with its previous picture.
    if (!puchar.isEmpty())
        imgPuchar->setPixmap(m_obrazki.picture(puchar));
    OdswiezBaterie();
}

void TfrmBiurko::odswiezOpcje()
{
    bDalej->setPictures(m_obrazki, QStringLiteral("pDalej"));
    bDalej->setEnabledState(bDalej->isEnabled());
    lUserGra->setText(m_stan.gracze.nazwaGracza);
    // With no valid exercise the game name is cleared.
    const QString nazwa = jestCwiczenie() ? m_stan.cwiczenia[std::size_t(m_stan.nrCwiczenia)].nazwa : QString();
    lNazwaGry->setText(nazwa);
    lPoziomGra->setText(nazwaPoziomu(m_stan.teksty.NAZWY_POZIOMOW_, biezacyPoziom()));
    ustawPaskiPresetow();
}

void TfrmBiurko::ustawPaskiPresetow()
{
    // The preset bar and its marks only belong to the user's own level, and only when an exercise
    // is chosen.
    const bool uzytkownika = jestCwiczenie() && biezacyPoziom() == kPoziomUzytkownika;
    pPobierzOpcje->setPixmap(
        m_obrazki.picture(uzytkownika ? QStringLiteral("pPobierzTlo") : QStringLiteral("pPobierzTloBez")));
    for (std::size_t i = 0; i < pPobierz.size(); ++i) {
        // A mark shows its picture when its sub-level matches, else nothing;
        // either way it takes a click.
        pPobierz[i]->setVisible(uzytkownika);
        // Mark i shows "pKropka<i+1>" when its preset is marked; mark 0, for example, shows
        // pKropka1. An unmarked one gets an empty pixmap, not a hidden label.
        pPobierz[i]->setPixmap(m_stan.pokazanePresety[i] ? m_obrazki.picture(QStringLiteral("pKropka%1").arg(i + 1))
                                                         : QPixmap());
    }
    for (QLabel *etykieta : {lblLatwy, lblSredni, lblTrudny})
        etykieta->setVisible(uzytkownika);
    // The labels are hidden, and the function returns before any exercise record is read.
    if (!uzytkownika)
        return;
    const TCwiczenie &cw = m_stan.cwiczenia[std::size_t(m_stan.nrCwiczenia)];
    const std::pair<QLabel *, int> etykiety[] = {
        {lblLatwy, cw.poziomLatwy}, {lblSredni, cw.poziomSredni}, {lblTrudny, cw.poziomTrudny}};
    for (const auto &[etykieta, preset] : etykiety)
        etykieta->move(lewaEtykietyPresetu(etykieta->width(), preset), 0);
}

// Lets the screen table name controls by enum, so that zastosujTabeleEkranow can treat them all in
// one loop. A value with no case gives nullptr.
QWidget *TfrmBiurko::kontrolka(KontrolkaBiurka k) const
{
    using K = KontrolkaBiurka;
    switch (k) {
    case K::pLogo: return pLogo;
    case K::bInfo: return bInfo;
    case K::bUstawienia: return bUstawienia;
    case K::lbListaGraczy: return lbListaGraczy;
    case K::fbUsersUp: return fbUsersUp;
    case K::fbUsersDown: return fbUsersDown;
    case K::bDodaj: return bDodaj;
    case K::bUsun: return bUsun;
    case K::bDodajEx: return bDodajEx;
    case K::bUsunEx: return bUsunEx;
    case K::lbListaGier: return lbListaGier;
    case K::bLatwy: return bLatwy;
    case K::bSredni: return bSredni;
    case K::bTrudny: return bTrudny;
    case K::bUzytkownika: return bUzytkownika;
    case K::bNauka: return bNauka;
    case K::bOczkotxtwybrany: return bOczkotxtwybrany;
    case K::bOczkotxtniewybrany: return bOczkotxtniewybrany;
    case K::bOczkoimgwybrany: return bOczkoimgwybrany;
    case K::bOczkoimgniewybrany: return bOczkoimgniewybrany;
    case K::bWizytowka: return bWizytowka;
    case K::bPrezentacja: return bPrezentacja;
    case K::bMyszka: return bMyszka;
    case K::bKd1: return bKd1;
    case K::bPokazZrodla: return bPokazZrodla;
    case K::panDolny: return panDolny;
    case K::panPobierzOpcje: return panPobierzOpcje;
    case K::panZegar: return panZegar;
    case K::imgTermometr: return imgTermometr;
    case K::imgPuchar: return imgPuchar;
    case K::panBateriaBad: return panBateriaBad;
    case K::panBateriaGood: return panBateriaGood;
    case K::panBateriaBadPuchar: return panBateriaBadPuchar;
    case K::panBateriaGoodPuchar: return panBateriaGoodPuchar;
    case K::bStart: return bStart;
    case K::bDalej: return bDalej;
    case K::bPauza: return bPauza;
    case K::bZmienUser: return bZmienUser;
    case K::bWybierzCw: return bWybierzCw;
    case K::bOpcje: return bOpcje;
    case K::sfWiadomosc: return sfWiadomosc;
    case K::sbNotatnik: return sbNotatnik;
    case K::bStatyLatwy: return bStatyLatwy;
    case K::bStatySredni: return bStatySredni;
    case K::bStatyTrudny: return bStatyTrudny;
    case K::bStatyUzytkownika: return bStatyUzytkownika;
    case K::bStatyNauka: return bStatyNauka;
    }
    return nullptr;
}
