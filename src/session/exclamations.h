#pragma once

#include "content/panel_texts.h"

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

// folderDzwiekow + "QA".."QF" (by character) + "_win"/"_neut"/"_lost" (by
// kind) + the index + 1 in two digits + ".mp3". A character outside 0..5
// gives no prefix; a kind outside 0..2 gives "" (no file).
QString plikKomentarzaGlosowego(const QString &folderDzwiekow, int indeks, int postac, int rodzaj);
