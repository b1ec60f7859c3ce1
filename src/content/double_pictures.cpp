/*
 * Builds and recognizes the "@2x" twin names of pictures by putting the suffix before the last
 * dot, and decides from the screen scale whether twins are used.
 */
#include "content/double_pictures.h"

namespace {

const QString kDopisek = QStringLiteral("@2x");
constexpr qreal kOdSkali = 1.5;

} // namespace

QString nazwaPodwojnego(const QString &plik)
{
    const qsizetype kropka = plik.lastIndexOf(u'.');
    QString nazwa = plik;
    return nazwa.insert(kropka < 0 ? plik.size() : kropka, kDopisek);
}

bool jestPodwojny(const QString &plik)
{
    const qsizetype kropka = plik.lastIndexOf(u'.');
    return QStringView(plik).left(kropka < 0 ? plik.size() : kropka).endsWith(kDopisek);
}

bool obrazyPodwojne(qreal skala)
{
    return skala >= kOdSkali;
}
