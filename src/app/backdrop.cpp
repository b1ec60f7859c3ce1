#include "app/backdrop.h"

#include "session/bgr_colour.h"
#include "session/desk_shape.h"

#include <QPainter>

namespace {

constexpr int kBokZastepczegoKafla = 10;

bool nazwaWFolderze(const QString &plik)
{
    return !plik.isEmpty() && !plik.contains(u'/') && !plik.contains(u'\\') && !plik.contains(QStringLiteral(".."));
}

QImage wczytajKafel(const QString &folderDraperii, const QString &plik)
{
    QImage kafel;
    if (nazwaWFolderze(plik))
        kafel.load(folderDraperii + plik);
    if (kafel.isNull()) {
        kafel = QImage(kBokZastepczegoKafla, kBokZastepczegoKafla, QImage::Format_RGB32);
        kafel.fill(Qt::black);
    }
    return kafel;
}

QImage bialyObraz(QSize ekran)
{
    QImage obraz(ekran, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    return obraz;
}

} // namespace

QRect GeometriaOknaGlownego(QSize ekran, QRect obszarRoboczy, int typdrap, QSize obecnyRozmiar)
{
    if (typdrap == kDraperiaBrak || obecnyRozmiar.height() <= 0)
        return QRect(QPoint(0, 0), obecnyRozmiar);
    const int wysokosc = pelnyEkranDlaBiurka(ekran, obszarRoboczy, typdrap) ? ekran.height() : obszarRoboczy.height();
    return QRect(0, 0, ekran.width(), wysokosc);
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
    for (int c = 0; c <= kolumny + 2; ++c) {
        for (int r = 0; r <= wiersze + 1; ++r)
            malarz.drawImage(c * kafel.width(), r * kafel.height(), kafel);
    }
    return obraz;
}

Draperia RysujDraperie(int typdrap, int strozm, const QString &plik, int koldrap, QSize ekran,
                       const QString &folderDraperii)
{
    Draperia draperia;
    switch (typdrap) {
    case kDraperiaBrak:
        draperia.zmniejszDo1x1 = true;
        break;
    case kDraperiaKolor:
        draperia.tlo = KolorDraperii(koldrap);
        break;
    case kDraperiaWzor:
        draperia.pokazObraz = true;
        draperia.obraz = bialyObraz(ekran);
        for (int i = 0; i < strozm; ++i)
            WygladzObraz(draperia.obraz, 0, 0, ekran.height(), ekran.width());
        break;
    case kDraperiaDomyslna:
    case kDraperiaWybrana:
        draperia.pokazObraz = true;
        draperia.obraz = Wykafelkuj(
            wczytajKafel(folderDraperii, typdrap == kDraperiaDomyslna ? QStringLiteral("default.bmp") : plik),
            ekran);
        draperia.tlo = Qt::black;
        break;
    default:
        break;
    }
    return draperia;
}

void WygladzObraz(QImage &obraz, int left, int top, int height, int width)
{
    if (obraz.isNull() || height <= 0 || width <= 0)
        return;
    QImage kopia = obraz.copy(left, top, width, height).convertToFormat(QImage::Format_RGB888);
    constexpr int kanaly = 3;
    const qsizetype naWiersz = kopia.bytesPerLine();
    uchar *bity = kopia.bits();
    for (int y = 1; y < height - 1; ++y) {
        uchar *wiersz = bity + y * naWiersz;
        const uchar *gora = wiersz - naWiersz;
        const uchar *dol = wiersz + naWiersz;
        for (int i = kanaly; i < (width - 1) * kanaly; ++i) {
            const int suma = gora[i - kanaly] + gora[i] + gora[i + kanaly] + 2 * wiersz[i - kanaly]
                             + wiersz[i + kanaly] + 2 * dol[i] + dol[i + kanaly];
            wiersz[i] = static_cast<uchar>(suma / 9);
        }
    }
    QPainter malarz(&obraz);
    malarz.setCompositionMode(QPainter::CompositionMode_Source);
    malarz.drawImage(left, top, kopia);
}
