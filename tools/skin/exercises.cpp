/*
 * Paints the picture for each exercise's description, plus one fixed welcome picture. An exercise
 * picture layers a gradient background tinted by the exercise number, faint diagonal stripes, the
 * exercise's motif looked up in the table from `exerciseMotifs`, and a round numbered badge in the
 * corner. The welcome picture is a fixed 330 × 200 opaque landscape with a title.
 */
#include "exercise_motifs.h"
#include "families.h"
#include "glyphs.h"
#include "motif_parts.h"

#include <QPainter>

#include <cmath>

namespace skin {

namespace {

// The exercise's own picture; a number the table lacks gets none.
void drawMotif(QPainter &painter, int number, const QRectF &area)
{
    // The whole table is scanned, and every entry with the matching number is painted. If no entry
    // matches, the picture has no motif.
    for (const ExerciseMotif &motif : exerciseMotifs()) {
        if (motif.number == number)
            motif.paint(painter, area);
    }
}

} // namespace

QImage paintExercise(const SkinPicture &picture)
{
    QImage image = canvas(picture.size);
    QPainter painter(&image);
    prepare(painter);
    const QRectF box(QPointF(0, 0), picture.size);
    // The hue steps 47° per exercise, wrapping at 360. Exercise 3 gets 141 and exercise 8 gets 376
    // mod 360 = 16. Saturation 55 with value 250 keeps the tints pale.
    const QColor tint = QColor::fromHsv((picture.number * 47) % 360, 55, 250);
    QLinearGradient background(box.topLeft(), box.bottomRight());
    background.setColorAt(0, tint.lighter(108));
    background.setColorAt(1, tint.darker(108));
    painter.fillRect(box, background);
    painter.setPen(QPen(QColor(255, 255, 255, 60), 14));
    // Sixteen stripes start at x −200 through 550 along the bottom, each rising 240 px to the
    // right, so the slanted lines cover any width up to about 550 px.
    for (int i = -4; i < 12; ++i)
        painter.drawLine(QPointF(i * 50, box.bottom()), QPointF(i * 50 + 240, box.top()));

    // The motif area is fixed and is not scaled to `picture.size`.
    drawMotif(painter, picture.number, QRectF(64, 22, 270, 200));

    const QRectF badge(10, 10, 46, 46);
    painter.setPen(QPen(Qt::white, 3));
    // The badge's fill comes from `motif::toy` for this exercise's number.
    painter.setBrush(motif::toy(picture.number));
    painter.drawEllipse(badge);
    // The 4 px inset keeps the number inside the 3 px white ring.
    caption(painter, badge.adjusted(4, 4, -4, -4), QString::number(picture.number), Qt::white, 24);
    return image;
}

QImage paintWelcomePicture()
{
    const QSize size(330, 200);
    // The image is converted to `Format_RGB32`, which has no alpha channel, so the welcome picture
    // is fully opaque.
    QImage image = canvas(size).convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    prepare(painter);
    const QRectF box(QPointF(0, 0), size);
    QLinearGradient sky(box.topLeft(), box.bottomLeft());
    sky.setColorAt(0, QColor(0x8E, 0xC9, 0xF2));
    sky.setColorAt(1, QColor(0xE3, 0xF4, 0xFF));
    painter.fillRect(box, sky);

    // rainbow and sun
    const QColor bands[] = {colour::red, colour::orange, colour::gold, colour::green, colour::blue, colour::purple};
    for (int i = 0; i < 6; ++i) {
        QColor c = bands[i];
        c.setAlpha(150);
        painter.setPen(QPen(c, 7));
        // Each band is inset 7 px and shrinks by 14 px, so all six share the centre 165,185. The
        // angles are in sixteenths of a degree: a 140° arc starting at 20°.
        painter.drawArc(QRectF(40 + i * 7, 60 + i * 7, 250 - i * 14, 250 - i * 14), 20 * 16, 140 * 16);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xD3, 0x4E));
    painter.drawEllipse(QPointF(288, 38), 22, 22);
    painter.setPen(QPen(QColor(0xFF, 0xD3, 0x4E), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 10; ++i) {
        // Ten rays, 36° apart, run from radius 28 to 36, just outside the 22 px disc.
        const qreal a = i * M_PI / 5;
        painter.drawLine(QPointF(288, 38) + QPointF(std::cos(a), std::sin(a)) * 28,
                         QPointF(288, 38) + QPointF(std::cos(a), std::sin(a)) * 36);
    }
    // the sun smiles
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x8A, 0x55, 0x10));
    painter.drawEllipse(QPointF(281, 33), 2.2, 2.6);
    painter.drawEllipse(QPointF(295, 33), 2.2, 2.6);
    painter.setPen(QPen(QColor(0x8A, 0x55, 0x10), 2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // An arc from 200° spanning 140° covers the lower part of the circle, which curves the mouth
    // into a smile.
    painter.drawArc(QRectF(279, 32, 18, 14), 200 * 16, 140 * 16);

    // hills
    QPainterPath far;
    // The far hill is painted first, so the near hill covers its lower part.
    far.moveTo(0, 150);
    far.cubicTo(80, 110, 160, 130, 220, 140);
    far.cubicTo(270, 146, 300, 120, 330, 125);
    far.lineTo(330, 200);
    far.lineTo(0, 200);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x8F, 0xCB, 0x6A));
    painter.drawPath(far);
    QPainterPath near;
    near.moveTo(0, 175);
    near.cubicTo(90, 150, 200, 185, 330, 160);
    near.lineTo(330, 200);
    near.lineTo(0, 200);
    painter.setBrush(QColor(0x5E, 0xAE, 0x4A));
    painter.drawPath(near);

    // a stack of books with a pencil: learning outdoors
    const QColor covers[] = {colour::red, colour::blue, colour::gold};
    for (int i = 0; i < 3; ++i) {
        // Each book moves 3 px right, 13 px up and gets 6 px narrower, so they stack into a small
        // pile.
        const QRectF book(28 + i * 3, 158 - i * 13, 78 - i * 6, 13);
        painter.setPen(QPen(covers[i].darker(150), 1));
        painter.setBrush(covers[i]);
        painter.drawRoundedRect(book, 2, 2);
        painter.fillRect(QRectF(book.right() - 6, book.top() + 2, 4, book.height() - 4), colour::paper);
    }
    drawGlyph(painter, Glyph::Pencil, QRectF(44, 96, 50, 50), colour::orange);
    for (const QPointF &at : {QPointF(150, 40), QPointF(60, 50), QPointF(215, 75)})
        drawGlyph(painter, Glyph::Star, QRectF(at, QSizeF(14, 14)), QColor(0xFF, 0xF6, 0xC8));

    QPainterPath title;
    title.addText(QPointF(0, 0), font(32), QStringLiteral("Witaj!"));
    // The text's path is built at the origin, then shifted so its bounding box is centred on
    // 220,148.
    title.translate(QPointF(220, 148) - title.boundingRect().center());
    painter.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(title);
    // The fill comes after the 5 px white stroke and covers the stroke's inner half, leaving a
    // white halo around the letters.
    painter.fillPath(title, colour::ink);
    return image;
}

} // namespace skin
