// Loading the sixteen word lists of the sample installation, and drawing one
// exercise's words from a list of 300.
#include "content/word_lists.h"

#include "platform/dialog_port.h"

#include <benchmark/benchmark.h>

namespace {

// Start-up's progress window, without drawing anything.
void BM_WczytajListySlow(benchmark::State &state)
{
    const QString folderCwiczen = QStringLiteral(KORDELA_SOURCE_DATA "/EXERCISES/");
    SilentDialogPort dialogi;
    for (auto _ : state) {
        TListySlow listy;
        WczytajListySlow(folderCwiczen, QString(), dialogi, listy);
        benchmark::DoNotOptimize(listy);
    }
}
BENCHMARK(BM_WczytajListySlow)->Unit(benchmark::kMillisecond);

void BM_LosujWyrazyZ300(benchmark::State &state)
{
    QStringList lista;
    for (int i = 0; i < 300; ++i)
        lista.append(QStringLiteral("wyraz%1").arg(i));
    for (auto _ : state)
        benchmark::DoNotOptimize(LosujWyrazy(lista));
}
BENCHMARK(BM_LosujWyrazyZ300)->Unit(benchmark::kMicrosecond);

} // namespace
