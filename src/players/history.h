#pragma once

#include "players/exercise_id.h"
#include "players/save_failure.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

// Every counted result of a player, with its date: a line file beside the
// player's progress file ("<id>_historia.csv" in the profile folder) that
// only ever grows. The progress file keeps totals; this keeps what a teacher
// asks about: when, which exercise, and how the learning sub-level moved.
//
// The file is UTF-8 text. Its first line names the columns; each further
// line is one result:
//
//   czas,cwiczenie,poziom,podpoziom_przed,podpoziom_po,wynik,sekundy
//   2025-03-04T16:20:05Z,07,4,3,4,0,41
//
// czas is the moment of the result in UTC, cwiczenie the exercise id as the
// progress file writes it, poziom the level (0–4), the two sub-levels the
// learning sub-level before and after the result (0–9), wynik the result
// kind (0 win, 1 neutral, 2 loss) and sekundy the time played, pauses left
// out. Readers find the columns by their names and pass over columns they do
// not know, so a later version may add some.

struct WpisHistorii
{
    qint64 czas = 0; // seconds since 1970-01-01 UTC
    IdCwiczenia cwiczenie;
    qint32 sekundy = 0;
    qint8 poziom = 0;
    qint8 podpoziomPrzed = 0;
    qint8 podpoziomPo = 0;
    qint8 wynik = 0;

    friend bool operator==(const WpisHistorii &, const WpisHistorii &) = default;
};

// The player's history file; empty when the id is empty or holds a folder
// separator (as the progress file).
QString plikHistorii(const QString &folderProfili, const QString &idGracza);

// Whether a file is a player's history (by its name).
bool jestPlikiemHistorii(const QString &plik);

// The first line of a history file, and one result's line, each with "\n".
QByteArray naglowekHistorii();
QByteArray wierszHistorii(const WpisHistorii &wpis);

// Appends the result to the file, synced before it returns; false, with the
// file and the reason in `blad`, when it was not stored.
bool dopiszDoHistorii(const QString &plik, const WpisHistorii &wpis, BladZapisu *blad);

// What could be read of a history: the results in time order, and how many
// lines were passed over as damaged: cut short, unreadable, out of range, or
// dated after `teraz`.
struct HistoriaGracza
{
    std::vector<WpisHistorii> wpisy;
    int pominiete = 0;
};

// Reads a history's text; `teraz` is the present moment in UTC seconds.
HistoriaGracza czytajHistorie(QByteArrayView tresc, qint64 teraz);

// Reads the file (a missing one is an empty history) and says once on
// standard error how many lines it passed over. Never writes.
HistoriaGracza wczytajHistorie(const QString &plik, qint64 teraz);
