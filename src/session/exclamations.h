#pragma once

#include "content/panel_texts.h"

#include <QPoint>
#include <QString>

// The rules of the assistant's comment after each game: which exclamation it
// says, which way it turns, and which spoken file says it.

// An exclamation: its text for the movie and its index in its list, which
// also names its spoken file.
struct Okrzyk
{
    QString tekst;
    int indeks = 0;
};

// A random exclamation of the result kind (0 win, 1 neutral, 2 loss); after
// a change of sub-level "#" and AWANS (wins, neutral) or SPADEK (losses)
// follow. Another kind gives the empty text and index 0.
Okrzyk wybierzOkrzyk(int rodzaj, bool zmiana, const TTekstyPanelu &teksty);

// Which way the character turns, from its box's top-left corner: towards
// the part of the exercise it does not cover.
int kodNaroznika(int x, int y);

// Where the assistant's 440 × 340 box goes for the definition's x, y: moved
// left and up by what would stick out of the 900 × 600 exercise area, so the
// character and its bubble are always seen whole. The corner code still
// comes from x, y.
QPoint miejsceAsystenta(int x, int y);

// folderDzwiekow + "QA".."QF" (by character) + "_win"/"_neut"/"_lost" (by
// kind) + the index + 1 in two digits + ".mp3". A character outside 0..5
// gives no prefix; a kind outside 0..2 gives "" (no file).
QString plikKomentarzaGlosowego(const QString &folderDzwiekow, int indeks, int postac, int rodzaj);

// An instruction of an exercise's board in the character's voice:
// folderDzwiekow + "polecenia/" + "QA".."QF" + "_" + the text's file name +
// ".mp3". The file name is the text in lower case, Polish letters without
// their marks and every run of other signs but letters and digits one "_"
// ("Teraz ty! Powtórz" is "teraz_ty_powtorz"), at most 100 characters; the
// build's sound generator names the files the same way. "" for a character
// outside 0..5 or a text with no letter or digit.
QString plikPolecenia(const QString &folderDzwiekow, int postac, const QString &tekst);
