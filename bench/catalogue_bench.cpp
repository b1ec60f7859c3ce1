// Loading the nineteen sample definitions at log-in (stages 2 and 3), and the
// start-up stage (ids and names).
#include "content/catalogue.h"
#include "platform/dialog_port.h"

#include <benchmark/benchmark.h>

namespace {

// The edition folder feeds the id and definition loaders and the language folder feeds the name
// loaders.
const QString kEdition = QStringLiteral(KORDELA_INSTALL_ROOT "/EXERCISES/mi/");
const QString kLanguage = QStringLiteral(KORDELA_INSTALL_ROOT "/LANG/pl/mi/");

void BM_CatalogueStartup(benchmark::State &state)
{
    for (auto _ : state) {
        // A fresh vector on every iteration, so each start-up pass fills entries from empty, as at
        // program start.
        std::vector<TCwiczenie> exercises = UtworzCwiczenia(UtworzNumeryCwiczen());
        WczytajIdCwiczen(kEdition, exercises);
        WczytajNazwyCwiczen(kLanguage, 0, exercises);
        benchmark::DoNotOptimize(exercises);
    }
}
BENCHMARK(BM_CatalogueStartup)->Unit(benchmark::kMillisecond);

void BM_CatalogueLogIn(benchmark::State &state)
{
    // Built once outside the loop, so only the log-in loading of definitions and option names is
    // timed, over the same entries each pass.
    std::vector<TCwiczenie> exercises = UtworzCwiczenia(UtworzNumeryCwiczen());
    SilentDialogPort dialogs;
    for (auto _ : state) {
        WczytajDefinicjeCwiczen(kEdition, QStringLiteral("0"), exercises, dialogs, QString());
        WczytajNazwyOpcji(kLanguage, exercises);
        benchmark::DoNotOptimize(exercises);
    }
}
BENCHMARK(BM_CatalogueLogIn)->Unit(benchmark::kMillisecond);

} // namespace
