/*
 * Shared drawing helpers for the skin pictures: a canvas sized by one global pixels-per-unit
 * factor, font choice and fitting, blurred drop shadows, and fills for wood, chalkboard, paper,
 * carved trays, button faces and captions. The pixels-per-unit factor must be set before canvas()
 * is called, since canvas() scales the image by it and softShadow() also scales its blur radius by
 * it. Each random texture draws from its own generator seeded by the caller, so a given seed
 * always paints the same grain, dust or jitter. The fill and text helpers wrap their work in
 * save() and restore(), so the caller's pen, brush and clip come back unchanged.
 */
#include "paint_kit.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <vector>

namespace skin {

namespace {

// One pass of a box blur along rows (or columns, with the image transposed
// by the caller's strides) over premultiplied pixels.
void boxBlurLine(QRgb *line, int count, int stride, int radius, std::vector<QRgb> &scratch)
{
    // The pixels are copied out first because the line is overwritten in place while the sliding
    // window still needs the original values.
    scratch.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        scratch[static_cast<size_t>(i)] = line[i * stride];
    int sum[4] = {0, 0, 0, 0};
    // The divisor stays 2·radius+1 even near the ends, where add() skips indices outside the line.
    // Pixels off the line therefore count as transparent zeros, and values fade toward the ends.
    const int window = 2 * radius + 1;
    auto add = [&](int index, int sign) {
        if (index < 0 || index >= count)
            return;
        const QRgb p = scratch[static_cast<size_t>(index)];
        sum[0] += sign * qAlpha(p);
        sum[1] += sign * qRed(p);
        sum[2] += sign * qGreen(p);
        sum[3] += sign * qBlue(p);
    };
    // This primes the sum with indices −radius to radius−1. Each step then adds i+radius before
    // writing and drops i−radius after, so pixel i averages i−radius to i+radius. With radius 1,
    // pixel 0 gets (p0 + p1) / 3.
    for (int i = -radius; i < radius; ++i)
        add(i, 1);
    for (int i = 0; i < count; ++i) {
        add(i + radius, 1);
        // qRgba takes red, green, blue, then alpha, so the alpha sum goes last. Averaging
        // premultiplied channels keeps colour and coverage consistent.
        line[i * stride] = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
        add(i - radius, -1);
    }
}

// Three box-blur passes in each direction approximate a Gaussian blur. Rows step by 1 pixel;
// columns start at bits + x and step a whole row.
void blur(QImage &image, int radius)
{
    if (radius <= 0)
        return;
    std::vector<QRgb> scratch;
    const int w = image.width();
    const int h = image.height();
    auto *bits = reinterpret_cast<QRgb *>(image.bits());
    // The row stride in pixels is the row length in bytes over 4 bytes per 32-bit pixel.
    const int stride = static_cast<int>(image.bytesPerLine() / 4);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            boxBlurLine(bits + y * stride, w, 1, radius, scratch);
        for (int x = 0; x < w; ++x)
            boxBlurLine(bits + x, h, stride, radius, scratch);
    }
}

// A gently wobbling horizontal line, for the wood grain.
QPainterPath wavyLine(QPointF from, qreal length, qreal amplitude, qreal wavelength, qreal phase)
{
    QPainterPath path;
    // The curve is sampled every 6 units from 0 to length. The second sine has period 2π × 0.37 ×
    // wavelength, about 2.3 wavelengths, and 0.4 of the amplitude, so it adds a slow drift to the
    // main wobble.
    for (qreal t = 0; t <= length; t += 6.0) {
        const qreal offset = amplitude * std::sin(phase + t / wavelength * 2 * M_PI)
                             + amplitude * 0.4 * std::sin(phase * 1.7 + t / (wavelength * 0.37));
        const QPointF p(from.x() + t, from.y() + offset);
        // The first sample starts the path and the rest extend it.
        if (t == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    return path;
}

// The state's version of a colour: lighter over, deeper pressed, grey disabled.
QColor stateTone(QColor base, State state)
{
    switch (state) {
    case State::Normal:
        return base;
    case State::Over:
        return base.lighter(118);
    case State::Down:
        return base.darker(116);
    case State::Disabled: {
        // The grey value is blended one part to two with 175 (178 for blue). For g = 100 that
        // gives 150, 150 and 152: a light grey with a faint blue cast, whatever the base colour
        // was.
        const int g = qGray(base.rgb());
        return QColor::fromRgb((g + 2 * 175) / 3, (g + 2 * 175) / 3, (g + 2 * 178) / 3);
    }
    }
    // Reached only for a value outside the listed states.
    return base;
}

// One set of pictures is drawn at a time, by the one thread of the tool.
int gPixelsPerUnit = 1;

} // namespace

void setPixelsPerUnit(int pixels)
{
    // Only pictures created after this call use the new factor. softShadow() also reads it to turn
    // its blur radius into pixels.
    gPixelsPerUnit = pixels;
}

int pixelsPerUnit()
{
    return gPixelsPerUnit;
}

QImage canvas(QSize size)
{
    // The image has size × factor pixels, but its device pixel ratio lets painters work in units.
    // At factor 2, a 100 × 50 canvas is 200 × 100 pixels and is still drawn with unit coordinates.
    QImage image(size * gPixelsPerUnit, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(gPixelsPerUnit);
    // QImage does not initialise its pixels, so the canvas must be cleared before drawing.
    image.fill(Qt::transparent);
    return image;
}

void prepare(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont font(qreal pixelSize, bool bold, bool condensed)
{
    QFont f(condensed ? QStringLiteral("DejaVu Sans Condensed") : QStringLiteral("DejaVu Sans"));
    // The pixel size is rounded and never falls below 1.
    f.setPixelSize(std::max(1, qRound(pixelSize)));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont fittedFont(const QString &text, QSizeF box, qreal maxPixelSize, bool bold)
{
    // largest() steps down by 0.5 from the maximum until the text's width fits the box and 80% of
    // its line height fits the height. If nothing fits above 6, it returns 6.
    auto largest = [&](bool condensed) {
        for (qreal px = maxPixelSize; px > 6; px -= 0.5) {
            const QFontMetricsF metrics(font(px, bold, condensed));
            if (metrics.horizontalAdvance(text) <= box.width() && metrics.height() * 0.8 <= box.height())
                return px;
        }
        return 6.0;
    };
    const qreal wide = largest(false);
    // The regular face is kept when it reaches 95% of the maximum. Otherwise the condensed face is
    // used only if it comes out more than 8% larger. With max 20 and regular fitting at 17,
    // condensed 18.5 beats 17 × 1.08 = 18.36 and is chosen.
    if (wide >= maxPixelSize * 0.95)
        return font(wide, bold);
    const qreal narrow = largest(true);
    return narrow > wide * 1.08 ? font(narrow, bold, true) : font(wide, bold);
}

void softShadow(QPainter &painter, const QPainterPath &shape, QPointF offset, int blurRadius,
                QColor colour)
{
    // Three box passes spread an edge up to three radii, so the canvas gets 3·radius + 2 units of
    // margin around the shape's bounds.
    const int margin = blurRadius * 3 + 2;
    const QRect area = shape.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin);
    QImage shadow = canvas(area.size());
    {
        QPainter p(&shadow);
        prepare(p);
        // The shape is moved into the small canvas here and moved back by drawing the result at
        // area.topLeft() plus the offset.
        p.translate(-area.topLeft());
        p.fillPath(shape, colour);
    }
    // The inner painter has already been destroyed at the closing brace before blur() edits the
    // pixels directly. The radius is multiplied by the factor because blur() works in raw pixels.
    blur(shadow, blurRadius * gPixelsPerUnit);
    painter.drawImage(area.topLeft() + offset, shadow);
}

void fillWood(QPainter &painter, const QPainterPath &shape, quint32 seed, QColor tone)
{
    // A fixed seed makes the bands, grain and knots repeat exactly for the same seed and shape.
    QRandomGenerator random(seed);
    const QRectF area = shape.boundingRect();
    painter.save();
    // The clip is intersected with any clip the caller set, and restore() at the end removes it
    // again.
    painter.setClipPath(shape, Qt::IntersectClip);

    QLinearGradient base(area.topLeft(), area.bottomLeft());
    base.setColorAt(0.0, tone.lighter(118));
    base.setColorAt(0.45, tone);
    base.setColorAt(0.55, tone.lighter(106));
    base.setColorAt(1.0, tone.darker(118));
    painter.fillPath(shape, base);

    // broad bands of lighter and darker timber
    for (int i = 0; i < 7; ++i) {
        const qreal y = area.top() + random.bounded(area.height());
        // bounded() on a double returns values from 0 up to the bound. For a 60-tall piece the
        // bound is max(13, 10) = 13, so each half-height falls between 12 and 25.
        const qreal h = 12 + random.bounded(std::max(13.0, area.height() / 6));
        QLinearGradient band(0, y - h, 0, y + h);
        // Even-numbered bands are lighter and odd ones darker, each peaking at alpha 70 on its
        // centre line.
        const QColor c = (i % 2 ? tone.darker(125) : tone.lighter(125));
        band.setColorAt(0, QColor(c.red(), c.green(), c.blue(), 0));
        band.setColorAt(0.5, QColor(c.red(), c.green(), c.blue(), 70));
        band.setColorAt(1, QColor(c.red(), c.green(), c.blue(), 0));
        painter.fillRect(QRectF(area.left(), y - h, area.width(), 2 * h), band);
    }

    // the grain: long, slightly wavy lines across the piece
    const int lines = std::max(6, static_cast<int>(area.height() / 7));
    for (int i = 0; i < lines; ++i) {
        const qreal y = area.top() + random.bounded(area.height());
        const QColor c = tone.darker(140 + random.bounded(40));
        painter.setPen(QPen(QColor(c.red(), c.green(), c.blue(), 35 + random.bounded(50)),
                            0.6 + random.bounded(1.2)));
        painter.setBrush(Qt::NoBrush);
        // Each line starts 10 before the left edge and runs 20 past the width, so its ends fall
        // outside the clip.
        painter.drawPath(wavyLine(QPointF(area.left() - 10, y), area.width() + 20,
                                  1.5 + random.bounded(3.5), 120 + random.bounded(260.0),
                                  random.bounded(6.28)));
    }

    // a few knots
    const int knots = static_cast<int>(area.width() * area.height() / 120000);
    for (int i = 0; i < knots; ++i) {
        const QPointF c(area.left() + random.bounded(area.width()),
                        area.top() + random.bounded(area.height()));
        const qreal r = 4 + random.bounded(6.0);
        for (int ring = 0; ring < 4; ++ring) {
            painter.setPen(QPen(QColor(tone.darker(170).red(), tone.darker(170).green(),
                                       tone.darker(170).blue(), 80 - ring * 15),
                                1.0));
            // Four rings, each three times as wide as tall, grow to 1, 1.9, 2.8 and 3.7 times r
            // while fading from alpha 80 to 35.
            painter.drawEllipse(c, r * (1 + ring * 0.9) * 1.8, r * (1 + ring * 0.9) * 0.6);
        }
    }
    painter.restore();
}

void fillChalkboard(QPainter &painter, const QRectF &rect, qreal radius, quint32 seed, bool chalkFrame)
{
    QRandomGenerator random(seed);
    QPainterPath shape;
    shape.addRoundedRect(rect, radius, radius);
    painter.save();
    // The glow's radius is 0.7 of the longer side. It is painted through the shape itself, before
    // the clip is set.
    QRadialGradient glow(rect.center(), std::max(rect.width(), rect.height()) * 0.7);
    glow.setColorAt(0, colour::board.lighter(118));
    glow.setColorAt(1, colour::board.darker(115));
    painter.fillPath(shape, glow);
    painter.setClipPath(shape, Qt::IntersectClip);

    // chalk dust left by a sponge: soft, faint clouds
    for (int i = 0; i < 9; ++i) {
        const QPointF at(rect.left() + random.bounded(rect.width()), rect.top() + random.bounded(rect.height()));
        // Each cloud is at least 30 in radius. It is drawn about the origin after the translation,
        // and the 0.45 vertical scale flattens it into a wide ellipse.
        const qreal r = 30 + random.bounded(std::max(31.0, rect.width() / 3));
        QRadialGradient cloud(QPointF(0, 0), r);
        cloud.setColorAt(0, QColor(255, 255, 255, 14 + random.bounded(10)));
        cloud.setColorAt(1, QColor(255, 255, 255, 0));
        painter.save();
        painter.translate(at);
        painter.scale(1.0, 0.45);
        painter.setPen(Qt::NoPen);
        painter.setBrush(cloud);
        painter.drawEllipse(QPointF(0, 0), r, r);
        painter.restore();
    }
    // inner shadow along the top and left edges
    painter.setPen(QPen(QColor(0, 0, 0, 60), 3));
    painter.setBrush(Qt::NoBrush);
    // The clip keeps only the inner half of the 3-wide stroke. Moving the top and left edges in by
    // 1 leaves more shadow showing there than on the bottom and right.
    painter.drawRoundedRect(rect.adjusted(1, 1, 0, 0), radius, radius);
    painter.restore();
    // restore() has already run, so returning here leaves the painter as the caller had it.
    if (!chalkFrame)
        return;

    // a chalk-drawn frame just inside the edge
    painter.save();
    QPen chalkPen(QColor(255, 255, 255, 110), 2.0, Qt::CustomDashLine, Qt::RoundCap);
    chalkPen.setDashPattern({7, 2, 12, 3, 4, 2});
    painter.setPen(chalkPen);
    painter.setBrush(Qt::NoBrush);
    // The frame is inset 8, with a corner radius 6 smaller than the board's but never under 2.
    painter.drawRoundedRect(rect.adjusted(8, 8, -8, -8), std::max(2.0, radius - 6), std::max(2.0, radius - 6));
    painter.restore();
}

void fillPaper(QPainter &painter, const QRectF &rect, qreal radius, bool ruled, qreal lineGap)
{
    QPainterPath shape;
    shape.addRoundedRect(rect, radius, radius);
    painter.save();
    QLinearGradient sheet(rect.topLeft(), rect.bottomRight());
    sheet.setColorAt(0, colour::paper.lighter(102));
    sheet.setColorAt(1, QColor(0xF6, 0xEC, 0xD2));
    painter.fillPath(shape, sheet);
    if (ruled) {
        painter.setClipPath(shape, Qt::IntersectClip);
        painter.setPen(QPen(QColor(0x7D, 0xA7, 0xD9, 110), 1.0));
        // Rules start one gap below the top and stop 4 short of the bottom. With a gap of 26 on a
        // 200-tall sheet they fall at 26, 52 and so on up to 182, seven rules in all.
        for (qreal y = rect.top() + lineGap; y < rect.bottom() - 4; y += lineGap)
            painter.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
        painter.setPen(QPen(QColor(0xE0, 0x6C, 0x6C, 140), 1.2));
        painter.drawLine(QPointF(rect.left() + 28, rect.top()), QPointF(rect.left() + 28, rect.bottom()));
    }
    painter.restore();
    // The outline is drawn after the clip is removed, so the whole stroke shows.
    painter.save();
    painter.setPen(QPen(QColor(0x9C, 0x84, 0x5C, 120), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
    painter.restore();
}

void carveTray(QPainter &painter, const QRectF &rect, qreal radius)
{
    painter.save();
    QPainterPath shape;
    shape.addRoundedRect(rect, radius, radius);
    // The gradient is darkest at the top. The light line below sits 0.5 under the bottom edge,
    // between the corner curves.
    QLinearGradient depth(rect.topLeft(), rect.bottomLeft());
    depth.setColorAt(0, QColor(0x3E, 0x22, 0x0E, 150));
    depth.setColorAt(0.25, QColor(0x4E, 0x2C, 0x12, 95));
    depth.setColorAt(1, QColor(0x5A, 0x34, 0x16, 70));
    painter.fillPath(shape, depth);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 230, 190, 90), 1.2));
    painter.drawLine(QPointF(rect.left() + radius, rect.bottom() + 0.5),
                     QPointF(rect.right() - radius, rect.bottom() + 0.5));
    painter.setPen(QPen(QColor(40, 20, 5, 120), 1.0));
    painter.drawPath(shape);
    painter.restore();
}

QRectF buttonFace(QPainter &painter, const QRectF &rect, QColor base, State state, qreal radius)
{
    // Faces at least 24 tall get a 2-unit drop and smaller ones get 1. The face is shortened by
    // the drop, and a pressed face moves down by it into that space.
    const qreal drop = rect.height() >= 24 ? 2.0 : 1.0;
    const QColor tone = stateTone(base, state);
    QRectF face = rect.adjusted(0.5, 0.5, -0.5, -0.5 - drop);
    if (state == State::Down)
        face.translate(0, drop);
    // A negative radius means half the face height, capped at 9. A 20-tall rect has a drop of 1
    // and a face 18 tall, so r = 9.
    const qreal r = radius >= 0 ? radius : std::min(face.height() / 2.0, 9.0);

    painter.save();
    QPainterPath shape;
    shape.addRoundedRect(face, r, r);
    if (state != State::Down) {
        QPainterPath under;
        under.addRoundedRect(face.translated(0, drop), r, r);
        // A dark copy of the face, offset down by the drop, shows as a lip under it. It is left
        // out when pressed because the face itself has moved down there.
        painter.fillPath(under, QColor(0, 0, 0, state == State::Disabled ? 35 : 80));
    }
    QLinearGradient body(face.topLeft(), face.bottomLeft());
    body.setColorAt(0, tone.lighter(state == State::Down ? 104 : 128));
    body.setColorAt(0.55, tone);
    body.setColorAt(1, tone.darker(118));
    painter.fillPath(shape, body);

    if (state != State::Disabled) {
        // glossy upper half
        QPainterPath gloss;
        const QRectF top(face.left() + 2, face.top() + 1.5, face.width() - 4, face.height() * 0.48);
        gloss.addRoundedRect(top, std::max(1.0, r - 2), std::max(1.0, r - 2));
        QLinearGradient shine(top.topLeft(), top.bottomLeft());
        shine.setColorAt(0, QColor(255, 255, 255, state == State::Over ? 150 : 115));
        shine.setColorAt(1, QColor(255, 255, 255, 12));
        painter.fillPath(gloss, shine);
    }
    if (state == State::Down) {
        painter.setPen(QPen(QColor(0, 0, 0, 70), 2));
        // This replaces any clip the caller had, and setClipping(false) drops it, until restore()
        // below brings it back.
        painter.setClipPath(shape);
        painter.drawLine(face.topLeft() + QPointF(r, 1), face.topRight() + QPointF(-r, 1));
        painter.setClipping(false);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(tone.darker(state == State::Disabled ? 125 : 155), 1.0));
    painter.drawPath(shape);
    painter.restore();
    // The face returned has been shrunk and moved for the state, so callers can place their
    // caption on it.
    return face;
}

void caption(QPainter &painter, const QRectF &box, const QString &text, QColor colour,
             qreal maxPixelSize, bool shadow)
{
    painter.save();
    // The font shrinks from the given maximum until the text fits the box. The optional shadow is
    // the same text one unit lower at alpha 90.
    painter.setFont(fittedFont(text, box.size(), maxPixelSize));
    if (shadow) {
        painter.setPen(QColor(0, 0, 0, 90));
        painter.drawText(box.translated(0, 1), Qt::AlignCenter, text);
    }
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

void chalkText(QPainter &painter, const QRectF &box, const QString &text, qreal pixelSize,
               quint32 seed)
{
    QRandomGenerator random(seed);
    painter.save();
    QFont f = fittedFont(text, box.size(), pixelSize);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    painter.setFont(f);
    // dust: the letters repeated faintly, a pixel or so off
    for (int i = 0; i < 6; ++i) {
        painter.setPen(QColor(255, 255, 255, 28));
        // Six faint copies are jittered up to 1.5 units each way. Because the generator is seeded,
        // the same seed always gives the same dust.
        painter.drawText(box.translated(random.bounded(3.0) - 1.5, random.bounded(3.0) - 1.5),
                         Qt::AlignCenter, text);
    }
    painter.setPen(QColor(colour::chalk.red(), colour::chalk.green(), colour::chalk.blue(), 215));
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

} // namespace skin
