// Storing one value and loading a whole progress file of nineteen exercises,
// as a player's file looks after every part has been stored once.
#include "profiles.h"
#include "progress.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kExercises = 19;
constexpr int kOptions = 8;

std::vector<TCwiczenie> makeExercises()
{
    std::vector<TCwiczenie> exercises(kExercises);
    for (int e = 0; e < kExercises; ++e) {
        TCwiczenie &cw = exercises[std::size_t(e)];
        cw.id = QString::number(e + 1).rightJustified(2, u'0');
        cw.opcje.resize(kOptions);
        for (QStringList &column : cw.valuesTN)
            column = QStringList(kOptions, QStringLiteral("10|0"));
        cw.wartosciGracza = QStringList(kOptions, QStringLiteral("12|1"));
        cw.poziom = 1;
    }
    return exercises;
}

// A profile folder whose player "000" has stored every part of every exercise.
struct FullProgress
{
    FullProgress()
    {
        players.aktywnyGracz = QStringLiteral("000");
        for (int e = 0; e < kExercises; ++e) {
            for (const int kind : {kPostepPoziom, kPostepPodpoziom, kPostepWartosci, kPostepWinLostTN})
                ZapiszPostep(kind, e, data());
            for (int level = 0; level < kLiczbaPoziomow; ++level) {
                exercises[std::size_t(e)].poziom = level;
                ZapiszPostep(kPostepProby, e, data());
                ZapiszPostep(kPostepWygrane, e, data());
            }
            exercises[std::size_t(e)].poziom = 1;
        }
        ZapiszPostep(kPostepOczko, 0, data());
    }
    TDanePostepu data() const { return {folder, players, exercises, 1}; }

    QTemporaryDir dir;
    QString folder = dir.path() + QStringLiteral("/");
    TGracze players;
    std::vector<TCwiczenie> exercises = makeExercises();
};

void BM_ZapiszPostepProby(benchmark::State &state)
{
    FullProgress progress;
    for (auto _ : state) {
        ++progress.exercises[6].postepProby[1];
        if (!ZapiszPostep(kPostepProby, 6, progress.data()))
            state.SkipWithError("the progress file could not be written");
    }
}
BENCHMARK(BM_ZapiszPostepProby)->Unit(benchmark::kMicrosecond);

void BM_WczytajPostep(benchmark::State &state)
{
    FullProgress progress;
    int oczko = 0;
    for (auto _ : state) {
        WczytajPostep(progress.folder, progress.players.aktywnyGracz, progress.exercises, oczko);
        benchmark::DoNotOptimize(progress.exercises.data());
    }
}
BENCHMARK(BM_WczytajPostep)->Unit(benchmark::kMicrosecond);

} // namespace
