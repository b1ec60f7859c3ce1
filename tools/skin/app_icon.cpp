/*
 * Paints the application icon at one square size by nesting rectangles: a wooden frame inset by a
 * margin, a board inset by a rim, then rays and a bulb centred near the board's upper middle. Each
 * drawing step takes the pixel size and switches to plain gradients and fills below kDetailed, so
 * grain and chalk appear only from 48 pixels up. Steps paint in the order frame, board, rays,
 * bulb, digit, each over the last.
 */
#include "app_icon.h"

#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace skin {

namespace {

// Below this size a wood grain and chalk dust are only noise.
constexpr int kDetailed = 48;

void frame(QPainter &painter, const QRectF &box, int size)
{
    QPainterPath outline;
    const qreal radius = box.width() * 0.2;
    outline.addRoundedRect(box, radius, radius);
    if (size >= kDetailed) {
        // The shadow drops size/64 pixels below the outline, 4 at size 256, matching the height
        // paintAppIcon trims from the frame.
        softShadow(painter, outline, QPointF(0, size / 64.0), std::max(1, size / 96),
                   QColor(0, 0, 0, 90));
        fillWood(painter, outline, 2026, colour::woodLight);
    } else {
        QLinearGradient wood(box.topLeft(), box.bottomLeft());
        wood.setColorAt(0, colour::woodLight.lighter(112));
        wood.setColorAt(1, colour::wood);
        painter.fillPath(outline, wood);
    }
    painter.setPen(QPen(colour::woodDark, std::max(1.0, size / 64.0)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
}

void board(QPainter &painter, const QRectF &area, int size)
{
    const qreal radius = area.width() * 0.12;
    if (size >= kDetailed) {
        // The final flag is true only from 128 pixels up.
        fillChalkboard(painter, area, radius, 7, size >= 128);
        return;
    }
    QPainterPath shape;
    shape.addRoundedRect(area, radius, radius);
    painter.fillPath(shape, colour::board);
}

// Rays of light around the bulb, as chalk strokes on the board.
void rays(QPainter &painter, QPointF centre, qreal radius, int size)
{
    painter.setPen(QPen(QColor(0xFF, 0xF3, 0xB0), std::max(1.2, size / 36.0), Qt::SolidLine, Qt::RoundCap));
    const int count = size >= kDetailed ? 7 : 5;
    for (int i = 0; i < count; ++i) {
        // Angles run from pi to 2pi in count-1 equal steps; with y growing downward these point
        // over the top half, for 7 rays every 30 degrees.
        const qreal a = M_PI + i * M_PI / (count - 1);
        const QPointF d(std::cos(a), std::sin(a));
        // Each ray spans 1.3 to 1.75 radii from the centre, leaving a gap around the glass.
        painter.drawLine(centre + d * radius * 1.3, centre + d * radius * 1.75);
    }
}

void bulb(QPainter &painter, QPointF centre, qreal radius, int size)
{
    QRadialGradient glass(centre - QPointF(radius, radius) * 0.35, radius * 1.4);
    glass.setColorAt(0, QColor(0xFF, 0xFA, 0xD8));
    glass.setColorAt(0.6, QColor(0xFF, 0xE0, 0x6A));
    glass.setColorAt(1, colour::gold);
    painter.setPen(QPen(QColor(0xB8, 0x8A, 0x10), std::max(1.0, size / 80.0)));
    painter.setBrush(glass);
    QPainterPath glassShape;
    glassShape.addEllipse(centre, radius, radius);
    // the neck narrows into the screw base
    QPainterPath neck;
    neck.addRoundedRect(QRectF(centre.x() - radius * 0.5, centre.y() + radius * 0.55, radius, radius * 0.6),
                        radius * 0.15, radius * 0.15);
    // The neck reaches from 0.55 to 1.15 radii below the centre and is united with the circle so
    // both are stroked as one outline.
    painter.drawPath(glassShape.united(neck));

    // The base starts at 1.1 radii, overlapping the neck's end so no gap shows between them.
    const QRectF base(centre.x() - radius * 0.45, centre.y() + radius * 1.1, radius * 0.9, radius * 0.55);
    QLinearGradient metal(base.topLeft(), base.topRight());
    metal.setColorAt(0, QColor(0x9A, 0xA0, 0xA8));
    metal.setColorAt(0.45, QColor(0xE4, 0xE7, 0xEB));
    metal.setColorAt(1, QColor(0x80, 0x86, 0x8E));
    painter.setPen(QPen(QColor(0x5A, 0x60, 0x68), std::max(0.8, size / 128.0)));
    painter.setBrush(metal);
    painter.drawRoundedRect(base, radius * 0.12, radius * 0.12);
    if (size >= kDetailed) {
        for (int i = 1; i <= 2; ++i) {
            const qreal y = base.top() + base.height() * i / 3.0;
            painter.drawLine(QPointF(base.left(), y), QPointF(base.right(), y));
        }
    }
}

} // namespace

QImage paintAppIcon(int size)
{
    QImage image = canvas(QSize(size, size));
    QPainter painter(&image);
    prepare(painter);
    const qreal s = size;
    // Desktop icons keep a small margin so they line up with their neighbours.
    const qreal margin = size >= kDetailed ? s / 16.0 : 0.5;
    // At 48 and up the frame is shortened by s/64, the distance its shadow drops; at 256 that
    // gives a frame 224 wide and 220 high.
    const QRectF outer(margin, margin, s - 2 * margin, s - 2 * margin - (size >= kDetailed ? s / 64.0 : 0));
    frame(painter, outer, size);
    const qreal rim = outer.width() * (size >= kDetailed ? 0.09 : 0.12);
    const QRectF inner = outer.adjusted(rim, rim, -rim, -rim);
    board(painter, inner, size);

    const QPointF centre(inner.center().x(), inner.top() + inner.height() * 0.45);
    // At 256 the rim is 224 × 0.09 ≈ 20.2, so the board is about 183.7 wide and the bulb radius
    // about 36.7.
    const qreal radius = inner.width() * 0.2;
    rays(painter, centre, radius, size);
    bulb(painter, centre, radius, size);
    // The digit sits in the board's lower-right corner and is drawn only from 64 pixels up.
    if (size >= 64)
        chalkText(painter, QRectF(inner.right() - inner.width() * 0.32, inner.bottom() - inner.height() * 0.3,
                                  inner.width() * 0.28, inner.height() * 0.26),
                  QStringLiteral("2"), s * 0.16, 3);
    return image;
}

} // namespace skin
