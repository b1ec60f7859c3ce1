/*
 * Converts option values from definition files into the values the movies get. A kind 13 number,
 * or the first part of a kind 16 pair, is snapped up to a point of a square-root grid.
 */
#include "content/option_scaling.h"

#include "platform/text_helpers.h"

#include <QStringList>

#include <cmath>

namespace {

std::optional<double> liczba(const QString &tekst)
{
    bool ok = false;
    const double wartosc = QString(tekst.trimmed()).replace(u',', u'.').toDouble(&ok);
    return ok && std::isfinite(wartosc) ? std::optional<double>(wartosc) : std::nullopt;
}

std::optional<QString> punktSiatki(const QString &max, const QString &min, const QString &skok, const QString &surowa)
{
    const auto a = liczba(min);
    const auto b = liczba(max);
    const auto v = liczba(surowa);
    bool skokOk = false;
    const int n = skok.trimmed().toInt(&skokOk);
    if (!a || !b || !v || !skokOk || n < 1 || n > kNajwiecejPunktowSiatki || *a < 0 || *b < 0 || *b > 1e12)
        return std::nullopt;

    const int K = *b > 10000 ? 10 : *b > 5000 ? 8 : *b > 2500 ? 5 : *b > 1000 ? 4 : 3;
    const double s = std::sqrt(*a * K * K);
    const double e = std::sqrt(*b * K * K);
    const double d = (e - s) / n;
    const auto g = [&](int f) {
        const long double krok = (static_cast<long double>(f) * d + s) / K;
        return std::floor(krok * krok);
    };
    // Returns the first grid point at or above the value, or the top point if there is none. With
    // min 0, max 100 and skok 10: K is 3, s is 0, e is 30 and d is 3, so the points are 1, 4, 9 …
    // 100. Then 30 becomes "36" and 500 becomes "100".
    for (int f = 1; f <= n; ++f) {
        if (g(f) >= *v)
            return QString::number(static_cast<qint64>(g(f)));
    }
    return QString::number(static_cast<qint64>(g(n)));
}

} // namespace

std::optional<QString> PrzeskalujWartosc(int typ, const QString &max, const QString &min, const QString &skok,
                                         const QString &surowa)
{
    if (typ == 13)
        return punktSiatki(max, min, skok, surowa);
    if (typ == 16) {
        QStringList czesci;
        Podziel(surowa, u'|', czesci);
        if (czesci.size() != 2)
            return std::nullopt;
        const auto punkt = punktSiatki(max, min, skok, czesci[0]);
        if (!punkt)
            return std::nullopt;
        // With that grid, "30|x" gives "36|x".
        return *punkt + u'|' + czesci[1];
    }
    return surowa;
}
