#include "session/desk_shape.h"

#include "content/exercise_record.h"
#include "session/desk_screens.h"

#include <QBitmap>

QString obrazWidoku(int ekranBiurka, int poziomBiezacego)
{
    switch (ekranBiurka) {
    case kEkranPowitanie:
        return QStringLiteral("pTloIntro");
    case kEkranGracze:
        return QStringLiteral("pTloGracz");
    case kEkranCwiczenia:
        return QStringLiteral("pTloMenu");
    case kEkranGra:
        return poziomBiezacego == kPoziomNauki ? QStringLiteral("pTloGraTN") : QStringLiteral("pTloGra");
    case kEkranOpcjeCwiczen:
    case kEkranOpcjeGry:
        return QStringLiteral("pTloOpcje");
    default:
        return {};
    }
}

QRegion regionNieprzezroczysty(const QImage &obraz)
{
    if (obraz.isNull())
        return {};
    if (!obraz.hasAlphaChannel())
        return QRegion(obraz.rect());
    // A 1-bit picture with a set bit wherever alpha is above 0; Qt's own
    // alpha mask would cut at half transparency instead.
    const QImage alfa = obraz.convertToFormat(QImage::Format_Alpha8);
    QImage maska(alfa.size(), QImage::Format_MonoLSB);
    maska.setColorCount(2);
    maska.setColor(0, qRgb(255, 255, 255));
    maska.setColor(1, qRgb(0, 0, 0));
    maska.fill(0);
    for (int y = 0; y < alfa.height(); ++y) {
        const uchar *wiersz = alfa.constScanLine(y);
        uchar *bity = maska.scanLine(y);
        for (int x = 0; x < alfa.width(); ++x) {
            if (wiersz[x] != 0)
                bity[x >> 3] |= uchar(1 << (x & 7));
        }
    }
    return QRegion(QBitmap::fromImage(maska));
}

QRegion regionBiurka(const QRegion &obraz, const QList<QRect> &widoczneKontrolki)
{
    QRegion region = obraz;
    for (const QRect &kontrolka : widoczneKontrolki)
        region += kontrolka;
    return region;
}

bool pelnyEkranDlaBiurka(QSize ekran, QRect obszarRoboczy, int typdrap)
{
    constexpr int kWysokoscBezPaskow = 770;
    constexpr int kWysokoscBiurka = 768;
    constexpr int kBezDraperii = 0;
    return typdrap != kBezDraperii
           && (ekran.height() < kWysokoscBezPaskow || obszarRoboczy.height() < kWysokoscBiurka);
}
