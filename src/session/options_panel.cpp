/*
 * Drives the exercise options panel over the shared application state. Opening moves the desk
 * screen and snapshots the exercise's option values. The options movie is then loaded and fed from
 * the record. A preset writes new values and reloads the movie. Closing compares the movie's
 * values with the snapshot before asking to keep them. Screen, movie and dialog work goes through
 * the ports. PokazOpcjeCwiczenia must run first: the other methods act only on an open panel's
 * screen.
 */
#include "session/options_panel.h"

#include "content/code_tables.h"
#include "options/exercise_options.h"
#include "platform/dialog_port.h"
#include "session/app_state.h"
#include "session/click_sound.h"
#include "session/desk_port.h"
#include "session/desk_screens.h"
#include "session/options_panel_port.h"
#include "session/progress_service.h"

PanelOpcjiCwiczen::PanelOpcjiCwiczen(StanAplikacji &stan, PortPaneluOpcji &okno, PortBiurka &biurko,
                                     DialogPort &dialogi, SerwisPostepu &postep)
    : m_stan(stan)
    , m_okno(okno)
    , m_biurko(biurko)
    , m_dialogi(dialogi)
    , m_postep(postep)
{
}

bool PanelOpcjiCwiczen::jestCwiczenie() const
{
    const int nr = m_stan.nrCwiczenia;
    // A record with numer above zero names an exercise; an index outside the catalogue or an empty
    // record means no panel.
    return nr >= 0 && std::size_t(nr) < m_stan.cwiczenia.size() && m_stan.cwiczenia[std::size_t(nr)].numer > 0;
}

TCwiczenie &PanelOpcjiCwiczen::biezace()
{
    // Callers check jestCwiczenie before this, which keeps the index inside the catalogue.
    return m_stan.cwiczenia[std::size_t(m_stan.nrCwiczenia)];
}

void PanelOpcjiCwiczen::PokazOpcjeCwiczenia()
{
    GrajKlikniecie();
    if (!jestCwiczenie())
        return;
    // The panel opens only from the exercise list or the game screen; any other screen loads
    // nothing and changes no state.
    if (m_stan.ekranBiurka == kEkranCwiczenia)
        m_stan.ekranBiurka = kEkranOpcjeCwiczen;
    else if (m_stan.ekranBiurka == kEkranGra)
        m_stan.ekranBiurka = kEkranOpcjeGry;
    else
        return;
    TCwiczenie &cw = biezace();
    UstawPoziom(cw, cw.poziom);
    const bool nieskonczonosc = m_stan.opcje.czyNieskonczonosc;
    // The snapshot is taken before anything changes, so closing can tell whether the player
    // altered a value.
    m_stan.zrzutOpcji = ListaWartosciOpcji(cw, -1, nieskonczonosc);
    m_stan.pokazanePresety = {};
    if (cw.poziom == kPoziomUzytkownika)
        m_stan.pokazanePresety = zgodnePresety(cw, m_stan.zrzutOpcji, nieskonczonosc);
    WczytajFilmOpcji();
}

void PanelOpcjiCwiczen::WczytajFilmOpcji()
{
    m_okno.wczytajFilm(m_stan.folderCwiczen + QStringLiteral("blank.swf"));
    m_okno.wczytajFilm(m_stan.folderCwiczen + QStringLiteral("opcje.swf"));
    m_biurko.OdswiezBiurko();
    m_okno.pokazOkno(true);
    const TCwiczenie &cw = biezace();
    const bool nieskonczonosc = m_stan.opcje.czyNieskonczonosc;
    // startuj goes first, then one create_opcja per option in the record's order; playback starts
    // only after all of them.
    m_okno.wywolaj(QStringLiteral("startuj"), argumentyStartuPanelu(cw, nieskonczonosc, kodEdycji(m_stan.nrEdycji)));
    for (const TOpcja &opcja : cw.opcje)
        m_okno.wywolaj(QStringLiteral("create_opcja"), argumentyOpcjiPanelu(opcja, cw.poziom, nieskonczonosc));
    m_okno.odtworz();
    m_biurko.PrzeksztaltujBiurko();
    m_okno.ustawFokusKlawiatury();
}

void PanelOpcjiCwiczen::WybierzPreset(int n)
{
    const bool otwarty = m_stan.ekranBiurka == kEkranOpcjeCwiczen || m_stan.ekranBiurka == kEkranOpcjeGry;
    // n runs 1..kPodpoziomyNauki and maps to index n-1. A click out of range, on a closed panel or
    // at another level is ignored without the click sound.
    if (!otwarty || !jestCwiczenie() || biezace().poziom != kPoziomUzytkownika || n < 1 || n > kPodpoziomyNauki)
        return;
    GrajKlikniecie();
    m_stan.pokazanePresety = {};
    m_stan.pokazanePresety[std::size_t(n - 1)] = true;
    TCwiczenie &cw = biezace();
    // The snapshot is taken before the preset's values are written, so closing sees the preset as
    // a change and asks about it.
    m_stan.zrzutOpcji = ListaWartosciOpcji(cw, -1, m_stan.opcje.czyNieskonczonosc);
    ustawWartosciPresetu(cw, n - 1);
    WczytajFilmOpcji();
}

void PanelOpcjiCwiczen::ZamknijOpcjeCwiczenia()
{
    if (m_stan.ekranBiurka != kEkranOpcjeCwiczen && m_stan.ekranBiurka != kEkranOpcjeGry)
        return;
    GrajKlikniecie();
    const QString wartosci = wartosciZOdpowiedzi(m_okno.wywolaj(QStringLiteral("get_vars")));
    // An empty reply is no value list at all (a movie that did not load):
    // there is nothing to compare, ask about or store.
    if (jestCwiczenie() && !wartosci.isEmpty() && wartosci != m_stan.zrzutOpcji
        && m_dialogi.PokazKomunikat(m_stan.teksty.ZMIANY_W_OPCJACH, Przyciski::Pytanie, Wlasciciel::Biurko,
                                    kTekstZwykly)
               == OdpowiedzTak) {
        TCwiczenie &cw = biezace();
        // The old values are kept so that a failed store can restore them.
        const QStringList poprzednie = cw.wartosciGracza;
        ZapiszWartosciZPanelu(cw, wartosci, m_stan.opcje.czyNieskonczonosc);
        // What did not reach the disk is taken back: the next game must not
        // play values that the next start would have forgotten.
        if (!m_postep.zapisz(kPostepWartosci).zapisano)
            cw.wartosciGracza = poprzednie;
    }
    // Closing returns to the screen the panel was opened from, whatever the answer or the store's
    // result.
    m_stan.ekranBiurka = m_stan.ekranBiurka == kEkranOpcjeGry ? kEkranGra : kEkranCwiczenia;
    m_biurko.OdswiezBiurko();
    m_okno.pokazOkno(false);
    m_biurko.PrzeksztaltujBiurko();
}
