#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

class DialogPort;

// The word lists that exercise movies of the word kind draw their tasks
// from. Each member bears the name of the movie call that carries it:
// wyrazy2 … wyrazy15 hold words of that many letters, wyrazy2s and wyrazy3s
// short everyday words for the youngest players.
struct TListySlow
{
    QStringList wyrazy2;
    QStringList wyrazy3;
    QStringList wyrazy4;
    QStringList wyrazy5;
    QStringList wyrazy6;
    QStringList wyrazy7;
    QStringList wyrazy8;
    QStringList wyrazy9;
    QStringList wyrazy10;
    QStringList wyrazy11;
    QStringList wyrazy12;
    QStringList wyrazy13;
    QStringList wyrazy14;
    QStringList wyrazy15;
    QStringList wyrazy2s;
    QStringList wyrazy3s;
};

// One list: its file in the word folder and the movie call that sends it.
struct TOpisListySlow
{
    QStringList TListySlow::*lista;
    QStringView plik;
    QStringView wywolanie;
};

// The sixteen lists in the order the movie takes them: wyrazy2 … wyrazy15,
// then wyrazy2s and wyrazy3s.
std::span<const TOpisListySlow> OpisyListSlow();

// How many words a movie gets from one list.
inline constexpr int kLiczbaLosowanychWyrazow = 100;

// Appends the comma-separated pieces of one line of a word file to the list.
// Blanks and control characters at both ends of the line are dropped; the
// pieces are kept as they stand, empty ones included ("a,,b," gives "a",
// "", "b", "").
void PodzielPrzecinkami(const QString &linia, QStringList &lista);

// Fills every list from its file in folderCwiczen + "ra/" (the word folder
// of every edition; folderCwiczen ends with "/"), under the progress window
// with the given text. Files are UTF-8 or Windows-1250. A missing file
// leaves its list empty; one that cannot be read or is larger than 1 MiB
// is reported on standard error and skipped.
void WczytajListySlow(const QString &folderCwiczen, const QString &tekstPostepu, DialogPort &dialogi,
                      TListySlow &listy);

// kLiczbaLosowanychWyrazow words of the list in random order, each preceded
// by "#". A shorter list is gone through again, in a fresh order each pass;
// an empty list gives "".
QString LosujWyrazy(const QStringList &lista);
