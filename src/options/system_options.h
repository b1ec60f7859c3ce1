#pragma once

#include "content/exercise_record.h"

#include <QString>

#include <vector>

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

    friend bool operator==(const TOpcjeSystemowe &, const TOpcjeSystemowe &) = default;
};

// Reads the options; a missing file, section or key, or a key that is not a
// number, gives that key's default. Damaged values are mended on reading so
// that no later step has to guard against them (see NaprawOpcjeSystemowe).
TOpcjeSystemowe WczytajOpcjeSystemowe(const QString &plik);

// Writes all nineteen keys (booleans as "1"/"0") atomically, creating the
// folder; keeps any other lines of an existing file. False when it fails,
// with `blad`, when given, naming the file and the reason; a file that is
// there but could not be read (or is larger than kLargestIniFile) is never
// replaced.
bool ZapiszOpcjeSystemowe(const QString &plik, const TOpcjeSystemowe &opcje, QString *blad = nullptr);

// Brings every value into its range:
// - a choice out of range (nrProfesora 0..5, nrKursora 0..3, typdrap 0..4,
//   Zegar 0..2, opcjaDoZmiany 0..4) becomes the key's default;
// - the volumes are clamped to 0..100;
// - strozm is clamped to 0..10: each pass filters the whole screen, so a
//   huge count would freeze the program;
// - Muzyka1 is cut to six characters and padded with "1"; a character other
//   than "0" or "1" becomes "1";
// - koldrap keeps only its colour bytes (0x00FFFFFF).
void NaprawOpcjeSystemowe(TOpcjeSystemowe &opcje);

// Carries out a pending common-level request when an exercise view is shown
// (desk screens 2 to 5): every exercise's level becomes opcjaDoZmiany and
// the request is cleared. Returns true when it did, and the caller then
// saves each exercise's progress and, on screens 2 and 3, rebuilds the desk
// view. On other screens the request stays pending and false is returned.
bool ZastosujWspolnyPoziom(TOpcjeSystemowe &opcje, int ekranBiurka, std::vector<TCwiczenie> &cwiczenia);
