/*
 * Draws the small picture pieces that the exercise motifs are built from: cards, shapes, lamps,
 * faces, fruit, a ladybug, a clock face and centred words, each sized from the box, centre or
 * radius it is given. The public functions take the caller's QPainter and draw straight into it.
 * Most of them wrap their work in save()/restore(), so the caller's pen, brush, clip and transform
 * come back unchanged. card does not, and leaves its pen and brush set. Shared colours and the two
 * path helpers are file-local; toy() is the public way to reach the six toy colours.
 */
#include "motif_parts.h"

#include "glyphs.h"
#include "paint_kit.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace skin::motif {

namespace {

// Indexed only through toy(), whose modulus of 6 must match the six entries here.
const QColor kToys[] = {QColor(0xE6, 0x4B, 0x4B), QColor(0x3A, 0x7B, 0xD5), QColor(0x3B, 0xA5, 0x5C),
                        QColor(0xF2, 0xB6, 0x27), QColor(0x8A, 0x5C, 0xB8), QColor(0xE8, 0x83, 0x3A)};
const QColor kSkin(0xF8, 0xD3, 0xB5);
const QColor kSkinLine(0xC9, 0x8E, 0x6A);
const QColor kDark(0x33, 0x33, 0x33);

// Turns an angle in radians and a length into an offset. Because screen y grows downward, larger
// angles turn clockwise on screen, and -π/2 points straight up.
QPointF polar(qreal angle, qreal length)
{
    return QPointF(std::cos(angle), std::sin(angle)) * length;
}

// Starts at the bottom centre and runs one cubic up the left lobe to a notch at 28% of the height,
// then a mirrored cubic back down. Some control points sit 10% of the size outside the box, so the
// lobes may bulge slightly past it.
QPainterPath heart(const QRectF &box)
{
    QPainterPath path;
    const qreal w = box.width();
    const qreal h = box.height();
    path.moveTo(box.left() + w / 2, box.bottom());
    path.cubicTo(box.left() - w * 0.1, box.top() + h * 0.55, box.left() + w * 0.1, box.top() - h * 0.1,
                 box.left() + w / 2, box.top() + h * 0.28);
    path.cubicTo(box.right() - w * 0.1, box.top() - h * 0.1, box.right() + w * 0.1, box.top() + h * 0.55,
                 box.left() + w / 2, box.bottom());
    return path;
}

} // namespace

QColor toy(int i)
{
    // C++ % keeps the sign of the dividend, so i % 6 can be negative; adding 6 and taking % again
    // folds every int into 0..5. For example, toy(-1) gives -1 + 6 = 5, so kToys[5], and toy(7)
    // gives kToys[1].
    return kToys[((i % 6) + 6) % 6];
}

void card(QPainter &painter, const QRectF &rect, QColor fill, qreal radius)
{
    QPainterPath outline;
    outline.addRoundedRect(rect, radius, radius);
    // Drawn before the fill, offset by (1.5, 2.5), so whatever it paints lies beneath the card
    // body.
    softShadow(painter, outline, QPointF(1.5, 2.5), 2, QColor(0, 0, 0, 70));
    painter.setPen(QPen(fill.darker(130), 1.2));
    painter.setBrush(fill);
    painter.drawPath(outline);
}

void cardBack(QPainter &painter, const QRectF &rect)
{
    card(painter, rect, colour::blue);
    painter.save();
    // The clip is inset 4px, so the stripes stop short of the rounded corners and the border.
    painter.setClipRect(rect.adjusted(4, 4, -4, -4));
    painter.setPen(QPen(QColor(255, 255, 255, 110), 1.5));
    // Each stripe climbs rect.height() over rect.height() horizontally, which is 45°. Starting d
    // at -height lets stripes that begin left of the card still cross its lower-left corner. For
    // an 80px-high card, d runs -80, -71, … in 9px steps up to the width.
    for (qreal d = -rect.height(); d < rect.width(); d += 9)
        painter.drawLine(QPointF(rect.left() + d, rect.bottom()), QPointF(rect.left() + d + rect.height(), rect.top()));
    painter.restore();
}

void shape(QPainter &painter, int kind, const QRectF &box, QColor colour)
{
    painter.save();
    painter.setPen(QPen(colour.darker(140), 1.5));
    painter.setBrush(colour);
    // A negative kind gives a negative remainder and falls to the heart case; for example, -1
    // draws a heart, and 5 wraps to a circle.
    switch (kind % 5) {
    case 0:
        painter.drawEllipse(box);
        break;
    case 1:
        painter.drawRoundedRect(box, 4, 4);
        break;
    case 2: {
        QPainterPath triangle;
        triangle.moveTo(box.center().x(), box.top());
        triangle.lineTo(box.bottomRight());
        triangle.lineTo(box.bottomLeft());
        triangle.closeSubpath();
        painter.drawPath(triangle);
        break;
    }
    case 3:
        drawGlyph(painter, Glyph::Star, box, colour);
        break;
    default:
        painter.drawPath(heart(box));
        break;
    }
    painter.restore();
}

void lamp(QPainter &painter, QPointF centre, qreal radius, QColor colour, bool lit)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    if (lit) {
        // The glow has twice the bulb's radius and fades from alpha 150 to 0. It is drawn while
        // the pen is still NoPen, so it gets no outline.
        QRadialGradient glow(centre, radius * 2);
        glow.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), 150));
        glow.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
        painter.setBrush(glow);
        painter.drawEllipse(centre, radius * 2, radius * 2);
    }
    painter.setPen(QPen(QColor(0x4A, 0x4A, 0x4A), 3));
    // The gradient centre is shifted up-left by 0.35r and spread over 1.3r, so the brightest spot
    // sits off-centre like a highlight.
    QRadialGradient bulb(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.3);
    // A lit lamp brightens the base and starts from white; a dim one darkens the base strongly
    // (190) and starts only from a lighter base.
    const QColor base = lit ? colour.lighter(125) : colour.darker(190);
    bulb.setColorAt(0, lit ? QColor(Qt::white) : base.lighter(140));
    bulb.setColorAt(0.35, base);
    bulb.setColorAt(1, base.darker(130));
    painter.setBrush(bulb);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

void face(QPainter &painter, QPointF centre, qreal radius, bool girl, QColor hair)
{
    painter.save();
    const qreal r = radius;
    painter.setPen(QPen(hair.darker(130), 1.2));
    painter.setBrush(hair);
    // The long hair and pigtails are painted before the skin disc, so the face covers their middle
    // and only the edges show.
    if (girl) {
        // long hair falling behind the face, and two pigtails
        painter.drawRoundedRect(QRectF(centre.x() - r * 1.08, centre.y() - r * 0.9, r * 2.16, r * 1.9), r * 0.6,
                                r * 0.6);
        painter.drawEllipse(centre + QPointF(-r * 1.15, r * 0.55), r * 0.32, r * 0.45);
        painter.drawEllipse(centre + QPointF(r * 1.15, r * 0.55), r * 0.32, r * 0.45);
    }
    painter.setPen(QPen(kSkinLine, 1.5));
    painter.setBrush(kSkin);
    painter.drawEllipse(centre, r, r);
    // the hair on top: a fringe for a girl, a short cut for a boy
    painter.setPen(QPen(hair.darker(130), 1.2));
    painter.setBrush(hair);
    const QRectF top(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    if (girl) {
        // Chord angles are in 1/16 degree, counted counter-clockwise from three o'clock. 15° to
        // 165° cuts off the upper cap of the face circle as a fringe.
        painter.drawChord(top, 15 * 16, 150 * 16);
        painter.setBrush(toy(0));
        painter.setPen(QPen(toy(0).darker(140), 1));
        const QPointF bow = centre + QPointF(r * 0.55, -r * 0.85);
        painter.drawEllipse(bow + QPointF(-r * 0.18, 0), r * 0.2, r * 0.13);
        painter.drawEllipse(bow + QPointF(r * 0.18, 0), r * 0.2, r * 0.13);
    } else {
        // The box grows 0.04r on each side and 0.06r upward, so the boy's hair sits slightly proud
        // of the head outline. Its 5°–175° chord covers more of the head than the girl's fringe.
        painter.drawChord(top.adjusted(-r * 0.04, -r * 0.06, r * 0.04, 0), 5 * 16, 170 * 16);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDark);
    painter.drawEllipse(centre + QPointF(-r * 0.35, r * 0.08), r * 0.09, r * 0.11);
    painter.drawEllipse(centre + QPointF(r * 0.35, r * 0.08), r * 0.09, r * 0.11);
    painter.setBrush(QColor(0xF2, 0x9E, 0x9E, 140));
    painter.drawEllipse(centre + QPointF(-r * 0.55, r * 0.38), r * 0.14, r * 0.09);
    painter.drawEllipse(centre + QPointF(r * 0.55, r * 0.38), r * 0.14, r * 0.09);
    // The mouth width scales with the radius but never drops below 1.5px, so small faces keep a
    // visible smile.
    painter.setPen(QPen(QColor(0xB0, 0x45, 0x3A), qMax(1.5, r * 0.07), Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // The arc runs from 200° through 340°, which is the lower part of the ellipse, so it curves
    // upward as a smile.
    painter.drawArc(QRectF(centre.x() - r * 0.35, centre.y() + r * 0.05, r * 0.7, r * 0.55), 200 * 16, 140 * 16);
    painter.restore();
}

void thing(QPainter &painter, int kind, const QRectF &box)
{
    painter.save();
    const QPointF c = box.center();
    // r is half the shorter side, so every thing fits in a square centred in the box even when the
    // box is not square.
    const qreal r = std::min(box.width(), box.height()) / 2;
    switch (kind % 5) {
    case 0: { // an apple with a leaf
        painter.setPen(QPen(QColor(0x9E, 0x22, 0x22), 1.2));
        painter.setBrush(QColor(0xE0, 0x3A, 0x3A));
        // Two overlapping ellipses, each offset ±0.28r, give the apple its two-lobed outline.
        painter.drawEllipse(c + QPointF(-r * 0.28, r * 0.08), r * 0.62, r * 0.78);
        painter.drawEllipse(c + QPointF(r * 0.28, r * 0.08), r * 0.62, r * 0.78);
        painter.setPen(QPen(QColor(0x6B, 0x45, 0x1E), 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(c + QPointF(0, -r * 0.6), c + QPointF(r * 0.1, -r * 0.95));
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour::green);
        painter.drawEllipse(c + QPointF(r * 0.3, -r * 0.85), r * 0.25, r * 0.12);
        break;
    }
    case 1: { // a ball with a stripe
        painter.setPen(QPen(colour::blue.darker(140), 1.2));
        painter.setBrush(colour::blue);
        painter.drawEllipse(c, r * 0.85, r * 0.85);
        painter.setPen(QPen(Qt::white, r * 0.22));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(c.x() - r * 0.85, c.y() - r * 0.5, r * 1.7, r * 1.0), 200 * 16, 140 * 16);
        break;
    }
    case 2: { // a flower
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xF2, 0x7E, 0xB8));
        for (int i = 0; i < 5; ++i)
            painter.drawEllipse(c + polar(i * 2 * M_PI / 5 - M_PI / 2, r * 0.48), r * 0.36, r * 0.36);
        painter.setBrush(colour::gold);
        painter.drawEllipse(c, r * 0.3, r * 0.3);
        break;
    }
    case 3: { // a pear
        painter.setPen(QPen(QColor(0x8A, 0x9A, 0x1E), 1.2));
        painter.setBrush(QColor(0xC9, 0xD6, 0x3A));
        painter.drawEllipse(c + QPointF(0, r * 0.3), r * 0.62, r * 0.6);
        painter.drawEllipse(c + QPointF(0, -r * 0.25), r * 0.38, r * 0.45);
        painter.setPen(QPen(QColor(0x6B, 0x45, 0x1E), 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(c + QPointF(0, -r * 0.68), c + QPointF(r * 0.08, -r * 0.95));
        break;
    }
    default: { // a fish
        painter.setPen(QPen(colour::orange.darker(140), 1.2));
        painter.setBrush(colour::orange);
        // The body spans from -0.85r to +0.45r about the centre, so the tail from +0.35r to +0.95r
        // overlaps it slightly and joins it.
        painter.drawEllipse(QRectF(c.x() - r * 0.85, c.y() - r * 0.45, r * 1.3, r * 0.9));
        QPainterPath tail;
        tail.moveTo(c + QPointF(r * 0.35, 0));
        tail.lineTo(c + QPointF(r * 0.95, -r * 0.42));
        tail.lineTo(c + QPointF(r * 0.95, r * 0.42));
        tail.closeSubpath();
        painter.drawPath(tail);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kDark);
        painter.drawEllipse(c + QPointF(-r * 0.5, -r * 0.08), r * 0.08, r * 0.08);
        break;
    }
    }
    painter.restore();
}

void ladybug(QPainter &painter, QPointF centre, qreal size, qreal heading)
{
    painter.save();
    // After translate and rotate, local +x is the heading. Qt's rotate turns clockwise on screen,
    // so -90 faces up.
    painter.translate(centre);
    painter.rotate(heading);
    const qreal r = size / 2;
    painter.setPen(QPen(kDark, 2, Qt::SolidLine, Qt::RoundCap));
    // Three legs per side at x = -0.4r, 0 and 0.4r. They are drawn before the body so the shell
    // hides their roots.
    for (int side : {-1, 1}) {
        for (int leg = -1; leg <= 1; ++leg)
            painter.drawLine(QPointF(leg * r * 0.4, side * r * 0.5), QPointF(leg * r * 0.5, side * r * 0.95));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDark);
    painter.drawEllipse(QPointF(r * 0.72, 0), r * 0.36, r * 0.36);
    painter.setPen(QPen(kDark, 1.5));
    painter.setBrush(QColor(0xE2, 0x2B, 0x2B));
    painter.drawEllipse(QPointF(-r * 0.1, 0), r * 0.78, r * 0.68);
    // The wing split runs from the head at +0.68r to the tail at -0.88r, along the local x axis.
    painter.drawLine(QPointF(r * 0.68, 0), QPointF(-r * 0.88, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDark);
    // Spot positions are given in units of r, so they scale with size.
    for (const QPointF &spot : {QPointF(0.2, 0.32), QPointF(0.2, -0.32), QPointF(-0.35, 0.38), QPointF(-0.35, -0.38)})
        painter.drawEllipse(spot * r, r * 0.14, r * 0.14);
    painter.restore();
}

void clockFace(QPainter &painter, QPointF centre, qreal radius, int hour, int minute, QColor rim)
{
    painter.save();
    // The rim width follows the radius but stays at least 2px.
    painter.setPen(QPen(rim.darker(120), std::max(2.0, radius * 0.12)));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(QColor(0x55, 0x55, 0x55), 1.5));
    // Twelve ticks, 30° (π/6) apart, between 72% and 84% of the radius.
    for (int t = 0; t < 12; ++t) {
        const qreal a = t * M_PI / 6;
        painter.drawLine(centre + polar(a, radius * 0.72), centre + polar(a, radius * 0.84));
    }
    // The hour hand moves 30° per hour plus a share for the minutes, and -π/2 puts twelve at the
    // top. For 7:30, (7 + 0.5)·30° − 90° = 135°, which points down-left between 7 and 8.
    const qreal hourAngle = ((hour % 12) + minute / 60.0) * M_PI / 6 - M_PI / 2;
    // 6° per minute; for minute 30, 180° − 90° = 90°, which is straight down.
    const qreal minuteAngle = minute * M_PI / 30 - M_PI / 2;
    painter.setPen(QPen(kDark, std::max(2.5, radius * 0.1), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, centre + polar(hourAngle, radius * 0.45));
    painter.setPen(QPen(kDark, std::max(1.5, radius * 0.06), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, centre + polar(minuteAngle, radius * 0.68));
    painter.setPen(Qt::NoPen);
    painter.setBrush(rim);
    // The hub is drawn last so it covers where the two hands meet.
    painter.drawEllipse(centre, radius * 0.08, radius * 0.08);
    painter.restore();
}

void word(QPainter &painter, const QRectF &box, const QString &text, QColor colour, qreal pixelSize)
{
    painter.save();
    // fittedFont is given the text, the box size and pixelSize.
    painter.setFont(fittedFont(text, box.size(), pixelSize));
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

} // namespace skin::motif
