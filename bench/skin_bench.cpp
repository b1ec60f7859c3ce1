// The skin generator's drawing of every picture and backdrop, once at the
// desk's size and once at twice it (the "@2x" twins), without the saving.
#include "families.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DrawSkin(benchmark::State &state)
{
    skin::setPixelsPerUnit(int(state.range(0)));
    qint64 pixels = 0;
    for (auto _ : state) {
        pixels = 0;
        for (const SkinPicture &picture : skinPictures())
            pixels += skin::paintSkinPicture(picture).sizeInBytes() / 4;
        for (const skin::Backdrop &backdrop : skin::paintBackdrops())
            pixels += backdrop.image.sizeInBytes() / 4;
    }
    skin::setPixelsPerUnit(1);
    state.counters["megapixels"] = double(pixels) / 1e6;
}
BENCHMARK(BM_DrawSkin)->ArgName("pixels_per_unit")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
