// The backdrop's costs on activation: one pass of the pattern filter over a
// screen-sized picture, and the standard picture tiled over a wide screen.
#include "app/backdrop.h"

#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

const QString kBackdrops = QStringLiteral(KORDELA_INSTALL_ROOT "/DRAPERIE/");

void BM_PatternFilterPass(benchmark::State &state)
{
    QImage image(1280, 1024, QImage::Format_RGB32);
    QRandomGenerator random(1);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = random.generate();
    }
    for (auto _ : state) {
        WygladzObraz(image, 0, 0, image.height(), image.width());
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PatternFilterPass)->Unit(benchmark::kMillisecond);

void BM_TileStandardBackdrop(benchmark::State &state)
{
    const QImage tile(kBackdrops + QStringLiteral("default.bmp"));
    if (tile.isNull()) {
        state.SkipWithError("default.bmp is missing: build the skin target");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(Wykafelkuj(tile, QSize(1920, 1080)));
}
BENCHMARK(BM_TileStandardBackdrop)->Unit(benchmark::kMillisecond);

// With the loading of the picture, as each activation does it.
void BM_PaintStandardBackdrop(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(RysujDraperie(3, 0, QString(), 0, QSize(1920, 1080), kBackdrops));
}
BENCHMARK(BM_PaintStandardBackdrop)->Unit(benchmark::kMillisecond);

} // namespace
