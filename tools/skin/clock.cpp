#include "families.h"

#include <QPainter>

namespace skin {

namespace {

// The clock panel: a wooden plaque with a display window under the time
// label (57 × 23, centred). Without a clock the window is dimmed and shows
// a small resting clock face.
QImage clockPanel(const SkinPicture &picture, bool withClock)
{
    QImage image = canvas(picture.size);
    QPainter painter(&image);
    prepare(painter);
    const QRectF box = QRectF(QPointF(0, 0), picture.size).adjusted(0.5, 0.5, -0.5, -1.5);
    QPainterPath plaque;
    plaque.addRoundedRect(box, 9, 9);
    fillWood(painter, plaque, 808, colour::woodLight);
    painter.setPen(QPen(colour::woodDark, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(plaque);

    const QRectF display(12, 5, 60, 24);
    QLinearGradient glass(display.topLeft(), display.bottomLeft());
    glass.setColorAt(0, withClock ? QColor(0xFF, 0xFD, 0xF4) : QColor(0xCF, 0xC8, 0xB8));
    glass.setColorAt(1, withClock ? QColor(0xF1, 0xE8, 0xD0) : QColor(0xB9, 0xB1, 0xA0));
    painter.setPen(QPen(colour::woodDark.darker(120), 1.2));
    painter.setBrush(glass);
    painter.drawRoundedRect(display, 5, 5);
    if (withClock) {
        // a tiny clock face at each end
        for (qreal x : {6.0, 78.0}) {
            painter.setPen(QPen(colour::woodDark, 1));
            painter.setBrush(colour::paper);
            painter.drawEllipse(QPointF(x, 17), 4, 4);
            painter.drawLine(QPointF(x, 17), QPointF(x, 14.5));
            painter.drawLine(QPointF(x, 17), QPointF(x + 2, 17));
        }
    } else {
        // no digits, which would read as a broken clock: a faint resting face
        const QPointF centre = display.center();
        painter.setPen(QPen(QColor(0x9C, 0x93, 0x80), 1.4));
        painter.setBrush(QColor(0xDA, 0xD3, 0xC4));
        painter.drawEllipse(centre, 8, 8);
        painter.setPen(QPen(QColor(0x8A, 0x80, 0x6E), 1.4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre, centre + QPointF(0, -5));
        painter.drawLine(centre, centre + QPointF(3.5, 0));
    }
    return image;
}

// The thermometer, 204 pixels high: 0 at rest, 1 the empty tube (the cover
// that grows down as time runs out), 2 the full red scale under it.
QImage thermometer(const SkinPicture &picture)
{
    QImage image = canvas(picture.size);
    QPainter painter(&image);
    prepare(painter);
    const qreal w = picture.size.width();
    const qreal h = picture.size.height();
    const QRectF tube(w / 2 - 5, 3, 10, h - 28);
    const QPointF bulb(w / 2, h - 12);
    const bool full = picture.number == 2;
    const QColor mercury = picture.number == 0 ? QColor(0x6F, 0x9B, 0xD1) : colour::red;

    QPainterPath glass;
    glass.addRoundedRect(tube, 5, 5);
    glass.addEllipse(bulb, 10, 10);
    glass.setFillRule(Qt::WindingFill);
    painter.setPen(QPen(QColor(0x5A, 0x5F, 0x66), 1.4));
    painter.setBrush(QColor(0xF8, 0xFB, 0xFF));
    painter.drawPath(glass.simplified());

    painter.setPen(Qt::NoPen);
    QLinearGradient liquid(tube.topLeft(), tube.topRight());
    liquid.setColorAt(0, mercury.lighter(140));
    liquid.setColorAt(1, mercury.darker(115));
    painter.setBrush(liquid);
    painter.drawEllipse(bulb, 7.5, 7.5);
    if (full)
        painter.drawRoundedRect(tube.adjusted(2.5, 2.5, -2.5, 8), 2.5, 2.5);
    else
        painter.drawRect(QRectF(tube.left() + 2.5, tube.bottom() - 4, tube.width() - 5, 10));

    // scale marks on the right
    painter.setPen(QPen(QColor(0x5A, 0x5F, 0x66), 1));
    for (int i = 0; i <= 10; ++i) {
        const qreal y = tube.top() + 6 + (tube.height() - 12) * i / 10.0;
        painter.drawLine(QPointF(tube.right() + 1, y), QPointF(tube.right() + (i % 5 == 0 ? 6 : 3.5), y));
    }
    painter.setPen(QPen(QColor(255, 255, 255, 170), 1.5));
    painter.drawLine(QPointF(tube.left() + 2.5, tube.top() + 5), QPointF(tube.left() + 2.5, tube.bottom() - 6));
    return image;
}

} // namespace

QImage paintClock(const SkinPicture &picture)
{
    if (picture.base == u"pZegar")
        return clockPanel(picture, true);
    if (picture.base == u"pBezZegar")
        return clockPanel(picture, false);
    return thermometer(picture);
}

} // namespace skin
