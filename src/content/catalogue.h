#pragma once

#include "content/exercise_record.h"

#include <QString>
#include <QStringList>

#include <vector>

class DialogPort;
class IniFile;

// The exercise catalogue: the edition's exercises numbered 1..19, filled in
// three stages. Folders end with "/": `folderEdycji` is the exercises folder
// of the edition (EXERCISES/mi/), `folderJezykaEdycji` its language folder
// (LANG/pl/mi/).

inline constexpr int kLiczbaCwiczen = 19;

// "1" … "19", and one empty record per number.
QStringList UtworzNumeryCwiczen();
std::vector<TCwiczenie> UtworzCwiczenia(const QStringList &numeryCwiczen);

// Stage 1: each exercise's id from its standard definition file…
void WczytajIdCwiczen(const QString &folderEdycji, std::vector<TCwiczenie> &cwiczenia);
// … and its name, description and texts from its language file; an exercise
// without a name is not offered (numer 0). False when a language file was
// missing.
bool WczytajNazwyCwiczen(const QString &folderJezykaEdycji, int nrEdycji, std::vector<TCwiczenie> &cwiczenia);

// The desk list's lines: " 7. Name" for every offered exercise, in order.
QStringList PozycjeListyCwiczen(const std::vector<TCwiczenie> &cwiczenia);

// Stage 2, at every log-in: the full definitions from "_NN.ini" for a
// player in mode "0" (or "-1"), from "_dNN.ini" otherwise, with the
// progress window. A missing definition, and one whose option count is
// outside 0..100 (said once on standard error), leave the exercise
// without options and `niedostepne`, as does an empty id; its name and
// description stay for the next player.
void WczytajDefinicjeCwiczen(const QString &folderEdycji, const QString &trybGracza,
                             std::vector<TCwiczenie> &cwiczenia, DialogPort &dialogi, const QString &tekstPostepu);

// Stage 3: the options' names, descriptions and control texts.
bool WczytajNazwyOpcji(const QString &folderJezykaEdycji, std::vector<TCwiczenie> &cwiczenia);

// The index of the first exercise with this id (case-sensitive), or -1.
int ZnajdzCwiczenie(const std::vector<TCwiczenie> &cwiczenia, const QString &id);

// The file names of an exercise.
QString plikDefinicji(const QString &folderEdycji, int numer, bool uproszczony);
QString plikJezykowy(const QString &folderJezykaEdycji, int numer);
