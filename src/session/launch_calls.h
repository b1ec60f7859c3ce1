#pragma once

#include "content/exercise_record.h"
#include "content/word_lists.h"

#include <QList>
#include <QString>

#include <functional>
#include <vector>

// What a launch sends to the exercise movie, as data: the option calls and
// the texts an exercise asks for. The run control sends each call with its
// one string argument.

struct Wywolanie
{
    QString funkcja;
    QString argument;

    friend bool operator==(const Wywolanie &, const Wywolanie &) = default;
};

// The font names of the option "rodzajCzcionki", by the digit 0..9 that
// starts its value; any other character gives the empty name.
QString nazwaCzcionki(QChar cyfra);

// The family that the system's font matching chooses for a font name, so
// that the movie draws with a font that is installed ("" stays "").
QString rodzinaCzcionki(const QString &nazwa);

struct OpcjeDoWyslania
{
    QList<Wywolanie> wywolania;
    QString trudnosc; // the value of "trudnosc": not sent, it asks for the texts
};

// One call per option in order, "set_" + key with the value, except:
// "trudnosc" is not sent; "BGColor" goes to "set_kolorTla" in edition 2 for
// any TypSC but 9; "rodzajCzcionki" becomes the font's family + "#" + the
// value from its third character; kinds 12 and 16 in endless time get their
// last character replaced by "1" ("no limit").
OpcjeDoWyslania wywolaniaOpcji(const std::vector<TOpcja> &opcje, int nrEdycji, int TypSC, bool czyNieskonczonosc,
                                const std::function<QString(const QString &)> &rodzina = rodzinaCzcionki);

// The texts for a non-empty text difficulty, by TypSC: 4 sends the sixteen
// word lists, each as LosujWyrazy of the list under the list's own call.
// 1, 2 and 3 would draw a reading text for the difficulty; this edition has
// no reading texts, so they send the empty text (and, for 2, the empty
// question) instead of drawing from an empty set. Other kinds send nothing.
QList<Wywolanie> wywolaniaTekstow(int TypSC, const TListySlow &listySlow);
