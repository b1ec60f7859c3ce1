#pragma once

#include "content/exercise_record.h"
#include "players/profiles.h"
#include "players/save_failure.h"

#include <QString>

#include <array>
#include <vector>

// The current player's progress in every exercise: loaded into the exercise
// records from the player's enciphered progress file (section Cwiczenia), and
// stored back one part at a time.

// Key suffixes of the levels 0 easy … 4 learning.
inline constexpr std::array<const char16_t *, kLiczbaPoziomow> kSufiksyPoziomow = {u"LA", u"SR", u"TR", u"UZ", u"TN"};

// The exercise's id as its progress keys and its history lines begin:
// padded to two digits ("07").
QString prefiksCwiczenia(const TCwiczenie &cwiczenie);

// Fills the progress half of every record that the catalogue finds under its
// two-digit id, and `oczko`; missing keys give the exercise's defaults, and
// a level or sub-level out of range is clamped into it. A missing or
// unreadable file gives the defaults.
void WczytajPostep(const QString &folderProfili, const QString &idGracza, std::vector<TCwiczenie> &cwiczenia,
                   int &oczko);

// What ZapiszPostep stores from; the caller owns all of it.
struct TDanePostepu
{
    const QString &folderProfili;
    const TGracze &gracze;
    const std::vector<TCwiczenie> &cwiczenia;
    int oczko = 0;
};

// The parts of the progress that ZapiszPostep stores, one per call.
enum TRodzajPostepu : int
{
    kPostepPoziom = 0,      // NNpoziom
    kPostepPodpoziom = 1,   // NNpostepTN
    kPostepProby = 2,       // NNpostepProby + the level's suffix
    kPostepWygrane = 3,     // NNpostepWygrane + the level's suffix
    kPostepWartosci = 4,    // NNopcjaJJvalue of every option
    kPostepAktywny = 5,     // profiles.ini: the active player
    kPostepWinLostTN = 6,   // NNliczbaWinTN, NNliczbaLostTN
    kPostepOczko = 7,       // oczko
    kPostepStatyPoziom = 8, // profiles.ini: the current player's statistics level
};

// Stores one part of the progress of the exercise at `indeks` (the current
// player's file, read and rewritten whole and atomically) or, for kinds 5 and
// 8, of profiles.ini. Any other kind rewrites the progress file unchanged.
// False when nothing could be stored: the file could not be read or written,
// there is no current player, or the index (or, for kinds 2 and 3, the
// exercise's level) is out of range; `blad` then names the file and the
// reason when a file was involved. An exercise `niedostepne` keeps nothing:
// true, with no file touched.
bool ZapiszPostep(int rodzaj, int indeks, const TDanePostepu &dane, BladZapisu *blad = nullptr);

// Sets every option's `wartosc` for the level: the options the player may
// set keep the player's value (column 0 when it is empty); the others take
// the level's column, the sub-level itself at the learning level. At the
// user-defined level every option takes the player's value. Any other level
// changes nothing.
void UstawPoziom(TCwiczenie &cwiczenie, int poziom);
