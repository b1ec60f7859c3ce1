#pragma once

#include "content/exercise_record.h"

#include <QString>
#include <QStringList>

#include <array>

// The rules of the exercise options panel that need no window: the value
// list that tells whether the player changed anything, the options movie's
// call arguments, and how its reply is checked and written back.

// Kind 100 is a hidden setting: never shown, never in the value list.
inline constexpr int kTypUkryty = 100;

// Kinds 12 and 16 are time limits that endless time switches off.
bool zmieniaSieWNieskonczonosci(int typ);

// The value as the movies get it: with endless time on, a kind 12 or 16
// value ends in "1" (no limit); an empty value has no last character and
// stays empty.
QString wartoscDlaFilmu(int typ, const QString &wartosc, bool czyNieskonczonosc);

// ListaWartosciOpcji: every option's value but those of kind 100, each
// followed by ";", in option order, as the movies get them. Source -1 takes
// the current values (`wartosc`), 0..9 the learning sub-level's column.
QString ListaWartosciOpcji(const TCwiczenie &cwiczenie, int zrodlo, bool czyNieskonczonosc);

// The ten preset marks: mark p + 1 shows when sub-level p's value list
// equals `lista`.
std::array<bool, kPodpoziomyNauki> zgodnePresety(const TCwiczenie &cwiczenie, const QString &lista,
                                                 bool czyNieskonczonosc);

// Every option's current value from sub-level p's column (0..9).
void ustawWartosciPresetu(TCwiczenie &cwiczenie, int podpoziom);

// The description as the options movie gets it: the text after its first
// "#" (all of it without one), "<" and ">" written as "&#60;" and "&#62;".
QString opisDlaPanelu(const QString &opis);

// The arguments of "startuj": name, description, id, "1"/"0" endless time,
// edition code.
QStringList argumentyStartuPanelu(const TCwiczenie &cwiczenie, bool czyNieskonczonosc, const QString &kodEdycji);

// The thirteen arguments of "create_opcja" for an option at the exercise's
// level: value (as the movies get it), max, min, skok, "1" when the player
// may change it (every option at the user's own level, else `access`),
// name, description, values, kind, xpos, ypos, key, control text.
QStringList argumentyOpcjiPanelu(const TOpcja &opcja, int poziom, bool czyNieskonczonosc);

// The value list in the movie's reply to "get_vars": every "<string>" and
// "</string>" removed, in any letter case.
QString wartosciZOdpowiedzi(const QString &odpowiedz);

// Whether a value the movie gave back can stand for the option: kind 1 a
// whole number in min..max on its step, kinds 13 and 16 a point of their
// grid (16 with "|0" or "|1"), kinds 2 to 4 one of `values`; any other kind
// a short printable text. Never a text with ";" or a control character:
// whatever a movie returns must not break the progress file.
bool poprawnaWartoscOpcji(const TOpcja &opcja, const QString &wartosc);

// Writes the movie's value list back as the player's own values: the text is
// trimmed and cut after every ";"; each option of kind below 100 takes the
// next item, an option above 100 passes its item over (the value list holds
// it) and keeps its value. An item is stored when it is valid for its
// option, the option is not a time limit while endless time is on, and the
// option is the player's to set at this level (every one at the user's own
// level, else those with `access` 1). Missing items leave their options
// as they are; extra items are ignored.
void ZapiszWartosciZPanelu(TCwiczenie &cwiczenie, const QString &wartosci, bool czyNieskonczonosc);
