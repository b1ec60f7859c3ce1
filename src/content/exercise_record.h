#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// Number of sub-levels of the learning level.
inline constexpr int kPodpoziomyNauki = 10;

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
};

// One exercise of the catalogue: its definition (from the definition and
// language files) and the current player's progress in it.
struct TCwiczenie
{
    int wydanie = 0; // the edition when the exercise has a name, else -1
    int numer = 0;   // 1..19 when offered; 0 when it has no name
    QString id;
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
    int poziomLatwy = 0;
    int poziomSredni = 0;
    int poziomTrudny = 0;
    int TypSC = 0;
    int typPauzy = 0;
    int awansBezWygranej = 0;
    int XProf = 0;
    int YProf = 0;
};
