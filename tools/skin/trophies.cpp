/*
 * Draws the statistics trophy for a step: a cup on the left, whose metal and decorations come from
 * lookOf, and the step's number on the right. paintStatisticsTrophy writes the outlined number,
 * sizes the cup's box from the step, then draws the glow, the cup and the star in that order, so
 * each later layer lies on the earlier.
 */
#include "families.h"
#include "glyphs.h"

#include <QPainter>

namespace skin {

namespace {

// The cup's square is kSide units, so the whole canvas is 50 by 26.
constexpr int kSide = 26;
constexpr int kNumberWidth = 24; // room for "10" beside the statistics' cup

const QColor kBronze(0xB8, 0x73, 0x33);
const QColor kSilver(0xB4, 0xBC, 0xC6);
const QColor kGold(0xF0, 0xB4, 0x1E);
const QColor kRibbon(0xC8, 0x2A, 0x32);

// What a step adds; bronze, silver and gold each start over with fewer
// additions, so both the metal and the decoration tell the steps apart.
struct Look
{
    QColor metal;
    bool handles;
    bool plinth;
    bool band;
    bool medal;
    bool star;
    bool glow;
};

Look lookOf(int step)
{
    // Steps up to 3 (0 and below too) are bronze, 4–6 silver, 7 and up gold. Step 1 is a plain
    // cup, 2 adds handles, 3 a plinth; 4 has handles and plinth, 5 adds the band, 6 the medal; 7
    // drops the band, 8 brings it back, 9 adds the star, 10 the glow.
    const QColor metal = step <= 3 ? kBronze : step <= 6 ? kSilver : kGold;
    return Look{metal,
                step != 1,
                step >= 3,
                step == 5 || step == 6 || step >= 8,
                step == 6,
                step >= 9,
                step == 10};
}

void drawGlow(QPainter &painter, const QPointF &centre)
{
    // The halo's radius is half of kSide, 13 units, and fillRect keeps it inside the cup's square.
    QRadialGradient halo(centre, kSide / 2.0);
    halo.setColorAt(0, QColor(255, 240, 150, 255));
    halo.setColorAt(0.6, QColor(255, 225, 110, 150));
    halo.setColorAt(1, QColor(255, 225, 110, 0));
    painter.fillRect(QRectF(0, 0, kSide, kSide), halo);
    painter.setPen(QPen(QColor(235, 170, 20, 230), 1.3, Qt::SolidLine, Qt::RoundCap));
    // Eight rays, one every 45° and offset by 22.5°, each from 8.5 to 12.5 units out from the
    // centre.
    for (int ray = 0; ray < 8; ++ray) {
        painter.save();
        painter.translate(centre);
        painter.rotate(ray * 45.0 + 22.5);
        painter.drawLine(QPointF(0, -8.5), QPointF(0, -12.5));
        painter.restore();
    }
}

// A cup scaled into `box` (its height sets the scale), standing on the
// box's bottom edge.
void drawCup(QPainter &painter, const QRectF &box, const Look &look)
{
    const qreal w = box.width();
    const qreal h = box.height();
    // at maps fractions of the box to points, so the whole cup is drawn in proportions from 0 to
    // 1.
    auto at = [&](qreal x, qreal y) { return box.topLeft() + QPointF(x * w, y * h); };
    const QColor outlineColour = look.metal.darker(200);

    // One horizontal gradient serves stem, foot and bowl, with its brightest streak at 30% of the
    // width.
    QLinearGradient shine(box.topLeft(), box.topRight());
    shine.setColorAt(0, look.metal.darker(140));
    shine.setColorAt(0.3, look.metal.lighter(150));
    shine.setColorAt(0.55, look.metal);
    shine.setColorAt(1, look.metal.darker(150));

    if (look.handles) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(look.metal.darker(130), 1.6));
        painter.drawArc(QRectF(at(0.02, 0.1), QSizeF(0.34 * w, 0.34 * h)), 90 * 16, 180 * 16);
        painter.drawArc(QRectF(at(0.64, 0.1), QSizeF(0.34 * w, 0.34 * h)), -90 * 16, 180 * 16);
    }

    painter.setPen(QPen(outlineColour, 0.8));
    painter.setBrush(shine);
    painter.drawRect(QRectF(at(0.43, 0.58), at(0.57, 0.76)));
    // Drawn after the stem, the foot covers the stem's end (0.74 against 0.76); without a plinth
    // it reaches the box bottom, with one it stops at 0.82 where the plinth starts.
    painter.drawRoundedRect(QRectF(at(0.28, 0.74), at(0.72, look.plinth ? 0.82 : 1.0)), 1, 1);
    if (look.plinth) {
        painter.setBrush(QColor(0x5A, 0x36, 0x1E));
        painter.drawRect(QRectF(at(0.2, 0.82), at(0.8, 1.0)));
    }

    // The bowl comes after the stem, so its bottom at 0.6 hides the stem's top at 0.58.
    QPainterPath bowl;
    bowl.moveTo(at(0.18, 0.04));
    bowl.lineTo(at(0.82, 0.04));
    bowl.cubicTo(at(0.82, 0.42), at(0.66, 0.6), at(0.5, 0.6));
    bowl.cubicTo(at(0.34, 0.6), at(0.18, 0.42), at(0.18, 0.04));
    bowl.closeSubpath();
    painter.setBrush(shine);
    painter.drawPath(bowl);

    if (look.band) {
        painter.save();
        // Clipped to the bowl, the band takes the bowl's curved sides; restore drops the clip
        // before the rim and medal.
        painter.setClipPath(bowl);
        painter.fillRect(QRectF(at(0.1, 0.24), at(0.9, 0.36)), kRibbon);
        painter.restore();
    }
    // the rim's highlight
    painter.setPen(QPen(QColor(255, 255, 255, 170), 0.8));
    painter.drawLine(at(0.24, 0.1), at(0.76, 0.1));
    if (look.medal) {
        // Both radii use the width, so the medal stays round though the box is only 0.95 as wide
        // as high.
        const qreal r = 0.13 * w;
        painter.setPen(QPen(kGold.darker(170), 0.8));
        painter.setBrush(kGold);
        painter.drawEllipse(at(0.5, 0.3), r, r);
    }
}

} // namespace

QImage paintStatisticsTrophy(int step)
{
    QImage image = canvas(QSize(kSide + kNumberWidth, kSide));
    QPainter painter(&image);
    prepare(painter);
    // the step's number beside the cup, so the row says which step it is
    QPainterPath number;
    number.addText(QPointF(0, 0), font(19), QString::number(step));
    // The number is centred by its path bounds in the 24-unit strip right of the cup, so 1 and 10
    // both sit in its middle.
    number.translate(QPointF(kSide + kNumberWidth / 2.0, kSide / 2.0) - number.boundingRect().center());
    // A white 3-unit stroke first and the brown fill over it leave a white outline around the
    // digits.
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(number);
    painter.fillPath(number, QColor(0x5A, 0x36, 0x1E));
    const Look look = lookOf(step);
    // The cup grows with the step; a star, when there is one, sits above it.
    const qreal height = 17.0 + step * 0.5 - (look.star ? 3.0 : 0.0);
    const qreal width = height * 0.95;
    // The box is centred across kSide and stands 0.5 units above the bottom edge.
    const QRectF box((kSide - width) / 2, kSide - height - 0.5, width, height);
    if (look.glow)
        drawGlow(painter, box.center());
    drawCup(painter, box, look);
    if (look.star) {
        const QRectF starBox(kSide / 2.0 - 4.5, 0, 9, 9);
        // A darker star 0.8 units larger each way goes under the yellow one, giving it a rim.
        drawGlyph(painter, Glyph::Star, starBox.adjusted(-0.8, -0.8, 0.8, 0.8), look.metal.darker(170));
        drawGlyph(painter, Glyph::Star, starBox, QColor(0xFF, 0xE8, 0x6A));
    }
    return image;
}

} // namespace skin
