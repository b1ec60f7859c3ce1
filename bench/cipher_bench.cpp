// Enciphering and deciphering throughput on 1 MB of plain text, against a
// bare byte-for-byte table lookup over the same amount of text as the
// yardstick (the aim: within 3x of it).
#include "platform/cipher.h"

#include <QByteArray>
#include <QString>

#include <benchmark/benchmark.h>

#include <array>
#include <random>

namespace {

constexpr qsizetype kTextSize = 1 << 20;

// INI-like text: printable ASCII with some spaces and Polish letters, and a
// line break every 40 characters.
QString makePlainText()
{
    const QString polish = QStringLiteral("ĄĆĘŁŃÓŚŹŻąćęłńóśźż");
    std::mt19937 random(1);
    std::uniform_int_distribution<int> kind(0, 19);
    std::uniform_int_distribution<int> ascii(0x21, 0x7E);
    std::uniform_int_distribution<qsizetype> letter(0, polish.size() - 1);
    QString text;
    text.reserve(kTextSize);
    while (text.size() < kTextSize) {
        if (text.size() % 40 == 38) {
            text += QStringLiteral("\r\n");
            continue;
        }
        const int k = kind(random);
        text += k == 0 ? QChar(u' ') : k == 1 ? polish[letter(random)] : QChar(char16_t(ascii(random)));
    }
    text.truncate(kTextSize);
    return text;
}

void BM_SzyfrujTekst(benchmark::State &state)
{
    const QString plain = makePlainText();
    for (auto _ : state) {
        WynikSzyfrowania result = SzyfrujTekst(plain);
        benchmark::DoNotOptimize(result.szyfr.data());
    }
    state.SetBytesProcessed(state.iterations() * kTextSize);
}
BENCHMARK(BM_SzyfrujTekst)->Unit(benchmark::kMicrosecond);

void BM_OdszyfrujTekst(benchmark::State &state)
{
    const QByteArray enciphered = SzyfrujTekst(makePlainText()).szyfr;
    for (auto _ : state) {
        QString plain = OdszyfrujTekst(enciphered);
        benchmark::DoNotOptimize(plain.data());
    }
    state.SetBytesProcessed(state.iterations() * kTextSize);
}
BENCHMARK(BM_OdszyfrujTekst)->Unit(benchmark::kMicrosecond);

// The yardstick: one table lookup per byte into a new buffer, nothing else.
void BM_TableLookupYardstick(benchmark::State &state)
{
    const QByteArray bytes = SzyfrujTekst(makePlainText()).szyfr;
    std::array<char, 256> table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = char(255 - i);
    for (auto _ : state) {
        QByteArray out(bytes.size(), Qt::Uninitialized);
        char *target = out.data();
        for (qsizetype i = 0; i < bytes.size(); ++i)
            target[i] = table[static_cast<unsigned char>(bytes[i])];
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * kTextSize);
}
BENCHMARK(BM_TableLookupYardstick)->Unit(benchmark::kMicrosecond);

} // namespace
