#pragma once

#include "content/exercise_record.h"

#include <QString>

#include <initializer_list>

// An exercise record as the catalogue leaves it, with values that name their
// place: column c of option i holds "c<c>o<i>". Each option's access flag
// is given in order.
inline TCwiczenie testExercise(const QString &id, std::initializer_list<int> access)
{
    TCwiczenie cw;
    cw.id = id;
    for (const int flag : access) {
        TOpcja option;
        option.access = flag;
        cw.opcje.push_back(option);
    }
    for (int c = 0; c < kPodpoziomyNauki; ++c) {
        for (int i = 0; i < int(cw.opcje.size()); ++i)
            cw.valuesTN[std::size_t(c)].append(QStringLiteral("c%1o%2").arg(c).arg(i));
    }
    cw.wartosciGracza.resize(qsizetype(cw.opcje.size()));
    cw.poziom_def = 1;
    cw.postepTN_def = 2;
    cw.poziomLatwy = 1;
    cw.poziomSredni = 3;
    cw.poziomTrudny = 7;
    return cw;
}
