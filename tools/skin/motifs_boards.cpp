// The motifs of the exercises played on a board: cards, fields, lamps,
// a route, a row of pictures and shapes to paint.
#include "exercise_motifs.h"
#include "glyphs.h"
#include "motif_parts.h"
#include "paint_kit.h"

#include <QPainter>

#include <cmath>

namespace skin::motif {

namespace {

QRectF cell(const QRectF &area, int columns, int rows, int column, int row, qreal gap)
{
    // The gaps fall only between cells, not at the edges. For a width of 400, 4 columns and a gap
    // of 10: w = (400 − 30) / 4 = 92.5, and column 2 starts at left + 205. columns and rows must
    // be positive.
    const qreal w = (area.width() - gap * (columns - 1)) / columns;
    const qreal h = (area.height() - gap * (rows - 1)) / rows;
    return QRectF(area.left() + column * (w + gap), area.top() + row * (h + gap), w, h);
}

QRectF centred(const QRectF &box, qreal share)
{
    // A square whose side is a share of the box's shorter side, centred in the box. For example, a
    // 100×80 box with share 0.62 gives a 49.6px square.
    const qreal s = std::min(box.width(), box.height()) * share;
    return QRectF(box.center() - QPointF(s / 2, s / 2), QSizeF(s, s));
}

// An arrow along a path, its head at the end.
void arrow(QPainter &painter, const QPainterPath &path, QColor colour)
{
    // Draws the path as a thick stroke first, then fills a triangular head at its end.
    painter.setPen(QPen(colour, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    const QPointF tip = path.pointAtPercent(1);
    // angleAtPercent returns degrees counter-clockwise with y up, so the value is negated to match
    // screen coordinates and turned into radians. It is sampled at 0.98 instead of the very end.
    const qreal angle = -path.angleAtPercent(0.98) * M_PI / 180;
    QPainterPath head;
    head.moveTo(tip);
    // The two barbs lie 0.5 rad either side of the reversed direction and 11px back from the tip.
    head.lineTo(tip - QPointF(std::cos(angle - 0.5), std::sin(angle - 0.5)) * 11);
    head.lineTo(tip - QPointF(std::cos(angle + 0.5), std::sin(angle + 0.5)) * 11);
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(head);
}

} // namespace

// Cards face down, and one pair found: the same picture twice.
void cardPairs(QPainter &painter, const QRectF &area)
{
    const QRectF board = area.adjusted(4, 6, -4, -6);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 4; ++c) {
            const QRectF place = cell(board, 4, 2, c, r, 10);
            // Cells (row 0, column 1) and (row 1, column 3) are the found pair and both show thing
            // 0. Cell (1, 0) is the card being turned and shows thing 2. All others are drawn as
            // backs.
            const bool pair = (r == 0 && c == 1) || (r == 1 && c == 3);
            const bool turning = r == 1 && c == 0;
            if (pair || turning) {
                card(painter, place, Qt::white);
                thing(painter, pair ? 0 : 2, centred(place, 0.62));
                if (pair) {
                    painter.setPen(QPen(colour::green, 3));
                    painter.setBrush(Qt::NoBrush);
                    // A green ring 2px outside the card marks each card of the pair.
                    painter.drawRoundedRect(place.adjusted(-2, -2, 2, 2), 9, 9);
                }
            } else {
                cardBack(painter, place);
            }
        }
    }
}

// A dark board on which some fields light up.
void litFields(QPainter &painter, const QRectF &area)
{
    const qreal side = std::min(area.width(), area.height());
    // The board is square with the shorter side of the area, centred horizontally and aligned to
    // the top.
    const QRectF board(area.center().x() - side / 2, area.top(), side, side);
    card(painter, board, QColor(0x2B, 0x3A, 0x55), 12);
    // Indexed [row][column], which matches the r/c loops below.
    const bool lit[4][4] = {{false, true, false, false}, {false, false, false, true},
                            {true, false, true, false}, {false, false, false, false}};
    const QRectF inner = board.adjusted(10, 10, -10, -10);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const QRectF field = cell(inner, 4, 4, c, r, 7);
            painter.setPen(Qt::NoPen);
            if (lit[r][c]) {
                // The glow square is 8px larger than the field and painted first, so light spills
                // past the field. The brush is then switched for the field itself.
                QRadialGradient glow(field.center(), field.width());
                glow.setColorAt(0, QColor(0xFF, 0xE0, 0x6A, 160));
                glow.setColorAt(1, QColor(0xFF, 0xE0, 0x6A, 0));
                painter.setBrush(glow);
                painter.drawRect(field.adjusted(-8, -8, 8, 8));
                painter.setBrush(QColor(0xFF, 0xD5, 0x3E));
            } else {
                painter.setBrush(QColor(0x46, 0x58, 0x78));
            }
            painter.drawRoundedRect(field, 5, 5);
        }
    }
    // the hand that clicks one of them
    drawGlyph(painter, Glyph::Check, QRectF(board.right() + 6, board.bottom() - 40, 34, 34), colour::green);
}

// Coloured lamps lighting up one after another.
void colouredLights(QPainter &painter, const QRectF &area)
{
    const QColor colours[] = {QColor(0xE2, 0x3B, 0x3B), QColor(0x3A, 0x7B, 0xD5), QColor(0x3B, 0xB5, 0x5C),
                              QColor(0xF2, 0xC2, 0x27)};
    // The centre is raised 6px to leave room for the order dots at the bottom.
    const QPointF centre(area.center().x(), area.center().y() - 6);
    const qreal spread = std::min(area.width(), area.height()) * 0.3;
    const QPointF places[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i)
        lamp(painter, centre + places[i] * spread, spread * 0.62, colours[i], i == 1);
    // the order so far, as small dots under the lamps
    for (int i = 0; i < 3; ++i) {
        painter.setPen(Qt::NoPen);
        // (i·3 + 1) % 4 gives colour indexes 1, 0, 3 for the three dots.
        painter.setBrush(colours[(i * 3 + 1) % 4]);
        painter.drawEllipse(QPointF(area.center().x() + (i - 1) * 22, area.bottom() - 6), 7, 7);
    }
}

// Cards in a row with their places; two of them change places.
void cardOrder(QPainter &painter, const QRectF &area)
{
    const int things[] = {1, 0, 3, 2};
    const qreal gap = 10;
    // Four cards share the width with three gaps between them.
    const qreal w = (area.width() - gap * 3) / 4;
    const qreal h = w * 1.25;
    const qreal top = area.top() + 56;
    for (int i = 0; i < 4; ++i) {
        const QRectF place(area.left() + i * (w + gap), top, w, h);
        card(painter, place, Qt::white);
        thing(painter, things[i], centred(place, 0.66));
        word(painter, QRectF(place.left(), place.bottom() + 4, place.width(), 24), QString::number(i + 1),
             colour::slate, 18);
    }
    // the second and the fourth swap
    const qreal from = area.left() + 1.5 * w + gap;
    const qreal to = area.left() + 3.5 * w + 3 * gap;
    QPainterPath over;
    over.moveTo(from, top - 6);
    // The outgoing arrow bows higher (top − 52), and the return arrow is lower (top − 30) and
    // inset by 14px, so the two do not cross.
    over.cubicTo(from + 20, top - 52, to - 20, top - 52, to, top - 8);
    arrow(painter, over, colour::orange);
    QPainterPath back;
    back.moveTo(to - 14, top - 4);
    back.cubicTo(to - 34, top - 30, from + 34, top - 30, from + 14, top - 4);
    arrow(painter, back, colour::teal);
}

// The ladybug's walk over the board, and where it ends.
void ladybugRoute(QPainter &painter, const QRectF &area)
{
    const int columns = 6;
    const int rows = 4;
    // The cell size is the largest square that fits both directions, and origin centres the 6×4
    // grid in the area.
    const qreal s = std::min(area.width() / columns, area.height() / rows);
    const QPointF origin(area.center().x() - s * columns / 2, area.center().y() - s * rows / 2);
    painter.setPen(QPen(QColor(0x6E, 0x9A, 0x4E), 1));
    painter.setBrush(QColor(0xCD, 0xE8, 0xB4));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            painter.drawRoundedRect(QRectF(origin + QPointF(c * s + 2, r * s + 2), QSizeF(s - 4, s - 4)), 5, 5);
    // Steps are (column, row) cells, running from the bottom-left up and to the right. Each is a
    // direct neighbour of the one before.
    const QPoint steps[] = {{0, 3}, {1, 3}, {1, 2}, {2, 2}, {3, 2}, {3, 1}, {4, 1}, {4, 0}};
    auto centre = [&](const QPoint &step) { return origin + QPointF((step.x() + 0.5) * s, (step.y() + 0.5) * s); };
    QPainterPath route(centre(steps[0]));
    for (const QPoint &step : steps)
        route.lineTo(centre(step));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x8A, 0x4B, 0x1E), 4, Qt::DotLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(route);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour::green.darker(120));
    painter.drawEllipse(route.pointAtPercent(0), s * 0.2, s * 0.2);
    // A heading of -90 faces the ladybug up, which matches the last step from row 1 to row 0.
    ladybug(painter, route.pointAtPercent(1), s * 0.82, -90);
}

// Pictures one after another, with the one that came two steps before.
void stepsBack(QPainter &painter, const QRectF &area)
{
    // The current picture (index 3) matches the one two steps before (index 1); both are thing 0.
    const int things[] = {3, 0, 1, 0};
    const qreal gap = 12;
    const qreal w = (area.width() - gap * 3) / 4;
    const qreal top = area.top() + 58;
    for (int i = 0; i < 4; ++i) {
        const QRectF place(area.left() + i * (w + gap), top, w, w);
        const bool now = i == 3;
        card(painter, place, now ? QColor(0xFF, 0xF1, 0xC9) : QColor(255, 255, 255, i == 0 ? 150 : 230));
        // The oldest card's picture is faded to 55% opacity, and opacity is reset before the next
        // card.
        painter.setOpacity(i == 0 ? 0.55 : 1.0);
        thing(painter, things[i], centred(place, 0.7));
        painter.setOpacity(1.0);
        if (now) {
            painter.setPen(QPen(colour::green, 3));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(place.adjusted(-2, -2, 2, 2), 9, 9);
        }
    }
    // the counter: two steps back
    const qreal from = area.left() + 3.5 * w + 3 * gap;
    const qreal to = area.left() + 1.5 * w + gap;
    QPainterPath back;
    back.moveTo(from, top - 6);
    back.cubicTo(from - 20, top - 48, to + 20, top - 48, to, top - 8);
    arrow(painter, back, colour::orange);
    // The 34px badge starts 4px left of the centre line, along the top edge.
    const QRectF badge(area.center().x() - 4, area.top(), 34, 34);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(colour::orange);
    painter.drawEllipse(badge);
    word(painter, badge, QStringLiteral("2"), Qt::white, 22);
    // the button pressed when they match
    const QRectF button(area.center().x() - 60, area.bottom() - 34, 120, 32);
    card(painter, button, colour::green, 14);
    word(painter, button, QStringLiteral("TAK!"), Qt::white, 20);
}

// Shapes in their colours, and their grey twins being painted.
void paintShapes(QPainter &painter, const QRectF &area)
{
    const int kinds[] = {0, 2, 1, 3};
    const qreal w = area.width() / 4;
    // s is capped both by 70% of a column and by 32% of the height, so two rows fit with room
    // between them.
    const qreal s = std::min(w * 0.7, area.height() * 0.32);
    for (int i = 0; i < 4; ++i) {
        const QPointF top(area.left() + (i + 0.5) * w, area.top() + s / 2 + 4);
        shape(painter, kinds[i], QRectF(top - QPointF(s / 2, s / 2), QSizeF(s, s)), toy(i));
        const QPointF bottom(top.x(), area.bottom() - s / 2 - 4);
        shape(painter, kinds[i], QRectF(bottom - QPointF(s / 2, s / 2), QSizeF(s, s)),
              i < 2 ? toy(i) : QColor(0xBD, 0xC1, 0xC6));
    }
    // the brush over the third grey shape, its tip in the colour to come
    const QPointF tip(area.left() + 2.5 * w + s * 0.3, area.bottom() - s * 0.55);
    painter.save();
    painter.translate(tip);
    // Rotated -40°, so the handle (x 10..64) rises to the upper right of the tip. The ferrule
    // covers x 0..12, and the bristles bulge to x = -14.
    painter.rotate(-40);
    painter.setPen(QPen(colour::woodDark, 1));
    painter.setBrush(colour::woodLight);
    painter.drawRoundedRect(QRectF(10, -4, 54, 8), 3, 3);
    painter.setBrush(QColor(0xC0, 0xC0, 0xC8));
    painter.drawRect(QRectF(0, -5, 12, 10));
    painter.setBrush(toy(2));
    QPainterPath bristles;
    bristles.moveTo(0, -5);
    bristles.quadTo(-14, 0, 0, 5);
    bristles.closeSubpath();
    painter.drawPath(bristles);
    painter.restore();
}

} // namespace skin::motif
