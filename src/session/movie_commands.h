#pragma once

#include "session/clock.h"

#include <QString>

// The commands an exercise movie sends, turned into their effects. Both the
// exercise movie and the pause movie send through the same handler.

// Where the effects go; the run control implements it.
class PortPolecen
{
public:
    virtual ~PortPolecen() = default;

    // "FINISH" "WIN" / "LOST" / "NEUTRAL": the game's result.
    virtual void ZaliczWygrana() = 0;
    virtual void ZaliczPrzegrana() = 0;
    virtual void ZaliczNeutralny() = 0;
    // "NEXT" "ACTIVATE" / "DEACTIVATE": the desk's next button.
    virtual void ustawDalej(bool wlaczony) = 0;
    // "TIME": the clock display changes.
    virtual void pokazZegar(const WidokZegara &widok) = 0;
    // "TEST": a trace line for the developers' panel.
    virtual void sladTestowy(const QString &linia) = 0;
};

// Handles one command. Only the argument's first ";"-separated field counts;
// names and fields compare exactly, case-sensitive. Anything unknown is
// ignored, as are the clock ticks the clock refuses.
void obsluzPolecenie(const QString &polecenie, const QString &argumenty, ZegarCwiczenia &zegar, int rodzajZegara,
                     PortPolecen &port);
