/*
 * Draws the gauge pictures: learning cups, small good or bad cups, numbered preset tabs and
 * batteries. paintGauge picks the painter from the entry's base name, and any base it does not
 * match is drawn as a battery. Each painter starts a fresh image of the entry's size and paints on
 * it. All cups come from trophy(), which lays handles, stem, base and bowl out in fractions of a
 * box, so one shape serves every cup size. cupMetal turns a learning level into the cup's metal.
 */
#include "families.h"
#include "glyphs.h"

#include <QPainter>

namespace skin {

namespace {

// Bronze is used for levels 1 to 3 and silver for 4 to 6; silver is also the metal of the faded
// cup when there is no level below.
const QColor kBronze(0xC2, 0x7C, 0x3A);
const QColor kSilver(0xBF, 0xC5, 0xCC);

// A trophy filling the box; `number` is written on the bowl when > 0.
void trophy(QPainter &painter, const QRectF &box, QColor metal, int number, bool faded)
{
    const qreal w = box.width();
    const qreal h = box.height();
    // Maps fractions of the box to points: in a 40 × 50 box at (0, 0), at(0.5, 0.62) is (20, 31).
    auto at = [&](qreal x, qreal y) { return box.topLeft() + QPointF(x * w, y * h); };
    // The opacity, pen, brush and font set below are undone by restore(), so callers that draw a
    // star or badge afterwards get their own painter state back.
    painter.save();
    if (faded)
        painter.setOpacity(0.45);

    // The bowl has a flat rim at 8 % of the height from 20 % to 80 % of the width. Two cubic
    // curves meet at its lowest point (0.5, 0.62), just below where the stem begins at 0.6.
    QPainterPath bowl;
    bowl.moveTo(at(0.2, 0.08));
    bowl.lineTo(at(0.8, 0.08));
    bowl.cubicTo(at(0.8, 0.45), at(0.66, 0.6), at(0.5, 0.62));
    bowl.cubicTo(at(0.34, 0.6), at(0.2, 0.45), at(0.2, 0.08));
    bowl.closeSubpath();

    // The gradient runs across the whole box, not the bowl. It is dark at both edges with a
    // highlight at 32 %, and the stem, collar and bowl share it, so the sheen lines up across all
    // three.
    QLinearGradient shine(box.topLeft(), box.topRight());
    shine.setColorAt(0, metal.darker(135));
    shine.setColorAt(0.32, metal.lighter(145));
    shine.setColorAt(0.6, metal);
    shine.setColorAt(1, metal.darker(145));

    // The outline is at least one pixel wide; a 30-pixel-wide box gives 0.035 × 30 = 1.05.
    const QPen outline(metal.darker(190), std::max(1.0, w * 0.035));
    // handles
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(metal.darker(125), std::max(1.5, w * 0.07)));
    // Arc angles are in sixteenths of a degree. The left handle spans 90° to 270° (its left half)
    // and the right one −90° to 90°, so both bulge outwards.
    painter.drawArc(QRectF(at(0.06, 0.14), QSizeF(0.26 * w, 0.26 * h)), 90 * 16, 180 * 16);
    painter.drawArc(QRectF(at(0.68, 0.14), QSizeF(0.26 * w, 0.26 * h)), -90 * 16, 180 * 16);
    // stem and base
    painter.setPen(outline);
    painter.setBrush(shine);
    // The handles come first and the bowl last, so the bowl covers the handles' inner ends and the
    // top of the stem.
    painter.drawRect(QRectF(at(0.44, 0.6), at(0.56, 0.78)));
    painter.drawRoundedRect(QRectF(at(0.27, 0.77), at(0.73, 0.84)), 1.5, 1.5);
    painter.setBrush(QColor(0x5A, 0x3A, 0x22));
    painter.drawRoundedRect(QRectF(at(0.22, 0.84), at(0.78, 0.97)), 2, 2);
    painter.setBrush(shine);
    painter.drawPath(bowl);

    if (number > 0) {
        // A two-digit number gets a smaller font so that it fits the bowl; for a height of 50 that
        // is 13 against 16.
        painter.setFont(font(h * (number >= 10 ? 0.26 : 0.32)));
        painter.setPen(metal.darker(230));
        painter.drawText(QRectF(at(0.2, 0.1), at(0.8, 0.55)), Qt::AlignCenter, QString::number(number));
    }
    painter.restore();
}

// Levels up to 3 (and also 0 or below) give bronze, 4 to 6 silver, and 7 or more gold.
QColor cupMetal(int level)
{
    if (level <= 3)
        return kBronze;
    if (level <= 6)
        return kSilver;
    return colour::gold;
}

// The cup of the learning sub-level n (1 … 10): bronze, silver, then gold,
// with a star above the best.
QImage learningCup(const SkinPicture &picture)
{
    QImage image = canvas(picture.size);
    QPainter painter(&image);
    prepare(painter);
    const QRectF box(QPointF(0, 0), picture.size);
    // Only level 10 gets a glow: a radial gradient from translucent yellow at the centre to
    // transparent at half the width.
    if (picture.number == 10) {
        QRadialGradient glow(box.center(), box.width() / 2);
        glow.setColorAt(0, QColor(255, 240, 160, 200));
        glow.setColorAt(1, QColor(255, 240, 160, 0));
        painter.fillRect(box, glow);
    }
    // The cup is inset 4 pixels from the top, leaving room for the star drawn above it.
    trophy(painter, box.adjusted(3, 4, -3, 0), cupMetal(picture.number), picture.number, false);
    // Every gold cup, from level 7 on, gets a 12-pixel star centred at the top edge.
    if (picture.number >= 7)
        drawGlyph(painter, Glyph::Star, QRectF(box.width() / 2 - 6, 0, 12, 12), QColor(0xFF, 0xF3, 0xB0));
    return image;
}

// The small cups beside the batteries: the level above (good) or below
// (bad); number 0 means there is none that way.
QImage smallCup(const SkinPicture &picture)
{
    // Only the exact base "pPucharGood" counts as good; any other base reaching here is drawn as
    // the bad cup.
    const bool good = picture.base == u"pPucharGood";
    QImage image = canvas(picture.size);
    QPainter painter(&image);
    prepare(painter);
    const QRectF box(QPointF(0, 0), picture.size);
    // With no level that way, the good side shows a lone gold star and the bad side shows a faded
    // silver cup without a number.
    if (picture.number == 0) {
        if (good)
            drawGlyph(painter, Glyph::Star, box.adjusted(3, 3, -3, -3), colour::gold);
        else
            trophy(painter, box.adjusted(2, 2, -2, 0), kSilver, 0, true);
        return image;
    }
    // Here the cup carries no number; instead a 13 × 13 round badge in the bottom-right corner
    // holds it, green when good and red when bad.
    trophy(painter, box.adjusted(2, 2, -2, 0), good ? colour::gold : kBronze, 0, false);
    const QRectF badge(box.right() - 13, box.bottom() - 13, 13, 13);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(good ? colour::green : colour::red);
    painter.drawEllipse(badge);
    painter.setFont(font(picture.number >= 10 ? 6.5 : 8.5));
    painter.setPen(Qt::white);
    painter.drawText(badge, Qt::AlignCenter, QString::number(picture.number));
    return image;
}

// A battery 172 pixels long: the body, then the terminal at the right.
QImage battery(const SkinPicture &picture)
{
    // A base ending in "Maska" gives the empty, pale battery; otherwise the "pBateriaGood" prefix
    // chooses green, and anything else red.
    const bool empty = picture.base.endsWith(u"Maska");
    const bool good = picture.base.startsWith(u"pBateriaGood");
    QImage image = canvas(picture.size);
    QPainter painter(&image);
    prepare(painter);
    // The body leaves 10 pixels on the right for the 7-pixel terminal: in a 172-wide image the
    // body spans x 1 to 163 and the terminal 163 to 170.
    const QRectF body(1, 2, picture.size.width() - 10, picture.size.height() - 4);
    // The terminal is drawn before the body, so the body's rounded end covers the terminal's left
    // edge.
    const QRectF terminal(body.right(), body.center().y() - 5, 7, 10);

    painter.setPen(QPen(QColor(0x55, 0x55, 0x5A), 1.2));
    painter.setBrush(QColor(0x9A, 0x9D, 0xA3));
    painter.drawRoundedRect(terminal, 2, 2);

    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    if (empty) {
        fill.setColorAt(0, QColor(0xFA, 0xFA, 0xF7));
        fill.setColorAt(1, QColor(0xD8, 0xDA, 0xD6));
    } else {
        const QColor tone = good ? colour::green : colour::red;
        fill.setColorAt(0, tone.lighter(150));
        fill.setColorAt(0.5, tone);
        fill.setColorAt(1, tone.darker(130));
    }
    painter.setBrush(fill);
    painter.drawRoundedRect(body, 6, 6);

    // ten cells, one per step towards the next level
    painter.setPen(QPen(empty ? QColor(0, 0, 0, 40) : QColor(255, 255, 255, 90), 1));
    // Nine dividers at each tenth of the body (i = 1 … 9) make ten cells; a body 162 wide has one
    // every 16.2 pixels.
    for (int i = 1; i < 10; ++i) {
        const qreal x = body.left() + body.width() * i / 10.0;
        painter.drawLine(QPointF(x, body.top() + 4), QPointF(x, body.bottom() - 4));
    }
    painter.setPen(Qt::NoPen);
    // A translucent highlight over the top 30 % of the body, brighter on the empty battery.
    painter.setBrush(QColor(255, 255, 255, empty ? 120 : 80));
    painter.drawRoundedRect(QRectF(body.left() + 4, body.top() + 2, body.width() - 8, body.height() * 0.3), 3, 3);
    return image;
}

// A preset mark: a small tab with its number, greener for the easier
// sub-levels and redder for the harder ones.
QImage presetMark(const SkinPicture &picture)
{
    QImage image = canvas(picture.size);
    QPainter painter(&image);
    prepare(painter);
    // The hue falls by 13 per number from green (120): mark 1 gets 120 and mark 10 gets 3, a red.
    const QColor tone = QColor::fromHsv(120 - (picture.number - 1) * 13, 170, 205);
    // The number is written in the face rectangle that buttonFace returns.
    const QRectF face = buttonFace(painter, QRectF(2, 0, picture.size.width() - 4, picture.size.height() - 4), tone,
                                   State::Normal, 4);
    caption(painter, face.adjusted(1, 2, -1, -2), QString::number(picture.number), Qt::white, 11);
    return image;
}

} // namespace

// The order of the tests matters only for "pPuchar", which is matched exactly, so "pPucharGood"
// and "pPucharBad" fall through to smallCup.
QImage paintGauge(const SkinPicture &picture)
{
    if (picture.base == u"pPuchar")
        return learningCup(picture);
    if (picture.base == u"pPucharGood" || picture.base == u"pPucharBad")
        return smallCup(picture);
    if (picture.base == u"pKropka")
        return presetMark(picture);
    return battery(picture);
}

} // namespace skin
