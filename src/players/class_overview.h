#pragma once

#include "players/class_history.h"

#include <vector>

// The class overview: for each player and exercise, how much was played in a
// period, how well, where the learning sub-level stands and when the
// exercise was last played; and the same summed up for the whole class.

struct KomorkaPrzegladu
{
    int gry = 0;          // results in the period
    int wygrane = 0;      // of them wins
    int podpoziom = -1;   // current learning sub-level; -1: never trained at the learning level
    qint64 ostatnio = 0;  // the last result ever (UTC seconds); 0: never played
};

struct PrzegladKlasy
{
    // [player][exercise], in the order of Klasa's players and exercises.
    std::vector<std::vector<KomorkaPrzegladu>> komorki;
    // Per exercise, the whole class: games and wins summed, the sub-level
    // the average of the players who have one (rounded down), the last
    // result the latest.
    std::vector<KomorkaPrzegladu> klasa;
};

// The results from `od` (UTC seconds) on; results of exercises the
// catalogue does not offer are left out.
PrzegladKlasy zbudujPrzeglad(const Klasa &klasa, qint64 od);

// One player's row alone.
std::vector<KomorkaPrzegladu> przegladGracza(const Klasa &klasa, const GraczKlasy &gracz, qint64 od);

// Wins of all results in whole percent, rounded half up; -1 without games.
int procentWygranych(const KomorkaPrzegladu &komorka);
