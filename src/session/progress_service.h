#pragma once

#include "players/progress.h"

#include <QString>

#include <functional>

struct StanAplikacji;

// The outcome of one store of progress: the file it went to and, when it
// failed, the reason in the user's words.
struct WynikZapisuPostepu
{
    bool zapisano = true;
    QString plik;
    QString powod;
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
    void ustawZglaszanie(std::function<void(const WynikZapisuPostepu &)> zglos);

    // WczytajPostep: the current player's progress into every exercise record and `oczko`.
    void wczytaj();
    // ZapiszPostep of the kind for the current exercise.
    WynikZapisuPostepu zapisz(TRodzajPostepu rodzaj);
    WynikZapisuPostepu zapisz(TRodzajPostepu rodzaj, int indeks);

private:
    StanAplikacji &m_stan;
    std::function<void(const WynikZapisuPostepu &)> m_zglos;
};
