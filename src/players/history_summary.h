#pragma once

#include "players/history.h"

#include <QString>

#include <span>

// A player's progress in one exercise in plain Polish words, as a parent
// reads it in a report: "Podpoziom 3 → 6 w 4 tygodnie; 58 gier, 71 %
// wygranych, łącznie 42 min."

// The number with the noun in the form Polish asks for: 1 gra, 2 gry, 5 gier,
// 22 gry, 12 gier.
QString liczebnik(int liczba, const QString &jeden, const QString &kilka, const QString &wiele);

// Wins of all games in whole percent, rounded half up; -1 without games.
int procentWygranych(int wygrane, int gry);

// The summary of one exercise's results (in time order, all of the same
// exercise and period); empty when there are none.
QString podsumowanieCwiczenia(std::span<const WpisHistorii> wpisy);
