// Loading, looking up and writing back an INI file of 2,000 keys.
#include "platform/ini_file.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Twenty sections of 100 keys each give the 2,000 keys the benchmarks are named after.
constexpr int kSections = 20;
constexpr int kKeysPerSection = 100;

// Builds sections "[sekcja0]" to "[sekcja19]" with CRLF line ends, each holding the same 100 keys.
QByteArray makeIni()
{
    QByteArray text;
    for (int s = 0; s < kSections; ++s) {
        text += "[sekcja" + QByteArray::number(s) + "]\r\n";
        // The key is zero-padded to three digits, so k = 7 gives the line "007poziom=49".
        for (int k = 0; k < kKeysPerSection; ++k)
            text += QByteArray::number(k).rightJustified(3, '0') + "poziom=" + QByteArray::number(k * 7) + "\r\n";
    }
    return text;
}

void BM_IniParse2000Keys(benchmark::State &state)
{
    const QByteArray bytes = makeIni();
    // A fresh IniFile each pass, so every pass parses into empty state.
    for (auto _ : state) {
        IniFile ini;
        ini.parse(bytes);
        benchmark::DoNotOptimize(ini);
    }
}
BENCHMARK(BM_IniParse2000Keys)->Unit(benchmark::kMicrosecond);

void BM_IniLookupAll2000Keys(benchmark::State &state)
{
    IniFile ini;
    ini.parse(makeIni());
    QStringList sections;
    QStringList keys;
    // The names are built outside the timed loop, in upper case against the file's lower case.
    for (int s = 0; s < kSections; ++s)
        sections.append(QStringLiteral("SEKCJA") + QString::number(s));
    for (int k = 0; k < kKeysPerSection; ++k)
        keys.append(QString::number(k).rightJustified(3, u'0') + QStringLiteral("POZIOM"));
    for (auto _ : state) {
        // Summing the 2,000 reads and passing the sum to DoNotOptimize keeps the lookups from
        // being dropped.
        int sum = 0;
        for (const QString &section : sections) {
            for (const QString &key : keys)
                sum += ini.readInteger(section, key, 0);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_IniLookupAll2000Keys)->Unit(benchmark::kMicrosecond);

void BM_IniSave2000Keys(benchmark::State &state)
{
    QTemporaryDir dir;
    IniFile ini;
    ini.parse(makeIni());
    // Every pass writes the same file in the temporary folder, which goes with dir when the
    // function returns.
    const QString path = dir.filePath(QStringLiteral("a.ini"));
    for (auto _ : state)
        benchmark::DoNotOptimize(ini.saveAs(path));
}
BENCHMARK(BM_IniSave2000Keys)->Unit(benchmark::kMicrosecond);

} // namespace
