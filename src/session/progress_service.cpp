#include "session/progress_service.h"

#include "players/profiles.h"
#include "session/app_state.h"

#include <utility>

SerwisPostepu::SerwisPostepu(StanAplikacji &stan)
    : m_stan(stan)
{
}

void SerwisPostepu::ustawZglaszanie(std::function<void(const WynikZapisuPostepu &)> zglos)
{
    m_zglos = std::move(zglos);
}

void SerwisPostepu::wczytaj()
{
    WczytajPostep(m_stan.folderProfili, m_stan.gracze.aktywnyGracz, m_stan.cwiczenia, m_stan.oczko);
}

WynikZapisuPostepu SerwisPostepu::zapisz(TRodzajPostepu rodzaj)
{
    return zapisz(rodzaj, m_stan.nrCwiczenia);
}

WynikZapisuPostepu SerwisPostepu::zapisz(TRodzajPostepu rodzaj, int indeks)
{
    WynikZapisuPostepu wynik;
    // Kinds 5 and 8 go to the players' list, every other kind to the player's own file.
    const bool doProfili = rodzaj == kPostepAktywny || rodzaj == kPostepStatyPoziom;
    wynik.plik = doProfili ? plikProfili(m_stan.folderProfili)
                           : plikPostepu(m_stan.folderProfili, m_stan.gracze.aktywnyGracz);
    wynik.zapisano = ZapiszPostep(rodzaj, indeks,
                                  TDanePostepu{m_stan.folderProfili, m_stan.gracze, m_stan.cwiczenia, m_stan.oczko},
                                  &wynik.powod);
    if (!wynik.zapisano && m_zglos)
        m_zglos(wynik);
    return wynik;
}
