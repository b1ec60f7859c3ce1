#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

// What the main window shows behind the desk, worked out apart from the
// window so that it runs and is tested without one.

// The backdrop kinds that paint, values of the option typdrap; any other
// (0 among them) shows only the desk.
inline constexpr int kDraperiaKolor = 1;
inline constexpr int kDraperiaWzor = 2;
inline constexpr int kDraperiaDomyslna = 3;
inline constexpr int kDraperiaWybrana = 4;

// The main window's client rectangle each time it becomes active: with a
// backdrop it takes the work area's height, leaving the panels free, or the
// whole screen where the desk takes the full-screen state (see
// pelnyEkranDlaBiurka). Without a backdrop (kind 0 or any kind but 1..4), or
// while the client area is empty, the size stays as it is; the window always
// moves to the top-left corner.
QRect GeometriaOknaGlownego(QSize ekran, QRect obszarRoboczy, int typdrap, QSize obecnyRozmiar);

// What to show for a backdrop.
struct Draperia
{
    bool pokazObraz = false;     // show `obraz`, stretched over the client area
    QImage obraz;
    QColor tlo;                  // the window's new background colour; invalid: keep it
    bool zmniejszDo1x1 = false;  // shrink the window's client area to 1 × 1 pixel
};

// What a backdrop is made from: while none of it changes, the picture made
// last is still the right one.
struct ZrodloDraperii
{
    int typdrap = -1;
    int strozm = 0;
    QString plik;
    int koldrap = 0;
    QSize ekran;
    QSize okno; // the client area it is stretched over

    friend bool operator==(const ZrodloDraperii &, const ZrodloDraperii &) = default;
};

// The backdrop of a kind: 1 the colour koldrap, 2 the built-in pattern
// (empty, so white) run strozm times (at most 10) through the pattern
// filter, 3 "default.bmp" and 4 the picture `plik` of folderDraperii tiled
// over the screen on black; 0 and any other kind none (the window shrinks).
// A picture that cannot be loaded, and a `plik` that would reach outside
// folderDraperii (a path separator or ".."), give a 10 × 10 black tile.
// `ekran` is in device pixels, `skala` of them to a unit of the desk: the
// tile is enlarged to match, from its "@2x" twin where there is one and the
// scale is 1.5 or more, so that the backdrop is drawn pixel for pixel.
Draperia RysujDraperie(int typdrap, int strozm, const QString &plik, int koldrap, QSize ekran,
                       const QString &folderDraperii, qreal skala = 1);

// The picture stretched over a client area of the size `okno` (smoothly, as
// it is shown); a picture of that size already comes back as it is.
QImage RozciagnijDraperie(QImage obraz, QSize okno);

// The colour of a 0x00BBGGRR value.
QColor KolorDraperii(int koldrap);

// The tile copied over a new picture of the screen's size, cell by cell
// from the top-left corner, with a spare column and row beyond the screen.
QImage Wykafelkuj(const QImage &kafel, QSize ekran);

// The pattern filter, in place on the rectangle of `obraz`: a 24-bit copy
// of the rectangle is swept row by row from the top, each row left to right,
// each channel by itself, giving every inner pixel
//   (A(x−1,y−1) + A(x,y−1) + A(x+1,y−1) + 2·A(x−1,y) + A(x+1,y)
//    + 2·A(x,y+1) + A(x+1,y+1)) div 9,
// where the row above and the pixel to the left already hold their new
// values; the outermost rows and columns keep theirs. The copy is then
// drawn back. Parts of the rectangle outside the picture read as black.
void WygladzObraz(QImage &obraz, int left, int top, int height, int width);
