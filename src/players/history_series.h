#pragma once

#include "players/history.h"

#include <QString>

#include <span>
#include <vector>

// What the progress charts draw, worked out from a player's history.

struct PunktWykresu
{
    qint64 czas = 0; // UTC seconds
    double wartosc = 0;

    friend bool operator==(const PunktWykresu &, const PunktWykresu &) = default;
};

// The learning sub-level of one exercise from `od` on, as a line of steps:
// where it stood at the period's first learning result, a vertical step at
// each result that moved it, and the level held up to the last result.
// Empty without learning results in the period.
std::vector<PunktWykresu> przebiegPodpoziomu(std::span<const WpisHistorii> wpisy, const QString &cwiczenie, qint64 od);

// The share of wins in percent per calendar day of the computer's time zone
// (or per week from Monday, when `tygodniami`), of one exercise or of all
// when `cwiczenie` is empty; each point stands at the start of its day or
// week. Days without games have no point.
std::vector<PunktWykresu> skutecznoscWCzasie(std::span<const WpisHistorii> wpisy, const QString &cwiczenie, qint64 od,
                                             bool tygodniami);

// The ids of the exercises a history holds results of from `od` on, most
// played first.
QStringList cwiczeniaZWynikami(std::span<const WpisHistorii> wpisy, qint64 od);
