/*
 * Builds the backdrop behind the desk and sizes the main window for it. RysujDraperie picks by
 * kind: a plain colour, a white picture smoothed once per pass that przejsciaFiltra gives for the
 * strength, or a tile file laid over the whole screen on black, with any other kind asking for a
 * 1×1 window. Tiles are read only by bare file name, preferring the "@2x" twin when obrazyPodwojne
 * allows it. WygladzObraz works on RGB32 in place, or through a converted copy that is painted
 * back.
 */
#include "app/backdrop.h"

#include "content/double_pictures.h"
#include "options/system_options.h"
#include "session/bgr_colour.h"
#include "session/desk_shape.h"

#include <QPainter>

namespace {

constexpr int kBokZastepczegoKafla = 10;

QImage zastepczyKafel()
{
    QImage kafel(kBokZastepczegoKafla, kBokZastepczegoKafla, QImage::Format_RGB32);
    kafel.fill(Qt::black);
    return kafel;
}

bool nazwaWFolderze(const QString &plik)
{
    return !plik.isEmpty() && !plik.contains(u'/') && !plik.contains(u'\\') && !plik.contains(QStringLiteral(".."));
}

QImage wczytajKafel(const QString &folderDraperii, const QString &plik, qreal skala)
{
    QImage kafel;
    if (!nazwaWFolderze(plik))
        return zastepczyKafel();
    qreal naJednostke = 1;
    if (obrazyPodwojne(skala) && kafel.load(folderDraperii + nazwaPodwojnego(plik)))
        naJednostke = 2;
    else if (!kafel.load(folderDraperii + plik))
        return zastepczyKafel();
    // Laid in device pixels: not at the half size the "@2x" name gives it.
    kafel.setDevicePixelRatio(1);
    // Scaled against the pixels per unit actually loaded: at scale 1.4, a 20×20 twin becomes 20 ·
    // 1.4 / 2 = 14 pixels a side.
    if (qFuzzyCompare(skala, naJednostke))
        return kafel;
    return kafel.scaled((QSizeF(kafel.size()) * skala / naJednostke).toSize(), Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}

QImage bialyObraz(QSize ekran)
{
    QImage obraz(ekran, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    return obraz;
}

// The filter sweeps an RGB32 rectangle in place, a byte per channel, the
// three channels side by side: each pixel's new value waits for its left
// neighbour's, so the work is a chain per channel that the three overlap.
// The alpha byte is left as it is.
constexpr int kBajtNiebieskiego = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? 0 : 3;
// RGB32 keeps a pixel as one 32-bit word 0xAARRGGBB, so in memory blue is the first byte on
// little-endian machines and the last on big-endian ones; the step walks from blue to green to red
// either way.
constexpr int kKrokKanalu = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? 1 : -1;
constexpr int kBajtyPiksela = 4;

// n div 9 for every n up to 9 · 255, by multiplying and shifting.
constexpr int przez9(int n)
{
    // 7282 / 65536 is a little over 1/9, close enough that the static_assert below holds at its
    // edge cases: 17 gives 1, 18 gives 2, 2295 gives 255.
    return (n * 7282) >> 16;
}

void wygladzWMiejscu(QImage &obraz, const QRect &prostokat)
{
    const int w = prostokat.width();
    const int h = prostokat.height();
    const qsizetype naWiersz = obraz.bytesPerLine();
    // Points at the blue byte of the rectangle's top-left pixel.
    uchar *poczatek = obraz.bits() + prostokat.top() * naWiersz + qsizetype(prostokat.left()) * kBajtyPiksela
                      + kBajtNiebieskiego;
    // The first and last rows and columns are only read, never written, so every neighbour read
    // stays inside the rectangle.
    for (int y = 1; y < h - 1; ++y) {
        uchar *wiersz = poczatek + y * naWiersz;
        const uchar *gora = wiersz - naWiersz;
        const uchar *dol = wiersz + naWiersz;
        // Kept in registers: the chain is the loop's whole cost.
        const auto kanal = [&](qsizetype j, int &lewy) {
            // The weights 1+1+1+2+1+2+1 add up to 9, so the result is a weighted mean; the left
            // neighbour used is the value already smoothed in this pass.
            lewy = przez9(gora[j - kBajtyPiksela] + gora[j] + gora[j + kBajtyPiksela] + 2 * lewy
                          + wiersz[j + kBajtyPiksela] + 2 * dol[j] + dol[j + kBajtyPiksela]);
            wiersz[j] = uchar(lewy);
        };
        // Each chain starts from the first column, which the filter never changes.
        int niebieski = wiersz[0];
        int zielony = wiersz[kKrokKanalu];
        int czerwony = wiersz[2 * kKrokKanalu];
        for (qsizetype i = kBajtyPiksela; i < qsizetype(w - 1) * kBajtyPiksela; i += kBajtyPiksela) {
            kanal(i, niebieski);
            kanal(i + kKrokKanalu, zielony);
            kanal(i + 2 * kKrokKanalu, czerwony);
        }
    }
}

static_assert(przez9(9 * 255) == 255 && przez9(17) == 1 && przez9(18) == 2 && przez9(2294) == 254);

} // namespace

QRect GeometriaOknaGlownego(QSize ekran, QRect obszarRoboczy, int typdrap, QSize obecnyRozmiar)
{
    // With no backdrop kind, or no height yet, the window keeps its size and only moves to the
    // corner.
    if (!jestDraperia(typdrap) || obecnyRozmiar.height() <= 0)
        return QRect(QPoint(0, 0), obecnyRozmiar);
    const int wysokosc = pelnyEkranDlaBiurka(ekran, obszarRoboczy, typdrap) ? ekran.height() : obszarRoboczy.height();
    return QRect(0, 0, ekran.width(), wysokosc);
}

QImage RozciagnijDraperie(QImage obraz, QSize okno)
{
    if (obraz.isNull() || obraz.size() == okno)
        return obraz;
    return obraz.scaled(okno, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QColor KolorDraperii(int koldrap)
{
    return kolorBGR(koldrap);
}

QImage Wykafelkuj(const QImage &kafel, QSize ekran)
{
    QImage obraz(ekran, QImage::Format_RGB32);
    if (obraz.isNull() || kafel.isNull())
        return obraz;
    obraz.fill(Qt::black);
    const int kolumny = ekran.width() / kafel.width();
    const int wiersze = ekran.height() / kafel.height() + 1;
    QPainter malarz(&obraz);
    // The loop runs two columns and a row past the whole-tile counts, so a tile that does not
    // divide the screen still covers it: 1280 over 64-pixel tiles draws 23 columns, and the
    // painter clips what lies outside.
    for (int c = 0; c <= kolumny + 2; ++c) {
        for (int r = 0; r <= wiersze + 1; ++r)
            malarz.drawImage(c * kafel.width(), r * kafel.height(), kafel);
    }
    return obraz;
}

Draperia RysujDraperie(int typdrap, int strozm, const QString &plik, int koldrap, QSize ekran,
                       const QString &folderDraperii, qreal skala)
{
    Draperia draperia;
    switch (typdrap) {
    case kDraperiaKolor:
        draperia.tlo = KolorDraperii(koldrap);
        break;
    case kDraperiaWzor:
        draperia.pokazObraz = true;
        draperia.obraz = bialyObraz(ekran);
        for (int i = 0; i < przejsciaFiltra(strozm); ++i)
            WygladzObraz(draperia.obraz, 0, 0, ekran.height(), ekran.width());
        break;
    case kDraperiaDomyslna:
    case kDraperiaWybrana:
        draperia.pokazObraz = true;
        draperia.obraz = Wykafelkuj(
            wczytajKafel(folderDraperii, typdrap == kDraperiaDomyslna ? QStringLiteral("default.bmp") : plik, skala),
            ekran);
        draperia.tlo = Qt::black;
        break;
    default:
        // 0, or a kind no version knows: only the desk shows.
        draperia.zmniejszDo1x1 = true;
        break;
    }
    return draperia;
}

void WygladzObraz(QImage &obraz, int left, int top, int height, int width)
{
    if (obraz.isNull() || height <= 0 || width <= 0)
        return;
    const QRect prostokat(left, top, width, height);
    // Only then can the filter write straight into the pixels without reading outside them.
    if (obraz.format() == QImage::Format_RGB32 && obraz.rect().contains(prostokat)) {
        wygladzWMiejscu(obraz, prostokat);
        return;
    }
    // Other formats, and a rectangle reaching outside, through a copy in
    // which the outside reads as black.
    QImage kopia = obraz.copy(prostokat).convertToFormat(QImage::Format_RGB32);
    wygladzWMiejscu(kopia, kopia.rect());
    QPainter malarz(&obraz);
    // Source mode makes the copy replace the pixels under it instead of blending over them.
    malarz.setCompositionMode(QPainter::CompositionMode_Source);
    malarz.drawImage(left, top, kopia);
}
