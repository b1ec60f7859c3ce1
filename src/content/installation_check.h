#pragma once

#include <QString>
#include <QStringList>

// What start-up finds of the installation's essential files, checked once so
// that a damaged installation is told in one message instead of showing
// empty texts, a silent desk or invisible buttons.
struct StanInstalacji
{
    // False when the folder holds none of the installation's main folders
    // (a mistyped folder): the program cannot run there at all.
    bool jestInstalacja = true;
    // One line per missing or broken piece, in plain Polish.
    QStringList braki;
};

// True when the folder holds one of the installation's main folders
// (EXERCISES, LANG or SKIN).
bool jestFolderemInstalacji(const QString &folder);

// folderProgramu ends with "/"; obrazkiSkory are the skin pictures' file
// names that SKIN/ must hold.
StanInstalacji sprawdzInstalacje(const QString &folderProgramu, const QString &kodEdycji, const QString &kodJezyka,
                                 const QStringList &obrazkiSkory);

// "Nie znaleziono instalacji programu w " + the folder.
QString komunikatBrakuInstalacji(const QString &folderProgramu);
// The list of what is missing, and what it means for the user.
QString komunikatNiepelnejInstalacji(const QString &folderProgramu, const QStringList &braki);
