/*
 * Draws small one-colour icons. drawGlyph fits the largest square into the box and lays every
 * glyph out from that square's centre c in fractions of its side s, so each glyph scales with the
 * box. Line glyphs use a round-capped pen about 13 % of s wide; filled ones turn the pen off and
 * fill with the brush. All painter changes happen between save() and restore(). starPath and
 * person build the shapes shared by the Star, Person and People glyphs.
 */
#include "glyphs.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace skin {

namespace {

// Alternates outer and inner radii over 2 × points vertices, starting straight up (−π/2) and
// stepping π / points; a five-point star steps by 36°.
QPainterPath starPath(QPointF centre, qreal outer, qreal inner, int points)
{
    QPainterPath star;
    for (int i = 0; i < points * 2; ++i) {
        const qreal r = i % 2 ? inner : outer;
        // The ternary puts the outer radius on even steps, so every tip falls on an even vertex
        // and the first vertex is the top tip.
        const qreal angle = -M_PI / 2 + i * M_PI / points;
        const QPointF p = centre + QPointF(r * std::cos(angle), r * std::sin(angle));
        if (i == 0)
            star.moveTo(p);
        else
            star.lineTo(p);
    }
    star.closeSubpath();
    return star;
}

void person(QPainter &painter, QPointF centre, qreal s, QColor colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(centre + QPointF(0, -0.22 * s), 0.17 * s, 0.17 * s);
    QPainterPath body;
    body.addRoundedRect(QRectF(centre.x() - 0.3 * s, centre.y() + 0.0 * s, 0.6 * s, 0.42 * s),
                        0.25 * s, 0.25 * s);
    painter.drawPath(body);
}

} // namespace

void drawGlyph(QPainter &painter, Glyph glyph, const QRectF &box, QColor colour)
{
    // The glyph uses the largest square centred in the box: a 30 × 20 box gives s = 20 and a 20 ×
    // 20 square in its middle.
    const qreal s = std::min(box.width(), box.height());
    const QRectF sq(box.center().x() - s / 2, box.center().y() - s / 2, s, s);
    const QPointF c = sq.center();
    // The stroke is never thinner than 1.2 pixels; for s = 12 it is 0.13 × 12 = 1.56.
    const qreal w = std::max(1.2, s * 0.13);
    QPen pen(colour, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    painter.save();
    // Antialiasing is set after save(), so restore() gives the caller back its own render hints.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    switch (glyph) {
    case Glyph::Close:
        painter.drawLine(c + QPointF(-0.27 * s, -0.27 * s), c + QPointF(0.27 * s, 0.27 * s));
        painter.drawLine(c + QPointF(0.27 * s, -0.27 * s), c + QPointF(-0.27 * s, 0.27 * s));
        break;
    case Glyph::Minimise:
        painter.drawLine(c + QPointF(-0.28 * s, 0.22 * s), c + QPointF(0.28 * s, 0.22 * s));
        break;
    case Glyph::Plus:
        painter.drawLine(c + QPointF(-0.3 * s, 0), c + QPointF(0.3 * s, 0));
        painter.drawLine(c + QPointF(0, -0.3 * s), c + QPointF(0, 0.3 * s));
        break;
    case Glyph::Minus:
        painter.drawLine(c + QPointF(-0.3 * s, 0), c + QPointF(0.3 * s, 0));
        break;
    case Glyph::Info:
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(c + QPointF(0, -0.27 * s), 0.09 * s, 0.09 * s);
        painter.drawRoundedRect(QRectF(c.x() - 0.08 * s, c.y() - 0.1 * s, 0.16 * s, 0.45 * s),
                                0.05 * s, 0.05 * s);
        break;
    case Glyph::Gear: {
        QPainterPath gear;
        const int teeth = 8;
        // Four vertices per tooth, two on the outer radius 0.42 s and two on the inner 0.31 s,
        // make eight square teeth from 32 points.
        for (int i = 0; i < teeth * 4; ++i) {
            const qreal angle = i * 2 * M_PI / (teeth * 4);
            const qreal r = (i % 4 < 2) ? 0.42 * s : 0.31 * s;
            const QPointF p = c + QPointF(r * std::cos(angle), r * std::sin(angle));
            if (i == 0)
                gear.moveTo(p);
            else
                gear.lineTo(p);
        }
        gear.closeSubpath();
        // The odd-even fill rule turns the inner circle into a hole in the gear.
        gear.addEllipse(c, 0.13 * s, 0.13 * s);
        gear.setFillRule(Qt::OddEvenFill);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPath(gear);
        break;
    }
    case Glyph::Pencil: {
        // The pencil is drawn horizontally around the origin and then turned by −45°; the
        // transform is undone by restore().
        painter.translate(c);
        painter.rotate(-45);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRoundedRect(QRectF(-0.3 * s, -0.1 * s, 0.45 * s, 0.2 * s), 0.03 * s, 0.03 * s);
        QPainterPath tip;
        tip.moveTo(0.18 * s, -0.1 * s);
        tip.lineTo(0.38 * s, 0);
        tip.lineTo(0.18 * s, 0.1 * s);
        tip.closeSubpath();
        painter.drawPath(tip);
        break;
    }
    case Glyph::Eye: {
        QPainterPath eye;
        eye.moveTo(c + QPointF(-0.42 * s, 0));
        // Two quadratic curves through points 0.42 s above and below the centre form an
        // almond-shaped outline.
        eye.quadTo(c + QPointF(0, -0.42 * s), c + QPointF(0.42 * s, 0));
        eye.quadTo(c + QPointF(0, 0.42 * s), c + QPointF(-0.42 * s, 0));
        painter.setPen(QPen(colour, w * 0.8));
        painter.drawPath(eye);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(c, 0.13 * s, 0.13 * s);
        break;
    }
    case Glyph::Play: {
        QPainterPath play;
        play.moveTo(c + QPointF(-0.2 * s, -0.3 * s));
        play.lineTo(c + QPointF(0.32 * s, 0));
        play.lineTo(c + QPointF(-0.2 * s, 0.3 * s));
        play.closeSubpath();
        painter.setBrush(colour);
        // The triangle is filled and also stroked with round joins, which softens its corners.
        painter.setPen(QPen(colour, w * 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(play);
        break;
    }
    case Glyph::Pause:
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRoundedRect(QRectF(c.x() - 0.25 * s, c.y() - 0.3 * s, 0.17 * s, 0.6 * s), 0.04 * s, 0.04 * s);
        painter.drawRoundedRect(QRectF(c.x() + 0.08 * s, c.y() - 0.3 * s, 0.17 * s, 0.6 * s), 0.04 * s, 0.04 * s);
        break;
    case Glyph::ArrowRight:
        painter.drawLine(c + QPointF(-0.3 * s, 0), c + QPointF(0.28 * s, 0));
        painter.drawLine(c + QPointF(0.05 * s, -0.24 * s), c + QPointF(0.3 * s, 0));
        painter.drawLine(c + QPointF(0.05 * s, 0.24 * s), c + QPointF(0.3 * s, 0));
        break;
    case Glyph::Check:
        painter.drawLine(c + QPointF(-0.3 * s, 0.02 * s), c + QPointF(-0.08 * s, 0.25 * s));
        painter.drawLine(c + QPointF(-0.08 * s, 0.25 * s), c + QPointF(0.32 * s, -0.25 * s));
        break;
    case Glyph::Person:
        person(painter, c, s, colour);
        break;
    case Glyph::People: {
        QColor back = colour;
        // The rear figure gets two thirds of the colour's alpha (255 becomes 170) and is drawn
        // first, so the front figure overlaps it.
        back.setAlpha(colour.alpha() * 2 / 3);
        person(painter, c + QPointF(0.2 * s, -0.04 * s), s * 0.8, back);
        person(painter, c + QPointF(-0.12 * s, 0.04 * s), s * 0.9, colour);
        break;
    }
    case Glyph::List:
        // The round cap makes drawPoint produce a dot; the three rows lie at −0.24 s, 0 and +0.24
        // s.
        painter.setPen(QPen(colour, w * 0.8, Qt::SolidLine, Qt::RoundCap));
        for (int i = -1; i <= 1; ++i) {
            const qreal y = c.y() + i * 0.24 * s;
            painter.drawPoint(QPointF(c.x() - 0.3 * s, y));
            painter.drawLine(QPointF(c.x() - 0.12 * s, y), QPointF(c.x() + 0.34 * s, y));
        }
        break;
    // One open path draws both pages, and its last segment is the spine down the middle.
    case Glyph::Book: {
        painter.setPen(QPen(colour, w * 0.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath pages;
        pages.moveTo(c + QPointF(0, -0.22 * s));
        pages.quadTo(c + QPointF(-0.2 * s, -0.34 * s), c + QPointF(-0.42 * s, -0.26 * s));
        pages.lineTo(c + QPointF(-0.42 * s, 0.26 * s));
        pages.quadTo(c + QPointF(-0.2 * s, 0.18 * s), c + QPointF(0, 0.3 * s));
        pages.quadTo(c + QPointF(0.2 * s, 0.18 * s), c + QPointF(0.42 * s, 0.26 * s));
        pages.lineTo(c + QPointF(0.42 * s, -0.26 * s));
        pages.quadTo(c + QPointF(0.2 * s, -0.34 * s), c + QPointF(0, -0.22 * s));
        pages.lineTo(c + QPointF(0, 0.3 * s));
        painter.drawPath(pages);
        break;
    }
    case Glyph::Film: {
        const QRectF frame(c.x() - 0.4 * s, c.y() - 0.3 * s, 0.8 * s, 0.6 * s);
        painter.setPen(QPen(colour, w * 0.7));
        painter.drawRoundedRect(frame, 0.08 * s, 0.08 * s);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        QPainterPath play;
        play.moveTo(c + QPointF(-0.1 * s, -0.15 * s));
        play.lineTo(c + QPointF(0.17 * s, 0));
        play.lineTo(c + QPointF(-0.1 * s, 0.15 * s));
        play.closeSubpath();
        painter.drawPath(play);
        break;
    }
    case Glyph::Globe:
        painter.setPen(QPen(colour, w * 0.7));
        painter.drawEllipse(c, 0.38 * s, 0.38 * s);
        // The narrow ellipse stands for a meridian and the straight line for the equator.
        painter.drawEllipse(c, 0.16 * s, 0.38 * s);
        painter.drawLine(c + QPointF(-0.38 * s, 0), c + QPointF(0.38 * s, 0));
        break;
    case Glyph::Key:
        painter.setPen(QPen(colour, w * 0.9, Qt::SolidLine, Qt::RoundCap));
        // A ring on the left, a shaft to its right and two teeth hanging from the shaft.
        painter.drawEllipse(c + QPointF(-0.2 * s, 0), 0.15 * s, 0.15 * s);
        painter.drawLine(c + QPointF(-0.05 * s, 0), c + QPointF(0.38 * s, 0));
        painter.drawLine(c + QPointF(0.3 * s, 0), c + QPointF(0.3 * s, 0.15 * s));
        painter.drawLine(c + QPointF(0.18 * s, 0), c + QPointF(0.18 * s, 0.12 * s));
        break;
    case Glyph::TextLines:
        painter.setPen(QPen(colour, w * 0.8, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 4; ++i) {
            const qreal y = c.y() - 0.3 * s + i * 0.2 * s;
            const qreal right = i == 3 ? 0.1 * s : 0.34 * s;
            painter.drawLine(QPointF(c.x() - 0.34 * s, y), QPointF(c.x() + right, y));
        }
        break;
    case Glyph::Picture: {
        const QRectF frame(c.x() - 0.4 * s, c.y() - 0.3 * s, 0.8 * s, 0.6 * s);
        painter.setPen(QPen(colour, w * 0.7));
        painter.drawRoundedRect(frame, 0.06 * s, 0.06 * s);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(c + QPointF(0.18 * s, -0.12 * s), 0.07 * s, 0.07 * s);
        // The hills run from the frame's bottom-left corner up to a peak, down, up to a lower peak
        // and back to the bottom-right corner, 0.05 s inside the frame.
        QPainterPath hills;
        hills.moveTo(frame.left() + 0.05 * s, frame.bottom() - 0.05 * s);
        hills.lineTo(c.x() - 0.12 * s, c.y() - 0.05 * s);
        hills.lineTo(c.x() + 0.05 * s, c.y() + 0.12 * s);
        hills.lineTo(c.x() + 0.17 * s, c.y() + 0.03 * s);
        hills.lineTo(frame.right() - 0.05 * s, frame.bottom() - 0.05 * s);
        hills.closeSubpath();
        painter.drawPath(hills);
        break;
    }
    case Glyph::Star:
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        // The inner radius is 0.19 s against 0.45 s for the tips, which gives slender points.
        painter.drawPath(starPath(c, 0.45 * s, 0.19 * s, 5));
        break;
    }
    painter.restore();
}

} // namespace skin
