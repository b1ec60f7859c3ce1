// The backdrop pictures of DRAPERIE/: tiles that the main window repeats
// over the whole screen around the desk. Every one is drawn from periodic
// functions or with wrap-around, so that its opposite edges meet without a
// seam; every one is quiet, so that the wooden desk stays in front.
#include "families.h"

#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <vector>

namespace skin {

namespace {

constexpr int kTile = 256;
constexpr double kTau = 2 * M_PI;

// Smooth value noise over a lattice of cellsX × cellsY random values that
// wraps at the tile's edges; u and v run over the tile from 0 to 1.
class PeriodicNoise
{
public:
    PeriodicNoise(int cellsX, int cellsY, quint32 seed)
        : m_cellsX(cellsX), m_cellsY(cellsY), m_values(static_cast<size_t>(cellsX * cellsY))
    {
        QRandomGenerator random(seed);
        for (double &value : m_values)
            value = random.generateDouble();
    }

    double at(double u, double v) const
    {
        const double x = u * m_cellsX;
        const double y = v * m_cellsY;
        const int x0 = static_cast<int>(std::floor(x));
        const int y0 = static_cast<int>(std::floor(y));
        const double fx = smooth(x - x0);
        const double fy = smooth(y - y0);
        const double top = lerp(value(x0, y0), value(x0 + 1, y0), fx);
        const double bottom = lerp(value(x0, y0 + 1), value(x0 + 1, y0 + 1), fx);
        return lerp(top, bottom, fy);
    }

private:
    static double smooth(double t) { return t * t * (3 - 2 * t); }
    static double lerp(double a, double b, double t) { return a + (b - a) * t; }
    double value(int x, int y) const
    {
        const int wx = ((x % m_cellsX) + m_cellsX) % m_cellsX;
        const int wy = ((y % m_cellsY) + m_cellsY) % m_cellsY;
        return m_values[static_cast<size_t>(wy * m_cellsX + wx)];
    }

    int m_cellsX;
    int m_cellsY;
    std::vector<double> m_values;
};

// Several octaves of periodic noise, each twice as fine and half as strong;
// the result stays within 0 … 1.
class Clouds
{
public:
    Clouds(int cellsX, int cellsY, int octaves, quint32 seed)
    {
        for (int i = 0; i < octaves; ++i)
            m_octaves.emplace_back(cellsX << i, cellsY << i, seed + static_cast<quint32>(i) * 7919u);
    }

    double at(double u, double v) const
    {
        double sum = 0;
        double weight = 1;
        double total = 0;
        for (const PeriodicNoise &octave : m_octaves) {
            sum += octave.at(u, v) * weight;
            total += weight;
            weight /= 2;
        }
        return sum / total;
    }

private:
    std::vector<PeriodicNoise> m_octaves;
};

QColor mix(const QColor &a, const QColor &b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Fills every pixel from a function of the unit (x, y) it lies in, with a
// whisper of dither so that soft ramps show no bands in 24 bits.
template <typename Shade>
QImage shaded(QSize size, quint32 seed, Shade shade)
{
    const int perUnit = pixelsPerUnit();
    QImage image(size * perUnit, QImage::Format_RGB32);
    image.setDevicePixelRatio(perUnit);
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = shade(x / perUnit, y / perUnit);
            const double d = random.generateDouble() - 0.5;
            line[x] = qRgb(std::clamp(static_cast<int>(c.redF() * 255 + d + 0.5), 0, 255),
                           std::clamp(static_cast<int>(c.greenF() * 255 + d + 0.5), 0, 255),
                           std::clamp(static_cast<int>(c.blueF() * 255 + d + 0.5), 0, 255));
        }
    }
    return image;
}

// Draws with the painter nine times, shifted by a whole tile each way, so
// that what crosses an edge comes back in at the opposite one.
template <typename Draw>
void drawWrapped(QPainter &painter, QSize size, Draw draw)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            painter.save();
            painter.translate(dx * size.width(), dy * size.height());
            draw();
            painter.restore();
        }
    }
}

// A soft round light, brightest in the middle.
void glow(QPainter &painter, QPointF centre, qreal radius, QColor colour)
{
    QRadialGradient light(centre, radius);
    light.setColorAt(0, colour);
    QColor edge = colour;
    edge.setAlpha(0);
    light.setColorAt(1, edge);
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawEllipse(centre, radius, radius);
}

// The standard backdrop: calm blue-green water light with soft, round
// glints drifting over it.
QImage defaultBackdrop()
{
    const QSize size(kTile, kTile);
    const Clouds clouds(3, 3, 4, 11);
    const QColor deep(0x2F, 0x6B, 0x72);
    const QColor light(0x4C, 0x95, 0x8C);
    QImage image = shaded(size, 12, [&](int x, int y) {
        const double u = double(x) / kTile;
        const double v = double(y) / kTile;
        const double wave = 0.5 + 0.25 * std::sin(kTau * (u + 2 * v) + 4 * clouds.at(u, v));
        return mix(deep, light, 0.35 * wave + 0.65 * clouds.at(u, v));
    });
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // one glint in each cell of a 4 × 4 grid, placed at random inside it, so
    // they spread evenly and the repeat does not show as clusters
    constexpr int cells = 4;
    constexpr double cell = double(kTile) / cells;
    QRandomGenerator random(13);
    for (int i = 0; i < cells * cells; ++i) {
        const QPointF centre((i % cells + random.bounded(1.0)) * cell, (i / cells + random.bounded(1.0)) * cell);
        const qreal radius = 9 + random.bounded(22.0);
        const QColor tint = i % 3 == 0 ? QColor(0xD8, 0xF3, 0xE6, 44) : QColor(0xB4, 0xE6, 0xE8, 36);
        drawWrapped(painter, size, [&] {
            glow(painter, centre, radius, tint);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(QColor(0xE8, 0xFA, 0xF4, 20), 1.2));
            painter.drawEllipse(centre, radius * 0.7, radius * 0.7);
        });
    }
    return image;
}

// Dark walnut floorboards running across the tile: four boards, each of its
// own tone, with flowing grain and one butt joint each.
QImage woodBackdrop()
{
    constexpr int boards = 4;
    constexpr int boardHeight = kTile / boards;
    const Clouds warp(2, 8, 3, 21);
    const PeriodicNoise streaks(16, 128, 22);
    const QColor dark(0x4A, 0x2C, 0x18);
    const QColor pale(0x86, 0x58, 0x34);
    QRandomGenerator random(23);
    double tone[boards];
    int joint[boards];
    for (int b = 0; b < boards; ++b) {
        tone[b] = 0.75 + random.bounded(0.4);
        joint[b] = random.bounded(kTile);
    }
    return shaded(QSize(kTile, kTile), 24, [&](int x, int y) {
        // the boards are laid half a board down, so no gap falls on the tile's edge
        const int laid = (y + boardHeight / 2) % kTile;
        const int board = laid / boardHeight;
        const int inBoard = laid % boardHeight;
        const double u = double(x) / kTile;
        const double v = double(y) / kTile;
        const double grain = 0.5 + 0.5 * std::sin(kTau * (inBoard / 9.0 + 2.2 * warp.at(u, v)) + board);
        double t = (0.25 + 0.35 * grain + 0.4 * streaks.at(u, v)) * tone[board] * 0.8;
        // a dark gap between boards, lit on its lower lip
        if (inBoard == 0)
            t = 0.02;
        else if (inBoard == 1)
            t += 0.12;
        else if (inBoard == boardHeight - 1)
            t *= 0.7;
        const int fromJoint = ((x - joint[board]) % kTile + kTile) % kTile;
        if (fromJoint == 0)
            t = 0.04;
        else if (fromJoint == 1)
            t += 0.1;
        return mix(dark, pale, t);
    });
}

// Soft linen: over-and-under threads four pixels wide, each thread a shade
// of its own, with the gentle unevenness of woven cloth.
QImage fabricBackdrop()
{
    constexpr int thread = 4;
    constexpr int threads = kTile / thread;
    const Clouds slubs(4, 4, 3, 31);
    const QColor shadow(0x5E, 0x74, 0x86);
    const QColor highlight(0xA3, 0xB5, 0xC2);
    QRandomGenerator random(32);
    std::vector<double> warpShade(threads);
    std::vector<double> weftShade(threads);
    for (int i = 0; i < threads; ++i) {
        warpShade[static_cast<size_t>(i)] = random.bounded(0.18);
        weftShade[static_cast<size_t>(i)] = random.bounded(0.18);
    }
    return shaded(QSize(kTile, kTile), 33, [&](int x, int y) {
        const int column = x / thread;
        const int row = y / thread;
        const bool warpOnTop = (column + row) % 2 == 0;
        // a thread is round across (bright in its middle) and dips at both
        // ends of the stretch where it lies on top, before it goes under
        const double across = ((warpOnTop ? x : y) % thread + 0.5) / thread;
        const double along = ((warpOnTop ? y : x) % thread + 0.5) / thread;
        const double round = std::sin(M_PI * across) * (0.75 + 0.25 * std::sin(M_PI * along));
        const double own = warpOnTop ? warpShade[static_cast<size_t>(column)] : weftShade[static_cast<size_t>(row)];
        const double cloth = slubs.at(double(x) / kTile, double(y) / kTile);
        return mix(shadow, highlight, 0.15 + 0.6 * round + own + 0.25 * (cloth - 0.5));
    });
}

// A sheet of a squared school notebook: warm paper with a faint fibre and
// pale blue squares.
QImage paperBackdrop()
{
    constexpr int square = 16;
    const Clouds fibre(8, 8, 4, 41);
    const QColor paper(0xF3, 0xEC, 0xDA);
    const QColor shade(0xE2, 0xD8, 0xC0);
    const QColor line(0xA9, 0xC4, 0xDE);
    return shaded(QSize(kTile, kTile), 42, [&](int x, int y) {
        const double u = double(x) / kTile;
        const double v = double(y) / kTile;
        const QColor sheet = mix(paper, shade, 0.6 * fibre.at(u, v));
        // lines sit in the middle of the tile's squares, never on its edge
        const bool onLine = x % square == square / 2 || y % square == square / 2;
        return onLine ? mix(sheet, line, 0.55) : sheet;
    });
}

// A quiet night sky: deep blue with a faint veil of light and small stars,
// a few of them with a soft glow.
QImage starsBackdrop()
{
    const QSize size(kTile, kTile);
    const Clouds veil(2, 2, 4, 51);
    const QColor night(0x12, 0x1C, 0x36);
    const QColor dusk(0x2A, 0x35, 0x62);
    QImage image = shaded(size, 52, [&](int x, int y) {
        const double t = veil.at(double(x) / kTile, double(y) / kTile);
        return mix(night, dusk, std::pow(t, 1.6) * 1.3);
    });
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator random(53);
    for (int i = 0; i < 70; ++i) {
        const QPointF centre(random.bounded(double(kTile)), random.bounded(double(kTile)));
        const qreal radius = 0.4 + random.bounded(0.9);
        const int alpha = 110 + random.bounded(145);
        const QColor colour = i % 5 == 0 ? QColor(0xFF, 0xE9, 0xB8, alpha) : QColor(0xEE, 0xF2, 0xFF, alpha);
        const bool bright = i % 12 == 0;
        drawWrapped(painter, size, [&] {
            if (bright)
                glow(painter, centre, 7, QColor(0xC8, 0xD6, 0xFF, 60));
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawEllipse(centre, radius, radius);
        });
    }
    return image;
}

// A full-screen soft light: pale aqua in the middle, turning slowly to a
// dusky blue towards the edges; cosine ramps, so that repeated it has
// neither seam nor crease.
QImage gradientBackdrop()
{
    const QSize size(1280, 1024);
    const QColor edge(0x3D, 0x5A, 0x7A);
    const QColor centre(0x9C, 0xCB, 0xC9);
    return shaded(size, 61, [&](int x, int y) {
        const double across = (1 - std::cos(kTau * x / size.width())) / 2;
        const double down = (1 - std::cos(kTau * y / size.height())) / 2;
        return mix(edge, centre, 0.6 * across * down + 0.2 * (across + down));
    });
}

} // namespace

QList<Backdrop> paintBackdrops()
{
    return {
        {QStringLiteral("default.bmp"), defaultBackdrop()},
        {QStringLiteral("Drewno.bmp"), woodBackdrop(), false},
        {QStringLiteral("Tkanina.bmp"), fabricBackdrop(), false},
        {QStringLiteral("Papier.bmp"), paperBackdrop(), false},
        {QStringLiteral("Gwiazdy.bmp"), starsBackdrop()},
        {QStringLiteral("Gradient.bmp"), gradientBackdrop(), false},
    };
}

} // namespace skin
