#pragma once

#include "content/exercise_record.h"
#include "players/history.h"
#include "players/profiles.h"

#include <QHash>
#include <QString>

#include <vector>

// The whole class as the teacher's window and the exports see it: every
// player with their history and current learning sub-levels, and the
// exercises the installation offers.

// The periods a teacher looks back over.
enum class OkresHistorii
{
    Tydzien,
    Miesiac,
    Wszystko,
};

// The first moment (UTC seconds) of the period that ends at `teraz`: 7 or
// 30 days back, or 0 for the whole history.
qint64 poczatekOkresu(OkresHistorii okres, qint64 teraz);
// "ostatni tydzień", "ostatni miesiąc", "cała historia".
QString nazwaOkresu(OkresHistorii okres);

struct CwiczenieKlasy
{
    QString id; // as the history names it ("07")
    int numer = 0;
    QString nazwa;
};

struct GraczKlasy
{
    QString id;
    QString nazwa;
    std::vector<WpisHistorii> wpisy; // in time order
    // The learning sub-level of each exercise the player has trained at the
    // learning level, by exercise id, as the progress file holds it now.
    QHash<QString, int> podpoziomy;
};

struct Klasa
{
    std::vector<GraczKlasy> gracze;         // by name, in Polish alphabetical order
    std::vector<CwiczenieKlasy> cwiczenia;   // the offered exercises, in catalogue order
    int pominieteWiersze = 0;               // damaged history lines passed over, all players
};

// The offered exercises of a catalogue (those with a number).
std::vector<CwiczenieKlasy> cwiczeniaKlasy(const std::vector<TCwiczenie> &katalog);

// Reads every listed player's history and progress file; writes nothing.
// `teraz` is the present moment in UTC seconds.
Klasa wczytajKlase(const QString &folderProfili, const TGracze &gracze, const std::vector<TCwiczenie> &katalog,
                   qint64 teraz);

// The index of the player with exactly this name, or -1.
int znajdzGracza(const Klasa &klasa, const QString &nazwa);

// The fixed Polish names of the levels 0–4 and of the result kinds 0–2.
QString nazwaPoziomu(int poziom);
QString nazwaWyniku(int wynik);
