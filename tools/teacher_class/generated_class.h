#pragma once

#include "players/history.h"

#include <QString>

#include <vector>

// A made-up class with a plausible history, for the teacher's screenshots
// and the benchmarks: each child plays most days, a few exercises a day,
// wins more as they improve, and at the learning level moves up a sub-level
// after three wins in a row and down after two losses.

struct UstawieniaKlasy
{
    int gracze = 25;
    int dni = 56;          // how far back the history goes
    int gierDziennie = 12; // about how many results a day of play holds
    quint32 ziarno = 20;
};

// One child's history up to `teraz`, in time order.
std::vector<WpisHistorii> wymyslHistorie(int nrGracza, const UstawieniaKlasy &ustawienia, qint64 teraz);

// Writes the class into the profile folder: profiles.ini with the players,
// each player's history and their learning sub-levels in the progress file.
// False, with the reason on standard error, when something was not written.
bool zapiszKlase(const QString &folderProfili, const UstawieniaKlasy &ustawienia, qint64 teraz);
