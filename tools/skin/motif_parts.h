#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// The small things the exercise pictures are drawn from: cards, shapes,
// lamps, faces, fruit, a ladybug. Each draws into the box it is given.
namespace skin::motif {

// Six cheerful toy colours, by any index.
QColor toy(int i);

// A rounded card with a soft shadow.
void card(QPainter &painter, const QRectF &rect, QColor fill, qreal radius = 8);
// The back of a memory card: blue with white stripes.
void cardBack(QPainter &painter, const QRectF &rect);
// A filled shape: 0 circle, 1 square, 2 triangle, 3 star, 4 heart.
void shape(QPainter &painter, int kind, const QRectF &box, QColor colour);
// A lamp seen from the front, lit or dim, with a glow when lit.
void lamp(QPainter &painter, QPointF centre, qreal radius, QColor colour, bool lit);
// A child's face; a girl has long hair and a bow, a boy short hair.
void face(QPainter &painter, QPointF centre, qreal radius, bool girl, QColor hair);
// An apple, a ball, a flower, a pear, a fish: things to count and remember.
void thing(QPainter &painter, int kind, const QRectF &box);
// A ladybug seen from above, its head towards `heading` degrees (0 right).
void ladybug(QPainter &painter, QPointF centre, qreal size, qreal heading);
// A clock face at h:m, with a coloured rim.
void clockFace(QPainter &painter, QPointF centre, qreal radius, int hour, int minute, QColor rim);
// A bold word or number centred in the box, in the given colour.
void word(QPainter &painter, const QRectF &box, const QString &text, QColor colour, qreal pixelSize);

} // namespace skin::motif
