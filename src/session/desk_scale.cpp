#include "session/desk_scale.h"

#include <algorithm>

namespace {

constexpr int kSzerokoscBiurka = 1024;
constexpr int kWysokoscBiurka = 768;
// Factors in twentieths: 1.40, not 1.4062, on a 1080-pixel screen.
constexpr int kKrokow = 20;
constexpr int kNajmniejszy = kKrokow;
constexpr int kNajwiekszy = 2 * kKrokow;

} // namespace

qreal skalaDlaEkranu(QSize wolnyObszar)
{
    // Whole numbers: a screen of exactly twice the desk gives 2, not 1.95.
    const int wszerz = wolnyObszar.width() * kKrokow / kSzerokoscBiurka;
    const int wzwyz = wolnyObszar.height() * kKrokow / kWysokoscBiurka;
    return qreal(std::clamp(std::min(wszerz, wzwyz), kNajmniejszy, kNajwiekszy)) / kKrokow;
}

qreal czynnikDoSkaliEkranu(qreal skala, qreal skalaEkranu)
{
    return skalaEkranu > 0 ? skala / skalaEkranu : skala;
}
