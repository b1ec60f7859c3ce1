#include "families.h"
#include "glyphs.h"

#include <QPainter>

namespace skin {

namespace {

const QColor kRule(0x8D, 0xA4, 0xCB);

// A title engraved a little into the paper.
void engraved(QPainter &painter, const QRectF &box, const QString &text, qreal pixelSize)
{
    painter.setFont(font(pixelSize));
    painter.setPen(QColor(0, 0, 0, 40));
    painter.drawText(box.translated(0, 1), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.setPen(colour::ink);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
}

// A section's heading: a small glyph, the words and a rule to the right.
void section(QPainter &painter, QPointF at, qreal width, Glyph glyph, const QString &text)
{
    drawGlyph(painter, glyph, QRectF(at.x(), at.y() + 1, 14, 14), colour::orange);
    painter.setFont(font(12.5));
    painter.setPen(colour::woodDark);
    const QRectF words(at.x() + 19, at.y(), width - 19, 16);
    painter.drawText(words, Qt::AlignLeft | Qt::AlignVCenter, text);
    const qreal end = at.x() + 19 + painter.fontMetrics().horizontalAdvance(text) + 8;
    painter.setPen(QPen(kRule, 1));
    painter.drawLine(QPointF(end, at.y() + 8.5), QPointF(at.x() + width, at.y() + 8.5));
}

// A soft band behind a group of rows, so the groups read apart.
void band(QPainter &painter, const QRectF &area)
{
    QPainterPath shape;
    shape.addRoundedRect(area, 7, 7);
    painter.fillPath(shape, QColor(0xE9, 0xDC, 0xC0, 90));
}

} // namespace

// The system options dialog (610 × 715). The program places its rows on the
// sheet: backdrop rows at y 75–150 on the left, the welcome text at y 75 and
// music and effects at y 141–238 on the right, version and updates at
// y 205–290, comments at y 318–361, the assistants at y 353–396, the common
// level at y 429–475, endless time at y 513, the clock at y 562, the
// pointers at y 630 and OK and cancel at y 675. The sheet names each group.
QImage systemOptionsBackground(const SkinPicture &picture)
{
    QImage image = dialogSheet(picture, 610);
    QPainter painter(&image);
    prepare(painter);
    drawGlyph(painter, Glyph::Gear, QRectF(24, 14, 26, 26), colour::slate);
    engraved(painter, QRectF(58, 12, 400, 30), QStringLiteral("Ustawienia programu"), 21);
    painter.setPen(QPen(kRule, 1.5));
    painter.drawLine(QPointF(22, 44.5), QPointF(588, 44.5));

    band(painter, QRectF(20, 70, 305, 98));
    band(painter, QRectF(343, 70, 247, 26));
    band(painter, QRectF(343, 136, 247, 106));
    section(painter, {24, 51}, 300, Glyph::Picture, QStringLiteral("Tło za biurkiem"));
    section(painter, {347, 51}, 241, Glyph::TextLines, QStringLiteral("Na powitanie"));
    section(painter, {347, 117}, 241, Glyph::Play, QStringLiteral("Muzyka i dźwięki"));
    section(painter, {24, 182}, 300, Glyph::Globe, QStringLiteral("Wersja programu"));
    section(painter, {24, 296}, 564, Glyph::Person, QStringLiteral("Pomocnik i jego komentarze"));
    section(painter, {24, 407}, 564, Glyph::List, QStringLiteral("Poziom wszystkich ćwiczeń"));
    section(painter, {24, 491}, 564, Glyph::Star, QStringLiteral("Czas w ćwiczeniach"));
    section(painter, {24, 540}, 564, Glyph::Eye, QStringLiteral("Zegar"));
    section(painter, {24, 607}, 564, Glyph::Pencil, QStringLiteral("Wskaźnik myszy"));
    painter.setPen(QPen(kRule, 1.5));
    painter.drawLine(QPointF(22, 664.5), QPointF(588, 664.5));
    return image;
}

// The colour picker (456 × 286): its heading; the program draws the colour
// field at 24,54 (256 × 160), the lightness strip at 292,54 (24 × 160), the
// sample at 336,54 and the buttons at y 240.
QImage colourPickerBackground(const SkinPicture &picture)
{
    QImage image = dialogSheet(picture, 286);
    QPainter painter(&image);
    prepare(painter);
    drawGlyph(painter, Glyph::Picture, QRectF(22, 14, 24, 24), colour::orange);
    engraved(painter, QRectF(54, 12, 380, 28), QStringLiteral("Wybierz dowolny kolor"), 19);
    painter.setPen(QPen(kRule, 1.5));
    painter.drawLine(QPointF(22, 44.5), QPointF(434, 44.5));
    painter.setFont(font(11, false));
    painter.setPen(colour::woodDark);
    painter.drawText(QRectF(24, 216, 300, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Kliknij kolor, a obok wybierz jego jasność."));
    painter.setPen(QPen(kRule, 1.5));
    painter.drawLine(QPointF(22, 232.5), QPointF(434, 232.5));
    return image;
}

} // namespace skin
