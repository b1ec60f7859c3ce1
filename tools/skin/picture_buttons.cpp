/*
 * Paints the desk's picture buttons, each as a fresh image of the picture's size.
 * paintPictureButton picks the painter from the picture's base name. The drawn pictures (pencil
 * note, mouse, card, screen) go through illustrated, which prepares the canvas, lays the hover
 * glow and hands a painter and box to a lambda; each lambda raises its drawing by about 2 units
 * under the mouse. faceButton and listArrow start instead from a glossy buttonFace, so Over, Down
 * and Disabled all change them, while illustrated pictures react only to Over.
 */
#include "families.h"
#include "glyphs.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace skin {

namespace {

// The illustrated buttons lie straight on the wood; under the mouse they
// get a warm glow and lift a little.
void hoverGlow(QPainter &painter, const QRectF &box, bool over)
{
    // Normal, Down and Disabled pictures get no glow, so at this step only the Over picture
    // differs from the plain one.
    if (!over)
        return;
    // For a 100-unit square the radius is 60, so about a sixth of the alpha is left at the edge
    // midpoints (50 away) and none at the corners (about 71 away); fillRect keeps it inside the
    // box.
    QRadialGradient glow(box.center(), std::max(box.width(), box.height()) * 0.6);
    glow.setColorAt(0, QColor(255, 236, 170, 150));
    glow.setColorAt(1, QColor(255, 236, 170, 0));
    painter.fillRect(box, glow);
}

// An illustrated button's picture: `draw` paints it on the prepared canvas
// over the glow, knowing its box and whether the mouse is over it.
template<typename Draw>
QImage illustrated(const SkinPicture &picture, Draw draw)
{
    // The box starts at the origin, so lambdas place their drawing from box.center() or fixed
    // offsets.
    const bool over = stateOf(picture) == State::Over;
    QImage image = canvas(picture.size);
    QPainter painter(&image);
    prepare(painter);
    const QRectF box(QPointF(0, 0), picture.size);
    // The glow goes down first, so the drawing covers its middle and only the surround is lit.
    hoverGlow(painter, box, over);
    draw(painter, box, over);
    return image;
}

// A small cream tag with the caption, so that it reads well on wood.
void label(QPainter &painter, const QRectF &rect, const QString &text, bool over)
{
    QPainterPath tag;
    // A corner radius of half the height makes both ends fully round.
    tag.addRoundedRect(rect, rect.height() / 2, rect.height() / 2);
    // A copy shifted 1.5 units down, in translucent black, is the tag's shadow; it comes before
    // the face so only its lower edge shows.
    painter.fillPath(tag.translated(0, 1.5), QColor(0, 0, 0, 70));
    // The paper lightens a little under the mouse and darkens a little otherwise, so hovering
    // shows on the tag too.
    painter.fillPath(tag, over ? colour::paper.lighter(104) : colour::paper.darker(104));
    painter.setPen(QPen(colour::woodDark, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tag);
    // The text box is inset 6 units each side and the font capped at 0.62 of the tag height, 13.02
    // for the 21-unit tags used here; no shadow, since the tag is light.
    caption(painter, rect.adjusted(6, 1, -6, -1), text, colour::ink, rect.height() * 0.62, false);
}

// The glyph and caption are centred together as one group. The glyph is a square 0.6 of the face
// height; the font must fit the width left after the glyph and 24 units of margin, within 0.7 of
// the height, and is capped at 0.42 of it. For a 40-unit face, g is 24; a caption 60 wide makes
// total 24 + 6 + 60 = 90, so the glyph starts 45 left of the centre.
QImage faceButton(const SkinPicture &picture, Glyph glyph, const QString &text, QColor tone)
{
    const State state = stateOf(picture);
    QImage image = canvas(picture.size);
    QPainter painter(&image);
    prepare(painter);
    const QRectF face = buttonFace(painter, QRectF(QPointF(0, 0), picture.size), tone, state);
    const qreal g = face.height() * 0.6;
    const QFont f = fittedFont(text, QSizeF(face.width() - g - 24, face.height() * 0.7), face.height() * 0.42);
    const qreal total = g + 6 + QFontMetricsF(f).horizontalAdvance(text);
    const qreal left = face.center().x() - total / 2;
    drawGlyph(painter, glyph, QRectF(left, face.center().y() - g / 2, g, g), Qt::white);
    // The caption box starts after the 6-unit gap and is total − g − 4 wide, 2 units more than the
    // measured text, with the fitted size passed as the cap.
    caption(painter, QRectF(left + g + 6, face.top(), total - g - 4, face.height()), text, Qt::white,
            f.pixelSize());
    return image;
}

QImage pencilNote(const SkinPicture &picture)
{
    // The note and pencil are drawn around the box centre, turned 6° anticlockwise; under the
    // mouse everything rises 2 units and the shadow falls from 3 to 5 units below, so the note
    // looks lifted.
    return illustrated(picture, [](QPainter &painter, const QRectF &box, bool over) {
        painter.translate(box.center() + QPointF(0, over ? -2 : 0));
        painter.rotate(-6);
        const QRectF note(-36, -36, 72, 70);
        QPainterPath sheet;
        sheet.addRect(note);
        softShadow(painter, sheet, QPointF(2, over ? 5 : 3), 3);
        fillPaper(painter, note, 2, true, 12);
        // The tape straddles the note's top edge at −36: 4 units above it and 5 on it.
        painter.fillRect(QRectF(-12, -40, 24, 9), QColor(0xF2, 0xE2, 0x8C, 220)); // tape
        caption(painter, QRectF(-34, -22, 68, 22), QStringLiteral("Nowości"), colour::red.darker(110), 14, false);
        // A further −30°, −36° in all, lays the pencil across the note; everything after this is
        // drawn in that turned frame.
        painter.rotate(-30);
        // the pencil lying across the note
        const QRectF body(-34, 12, 56, 10);
        painter.setPen(QPen(QColor(0x9A, 0x6A, 0x10), 1));
        painter.setBrush(colour::gold);
        painter.drawRect(body);
        painter.setBrush(QColor(0xF0, 0x9A, 0xA6));
        // The 9-unit eraser starts 8 units left of the body, so it overlaps the body by 1 unit and
        // leaves no gap.
        painter.drawRoundedRect(QRectF(body.left() - 8, body.top(), 9, body.height()), 3, 3);
        QPainterPath tip;
        tip.moveTo(body.right(), body.top());
        // The tip runs 14 units past the body to a point on its centre line; the lead dot, 12
        // units out, sits just inside that point.
        tip.lineTo(body.right() + 14, body.center().y());
        tip.lineTo(body.right(), body.bottom());
        tip.closeSubpath();
        painter.setBrush(QColor(0xF1, 0xD3, 0xA5));
        painter.drawPath(tip);
        painter.setBrush(QColor(0x44, 0x44, 0x44));
        painter.drawEllipse(QPointF(body.right() + 12, body.center().y()), 2, 2);
    });
}

// Help: a friendly computer mouse with eyes and a smile.
QImage helpMouse(const SkinPicture &picture)
{
    return illustrated(picture, [](QPainter &painter, const QRectF &box, bool over) {
        // The body is 48 by 62 units, its top at 6, or 4 when hovered, so it ends 68 or 66 units
        // down; the label sits 24 units above the box bottom.
        const QRectF body(box.center().x() - 24, over ? 4 : 6, 48, 62);
        QPainterPath shell;
        // A 24-unit radius on a 48-unit width makes the top and bottom full semicircles.
        shell.addRoundedRect(body, 24, 24);
        softShadow(painter, shell, QPointF(2, 3), 3);
        QLinearGradient plastic(body.topLeft(), body.topRight());
        plastic.setColorAt(0, QColor(0xF4, 0xF7, 0xFB));
        plastic.setColorAt(1, QColor(0xC9, 0xD3, 0xE0));
        painter.setPen(QPen(QColor(0x6A, 0x75, 0x85), 1.4));
        painter.setBrush(plastic);
        painter.drawPath(shell);
        // A 22-unit seam down from the top centre and a crosswise line at its foot, inset 4 units
        // each side, split the shell into buttons.
        painter.drawLine(QPointF(body.center().x(), body.top()), QPointF(body.center().x(), body.top() + 22));
        painter.drawLine(QPointF(body.left() + 4, body.top() + 22), QPointF(body.right() - 4, body.top() + 22));
        painter.setBrush(colour::red);
        painter.drawRoundedRect(QRectF(body.center().x() - 3, body.top() + 6, 6, 11), 3, 3);
        // the tail (the cable)
        painter.setPen(QPen(QColor(0x6A, 0x75, 0x85), 2));
        painter.setBrush(Qt::NoBrush);
        QPainterPath cable(QPointF(body.center().x(), body.top()));
        // The cable leaves the top centre, bends towards a control point 40 above the body centre,
        // and ends 28 right of and 10 below the top-right corner, so the box needs room on the
        // body's right.
        cable.cubicTo(body.center() + QPointF(0, -40), body.topRight() + QPointF(30, -10), body.topRight() + QPointF(28, 10));
        painter.drawPath(cable);
        // face
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x33, 0x33, 0x33));
        painter.drawEllipse(body.center() + QPointF(-8, 6), 3, 3.6);
        painter.drawEllipse(body.center() + QPointF(8, 6), 3, 3.6);
        painter.setPen(QPen(QColor(0x33, 0x33, 0x33), 1.6, Qt::SolidLine, Qt::RoundCap));
        // Angles are in sixteenths of a degree: from 200° through 140° covers the lower part of
        // the 14 by 12 ellipse from left to right, passing the bottom at 270°, which makes the
        // smile.
        painter.drawArc(QRectF(body.center().x() - 7, body.center().y() + 5, 14, 12), 200 * 16, 140 * 16);
        label(painter, QRectF(box.center().x() - 36, box.bottom() - 24, 72, 21), QStringLiteral("Pomoc"), over);
    });
}

// The maker's card, a little tilted.
QImage businessCard(const SkinPicture &picture)
{
    // The card is 132 by 72 units around the box centre, turned 4°, with the same hover lift as
    // the note: up 2 units and a shadow dropped from 3 to 5.
    return illustrated(picture, [](QPainter &painter, const QRectF &box, bool over) {
        painter.translate(box.center() + QPointF(0, over ? -2 : 0));
        painter.rotate(-4);
        const QRectF card(-66, -36, 132, 72);
        QPainterPath shape;
        shape.addRoundedRect(card, 6, 6);
        softShadow(painter, shape, QPointF(2, over ? 5 : 3), 3);
        painter.fillPath(shape, Qt::white);
        // The teal stripe is inset 6 units top and bottom, clear of the 6-unit rounded corners.
        painter.fillRect(QRectF(card.left(), card.top() + 6, 8, card.height() - 12), colour::teal);
        painter.setPen(QPen(QColor(0xB9, 0x9B, 0x72), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(shape);
        drawGlyph(painter, Glyph::Globe, QRectF(card.left() + 14, card.top() + 10, 30, 30), colour::teal);
        caption(painter, QRectF(card.left() + 48, card.top() + 8, 80, 18), QStringLiteral("Wizytówka"), colour::ink, 13, false);
        // Two grey strokes stand for lines of small print; the second ends 16 units sooner, as
        // text lines do.
        painter.setPen(QPen(QColor(0xC8, 0xCF, 0xD8), 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(card.left() + 50, card.top() + 32), QPointF(card.right() - 10, card.top() + 32));
        painter.drawLine(QPointF(card.left() + 50, card.top() + 40), QPointF(card.right() - 26, card.top() + 40));
        caption(painter, QRectF(card.left() + 12, card.bottom() - 24, card.width() - 20, 18),
                QStringLiteral("Odwiedź nas!"), colour::teal.darker(130), 13, false);
    });
}

// The presentation: a little screen with a play button.
QImage showScreen(const SkinPicture &picture)
{
    // The fallback picture for unmatched bases. The frame is wood grain in woodDark from the fixed
    // seed 404 in every state, and the glass is inset 6 units so a wooden border shows.
    return illustrated(picture, [](QPainter &painter, const QRectF &box, bool over) {
        const QRectF screen(box.center().x() - 40, over ? 5 : 7, 80, 54);
        QPainterPath frame;
        frame.addRoundedRect(screen, 8, 8);
        softShadow(painter, frame, QPointF(2, 3), 3);
        fillWood(painter, frame, 404, colour::woodDark);
        QLinearGradient glass(screen.topLeft(), screen.bottomRight());
        glass.setColorAt(0, QColor(0x4C, 0x8E, 0xD9));
        glass.setColorAt(1, QColor(0x2B, 0x4E, 0x9A));
        painter.setPen(Qt::NoPen);
        painter.setBrush(glass);
        painter.drawRoundedRect(screen.adjusted(6, 6, -6, -6), 4, 4);
        painter.setBrush(QColor(255, 255, 255, 230));
        // The white disc of radius 14 and the 18-unit play glyph share the screen's centre.
        painter.drawEllipse(screen.center(), 14, 14);
        drawGlyph(painter, Glyph::Play, QRectF(screen.center() - QPointF(9, 9), QSizeF(18, 18)), colour::blue);
        label(painter, QRectF(box.center().x() - 36, box.bottom() - 24, 72, 21), QStringLiteral("Pokaz"), over);
    });
}

// The player list's arrows: a round blue button with a white triangle
// pointing up or down; under the mouse it brightens.
QImage listArrow(const SkinPicture &picture)
{
    // Only the base pStrzalkaGora points up; every other pStrzalka base gets the downward
    // triangle.
    const bool up = picture.base == u"pStrzalkaGora";
    const State state = stateOf(picture);
    QImage image = canvas(picture.size);
    QPainter painter(&image);
    prepare(painter);
    const QRectF face = buttonFace(painter, QRectF(QPointF(0, 0), picture.size), colour::blue, state,
                                   picture.size.width() / 2.0);
    if (state == State::Over) {
        painter.setPen(QPen(colour::gold, 1.5));
        painter.setBrush(Qt::NoBrush);
        // Inset by half the 1.5-unit pen, the gold ring's stroke stays inside the face.
        painter.drawEllipse(face.adjusted(0.75, 0.75, -0.75, -0.75));
    }
    const QPointF c = face.center();
    // The apex lies 0.95·half from the centre on the pointing side and the base 0.6·half on the
    // other side: for a 30-unit face half is 8.1, the apex 7.7 out and the base 4.86 the other
    // way.
    const qreal half = face.width() * 0.27;
    const qreal rise = up ? -half : half;
    QPainterPath triangle;
    triangle.moveTo(c + QPointF(0, rise * 0.95));
    triangle.lineTo(c + QPointF(half, -rise * 0.6));
    triangle.lineTo(c + QPointF(-half, -rise * 0.6));
    triangle.closeSubpath();
    // The white outline with round joins softens the triangle's corners.
    painter.setPen(QPen(Qt::white, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(triangle);
    return image;
}

} // namespace

QImage paintPictureButton(const SkinPicture &picture)
{
    // The prefix test comes first, so both arrow bases go to listArrow; any base matching none of
    // the names below, unknown ones included, gets the screen picture.
    if (picture.base.startsWith(u"pStrzalka"))
        return listArrow(picture);
    if (picture.base == u"pPrezentacja")
        return faceButton(picture, Glyph::Film, QStringLiteral("Zobacz film"), colour::orange);
    if (picture.base == u"pZrodla")
        return faceButton(picture, Glyph::Book, QStringLiteral("Źródła"), colour::teal);
    if (picture.base == u"pOlowek")
        return pencilNote(picture);
    if (picture.base == u"imgMyszka")
        return helpMouse(picture);
    if (picture.base == u"imgWizytowka")
        return businessCard(picture);
    return showScreen(picture);
}

} // namespace skin
