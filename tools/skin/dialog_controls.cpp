/*
 * Paints the small dialog controls: check boxes, round choice marks, the slider's knob and track,
 * and the drop-down list button. `paintDialogControl` picks one by the picture's base name. Each
 * painter reads the state from `stateOf`, and a disabled state swaps the blue and wooden colours
 * for the grey pair `kGreyRim`/`kGreyFace`. Whether a box or mark is checked comes only from the
 * base name's ending. Each call paints a fresh canvas of `picture.size` and returns it.
 */
#include "families.h"
#include "glyphs.h"

#include <QPainter>

namespace skin {

namespace {

// Every control takes its rim from `kGreyRim` and its face from `kGreyFace` when disabled.
const QColor kGreyRim(0xA8, 0xAD, 0xB5);
const QColor kGreyFace(0xE6, 0xE7, 0xEA);

bool isChecked(const SkinPicture &picture)
{
    // The match is a case-sensitive suffix match on the base name, so only names ending exactly
    // this way draw the tick or the dot.
    return picture.base.endsWith(u"Zaznaczony");
}

// Check boxes: a white square with a blue rim; checked, a green tick.
QImage checkBox(const SkinPicture &picture)
{
    const bool grey = stateOf(picture) == State::Disabled;
    QImage image = canvas(picture.size);
    QPainter painter(&image);
    prepare(painter);
    // The 1 px inset keeps the 1.4 px pen from being clipped at the image's edge.
    const QRectF box = QRectF(QPointF(0, 0), picture.size).adjusted(1, 1, -1, -1);
    QLinearGradient face(box.topLeft(), box.bottomLeft());
    face.setColorAt(0, grey ? kGreyFace : QColor(0xEE, 0xF0, 0xF4));
    face.setColorAt(1, grey ? kGreyFace : QColor(Qt::white));
    painter.setPen(QPen(grey ? kGreyRim : colour::ink, 1.4));
    painter.setBrush(face);
    painter.drawRoundedRect(box, 3.5, 3.5);
    // Insetting the glyph 1.5 px further keeps the tick clear of the rim.
    if (isChecked(picture))
        drawGlyph(painter, Glyph::Check, box.adjusted(1.5, 1.5, -1.5, -1.5),
                  grey ? kGreyRim : colour::green.darker(115));
    return image;
}

// Round choice marks: a white disc with a blue rim; chosen, a glossy blue dot.
QImage radioMark(const SkinPicture &picture)
{
    const bool grey = stateOf(picture) == State::Disabled;
    QImage image = canvas(picture.size);
    QPainter painter(&image);
    prepare(painter);
    const QRectF box = QRectF(QPointF(0, 0), picture.size).adjusted(1.5, 1.5, -1.5, -1.5);
    // The gradient's centre sits 2 px up and left and its radius equals the box width, so the
    // white highlight fades out across the whole disc.
    QRadialGradient face(box.center() - QPointF(2, 2), box.width());
    face.setColorAt(0, Qt::white);
    face.setColorAt(1, grey ? kGreyFace : QColor(0xE4, 0xEA, 0xF4));
    painter.setPen(QPen(grey ? kGreyRim : colour::ink, 1.4));
    painter.setBrush(face);
    painter.drawEllipse(box);
    if (isChecked(picture)) {
        // The dot is inset 3.5 px from the disc. For example, a 16 px image gives a 13 px disc and
        // a 6 px dot.
        const QRectF dot = box.adjusted(3.5, 3.5, -3.5, -3.5);
        QRadialGradient gloss(dot.center() - QPointF(1.5, 1.5), dot.width());
        gloss.setColorAt(0, grey ? kGreyRim.lighter(120) : colour::blue.lighter(140));
        gloss.setColorAt(1, grey ? kGreyRim : colour::ink);
        painter.setPen(Qt::NoPen);
        painter.setBrush(gloss);
        painter.drawEllipse(dot);
    }
    return image;
}

// The slider's knob: a small wooden block with a groove across it.
QImage sliderKnob(const SkinPicture &picture)
{
    const bool grey = stateOf(picture) == State::Disabled;
    QImage image = canvas(picture.size);
    QPainter painter(&image);
    prepare(painter);
    const QRectF box = QRectF(QPointF(0, 0), picture.size).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath knob;
    knob.addRoundedRect(box, 3, 3);
    if (grey) {
        painter.fillPath(knob, kGreyFace.darker(108));
    } else {
        fillWood(painter, knob, 11, colour::woodLight);
    }
    painter.setPen(QPen(grey ? kGreyRim : colour::woodDark, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(knob);
    painter.setPen(QPen(grey ? kGreyRim : colour::woodDark, 1.2));
    // The groove is drawn at the knob's centre x, from y 4 down to 4 px above the bottom.
    painter.drawLine(QPointF(box.center().x(), 4), QPointF(box.center().x(), box.bottom() - 4));
    return image;
}

// The slider's track: a thin groove carved into the paper; the knob moves
// along it. Stretched to the slider's width by the program.
QImage sliderTrack(const SkinPicture &picture)
{
    const bool grey = stateOf(picture) == State::Disabled;
    QImage image = canvas(picture.size);
    QPainter painter(&image);
    prepare(painter);
    // The groove is 6 px high, centred vertically, with 2 px side margins. For a height of 10,
    // `mid` is 5 and the groove spans y 2 to 8.
    const qreal mid = picture.size.height() / 2.0;
    const QRectF groove(2, mid - 3, picture.size.width() - 4, 6);
    QLinearGradient fill(groove.topLeft(), groove.bottomLeft());
    fill.setColorAt(0, grey ? kGreyRim : colour::woodDark);
    fill.setColorAt(1, grey ? kGreyFace : colour::wood);
    painter.setPen(QPen(grey ? kGreyRim : colour::woodDark.darker(120), 0.8));
    painter.setBrush(fill);
    painter.drawRoundedRect(groove, 3, 3);
    return image;
}

// A drop-down list's button: a paper field (the program writes its text or
// colour on the left part) with a blue arrow box on the right.
QImage dropButton(const SkinPicture &picture)
{
    const State state = stateOf(picture);
    const bool grey = state == State::Disabled;
    QImage image = canvas(picture.size);
    QPainter painter(&image);
    prepare(painter);
    const QRectF box = QRectF(QPointF(0, 0), picture.size).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(grey ? kGreyRim : colour::ink, 1));
    // A disabled button is grey, a hovered one is white, and any other state is paper.
    painter.setBrush(grey ? kGreyFace : state == State::Over ? QColor(Qt::white) : colour::paper);
    painter.drawRoundedRect(box, 4, 4);
    // The arrow box is 16 px wide and ends 2 px from the right edge, leaving the rest of the field
    // free for the program's text.
    const QRectF arrowBox(box.right() - 18, box.top() + 2, 16, box.height() - 4);
    QColor tone = grey ? kGreyRim : colour::blue;
    // Hovering lightens the arrow box and pressing darkens it. A disabled button keeps its plain
    // grey, since its state is neither of these.
    if (state == State::Over)
        tone = tone.lighter(115);
    else if (state == State::Down)
        tone = tone.darker(115);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tone);
    painter.drawRoundedRect(arrowBox, 3, 3);
    // Pressing moves the arrow down 1 px, so it seems to sink.
    const QPointF c = arrowBox.center() + QPointF(0, state == State::Down ? 1 : 0);
    QPainterPath arrow;
    arrow.moveTo(c + QPointF(-4, -2));
    arrow.lineTo(c + QPointF(4, -2));
    arrow.lineTo(c + QPointF(0, 3));
    arrow.closeSubpath();
    painter.fillPath(arrow, Qt::white);
    return image;
}

} // namespace

QImage paintDialogControl(const SkinPicture &picture)
{
    const QString &base = picture.base;
    // A prefix match sends every variant of the name here, checked or not and in any state.
    if (base.startsWith(u"cbWybor"))
        return checkBox(picture);
    if (base.startsWith(u"rbWybor"))
        return radioMark(picture);
    if (base == u"pSuwak")
        return sliderKnob(picture);
    if (base == u"pSuwakTor")
        return sliderTrack(picture);
    // Any base name not matched above, an unknown one included, becomes a drop-down button.
    return dropButton(picture);
}

} // namespace skin
