#pragma once

#include "players/class_history.h"

#include <QString>
#include <QStringList>

// The exports a teacher can run without a window:
//   kordela [FOLDER] --export-csv FILE [--player NAME] [--period week|month|all]
//   kordela [FOLDER] --report-pdf FILE [--player NAME] [--period week|month|all]
// FOLDER is the installation, as at start-up. The CSV holds one line per
// result; the PDF is the class report, or the player's with --player.

struct PolecenieEksportu
{
    enum class Rodzaj
    {
        Brak, // no export asked for: the program starts as usual
        Csv,
        Pdf,
    };
    Rodzaj rodzaj = Rodzaj::Brak;
    QString plik;
    QString gracz;
    OkresHistorii okres = OkresHistorii::Wszystko;
    QStringList pozostale; // the program's own arguments
    QString blad;          // the options could not be understood
};

PolecenieEksportu rozpoznajPolecenie(const QStringList &argumenty);

// Runs the export; the exit code (0 done, 1 not) and one line on standard
// error that says why not.
int wykonajEksport(const PolecenieEksportu &polecenie, const QString &folderPlikuProgramu);
