/*
 * Edits a copy of the system options for the settings dialog, then applies it on confirm. Music,
 * volume, pointer and voice choices reach PortUstawien as soon as they are made; the other rows
 * only change m_kopia. przyjmij then carries out a pending common-level request through
 * SerwisPostepu and writes the copy to the options file. Only when that write succeeds does it
 * replace the state's options and repaint the backdrop. Any sound failure sets the state's
 * broken-sound flag, and music calls return early after that.
 */
#include "session/settings_edit.h"

#include "platform/dialog_port.h"
#include "session/app_state.h"
#include "session/desk_port.h"
#include "session/desk_screens.h"
#include "session/progress_service.h"
#include "session/settings_port.h"
#include "session/sound_fault.h"

namespace {

// Values of typdrap: 1 enables the colour list and 4 enables the picture list. Any other value
// enables neither.
constexpr int kDraperiaKolor = 1;
constexpr int kDraperiaWybrana = 4;

} // namespace

EdycjaUstawien::EdycjaUstawien(StanAplikacji &stan, PortUstawien &port, DialogPort &dialogi, PortBiurka &biurko,
                               SerwisPostepu &postep, const QStringList &plikiDraperii)
    : m_stan(stan)
    , m_port(port)
    , m_dialogi(dialogi)
    , m_biurko(biurko)
    , m_postep(postep)
    , m_kopia(stan.opcje)
    , m_draperie(WypelnijListeDraperii(plikiDraperii, stan.opcje.plik))
    , m_wybranaDraperia(m_draperie.wybrana)
{
    // The copy holds slider positions rather than the stored volumes, so both sliders start at
    // pozycjaSuwaka of the saved values.
    m_kopia.MuzykaGlosnosc = pozycjaSuwaka(stan.opcje.MuzykaGlosnosc);
    m_kopia.EfektyGlosnosc = pozycjaSuwaka(stan.opcje.EfektyGlosnosc);
}

QString EdycjaUstawien::utwory() const
{
    return utworyDoPokazania(m_kopia.Muzyka1);
}

bool EdycjaUstawien::suwakMuzykiDostepny() const
{
    return m_kopia.Muzyka1 != kMuzykaWylaczona;
}

bool EdycjaUstawien::listaKolorowDostepna() const
{
    return m_kopia.typdrap == kDraperiaKolor;
}

bool EdycjaUstawien::listaDraperiiDostepna() const
{
    return m_kopia.typdrap == kDraperiaWybrana;
}

void EdycjaUstawien::ustaw(bool TOpcjeSystemowe::*pole, bool wartosc)
{
    m_kopia.*pole = wartosc;
}

void EdycjaUstawien::przelacz(bool TOpcjeSystemowe::*pole)
{
    m_kopia.*pole = !(m_kopia.*pole);
}

void EdycjaUstawien::ustaw(int TOpcjeSystemowe::*pole, int wartosc)
{
    m_kopia.*pole = wartosc;
}

void EdycjaUstawien::wybierzPoziom(int poziom)
{
    // This is ignored while the common-level row is off, so opcjaDoZmiany keeps its earlier value.
    if (poziomyDostepne())
        m_kopia.opcjaDoZmiany = poziom;
}

void EdycjaUstawien::przelaczUtwor(int k)
{
    m_kopia.Muzyka1 = ::przelaczUtwor(m_kopia.Muzyka1, k);
    uruchomMuzyke();
}

void EdycjaUstawien::uruchomMuzyke()
{
    if (m_stan.dzwiekUszkodzony)
        return;
    // blank.swf is always loaded first. When the track setting is off, nothing else is loaded or
    // called, and the player is left with that movie alone.
    bool gra = m_port.wczytajMuzyke(m_stan.folderCwiczen + QStringLiteral("blank.swf"));
    if (gra && m_kopia.Muzyka1 != kMuzykaWylaczona) {
        gra = m_port.wczytajMuzyke(m_stan.folderDzwiekow + QStringLiteral("sounds.swf"))
              && m_port.wywolajMuzyke(QStringLiteral("startuj"),
                                      {m_kopia.Muzyka1, QString::number(m_kopia.MuzykaGlosnosc)});
    }
    // Any failed load or call sets the broken-sound flag, so every later music call returns early.
    if (!gra)
        ZglosProblemZDzwiekiem(m_stan.dzwiekUszkodzony, m_dialogi);
}

void EdycjaUstawien::przesunSuwakMuzyki(int pozycja)
{
    // pozycjaSuwaka changes only positions outside 0..100. A mismatch therefore means the position
    // is rejected: 70 passes, but 130 does not and leaves the copy unchanged.
    if (pozycja != pozycjaSuwaka(pozycja))
        return;
    m_kopia.MuzykaGlosnosc = pozycja;
    // The volume is still kept in the copy when sound is broken or music is off, so OK saves it
    // anyway.
    if (m_stan.dzwiekUszkodzony || m_kopia.Muzyka1 == kMuzykaWylaczona)
        return;
    if (!m_port.wywolajMuzyke(QStringLiteral("changeVolume"), {QString::number(pozycja)}))
        ZglosProblemZDzwiekiem(m_stan.dzwiekUszkodzony, m_dialogi);
}

void EdycjaUstawien::przesunSuwakEfektow(int pozycja)
{
    if (pozycja != pozycjaSuwaka(pozycja))
        return;
    m_kopia.EfektyGlosnosc = pozycja;
    wyslijGlosnoscEfektow(m_kopia.Muzyka2, pozycja);
}

void EdycjaUstawien::przelaczEfekty()
{
    m_kopia.Muzyka2 = !m_kopia.Muzyka2;
    wyslijGlosnoscEfektow(m_kopia.Muzyka2, m_kopia.EfektyGlosnosc);
}

void EdycjaUstawien::wyslijGlosnoscEfektow(bool wlaczone, int glosnosc)
{
    // When effects are off the value sent is "0". Otherwise the slider position goes through
    // glosnoscOdtwarzania first.
    m_port.ustawGlosnoscEfektow(wlaczone ? QString::number(glosnoscOdtwarzania(glosnosc)) : QStringLiteral("0"));
}

void EdycjaUstawien::wybierzKursor(int nrKursora)
{
    m_kopia.nrKursora = nrKursora;
    m_port.ustawKursor(nrKursora);
}

void EdycjaUstawien::wybierzProfesora(int nrProfesora)
{
    m_kopia.nrProfesora = nrProfesora;
    m_port.zagrajProbkeGlosu(nrProfesora);
}

void EdycjaUstawien::wybierzKolor(int bgr)
{
    m_kopia.koldrap = bgr;
}

void EdycjaUstawien::wybierzDraperie(int indeks)
{
    if (indeks >= 0 && indeks < m_draperie.nazwy.size())
        m_wybranaDraperia = indeks;
}

void EdycjaUstawien::zastosujWspolnyPoziom(TOpcjeSystemowe &nowe)
{
    // The levels are recorded before the request is applied, so any exercise whose save fails can
    // get its old level back by index.
    std::vector<int> poprzednie;
    for (const TCwiczenie &cw : m_stan.cwiczenia)
        poprzednie.push_back(cw.poziom);
    // Nothing was changed, so nothing is saved and the desk is not redrawn.
    if (!ZastosujWspolnyPoziom(nowe, m_stan.ekranBiurka, m_stan.cwiczenia))
        return;
    for (std::size_t i = 0; i < m_stan.cwiczenia.size(); ++i) {
        TCwiczenie &cw = m_stan.cwiczenia[i];
        // Entries without an id are neither saved nor restored, and keep whatever level
        // ZastosujWspolnyPoziom gave them.
        if (cw.id.isEmpty())
            continue;
        // A level that did not reach the player's file is taken back, and
        // the request stays pending for the next confirm.
        if (!m_postep.zapisz(kPostepPoziom, int(i)).zapisano) {
            cw.poziom = poprzednie[i];
            nowe.czyZmienicOpcje = true;
        }
    }
    // The desk is redrawn only while it shows the exercises screen or the game screen.
    if (m_stan.ekranBiurka == kEkranCwiczenia || m_stan.ekranBiurka == kEkranGra)
        m_biurko.OdswiezBiurko();
}

bool EdycjaUstawien::przyjmij()
{
    TOpcjeSystemowe nowe = m_kopia;
    // An index outside the list, such as -1 when there are no pictures, yields an empty name
    // through value().
    nowe.plik = plikDraperii(m_draperie.nazwy.value(m_wybranaDraperia));
    // The level request runs before the file is written, so the czyZmienicOpcje it may set back to
    // true is what gets saved.
    zastosujWspolnyPoziom(nowe);
    QString blad;
    if (!ZapiszOpcjeSystemowe(plikOpcjiSystemowych(m_stan.folderProfili), nowe, &blad)) {
        m_dialogi.PokazKomunikat(komunikatNiezapisanychUstawien(blad), Przyciski::Ok, Wlasciciel::Brak,
                                 kTekstDrobny);
        // m_stan.opcje is left as it was and m_kopia is unchanged, so a second OK starts again
        // from the same copy.
        return false;
    }
    m_stan.opcje = nowe;
    m_port.pokazDraperie();
    wyslijGlosnoscEfektow(nowe.Muzyka2, nowe.EfektyGlosnosc);
    return true;
}

void EdycjaUstawien::anuluj()
{
    // This restores the effects volume that was in force before the dialog. Music started by track
    // toggles is not stopped.
    wyslijGlosnoscEfektow(m_stan.opcje.Muzyka2, m_stan.opcje.EfektyGlosnosc);
}

QString komunikatNiezapisanychUstawien(const QString &powod)
{
    return QStringLiteral("Nie udało się zapisać ustawień programu. ") + powod
           + QStringLiteral(" Zwolnij miejsce na dysku albo sprawdź, czy ten folder można zapisywać, "
                            "i naciśnij OK jeszcze raz. Anuluj zamknie okno bez zmian.");
}
