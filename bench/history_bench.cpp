// The history of results: appending one result (synced, as after every
// game), reading a year of daily play (50,000 lines), and the class overview
// of 30 players × 19 exercises with such a year each.
#include "generated_class.h"
#include "players/class_overview.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const qint64 kNow = QDateTime::currentSecsSinceEpoch();

// About 150 results on each day played, for a year: over 50,000 lines, cut to 50,000 where a file is read.
UstawieniaKlasy aYear()
{
    UstawieniaKlasy u;
    u.dni = 365;
    u.gierDziennie = 200;
    return u;
}

void BM_HistoryAppend(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = plikHistorii(dir.path() + u'/', QStringLiteral("000"));
    WpisHistorii entry{kNow, *IdCwiczenia::zBajtow("07"), 41, 4, 3, 4, 0};
    for (auto _ : state) {
        if (!dopiszDoHistorii(file, entry, nullptr))
            state.SkipWithError("append failed");
        ++entry.czas;
    }
}
BENCHMARK(BM_HistoryAppend)->Unit(benchmark::kMicrosecond);

void BM_ReadHistory50k(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = plikHistorii(dir.path() + u'/', QStringLiteral("000"));
    QByteArray text = naglowekHistorii();
    UstawieniaKlasy busyYear = aYear();
    busyYear.gierDziennie = 220; // this child's year at 200 a day holds under 50,000
    std::vector<WpisHistorii> year = wymyslHistorie(0, busyYear, kNow);
    year.resize(std::min<std::size_t>(year.size(), 50'000));
    for (const WpisHistorii &e : year)
        text += wierszHistorii(e);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size()) {
        state.SkipWithError("cannot write the history");
        return;
    }
    out.close();
    for (auto _ : state) {
        const HistoriaGracza read = wczytajHistorie(file, kNow);
        benchmark::DoNotOptimize(read.wpisy.data());
    }
    state.counters["lines"] = double(year.size());
}
BENCHMARK(BM_ReadHistory50k)->Unit(benchmark::kMillisecond);

void BM_Overview30x19(benchmark::State &state)
{
    Klasa klasa;
    for (int n = 1; n <= 19; ++n)
        klasa.cwiczenia.push_back({QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')), n, QStringLiteral("Ćw")});
    std::size_t lines = 0;
    for (int g = 0; g < 30; ++g) {
        GraczKlasy gracz;
        gracz.nazwa = QStringLiteral("Gracz %1").arg(g);
        gracz.wpisy = wymyslHistorie(g, aYear(), kNow);
        lines += gracz.wpisy.size();
        klasa.gracze.push_back(std::move(gracz));
    }
    for (auto _ : state) {
        const PrzegladKlasy overview = zbudujPrzeglad(klasa, kNow - 30 * 86400);
        benchmark::DoNotOptimize(overview.klasa.data());
    }
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_Overview30x19)->Unit(benchmark::kMillisecond);

} // namespace
