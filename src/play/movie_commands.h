#pragma once

#include "clock.h"

#include <QString>

// The commands an exercise movie sends, turned into their effects. Both the
// exercise movie and the pause movie send through the same handler.

// Where the effects go; the run control implements it.
class TPortPolecen
{
public:
    virtual ~TPortPolecen() = default;

    // "FINISH" "WIN" / "LOST" / "NEUTRAL": the game's result.
    virtual void ZaliczWygrana() = 0;
    virtual void ZaliczPrzegrana() = 0;
    virtual void ZaliczNeutralny() = 0;
    // "NEXT" "ACTIVATE" / "DEACTIVATE": the desk's next button.
    virtual void UstawDalej(bool wlaczony) = 0;
    // "TIME": the clock display changes.
    virtual void PokazZegar(const TWidokZegara &widok) = 0;
    // "TEST": a trace line for the developers' panel.
    virtual void SladTestowy(const QString &linia) = 0;
};

// Handles one command. Only the argument's first ";"-separated field counts;
// names and fields compare exactly, case-sensitive. Anything unknown is
// ignored, as are the clock ticks the clock refuses.
void ObsluzPolecenie(const QString &polecenie, const QString &argumenty, TZegarCwiczenia &zegar, int rodzajZegara,
                     TPortPolecen &port);
