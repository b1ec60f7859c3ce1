// Storing one value and loading a whole progress file of nineteen exercises,
// as a player's file looks after every part has been stored once; and
// building the statistics page of those nineteen exercises.
#include "content/panel_texts.h"
#include "players/profiles.h"
#include "players/progress.h"
#include "players/statistics.h"

#include <QFile>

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

// The page of the level of the argument: 1 (numbers and percentages) or 4
// (the learning level, whose trophies are looked up among the language's
// pictures).
void BM_StatisticsPage(benchmark::State &state)
{
    const int level = int(state.range(0));
    QTemporaryDir language;
    for (int n = 1; n <= 10; ++n)
        QFile(language.filePath(QStringLiteral("p%1.png").arg(n, 2, 10, QLatin1Char('0')))).open(QIODevice::WriteOnly);
    std::vector<TCwiczenie> exercises = makeExercises();
    for (int e = 0; e < kExercises; ++e) {
        TCwiczenie &cw = exercises[std::size_t(e)];
        cw.nazwa = QStringLiteral("Ćwiczenie numer %1").arg(e + 1);
        cw.postepProby[std::size_t(level)] = 3 + e;
        cw.postepWygrane[std::size_t(level)] = e;
        cw.postepTN = e % 10;
    }
    TTekstyPanelu texts;
    for (auto _ : state) {
        const QString page = StronaStatystyk(exercises, level, 3, texts, QStringLiteral(".\\LANG\\"),
                                             language.path() + u'/');
        benchmark::DoNotOptimize(page.constData());
    }
}
BENCHMARK(BM_StatisticsPage)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

} // namespace
