#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// Number of sub-levels of the learning level.
inline constexpr int kPodpoziomyNauki = 10;

// Levels: 0 easy, 1 medium, 2 hard, 3 the player's own settings, 4 learning.
inline constexpr int kLiczbaPoziomow = 5;

// A level the tables of a record can be indexed with.
constexpr bool poprawnyPoziom(int poziom)
{
    return poziom >= 0 && poziom < kLiczbaPoziomow;
}
inline constexpr int kPoziomUzytkownika = 3;
inline constexpr int kPoziomNauki = 4;

// One option of an exercise: a setting the exercise movie receives.
struct TOpcja
{
    QString id;
    QString key;   // sent to the movie as "set_" + key
    int typ = 0;   // 13 and 16 are scaled numbers; 12 and 16 change in endless time
    QString max;
    QString min;
    QString skok;
    QString values; // the choices offered by the exercise options panel
    int access = 0; // 1: the player sets it; 0: it follows the level
    QString nazwa;
    QString opis;
    int xpos = 0;
    int ypos = 0;
    QString kontrola;
    QString wartosc; // the value in force for the current player and level
};

// One exercise of the catalogue: its definition (from the definition and
// language files) and the current player's progress in it.
struct TCwiczenie
{
    int wydanie = 0; // the edition when the exercise has a name, else -1
    int numer = 0;   // 1..19 when offered; 0 when it has no name
    QString id;
    // No definition was read at the last log-in (missing or refused file),
    // or its id is empty: such an exercise cannot be started and keeps no
    // progress, whose keys would be another exercise's or a stale set's.
    bool niedostepne = false;
    std::vector<TOpcja> opcje;
    std::array<int, kPodpoziomyNauki> probyUpTN{};
    std::array<int, kPodpoziomyNauki> probyDownTN{};
    // Per learning sub-level, one value per option; column 0 also holds
    // every option's default.
    std::array<QStringList, kPodpoziomyNauki> valuesTN;
    int poziom_def = 0;
    int postepTN_def = 0;
    QString nazwa;
    QString opis;
    QString teksty; // the language file's texts for the movie, each followed by "#"
    QStringList wartosciGracza; // the player's own value of each option
    // The current player's progress.
    int poziom = 0;   // 0..4
    int postepTN = 0; // learning sub-level 0..9
    std::array<int, kLiczbaPoziomow> postepProby{};
    std::array<int, kLiczbaPoziomow> postepWygrane{};
    int liczbaWinTN = 0;
    int liczbaLostTN = 0;
    int poziomLatwy = 0;
    int poziomSredni = 0;
    int poziomTrudny = 0;
    int TypSC = 0;
    int typPauzy = 0;
    int awansBezWygranej = 0;
    int XProf = 0;
    int YProf = 0;
};
