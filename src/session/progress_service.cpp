/*
 * Wraps the free progress functions around StanAplikacji, so callers pass only a kind and, if
 * needed, an exercise index. Every store goes through the private zapiszBezZglaszania, which fills
 * a failure description. zapisz then hands that failure to the reporter; the non-reporting
 * overload leaves reporting to its caller.
 */
#include "session/progress_service.h"

#include "players/profiles.h"
#include "session/app_state.h"

#include <utility>

SerwisPostepu::SerwisPostepu(StanAplikacji &stan)
    : m_stan(stan)
{
}

void SerwisPostepu::ustawZglaszanie(std::function<void(const BladZapisu &)> zglos)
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
    wynik.zapisano = zapiszBezZglaszania(rodzaj, indeks, &wynik.blad);
    if (!wynik.zapisano)
        zglos(wynik.blad);
    return wynik;
}

bool SerwisPostepu::zapiszBezZglaszania(TRodzajPostepu rodzaj, BladZapisu *blad)
{
    return zapiszBezZglaszania(rodzaj, m_stan.nrCwiczenia, blad);
}

bool SerwisPostepu::zapiszBezZglaszania(TRodzajPostepu rodzaj, int indeks, BladZapisu *blad)
{
    BladZapisu wlasny;
    // A caller that passes no pointer still gets a description filled, kept in a local.
    BladZapisu &opis = blad ? *blad : wlasny;
    if (ZapiszPostep(rodzaj, indeks,
                     TDanePostepu{m_stan.folderProfili, m_stan.gracze, m_stan.cwiczenia, m_stan.oczko}, &opis))
        return true;
    // Refused before any file was touched: no player or no such exercise.
    if (opis.powod.isEmpty())
        opis = {plikPostepu(m_stan.folderProfili, m_stan.gracze.aktywnyGracz),
                QStringLiteral("nie ma bieżącego gracza albo ćwiczenia, do którego należy ten zapis")};
    return false;
}

void SerwisPostepu::zglos(const BladZapisu &blad)
{
    // Before ustawZglaszanie is called, or after it gets an empty function, failures are dropped
    // here.
    if (m_zglos)
        m_zglos(blad);
}

bool SerwisPostepu::dopiszDoHistorii(const WpisHistorii &wpis)
{
    BladZapisu blad;
    if (::dopiszDoHistorii(plikHistorii(m_stan.folderProfili, m_stan.gracze.aktywnyGracz), wpis, &blad))
        return true;
    zglos(blad);
    return false;
}
