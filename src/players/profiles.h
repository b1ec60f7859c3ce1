#pragma once

#include "players/save_failure.h"

#include <QString>
#include <QStringList>

// The players' profiles, kept in the enciphered "profiles.ini" of the profile
// folder. Every function takes the profile folder (ending with "/") and opens
// its own container: nothing is held open between calls.

inline constexpr int kNajdluzszaNazwaGracza = 15;
inline constexpr int kLiczbaIdGraczy = 1000; // ids "000" … "999"

// The profile lists and the current player. The five lists are parallel and
// keep the file's order; the desk sorts its own copy of the names.
struct TGracze
{
    QStringList listaProfili;       // "id=name" lines of section Profiles
    QStringList idGraczy;
    QStringList nazwyGraczy;
    QStringList trybyGraczy;        // "0" standard, "1" simplified
    QStringList statyPoziomyGraczy; // statistics level last shown, "0".."4"
    QString aktywnyGracz;           // empty: no current player
    QString nazwaGracza;
};

QString plikProfili(const QString &folderProfili);
// The player's progress file: the id + ".ini". Empty for an id that is empty
// or holds a folder separator, so that a hand-edited id never reaches
// another file.
QString plikPostepu(const QString &folderProfili, const QString &idGracza);

// Fills the lists from the file; a missing or unreadable file is an empty
// store. A current player stays current; otherwise the stored active player
// becomes current, unless it names no profile.
void WczytajProfile(const QString &folderProfili, TGracze &gracze);

// Exact comparison: names that differ in letter case are different names.
bool NazwaIstnieje(const TGracze &gracze, const QString &nazwa);

// 1 to 15 characters from A-Z, a-z, 0-9, "-" and "_": what the add-player
// dialog lets through, and what the cipher and the file format can hold.
bool poprawnaNazwaGracza(const QString &nazwa);
// One character that a player's name may hold.
bool znakNazwyGracza(QChar znak);

// The name of an "id=name" line of the profile list: the value after the
// first "=" (empty without one).
QString nazwaZWiersza(const QString &wiersz);

enum class TOdmowaProfilu
{
    Brak,
    NazwaIstnieje,
    NiepoprawnaNazwa,
    BrakWolnegoId,
    BladZapisu,
};

struct TNowyProfil
{
    QString id;                                   // empty when refused
    TOdmowaProfilu odmowa = TOdmowaProfilu::Brak;
    BladZapisu blad;                              // the file and reason for BladZapisu

    bool dodano() const { return odmowa == TOdmowaProfilu::Brak; }
};

// Writes a new profile under the smallest free three-digit id. Refuses,
// writing nothing and showing nothing, a name that breaks the rule or exists
// (in the lists as last loaded or in the file), and a store with every id
// taken. A progress or history file already lying under the new id is moved
// aside under a dated ".bak" name first, so the new player starts from nothing. The
// caller makes the player current and reloads the lists.
TNowyProfil DodajProfil(const QString &folderProfili, const TGracze &gracze, const QString &nazwa, int tryb);

// Deletes the player's progress and history files, then removes the
// profile's name, mode and statistics level and clears the stored active
// player. False, with the reason in `blad`, when profiles.ini could not be
// read or written or a player's file could not be deleted (the list is then
// unchanged).
bool UsunProfil(const QString &folderProfili, const QString &id, BladZapisu *blad = nullptr);

// Makes the profile with exactly this name current; its index, or -1 (the
// current player is then unchanged).
int WybierzGracza(TGracze &gracze, const QString &nazwa);

// The two profile values the progress saver stores: the active player, and
// the current player's statistics level ("0" when the id is not listed;
// nothing is written when there is no current player). False when the file
// could not be read or written.
bool ZapiszAktywnego(const QString &folderProfili, const TGracze &gracze, BladZapisu *blad = nullptr);
bool ZapiszStatyPoziom(const QString &folderProfili, const TGracze &gracze, BladZapisu *blad = nullptr);

// The new player's welcome page: "@@@" becomes the welcome picture's path,
// "###" the player's name.
QString tekstPowitaniaNowego(const QString &szablon, const QString &kodJezyka, const QString &kodEdycji,
                             const QString &nazwa);
