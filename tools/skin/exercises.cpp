#include "families.h"
#include "glyphs.h"

#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace skin {

namespace {

const QColor kToys[] = {QColor(0xE6, 0x4B, 0x4B), QColor(0x3A, 0x7B, 0xD5), QColor(0x3B, 0xA5, 0x5C),
                        QColor(0xF2, 0xB6, 0x27), QColor(0x8A, 0x5C, 0xB8), QColor(0xE8, 0x83, 0x3A)};

QColor toy(int i)
{
    return kToys[((i % 6) + 6) % 6];
}

void card(QPainter &painter, const QRectF &rect, QColor fill, qreal radius = 8)
{
    QPainterPath shape;
    shape.addRoundedRect(rect, radius, radius);
    softShadow(painter, shape, QPointF(1.5, 2.5), 2, QColor(0, 0, 0, 70));
    painter.setPen(QPen(fill.darker(130), 1.2));
    painter.setBrush(fill);
    painter.drawPath(shape);
}

void shape(QPainter &painter, int kind, const QRectF &box, QColor colour)
{
    painter.save();
    painter.setPen(QPen(colour.darker(140), 1.5));
    painter.setBrush(colour);
    switch (kind % 4) {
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
    default:
        painter.restore();
        drawGlyph(painter, Glyph::Star, box, colour);
        return;
    }
    painter.restore();
}

// Memory cards, some turned over.
void cards(QPainter &painter, const QRectF &area, QRandomGenerator &random)
{
    const int columns = 4;
    const int rows = 2;
    const qreal w = area.width() / columns - 10;
    const qreal h = area.height() / rows - 10;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QRectF cell(area.left() + c * (w + 10) + 5, area.top() + r * (h + 10) + 5, w, h);
            if (random.bounded(3) == 0) {
                card(painter, cell, colour::blue);
                painter.save();
                painter.setClipRect(cell.adjusted(4, 4, -4, -4));
                painter.setPen(QPen(QColor(255, 255, 255, 110), 1.5));
                for (qreal d = -h; d < w; d += 9)
                    painter.drawLine(QPointF(cell.left() + d, cell.bottom()), QPointF(cell.left() + d + h, cell.top()));
                painter.restore();
            } else {
                card(painter, cell, Qt::white);
                const qreal s = std::min(w, h) * 0.55;
                shape(painter, random.bounded(4), QRectF(cell.center() - QPointF(s / 2, s / 2), QSizeF(s, s)),
                      toy(random.bounded(6)));
            }
        }
    }
}

// A row of coloured shapes with one hidden behind a question mark.
void shapes(QPainter &painter, const QRectF &area, QRandomGenerator &random)
{
    const int count = 5;
    const qreal s = std::min(area.height() * 0.45, area.width() / count - 14);
    const int hidden = random.bounded(count);
    for (int i = 0; i < count; ++i) {
        const QRectF box(area.left() + i * area.width() / count + (area.width() / count - s) / 2,
                         area.center().y() - s / 2, s, s);
        if (i == hidden) {
            card(painter, box.adjusted(-4, -4, 4, 4), colour::paper);
            caption(painter, box, QStringLiteral("?"), colour::ink, s * 0.8, false);
        } else {
            shape(painter, i + random.bounded(4), box, toy(i + random.bounded(6)));
        }
    }
}

// Tiles with text: numbers to remember or short words.
void tiles(QPainter &painter, const QRectF &area, const QStringList &texts, qreal pixelSize)
{
    const qreal gap = 10;
    const qreal w = (area.width() - gap * (texts.size() - 1)) / texts.size();
    const qreal h = std::min(area.height() * 0.55, w * 1.1);
    for (int i = 0; i < texts.size(); ++i) {
        const QRectF tile(area.left() + i * (w + gap), area.center().y() - h / 2, w, h);
        card(painter, tile, i % 2 ? QColor(0xFF, 0xF1, 0xC9) : Qt::white);
        caption(painter, tile.adjusted(4, 4, -4, -4), texts[i], toy(i + 1).darker(120), pixelSize, false);
    }
}

// A grid of lights, some of them on: remember where they were.
void dots(QPainter &painter, const QRectF &area, QRandomGenerator &random)
{
    const int n = 4;
    const qreal step = std::min(area.width(), area.height()) / n;
    const QPointF origin(area.center().x() - step * n / 2, area.center().y() - step * n / 2);
    card(painter, QRectF(origin, QSizeF(step * n, step * n)).adjusted(-6, -6, 6, 6), QColor(0x2B, 0x3A, 0x55), 12);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const QPointF centre = origin + QPointF((c + 0.5) * step, (r + 0.5) * step);
            const bool on = random.bounded(3) == 0;
            painter.setPen(Qt::NoPen);
            painter.setBrush(on ? toy(r + c) : QColor(255, 255, 255, 40));
            painter.drawEllipse(centre, step * 0.3, step * 0.3);
        }
    }
}

// A path of arrows through a grid.
void path(QPainter &painter, const QRectF &area, QRandomGenerator &random)
{
    const int columns = 6;
    const int rows = 3;
    const qreal s = std::min(area.width() / columns, area.height() / rows);
    const QPointF origin(area.center().x() - s * columns / 2, area.center().y() - s * rows / 2);
    painter.setPen(QPen(QColor(0x9C, 0x84, 0x5C, 150), 1));
    painter.setBrush(QColor(255, 255, 255, 170));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            painter.drawRoundedRect(QRectF(origin + QPointF(c * s + 2, r * s + 2), QSizeF(s - 4, s - 4)), 5, 5);
    QPainterPath route;
    int row = random.bounded(rows);
    route.moveTo(origin + QPointF(0.5 * s, (row + 0.5) * s));
    for (int c = 1; c < columns; ++c) {
        route.lineTo(origin + QPointF((c + 0.5) * s, (row + 0.5) * s));
        const int next = std::clamp(row + static_cast<int>(random.bounded(3)) - 1, 0, rows - 1);
        if (next != row && c < columns - 1) {
            row = next;
            route.lineTo(origin + QPointF((c + 0.5) * s, (row + 0.5) * s));
        }
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour::orange, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(route);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour::green);
    painter.drawEllipse(route.pointAtPercent(0), 9, 9);
    drawGlyph(painter, Glyph::Star, QRectF(route.pointAtPercent(1) - QPointF(13, 13), QSizeF(26, 26)), colour::gold);
}

// Colour names written in other colours.
void colourWords(QPainter &painter, const QRectF &area, QRandomGenerator &random)
{
    const QStringList words = {QStringLiteral("czerwony"), QStringLiteral("niebieski"), QStringLiteral("zielony"),
                               QStringLiteral("żółty")};
    const qreal h = area.height() / words.size();
    for (int i = 0; i < words.size(); ++i) {
        const QRectF line(area.left(), area.top() + i * h, area.width(), h);
        painter.setFont(font(h * 0.62));
        painter.setPen(toy(i + 1 + random.bounded(5)));
        painter.drawText(line, Qt::AlignCenter, words[i].toUpper());
    }
}

// Faces with names: remember who is who.
void faces(QPainter &painter, const QRectF &area, QRandomGenerator &random)
{
    const QStringList names = {QStringLiteral("Ala"), QStringLiteral("Olek"), QStringLiteral("Zosia")};
    const qreal w = area.width() / names.size();
    for (int i = 0; i < names.size(); ++i) {
        const QPointF c(area.left() + (i + 0.5) * w, area.top() + area.height() * 0.38);
        const qreal r = std::min(w, area.height()) * 0.27;
        painter.setPen(QPen(QColor(0xC9, 0x8E, 0x6A), 1.5));
        painter.setBrush(QColor(0xF8, 0xD3, 0xB5));
        painter.drawEllipse(c, r, r);
        painter.setBrush(toy(i + random.bounded(6)).darker(110));
        painter.drawChord(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 20 * 16, 140 * 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x33, 0x33, 0x33));
        painter.drawEllipse(c + QPointF(-r * 0.35, r * 0.05), r * 0.09, r * 0.09);
        painter.drawEllipse(c + QPointF(r * 0.35, r * 0.05), r * 0.09, r * 0.09);
        painter.setPen(QPen(QColor(0xB0, 0x45, 0x3A), 2, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(c.x() - r * 0.4, c.y() - r * 0.1, r * 0.8, r * 0.7), 200 * 16, 140 * 16);
        caption(painter, QRectF(c.x() - w / 2, c.y() + r + 6, w, area.height() * 0.2), names[i], colour::ink,
                area.height() * 0.14, false);
    }
}

// Clock faces showing different times.
void clocks(QPainter &painter, const QRectF &area, QRandomGenerator &random)
{
    const int count = 3;
    const qreal r = std::min(area.width() / count, area.height()) * 0.4;
    for (int i = 0; i < count; ++i) {
        const QPointF c(area.left() + (i + 0.5) * area.width() / count, area.center().y());
        painter.setPen(QPen(toy(i).darker(120), 4));
        painter.setBrush(Qt::white);
        painter.drawEllipse(c, r, r);
        painter.setPen(QPen(QColor(0x55, 0x55, 0x55), 1.5));
        for (int t = 0; t < 12; ++t) {
            const qreal a = t * M_PI / 6;
            painter.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r * 0.8, c + QPointF(std::cos(a), std::sin(a)) * r * 0.92);
        }
        const qreal hour = random.bounded(12) * M_PI / 6 - M_PI / 2;
        const qreal minute = random.bounded(4) * M_PI / 2 - M_PI / 2;
        painter.setPen(QPen(QColor(0x33, 0x33, 0x33), 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(c, c + QPointF(std::cos(hour), std::sin(hour)) * r * 0.5);
        painter.setPen(QPen(QColor(0x33, 0x33, 0x33), 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(c, c + QPointF(std::cos(minute), std::sin(minute)) * r * 0.75);
    }
}

void motif(QPainter &painter, int number, const QRectF &area)
{
    QRandomGenerator random(static_cast<quint32>(number * 7919));
    static const QStringList words[] = {
        {QStringLiteral("KOT"), QStringLiteral("DOM"), QStringLiteral("LAS")},
        {QStringLiteral("SOK"), QStringLiteral("ŁÓDŹ"), QStringLiteral("MAK")},
    };
    auto digits = [&random] {
        QStringList list;
        for (int i = 0; i < 4; ++i)
            list.append(QString::number(random.bounded(10)));
        list.append(QStringLiteral("?"));
        return list;
    };
    switch ((number - 1) % 9) {
    case 0: cards(painter, area, random); break;
    case 1: shapes(painter, area, random); break;
    case 2: tiles(painter, area, digits(), 40); break;
    case 3: tiles(painter, area, words[number % 2], 30); break;
    case 4: dots(painter, area, random); break;
    case 5: path(painter, area, random); break;
    case 6: colourWords(painter, area, random); break;
    case 7: faces(painter, area, random); break;
    default: clocks(painter, area, random); break;
    }
}

} // namespace

QImage paintExercise(const SkinPicture &picture)
{
    QImage image = canvas(picture.size);
    QPainter painter(&image);
    prepare(painter);
    const QRectF box(QPointF(0, 0), picture.size);
    const QColor tint = QColor::fromHsv((picture.number * 47) % 360, 55, 250);
    QLinearGradient background(box.topLeft(), box.bottomRight());
    background.setColorAt(0, tint.lighter(108));
    background.setColorAt(1, tint.darker(108));
    painter.fillRect(box, background);
    painter.setPen(QPen(QColor(255, 255, 255, 60), 14));
    for (int i = -4; i < 12; ++i)
        painter.drawLine(QPointF(i * 50, box.bottom()), QPointF(i * 50 + 240, box.top()));

    motif(painter, picture.number, QRectF(64, 22, 270, 200));

    const QRectF badge(10, 10, 46, 46);
    painter.setPen(QPen(Qt::white, 3));
    painter.setBrush(toy(picture.number));
    painter.drawEllipse(badge);
    caption(painter, badge.adjusted(4, 4, -4, -4), QString::number(picture.number), Qt::white, 24);
    return image;
}

QImage paintWelcomePicture()
{
    const QSize size(330, 200);
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    prepare(painter);
    const QRectF box(QPointF(0, 0), size);
    QLinearGradient sky(box.topLeft(), box.bottomLeft());
    sky.setColorAt(0, QColor(0x8E, 0xC9, 0xF2));
    sky.setColorAt(1, QColor(0xE3, 0xF4, 0xFF));
    painter.fillRect(box, sky);

    // rainbow and sun
    const QColor bands[] = {colour::red, colour::orange, colour::gold, colour::green, colour::blue, colour::purple};
    for (int i = 0; i < 6; ++i) {
        QColor c = bands[i];
        c.setAlpha(150);
        painter.setPen(QPen(c, 7));
        painter.drawArc(QRectF(40 + i * 7, 60 + i * 7, 250 - i * 14, 250 - i * 14), 20 * 16, 140 * 16);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xD3, 0x4E));
    painter.drawEllipse(QPointF(288, 38), 22, 22);
    painter.setPen(QPen(QColor(0xFF, 0xD3, 0x4E), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 10; ++i) {
        const qreal a = i * M_PI / 5;
        painter.drawLine(QPointF(288, 38) + QPointF(std::cos(a), std::sin(a)) * 28,
                         QPointF(288, 38) + QPointF(std::cos(a), std::sin(a)) * 36);
    }
    // the sun smiles
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x8A, 0x55, 0x10));
    painter.drawEllipse(QPointF(281, 33), 2.2, 2.6);
    painter.drawEllipse(QPointF(295, 33), 2.2, 2.6);
    painter.setPen(QPen(QColor(0x8A, 0x55, 0x10), 2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(279, 32, 18, 14), 200 * 16, 140 * 16);

    // hills
    QPainterPath far;
    far.moveTo(0, 150);
    far.cubicTo(80, 110, 160, 130, 220, 140);
    far.cubicTo(270, 146, 300, 120, 330, 125);
    far.lineTo(330, 200);
    far.lineTo(0, 200);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x8F, 0xCB, 0x6A));
    painter.drawPath(far);
    QPainterPath near;
    near.moveTo(0, 175);
    near.cubicTo(90, 150, 200, 185, 330, 160);
    near.lineTo(330, 200);
    near.lineTo(0, 200);
    painter.setBrush(QColor(0x5E, 0xAE, 0x4A));
    painter.drawPath(near);

    // a stack of books with a pencil: learning outdoors
    const QColor covers[] = {colour::red, colour::blue, colour::gold};
    for (int i = 0; i < 3; ++i) {
        const QRectF book(28 + i * 3, 158 - i * 13, 78 - i * 6, 13);
        painter.setPen(QPen(covers[i].darker(150), 1));
        painter.setBrush(covers[i]);
        painter.drawRoundedRect(book, 2, 2);
        painter.fillRect(QRectF(book.right() - 6, book.top() + 2, 4, book.height() - 4), colour::paper);
    }
    drawGlyph(painter, Glyph::Pencil, QRectF(44, 96, 50, 50), colour::orange);
    for (const QPointF &at : {QPointF(150, 40), QPointF(60, 50), QPointF(215, 75)})
        drawGlyph(painter, Glyph::Star, QRectF(at, QSizeF(14, 14)), QColor(0xFF, 0xF6, 0xC8));

    QPainterPath title;
    title.addText(QPointF(0, 0), font(32), QStringLiteral("Witaj!"));
    title.translate(QPointF(220, 148) - title.boundingRect().center());
    painter.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(title);
    painter.fillPath(title, colour::ink);
    return image;
}

} // namespace skin
