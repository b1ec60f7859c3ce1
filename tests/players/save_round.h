#pragma once

#include "players/profiles.h"
#include "players/progress.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// One round of progress saves over nineteen exercises, shared by the helper
// program that repeats it until it is killed and by the test that checks
// what the kills left: player "000", every stored value of a round equal to
// the round's number.
class SaveRound
{
public:
    explicit SaveRound(const QString &folder);

    QString file() const { return plikPostepu(m_folder, m_players.aktywnyGracz); }
    // Sets every stored value to the number, then stores them save by save.
    bool save(int number);
    // The keys of each save, in the order the saves are made.
    QList<QStringList> keysBySave() const;

private:
    struct Save
    {
        int kind;
        int index;
    };
    std::vector<Save> saves() const;

    QString m_folder;
    TGracze m_players;
    std::vector<TCwiczenie> m_exercises;
    int m_oczko = 0;
};
