#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

// Drawing helpers shared by every family of skin pictures: the canvas, the
// house colours and fonts, soft shadows, the three materials of the desk
// (wood, chalkboard, paper) and the rounded button face with its caption.
namespace skin {

// The look a picture is drawn for.
enum class State { Normal, Over, Down, Disabled };

namespace colour {
const QColor woodLight(0xC8, 0x8A, 0x4E);
const QColor wood(0xA8, 0x68, 0x32);
const QColor woodDark(0x6E, 0x3F, 0x1C);
const QColor board(0x2E, 0x5E, 0x48);
const QColor chalk(0xF4, 0xF1, 0xE6);
const QColor paper(0xFF, 0xF8, 0xE6);
const QColor ink(0x24, 0x4C, 0x9A);
const QColor green(0x3B, 0xA5, 0x5C);
const QColor red(0xD6, 0x45, 0x45);
const QColor blue(0x3A, 0x7B, 0xD5);
const QColor orange(0xE8, 0x83, 0x3A);
const QColor amber(0xE9, 0xA2, 0x3B);
const QColor teal(0x2A, 0x9D, 0x8F);
const QColor purple(0x8A, 0x5C, 0xB8);
const QColor slate(0x5B, 0x70, 0x83);
const QColor grey(0x8A, 0x8F, 0x98);
const QColor gold(0xF2, 0xB6, 0x27);
} // namespace colour

// Device pixels per unit of a picture's size: 1, or 2 for the "@2x" set
// that large screens show. Painters draw in units on a canvas that carries
// the factor; only pixel-wise work (blurs, per-pixel shading) asks for it.
void setPixelsPerUnit(int pixels);
int pixelsPerUnit();

// A fully transparent 32-bit picture of `size` units.
QImage canvas(QSize size);
// Antialiased, smooth drawing, as every picture wants.
void prepare(QPainter &painter);

QFont font(qreal pixelSize, bool bold = true, bool condensed = false);
// The largest font up to maxPixelSize in which text fits the box; long
// captions switch to the condensed face before they shrink much.
QFont fittedFont(const QString &text, QSizeF box, qreal maxPixelSize, bool bold = true);

// A blurred copy of the shape under it, offset by `offset`.
void softShadow(QPainter &painter, const QPainterPath &shape, QPointF offset, int blur,
                QColor colour = QColor(0, 0, 0, 110));

// Warm wood with grain; the seed makes each piece of wood its own.
void fillWood(QPainter &painter, const QPainterPath &shape, quint32 seed,
              QColor tone = colour::wood);
// A green board with chalk dust and, optionally, a chalk-drawn frame.
void fillChalkboard(QPainter &painter, const QRectF &rect, qreal radius, quint32 seed,
                    bool chalkFrame = true);
// Cream paper, optionally ruled like a school notebook.
void fillPaper(QPainter &painter, const QRectF &rect, qreal radius, bool ruled,
               qreal lineGap = 20.0);
// A sunken tray in the wood, where controls sit.
void carveTray(QPainter &painter, const QRectF &rect, qreal radius);

// Rounded, glossy button face with a shadow inside the rectangle; returns
// the area for the caption (shifted when pressed).
QRectF buttonFace(QPainter &painter, const QRectF &rect, QColor base, State state,
                  qreal radius = -1);
// A bold caption centred in the box with a soft engraved shadow.
void caption(QPainter &painter, const QRectF &box, const QString &text, QColor colour,
             qreal maxPixelSize, bool shadow = true);
// Chalk-like handwriting: soft white letters with a little dust around them.
void chalkText(QPainter &painter, const QRectF &box, const QString &text, qreal pixelSize,
               quint32 seed);

} // namespace skin
