#pragma once

#include "content/exercise_record.h"

#include <QString>

#include <vector>

// Values of RozmiarBiurka.
constexpr int kRozmiarDoEkranu = 0;
constexpr int kRozmiarOryginalny = 1;

// The installation's own settings, one field per key of the section "USTAW"
// of the plain INI file "fla.set"; the initial values are the defaults.
struct TOpcjeSystemowe
{
    bool czyAktu = true;            // check for updates at start-up
    bool czyZmienicOpcje = false;   // a pending request: every exercise to level opcjaDoZmiany
    int opcjaDoZmiany = 0;          // 0 easy … 4 learning
    int nrProfesora = 4;            // assistant character 0..5
    int nrKursora = 1;              // 0 the system's arrow, 1 wooden, 2 silver, 3 chalk
    bool czyNieskonczonosc = false; // endless time in every exercise
    int typdrap = 3;                // backdrop: 0 none, 1 colour, 2 pattern, 3 standard picture, 4 chosen picture
    int strozm = 4;                 // pattern filter passes
    int koldrap = 0x808080;         // backdrop colour as 0x00BBGGRR
    QString plik;                   // chosen picture in DRAPERIE/, with its extension
    bool ZawszePowitanie = true;    // open on the welcome view
    int Kursor = 0;                 // kept as read
    int Zegar = 1;                  // 0 digital, 1 thermometer, 2 none
    bool KomunikatPelnyUproszczony = true;
    bool KomunikatCzytaj = true;
    QString Muzyka1 = QStringLiteral("111111"); // tracks 1..6 on ("1") or off ("0")
    bool Muzyka2 = true;            // sound effects
    int MuzykaGlosnosc = 20;        // 0..100
    int EfektyGlosnosc = 30;        // 0..100
    // Read only, set by hand: "software" or "opengl" forces the Qt Quick
    // backend; empty or anything else lets the program choose. Not among the
    // nineteen keys the options dialog writes back, and ignored by older
    // versions, so the line stays in the file as written.
    QString Grafika;
    // "Desk size": kRozmiarOryginalny keeps the desk at 1024 × 768 screen
    // pixels; any other value fits it to the screen. Read at start-up only,
    // before the screen is known; older versions ignore the line.
    int RozmiarBiurka = kRozmiarDoEkranu;

    friend bool operator==(const TOpcjeSystemowe &, const TOpcjeSystemowe &) = default;
};

// The options file of a profile folder (ending with "/").
QString plikOpcjiSystemowych(const QString &folderProfili);

// Reads the options; a missing file, section or key, or a key that is not a
// number, gives that key's default. Every value is kept as stored, also one
// out of its range: each use that cannot take such a value keeps it in range
// itself (the helpers below), and the options dialog's own rules decide what
// a confirm stores back.
TOpcjeSystemowe WczytajOpcjeSystemowe(const QString &plik);

// Writes all nineteen keys, not Grafika nor RozmiarBiurka (booleans as "1"/"0") atomically, creating the
// folder; keeps any other lines of an existing file. False when it fails,
// with `blad`, when given, naming the file and the reason; a file that is
// there but could not be read (or is larger than kLargestIniFile) is never
// replaced.
bool ZapiszOpcjeSystemowe(const QString &plik, const TOpcjeSystemowe &opcje, QString *blad = nullptr);

// The volume a sound player is given: the sliders' range 0..100, whatever
// number a damaged file holds.
int glosnoscOdtwarzania(int glosnosc);

// How many times the pattern filter runs: 0..10. Each pass filters the
// whole screen, so a huge stored count would freeze the program.
int przejsciaFiltra(int strozm);

// Backdrop kinds 1 to 4 paint the screen behind the desk; any other kind
// (0, or a number no version knows) leaves only the desk showing.
bool jestDraperia(int typdrap);

// Carries out a pending common-level request when an exercise view is shown
// (desk screens 2 to 5): every exercise's level becomes opcjaDoZmiany and
// the request is cleared. Returns true when it did, and the caller then
// saves each exercise's progress and, on screens 2 and 3, rebuilds the desk
// view. On other screens, and while opcjaDoZmiany names no level, the
// request stays pending and false is returned.
bool ZastosujWspolnyPoziom(TOpcjeSystemowe &opcje, int ekranBiurka, std::vector<TCwiczenie> &cwiczenia);
