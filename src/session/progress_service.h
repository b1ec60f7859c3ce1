#pragma once

#include "players/history.h"
#include "players/progress.h"
#include "players/save_failure.h"

#include <functional>

struct StanAplikacji;

// The outcome of one store of progress: stored, or which file kept its old
// content and why.
struct WynikZapisuPostepu
{
    bool zapisano = true;
    BladZapisu blad;
};

// The one way the running program loads and stores the current player's
// progress: it takes the folder, the players, the exercise records and
// `oczko` from the application state, reads each store's result, and hands
// every failure to one reporter.
class SerwisPostepu
{
public:
    explicit SerwisPostepu(StanAplikacji &stan);

    // Where failed stores are reported; until one is set they are only returned.
    void ustawZglaszanie(std::function<void(const BladZapisu &)> zglos);

    // WczytajPostep: the current player's progress into every exercise record and `oczko`.
    void wczytaj();
    // ZapiszPostep of the kind for the current exercise; a failure is reported.
    WynikZapisuPostepu zapisz(TRodzajPostepu rodzaj);
    // The same for the exercise at `indeks` of the catalogue.
    WynikZapisuPostepu zapisz(TRodzajPostepu rodzaj, int indeks);
    // The same without reporting, for the results, which take back what was
    // not stored before they report it themselves.
    bool zapiszBezZglaszania(TRodzajPostepu rodzaj, BladZapisu *blad);
    // Hands a failure to the reporter.
    void zglos(const BladZapisu &blad);
    // Appends a counted result to the current player's history; a failure
    // goes to the reporter like any other, and the game goes on.
    bool dopiszDoHistorii(const WpisHistorii &wpis);

private:
    bool zapiszBezZglaszania(TRodzajPostepu rodzaj, int indeks, BladZapisu *blad);

    StanAplikacji &m_stan;
    std::function<void(const BladZapisu &)> m_zglos;
};
