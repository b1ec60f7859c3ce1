#pragma once

#include <QString>

#include <functional>

// What an install needs: the program file (its folder is the installation),
// the downloaded archive beside it, and what the service said of it.
struct ZadanieInstalacji
{
    QString plikProgramu;
    QString sha256; // hexadecimal; empty when the service sent none
    quint64 limit = 0; // the most the files may take unpacked
    // Called after every entry is unpacked and after every file moves in,
    // with the share done, 0 to 100.
    std::function<void(int procent)> postep;
};

enum class WynikInstalacji {
    Zainstalowano,
    Odrzucono,   // the archive is damaged, unsafe or not the one announced: nothing was touched
    Wycofano,    // a step failed: the installation is as it was
    Uszkodzono,  // a step failed and not everything could be put back; the next start tries again
};

// Installs "kd2.cab" over the installation. The archive is checked whole
// first; then the old program file is kept under a second name, every
// entry is unpacked into a working folder and moved in one by one, the
// program file last, each replacing the old file in one step. Any failure
// puts every moved file back. On success the old program file is the
// backup ("_bcp") and the archive is gone. `powod` says what failed, for
// the log.
WynikInstalacji ZainstalujAktualizacje(const ZadanieInstalacji &zadanie, QString &powod);
