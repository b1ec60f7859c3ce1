#pragma once

#include "players/class_history.h"

#include <QString>
#include <QStringList>

// Where the teacher's window and the command-line exports read the class
// from: the installation and profile folders chosen as at start-up, the
// exercises the installation offers, and the players of profiles.ini.

struct ZrodloKlasy
{
    QString folderProgramu;
    QString folderProfili;
    bool jestInstalacja = false; // the exercise catalogue was found
};

// The folders for these arguments (the program's own ones, without the
// export options), as start-up chooses them.
ZrodloKlasy ustalZrodloKlasy(const QStringList &argumenty, const QString &folderPlikuProgramu);

// Reads the class at the present moment; writes nothing.
Klasa wczytajKlaseZInstalacji(const ZrodloKlasy &zrodlo);
