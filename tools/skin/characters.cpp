/*
 * Paints mouse pointers and the choice cards of two pickers, one of assistants and one of
 * pointers. paintCharacter sends Pointer-group pictures to pointer, the base pProf to
 * assistantButton and every other picture to pointerButton. Both card kinds start with choiceCard,
 * which colours the card by state; a disabled card marks the chosen choice and gets chosenBadge in
 * its corner. Every arrow comes from the one outline in arrowShape, filled by drawArrow in one of
 * four styles. The assistant cards draw one of six faces chosen by the picture's number.
 */
#include "families.h"
#include "glyphs.h"

#include <QPainter>
#include <QRandomGenerator>

namespace skin {

namespace {

// Standard, Silver and Chalk are painted within drawArrow; Wooden passes the path to fillWood.
enum class PointerStyle { Standard, Wooden, Silver, Chalk };

// The arrow of every pointer, tip at the origin, about 20 × 28 at scale 1.
QPainterPath arrowShape(qreal scale)
{
    QPainterPath arrow;
    // The points are scaled about the origin, so the tip stays at (0, 0) for every scale and
    // translating by tip puts it exactly there.
    const QPointF points[] = {{0, 0}, {0, 23}, {6, 18}, {10, 27}, {14, 25}, {10, 16.5}, {18, 16.5}};
    arrow.moveTo(points[0] * scale);
    for (const QPointF &p : points)
        arrow.lineTo(p * scale);
    arrow.closeSubpath();
    return arrow;
}

void drawArrow(QPainter &painter, QPointF tip, qreal scale, PointerStyle style)
{
    // box is the bounding rectangle of the placed arrow; the silver gradient runs corner to corner
    // across it and the chalk specks are scattered inside it.
    const QPainterPath shape = arrowShape(scale).translated(tip);
    const QRectF box = shape.boundingRect();
    // The shadow is painted before the fill, offset 1 px right and 1.5 px down, so the arrow
    // covers all but its lower right rim.
    softShadow(painter, shape, QPointF(1, 1.5), 1, QColor(0, 0, 0, 110));
    // The state is saved because the cases change pen, brush and clipping.
    painter.save();
    switch (style) {
    case PointerStyle::Standard:
        painter.fillPath(shape, Qt::white);
        painter.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        break;
    case PointerStyle::Wooden:
        fillWood(painter, shape, 17, colour::woodLight);
        painter.setPen(QPen(colour::woodDark.darker(130), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        break;
    case PointerStyle::Silver: {
        QLinearGradient metal(box.topLeft(), box.bottomRight());
        metal.setColorAt(0, QColor(0xFA, 0xFB, 0xFD));
        metal.setColorAt(0.45, QColor(0xB8, 0xBE, 0xC6));
        metal.setColorAt(0.55, QColor(0xE6, 0xE9, 0xED));
        metal.setColorAt(1, QColor(0x86, 0x8D, 0x96));
        painter.fillPath(shape, metal);
        painter.setPen(QPen(QColor(0x3C, 0x42, 0x4A), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        break;
    }
    case PointerStyle::Chalk: {
        painter.fillPath(shape, colour::chalk);
        // chalk grain: a sprinkle of slightly darker specks
        QRandomGenerator random(5);
        painter.setClipPath(shape);
        // One speck per 6 square pixels of the box: at scale 1 the box is 18 × 27, giving 81
        // specks, and the clip keeps them inside the arrow.
        for (int i = 0; i < static_cast<int>(box.width() * box.height() / 6); ++i) {
            const QPointF speck(box.left() + random.bounded(box.width()), box.top() + random.bounded(box.height()));
            painter.fillRect(QRectF(speck, QSizeF(1, 1)), QColor(0xB5, 0xB0, 0xA0, 150));
        }
        // Clipping is switched off before the outline, which would otherwise lose the half of its
        // stroke outside the shape.
        painter.setClipping(false);
        painter.setPen(QPen(colour::board.darker(130), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        break;
    }
    }
    // The fill is already done by fillPath, so the path is only stroked, in the pen each case set.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
    painter.restore();
}

// The card behind a choice: plain, lit when the mouse is over it, and with
// a green ring and a tick when it is the chosen one (shown disabled).
QRectF choiceCard(QPainter &painter, QSizeF size, State state)
{
    // The card is inset by 1 px so the wider pen of the hover and chosen states stays mostly
    // inside the picture.
    const QRectF card = QRectF(QPointF(0, 0), size).adjusted(1, 1, -1, -1);
    QLinearGradient fill(card.topLeft(), card.bottomLeft());
    const QColor paper = state == State::Over ? QColor(0xFF, 0xFC, 0xF0) : QColor(0xF4, 0xEA, 0xD4);
    fill.setColorAt(0, paper.lighter(104));
    fill.setColorAt(1, paper.darker(106));
    painter.setBrush(fill);
    // Chosen cards get a green edge, hovered ones amber and plain ones tan; both non-normal states
    // double the pen width.
    const QColor edge = state == State::Disabled ? colour::green
                        : state == State::Over   ? colour::amber
                                                 : QColor(0xB9, 0x9B, 0x72);
    painter.setPen(QPen(edge, state == State::Normal ? 1.2 : 2.4));
    painter.drawRoundedRect(card, 8, 8);
    return card;
}

void chosenBadge(QPainter &painter, const QRectF &card)
{
    // A 12 px badge in the card's lower right corner, 1 px in from its edge.
    const QRectF badge(card.right() - 13, card.bottom() - 13, 12, 12);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(colour::green);
    painter.drawEllipse(badge);
    drawGlyph(painter, Glyph::Check, badge.adjusted(2, 2, -2, -2), Qt::white);
}

// Each eye is an outlined white ball, an iris of half the radius set slightly down and right, and
// a small white highlight up and left.
void eyes(QPainter &painter, QPointF left, QPointF right, qreal r, QColor iris = Qt::black)
{
    for (const QPointF &c : {left, right}) {
        painter.setPen(QPen(QColor(0x33, 0x33, 0x33), 0.8));
        painter.setBrush(Qt::white);
        painter.drawEllipse(c, r, r);
        painter.setPen(Qt::NoPen);
        painter.setBrush(iris);
        painter.drawEllipse(c + QPointF(0.3, 0.4), r * 0.5, r * 0.5);
        painter.setBrush(Qt::white);
        painter.drawEllipse(c + QPointF(-r * 0.15, -r * 0.2), r * 0.18, r * 0.18);
    }
}

void smile(QPainter &painter, QPointF centre, qreal width, QColor colour)
{
    painter.setPen(QPen(colour, 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Qt angles are in sixteenths of a degree counter-clockwise from three o'clock, so 200° to
    // 340° is the lower part of the circle, passing the bottom at 270°.
    painter.drawArc(QRectF(centre.x() - width / 2, centre.y() - width / 2, width, width), 200 * 16, 140 * 16);
}

// Six friendly assistants, drawn around the centre c of a 48 × 43 card.
void assistant(QPainter &painter, int number, QPointF c)
{
    // Numbers 1 to 5 pick their own face; every other number, 6 included, draws the bear.
    painter.save();
    switch (number) {
    case 1: { // owl
        const QColor brown(0x8B, 0x5A, 0x2B);
        painter.setPen(QPen(brown.darker(140), 1));
        painter.setBrush(brown);
        QPainterPath head;
        head.addEllipse(c + QPointF(0, 2), 15, 14);
        head.moveTo(c + QPointF(-13, -6));
        head.lineTo(c + QPointF(-12, -16));
        head.lineTo(c + QPointF(-5, -10));
        head.moveTo(c + QPointF(13, -6));
        head.lineTo(c + QPointF(12, -16));
        head.lineTo(c + QPointF(5, -10));
        // simplified merges the ear triangles with the head ellipse into one outline, so no stroke
        // crosses where they overlap.
        painter.drawPath(head.simplified());
        painter.setBrush(QColor(0xE8, 0xCF, 0xA8));
        painter.drawEllipse(c + QPointF(0, 7), 8, 7);
        eyes(painter, c + QPointF(-6, -1), c + QPointF(6, -1), 5, QColor(0x3A, 0x2A, 0x10));
        QPainterPath beak;
        beak.moveTo(c + QPointF(-2.5, 4));
        beak.lineTo(c + QPointF(2.5, 4));
        beak.lineTo(c + QPointF(0, 8));
        beak.closeSubpath();
        painter.setBrush(colour::orange);
        painter.drawPath(beak);
        break;
    }
    case 2: { // cat
        const QColor fur(0xF0, 0x9A, 0x3E);
        painter.setPen(QPen(fur.darker(150), 1));
        painter.setBrush(fur);
        QPainterPath head;
        head.addEllipse(c + QPointF(0, 3), 15, 13);
        QPainterPath ears;
        ears.moveTo(c + QPointF(-14, -2));
        ears.lineTo(c + QPointF(-11, -15));
        ears.lineTo(c + QPointF(-3, -8));
        ears.moveTo(c + QPointF(14, -2));
        ears.lineTo(c + QPointF(11, -15));
        ears.lineTo(c + QPointF(3, -8));
        painter.drawPath((head + ears).simplified());
        eyes(painter, c + QPointF(-6, 0), c + QPointF(6, 0), 3.8, QColor(0x2F, 0x8F, 0x3A));
        painter.setBrush(QColor(0xE0, 0x6C, 0x8C));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(c + QPointF(0, 6), 2, 1.5);
        painter.setPen(QPen(fur.darker(170), 0.8));
        for (int side : {-1, 1}) {
            painter.drawLine(c + QPointF(side * 4, 8), c + QPointF(side * 17, 6));
            painter.drawLine(c + QPointF(side * 4, 9), c + QPointF(side * 17, 11));
        }
        smile(painter, c + QPointF(0, 5), 6, fur.darker(170));
        break;
    }
    case 3: { // professor with glasses and cap
        const QColor skin(0xF5, 0xCB, 0xA7);
        painter.setPen(QPen(skin.darker(140), 1));
        painter.setBrush(QColor(0xEE, 0xEE, 0xEE));
        // The grey ovals at the sides are drawn before the face, so the face covers their inner
        // halves.
        painter.drawEllipse(c + QPointF(-12, 2), 5, 7);
        painter.drawEllipse(c + QPointF(12, 2), 5, 7);
        painter.setBrush(skin);
        painter.drawEllipse(c + QPointF(0, 3), 12, 13);
        painter.setPen(QPen(QColor(0x33, 0x33, 0x33), 1.3));
        // Translucent white fills over the outlined circles let the skin show through as lenses.
        painter.setBrush(QColor(255, 255, 255, 120));
        painter.drawEllipse(c + QPointF(-5, 1), 4, 4);
        painter.drawEllipse(c + QPointF(5, 1), 4, 4);
        painter.drawLine(c + QPointF(-1, 1), c + QPointF(1, 1));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x33, 0x33, 0x33));
        painter.drawEllipse(c + QPointF(-5, 1.5), 1.4, 1.4);
        painter.drawEllipse(c + QPointF(5, 1.5), 1.4, 1.4);
        smile(painter, c + QPointF(0, 8), 8, QColor(0x8A, 0x40, 0x30));
        // the cap
        painter.setBrush(QColor(0x2B, 0x2F, 0x4A));
        QPainterPath board;
        board.moveTo(c + QPointF(-16, -11));
        board.lineTo(c + QPointF(0, -17));
        board.lineTo(c + QPointF(16, -11));
        board.lineTo(c + QPointF(0, -5));
        board.closeSubpath();
        painter.drawPath(board);
        painter.setPen(QPen(colour::gold, 1.2));
        painter.drawLine(c + QPointF(10, -9), c + QPointF(12, -1));
        break;
    }
    case 4: { // robot
        const QColor steel(0x8F, 0xA8, 0xC4);
        painter.setPen(QPen(steel.darker(160), 1.2));
        painter.setBrush(steel);
        // The body is a rounded box with a line on top ending in a red ball; the dark rounded
        // strip inside holds the two eyes.
        painter.drawRoundedRect(QRectF(c.x() - 14, c.y() - 10, 28, 25), 5, 5);
        painter.drawLine(c + QPointF(0, -10), c + QPointF(0, -16));
        painter.setBrush(colour::red);
        painter.drawEllipse(c + QPointF(0, -17), 2.5, 2.5);
        painter.setBrush(QColor(0x2B, 0x2F, 0x3A));
        painter.drawRoundedRect(QRectF(c.x() - 10, c.y() - 5, 20, 9), 3, 3);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x7C, 0xF2, 0xE0));
        painter.drawEllipse(c + QPointF(-5, -0.5), 2.5, 2.5);
        painter.drawEllipse(c + QPointF(5, -0.5), 2.5, 2.5);
        painter.setPen(QPen(steel.darker(170), 1.2));
        for (int i = -2; i <= 2; ++i)
            painter.drawLine(c + QPointF(i * 3, 8), c + QPointF(i * 3, 11));
        break;
    }
    case 5: { // frog
        const QColor skin(0x6C, 0xC0, 0x4A);
        painter.setPen(QPen(skin.darker(150), 1));
        painter.setBrush(skin);
        QPainterPath head;
        head.addEllipse(c + QPointF(0, 5), 17, 11);
        // The two round bulges are joined to the head before simplifying, so the eyes sit on one
        // outlined shape.
        head.addEllipse(c + QPointF(-8, -5), 6.5, 6.5);
        head.addEllipse(c + QPointF(8, -5), 6.5, 6.5);
        painter.drawPath(head.simplified());
        eyes(painter, c + QPointF(-8, -5), c + QPointF(8, -5), 4.2);
        smile(painter, c + QPointF(0, 2), 20, skin.darker(180));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xF2, 0x8B, 0x8B, 150));
        painter.drawEllipse(c + QPointF(-11, 7), 3, 2);
        painter.drawEllipse(c + QPointF(11, 7), 3, 2);
        break;
    }
    default: { // bear
        const QColor fur(0x9C, 0x6B, 0x43);
        painter.setPen(QPen(fur.darker(150), 1));
        painter.setBrush(fur);
        painter.drawEllipse(c + QPointF(-11, -9), 5.5, 5.5);
        painter.drawEllipse(c + QPointF(11, -9), 5.5, 5.5);
        painter.drawEllipse(c + QPointF(0, 3), 15, 13.5);
        painter.setBrush(QColor(0xE3, 0xC2, 0x9B));
        painter.drawEllipse(c + QPointF(0, 8), 7, 5.5);
        painter.setBrush(QColor(0x3A, 0x25, 0x18));
        painter.drawEllipse(c + QPointF(0, 5.5), 2.6, 2);
        eyes(painter, c + QPointF(-6, -1), c + QPointF(6, -1), 3.2, QColor(0x3A, 0x25, 0x18));
        smile(painter, c + QPointF(0, 8), 6, QColor(0x3A, 0x25, 0x18));
        break;
    }
    }
    painter.restore();
}

QImage assistantButton(const SkinPicture &picture)
{
    const State state = stateOf(picture);
    QImage image = canvas(picture.size);
    QPainter painter(&image);
    prepare(painter);
    const QRectF card = choiceCard(painter, picture.size, state);
    // The face centre is 1 px below the card's centre.
    assistant(painter, picture.number, card.center() + QPointF(0, 1));
    if (state == State::Disabled)
        chosenBadge(painter, card);
    return image;
}

// A pointer choice: the pointer's arrow at the left; the pointer's name is
// a label of the dialog laid over the right part.
QImage pointerButton(const SkinPicture &picture)
{
    const State state = stateOf(picture);
    QImage image = canvas(picture.size);
    QPainter painter(&image);
    prepare(painter);
    const QRectF card = choiceCard(painter, picture.size, state);
    const PointerStyle styles[] = {PointerStyle::Standard, PointerStyle::Wooden, PointerStyle::Silver,
                                   PointerStyle::Chalk};
    // Numbers 1 to 4 pick Standard, Wooden, Silver and Chalk and then repeat; at scale 0.58 the
    // arrow is about 10 × 16 px, tip at (8, 3.5).
    drawArrow(painter, QPointF(8, 3.5), 0.58, styles[(picture.number - 1) % 4]);
    if (state == State::Disabled)
        chosenBadge(painter, card);
    return image;
}

// The program's own 32 × 32 pointers: 1 wooden, 2 silver, 3 chalk.
QImage pointer(const SkinPicture &picture)
{
    // Numbers 1, 2 and 3 map to wooden, silver and chalk, and 4 wraps back to wooden.
    const PointerStyle styles[] = {PointerStyle::Wooden, PointerStyle::Silver, PointerStyle::Chalk};
    QImage image = canvas(picture.size);
    QPainter painter(&image);
    prepare(painter);
    // At full scale the arrow's tip is placed on the picture's hotSpot.
    drawArrow(painter, picture.hotSpot, 1.0, styles[(picture.number - 1) % 3]);
    return image;
}

} // namespace

QImage paintCharacter(const SkinPicture &picture)
{
    if (picture.group == SkinGroup::Pointer)
        return pointer(picture);
    if (picture.base == u"pProf")
        return assistantButton(picture);
    return pointerButton(picture);
}

} // namespace skin
