#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The update's work inside the installation, laid out so that a program
// killed at any moment leaves either the old or the new installation once
// the next start has looked at it:
//   .kd2-aktualizacja/nowe/   the unpacked entries, before they move in
//   .kd2-aktualizacja/stare/  a link to every file an entry replaces
//   .kd2-aktualizacja/kopia   a link to the old program file
//   .kd2-aktualizacja/plan    written once everything is unpacked; its
//                             presence means moves may have begun
struct PlanAktualizacji
{
    struct Plik
    {
        QString sciezka; // relative to the installation
        bool byl = false; // a file of that name was there before
    };
    QStringList noweFoldery; // folders the update makes, parents first
    QList<Plik> pliki;       // in the order they move in

    QByteArray doBajtow() const;
    static bool zBajtow(const QByteArray &bajty, PlanAktualizacji &plan);
};

// The places of the update's work in an installation folder ending in "/".
struct MiejscaAktualizacji
{
    explicit MiejscaAktualizacji(const QString &folderInstalacji);

    QString instalacja;
    QString roboczy;
    QString nowe;
    QString stare;
    QString kopiaProgramu;
    QString plan;
    QString archiwum; // the downloaded "kd2.cab"

    // The names an archive may not use.
    static QStringList zastrzezone();
};

// Puts every file of the plan back as it was: a replaced file returns from
// "stare", a file the update added goes, and so do the folders it made when
// they are empty. Then the working folder goes. False when something could
// not be put back (it is then left for the next start to try again).
bool WycofajPlan(const MiejscaAktualizacji &miejsca, const PlanAktualizacji &plan);

// The end of a complete update: the old program file becomes the backup
// (the program file's path with "_bcp" appended), the working folder and
// the archive go.
bool ZakonczPlan(const MiejscaAktualizacji &miejsca, const QString &plikProgramu);

enum class StanPoPrzerwaniu { Brak, Uprzatnieto, Wycofano, Dokonczono, Niepowodzenie };

// At start-up, before anything else reads the installation: an update that
// was cut off is finished when every file had already moved in, and put
// back otherwise; a cut-off unpacking only leaves its working folder, which
// goes.
StanPoPrzerwaniu DokonczPrzerwanaAktualizacje(const QString &plikProgramu);
