// One of two copies of the program in a class, on another computer, saving
// players' results into the profile folder they share, for the lab test:
//
//   lab_saver <profile folder ending with "/"> <tag> <first> <last> <seconds>
//
// Plays the players of profiles.ini in turn; for each, stores a result in
// every exercise from index <first> to <last>: the attempts at the medium
// level and, in one save, every option value as "<tag><number>". Stops
// after <seconds> and prints the last value it stored for each player and
// exercise ("<id> <index> <number>"). Exits with 1 when a save fails.
#include "test_exercises.h"

#include "players/profiles.h"
#include "players/progress.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QTextStream>

#include <cstdlib>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 6)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString tag = QString::fromLocal8Bit(argv[2]);
    const int first = std::atoi(argv[3]);
    const int last = std::atoi(argv[4]);
    const qint64 milliseconds = qint64(std::atoi(argv[5])) * 1000;

    std::vector<TCwiczenie> exercises;
    for (int number = 1; number <= 19; ++number) {
        exercises.push_back(testExercise(QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')), {0, 1, 1}));
        exercises.back().poziom = 1;
    }
    TGracze players;
    WczytajProfile(folder, players);
    QHash<QString, int> stored; // "<id> <index>" -> the last number stored
    int number = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        for (const QString &name : std::as_const(players.nazwyGraczy)) {
            WybierzGracza(players, name);
            const TDanePostepu data{folder, players, exercises, 0};
            if (!ZapiszPostep(kPostepAktywny, 0, data))
                return 1;
            for (int i = first; i <= last; ++i) {
                TCwiczenie &exercise = exercises[std::size_t(i)];
                exercise.postepProby[1] = ++number;
                exercise.wartosciGracza.fill(tag + QString::number(number));
                if (!ZapiszPostep(kPostepProby, i, data) || !ZapiszPostep(kPostepWartosci, i, data))
                    return 1;
                stored.insert(players.aktywnyGracz + u' ' + QString::number(i), number);
            }
        }
    }
    QTextStream out(stdout);
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        out << it.key() << u' ' << it.value() << u'\n';
    return 0;
}
