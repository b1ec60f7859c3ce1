#pragma once

#include <QtGlobal>

#include <functional>

// How long a game has been played: from its start to its result, with the
// pauses left out, for the player's history.
class CzasGry
{
public:
    // Milliseconds of a clock that never goes back; the system's monotonic
    // clock when none is given.
    using Zegar = std::function<qint64()>;

    explicit CzasGry(Zegar zegar = {});

    void start();
    void pauza();
    void wznow();
    // Whole seconds played so far, rounded.
    int sekundy() const;

private:
    Zegar m_zegar;
    qint64 m_start = 0;
    qint64 m_poczatekPauzy = -1; // -1: not paused
    qint64 m_pauzy = 0;
};
