/*
 * Builds nineteen exercises with ids "01" to "19", each at level 1 with three options, and saves
 * one round of progress for player "000" in a fixed order. save() first sets every value the round
 * stores to the round number, then calls ZapiszPostep for each entry of saves(). keysBySave()
 * walks the same list, so entry k of its result names the keys the k-th save writes.
 */
#include "save_round.h"

#include "test_exercises.h"

SaveRound::SaveRound(const QString &folder)
    : m_folder(folder)
{
    m_players.aktywnyGracz = QStringLiteral("000");
    for (int number = 1; number <= 19; ++number) {
        // Width 2 with fill '0' turns 1 into "01"; the access flags 0, 1, 1 give three options.
        TCwiczenie cw = testExercise(QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')), {0, 1, 1});
        // Level 1 is the index save() writes in postepProby and postepWygrane.
        cw.poziom = 1;
        m_exercises.push_back(cw);
    }
}

std::vector<SaveRound::Save> SaveRound::saves() const
{
    std::vector<Save> list;
    for (int i = 0; i < int(m_exercises.size()); ++i) {
        for (const int kind : {kPostepProby, kPostepWygrane, kPostepWartosci, kPostepWinLostTN})
            list.push_back({kind, i});
    }
    // The oczko save is not tied to an exercise, so it comes once, after the 76 per-exercise saves
    // (19 × 4).
    list.push_back({kPostepOczko, 0});
    return list;
}

bool SaveRound::save(int number)
{
    const QString text = QString::number(number);
    for (TCwiczenie &cw : m_exercises) {
        cw.postepProby[1] = number;
        cw.postepWygrane[1] = number;
        cw.liczbaWinTN = number;
        cw.liczbaLostTN = number;
        cw.wartosciGracza = QStringList{text, text, text};
    }
    m_oczko = number;
    const TDanePostepu data{m_folder, m_players, m_exercises, m_oczko};
    for (const Save &s : saves()) {
        // Stops at the first failure, leaving the rest of the round unwritten.
        if (!ZapiszPostep(s.kind, s.index, data))
            return false;
    }
    return true;
}

QList<QStringList> SaveRound::keysBySave() const
{
    QList<QStringList> keys;
    for (const Save &s : saves()) {
        // Keys are prefixed with the exercise id, such as "07postepProbySR".
        const QString nn = m_exercises[std::size_t(s.index)].id;
        switch (s.kind) {
        case kPostepProby:
            keys.append({nn + QStringLiteral("postepProbySR")});
            break;
        case kPostepWygrane:
            keys.append({nn + QStringLiteral("postepWygraneSR")});
            break;
        case kPostepWartosci:
            keys.append({nn + QStringLiteral("opcja00value"), nn + QStringLiteral("opcja01value"),
                         nn + QStringLiteral("opcja02value")});
            break;
        case kPostepWinLostTN:
            keys.append({nn + QStringLiteral("liczbaWinTN"), nn + QStringLiteral("liczbaLostTN")});
            break;
        case kPostepOczko:
            keys.append({QStringLiteral("oczko")});
            break;
        }
    }
    return keys;
}
