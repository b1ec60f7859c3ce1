/*
 * Works out the desk's outline apart from the window: the skin picture name of each desk screen,
 * and the region that takes the mouse. regionNieprzezroczysty turns a picture's alpha into a
 * region in desk units, and regionBiurka adds the rectangles of the visible controls to it.
 * pelnyEkranDlaBiurka decides the full-screen state from the screen size and the work area.
 */
#include "session/desk_shape.h"

#include "content/exercise_record.h"
#include "options/system_options.h"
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
        // Screen 3 is the only screen whose picture depends on the exercise's level.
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
    // In units: a "@2x" picture has two pixels per unit each way.
    const int naJednostke = qMax(1, qRound(obraz.devicePixelRatio()));
    // Rounding up keeps a trailing odd pixel: a 201 × 100 picture at ratio 2 gives 101 × 50 units.
    const QSize jednostki((obraz.width() + naJednostke - 1) / naJednostke,
                          (obraz.height() + naJednostke - 1) / naJednostke);
    // A picture without alpha counts as opaque over its whole rectangle.
    if (!obraz.hasAlphaChannel())
        return QRegion(QRect(QPoint(0, 0), jednostki));
    // A 1-bit picture with a set bit wherever alpha is above 0 in any pixel
    // of the unit; Qt's own alpha mask would cut at half transparency instead.
    const QImage alfa = obraz.convertToFormat(QImage::Format_Alpha8);
    QImage maska(jednostki, QImage::Format_MonoLSB);
    maska.setColorCount(2);
    maska.setColor(0, qRgb(255, 255, 255));
    // Set bits (index 1) are black and mark the region's units; fill(0) starts every unit as
    // transparent.
    maska.setColor(1, qRgb(0, 0, 0));
    maska.fill(0);
    for (int y = 0; y < alfa.height(); ++y) {
        const uchar *wiersz = alfa.constScanLine(y);
        // Several source rows share one mask row: at ratio 2, rows 0 and 1 both write to row 0, so
        // any visible pixel sets its unit.
        uchar *bity = maska.scanLine(y / naJednostke);
        for (int x = 0; x < alfa.width(); ++x) {
            if (wiersz[x] != 0) {
                const int u = x / naJednostke;
                // MonoLSB keeps unit u in byte u >> 3 at bit u & 7, lowest bit first; unit 10
                // lands in byte 1, bit 2.
                bity[u >> 3] |= uchar(1 << (u & 7));
            }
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
    // A screen 768 or 769 pixels high also counts as too low.
    return jestDraperia(typdrap)
           && (ekran.height() < kWysokoscBezPaskow || obszarRoboczy.height() < kWysokoscBiurka);
}
