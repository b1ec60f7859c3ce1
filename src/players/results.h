#pragma once

#include "content/exercise_record.h"
#include "players/history.h"
#include "players/progress.h"
#include "players/save_failure.h"

#include <QString>

#include <functional>
#include <vector>

// Counting a game's result in the current exercise, storing it at once, and
// moving the player between the learning sub-levels.

// Result kinds, as the assistant gets them.
enum TRodzajWyniku : int
{
    kWynikWygrana = 0,
    kWynikNeutralny = 1,
    kWynikPrzegrana = 2,
};

// What a result does outside the progress, in this order: the assistant's
// comment, the message on reaching the top sub-level (only after a
// promotion to it), the learning gauges (only at the learning level), and
// last the desk's buttons.
class TSkutkiWyniku
{
public:
    virtual ~TSkutkiWyniku() = default;

    // The assistant comments the result `rodzaj` (TRodzajWyniku) at the
    // exercise's assistant position; `zmiana` when the sub-level moved.
    virtual void PokazKomentarz(int rodzaj, int x, int y, bool zmiana) = 0;
    // The player has just reached sub-level 9: the congratulation message.
    virtual void PokazNajwyzszyPoziom() = 0;
    virtual void OdswiezBaterie() = 0;
    // Next, options and settings enabled, pause disabled.
    virtual void PrzyciskiPoWyniku() = 0;
    // A part of the result did not reach the disk; what the record shows was
    // rolled back to what is stored.
    virtual void ZglosBladZapisu(const BladZapisu &) {}
};

// The current exercise, where the effects go, and how its progress is stored.
struct TKontekstWyniku
{
    std::vector<TCwiczenie> &cwiczenia;
    int nrCwiczenia = 0;
    bool &czyGraTrwa; // cleared first: the next press of Next starts a new game
    TSkutkiWyniku &skutki;
    // Stores one part of the current exercise's progress (ZapiszPostep of
    // the kind for the current player); false, with `blad` filled, when it
    // did not reach the disk.
    std::function<bool(TRodzajPostepu, BladZapisu *)> zapisz;
    // Keeps the counted result, as the record shows it after the result, in
    // the player's history; the caller adds the moment and the time played
    // and reports a failure itself. Empty: no history is kept.
    std::function<void(const WpisHistorii &)> dopiszDoHistorii;
};

void ZaliczWygrana(const TKontekstWyniku &kontekst);
void ZaliczPrzegrana(const TKontekstWyniku &kontekst);
// A neutral end counts as a win when the exercise's awansBezWygranej is 1;
// the assistant is told "neutral" all the same.
void ZaliczNeutralny(const TKontekstWyniku &kontekst);
