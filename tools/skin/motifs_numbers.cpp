// The motifs of the exercises that remember numbers: digits, a cipher,
// phone numbers, dates, times and counts.
#include "exercise_motifs.h"
#include "motif_parts.h"
#include "paint_kit.h"

#include <QPainter>

#include <array>

namespace skin::motif {

// Digits shown one after another, the last still to come.
void digitRow(QPainter &painter, const QRectF &area)
{
    const QStringList digits = {QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("9"), QStringLiteral("1"),
                                QStringLiteral("?")};
    const qreal gap = 8;
    // The tile width comes from the list size, so adding a digit narrows every tile.
    const qreal w = (area.width() - gap * (digits.size() - 1)) / digits.size();
    const qreal h = w * 1.3;
    for (int i = 0; i < digits.size(); ++i) {
        // Tiles are vertically centred and then lifted 14px, leaving room for the keypad row
        // below.
        const QRectF tile(area.left() + i * (w + gap), area.center().y() - h / 2 - 14, w, h);
        const bool waiting = i == digits.size() - 1;
        card(painter, tile, waiting ? colour::paper : QColor(0xFF, 0xF1, 0xC9));
        // toy(i + 1) makes the digit colours start from the second toy colour.
        word(painter, tile, digits[i], waiting ? colour::grey : toy(i + 1).darker(120), 40);
    }
    // the keypad row the answer is typed on
    const QRectF keys(area.left() + 30, area.bottom() - 42, area.width() - 60, 34);
    for (int i = 0; i < 5; ++i) {
        // Each key takes a fifth of the row, less 3px on each side.
        const QRectF key(keys.left() + i * keys.width() / 5 + 3, keys.top(), keys.width() / 5 - 6, keys.height());
        card(painter, key, Qt::white, 6);
        // (i·2 + 1) % 10 labels the keys 1, 3, 5, 7, 9.
        word(painter, key, QString::number((i * 2 + 1) % 10), colour::ink, 18);
    }
}

// Each sign has its number: the key above, the signs to fill in below.
void symbolCipher(QPainter &painter, const QRectF &area)
{
    // kinds and numbers are paired by index: star 5, heart 2, triangle 8, circle 4.
    const int kinds[] = {3, 4, 2, 0};
    const int numbers[] = {5, 2, 8, 4};
    const qreal w = area.width() / 4;
    const QRectF key(area.left(), area.top() + 4, area.width(), 92);
    card(painter, key, colour::paper, 10);
    for (int i = 0; i < 4; ++i) {
        const QRectF cell(key.left() + i * w, key.top(), w, key.height());
        // Each key entry uses toy(i), so its shape and colour together identify the entry.
        shape(painter, kinds[i], QRectF(cell.center().x() - 17, cell.top() + 10, 34, 34), toy(i));
        word(painter, QRectF(cell.left(), cell.top() + 50, cell.width(), 34), QString::number(numbers[i]), colour::ink,
             28);
    }
    // the code to break: signs in another order, their numbers still blank
    const int code[] = {2, 0, 3, 1};
    for (int i = 0; i < 4; ++i) {
        const QRectF cell(area.left() + i * w + 6, area.bottom() - 92, w - 12, 88);
        card(painter, cell, Qt::white, 8);
        // code[i] picks an entry from kinds and toy colours, so the lower row shows the same signs
        // in the order 2, 0, 3, 1.
        shape(painter, kinds[code[i]], QRectF(cell.center().x() - 15, cell.top() + 8, 30, 30), toy(code[i]));
        const QRectF answer(cell.left() + 10, cell.top() + 46, cell.width() - 20, 34);
        painter.setPen(QPen(colour::grey, 1.5, Qt::DashLine));
        painter.setBrush(QColor(0xF4, 0xF6, 0xFA));
        painter.drawRoundedRect(answer, 5, 5);
        // Only the first answer is filled in. code[0] = 2 gives the triangle, and numbers[2] = 8,
        // shown in green.
        if (i == 0)
            word(painter, answer, QString::number(numbers[code[0]]), colour::green, 24);
    }
}

// An animal tells its number; the phone waits for it to be dialled.
void phoneNumbers(QPainter &painter, const QRectF &area)
{
    // the speech bubble with the number
    const QRectF bubble(area.left(), area.top() + 6, 150, 52);
    QPainterPath speech;
    speech.addRoundedRect(bubble, 14, 14);
    QPainterPath tail;
    tail.moveTo(bubble.left() + 40, bubble.bottom() - 2);
    tail.lineTo(bubble.left() + 36, bubble.bottom() + 18);
    tail.lineTo(bubble.left() + 62, bubble.bottom() - 2);
    // The tail is united with the rounded rectangle, so the shadow and outline follow one shape
    // without a seam.
    speech = speech.united(tail);
    softShadow(painter, speech, QPointF(1.5, 2), 2, QColor(0, 0, 0, 60));
    painter.setPen(QPen(colour::slate, 1.5));
    painter.setBrush(Qt::white);
    painter.drawPath(speech);
    word(painter, bubble, QStringLiteral("512 804"), colour::ink, 26);

    // a cat's head under it
    const QPointF head(area.left() + 48, area.top() + 128);
    const qreal r = 38;
    painter.setPen(QPen(QColor(0xB5, 0x6A, 0x2A), 2));
    painter.setBrush(colour::orange);
    // The ears are drawn before the head ellipse, so the head covers their bases.
    for (int side : {-1, 1}) {
        QPainterPath ear;
        ear.moveTo(head + QPointF(side * r * 0.85, -r * 0.35));
        ear.lineTo(head + QPointF(side * r * 0.7, -r * 1.15));
        ear.lineTo(head + QPointF(side * r * 0.15, -r * 0.85));
        ear.closeSubpath();
        painter.drawPath(ear);
    }
    painter.drawEllipse(head, r, r * 0.9);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2E, 0x7D, 0x32));
    painter.drawEllipse(head + QPointF(-r * 0.38, -r * 0.1), r * 0.13, r * 0.17);
    painter.drawEllipse(head + QPointF(r * 0.38, -r * 0.1), r * 0.13, r * 0.17);
    painter.setBrush(QColor(0xE5, 0x7A, 0x8A));
    painter.drawEllipse(head + QPointF(0, r * 0.22), r * 0.1, r * 0.08);
    painter.setPen(QPen(QColor(0x5A, 0x3A, 0x1A), 1.2));
    for (int side : {-1, 1}) {
        painter.drawLine(head + QPointF(side * r * 0.2, r * 0.3), head + QPointF(side * r * 1.05, r * 0.2));
        painter.drawLine(head + QPointF(side * r * 0.2, r * 0.36), head + QPointF(side * r * 1.0, r * 0.45));
    }

    // the phone's keypad
    const QRectF phone(area.right() - 112, area.top() + 4, 108, area.height() - 8);
    QPainterPath body;
    body.addRoundedRect(phone, 16, 16);
    softShadow(painter, body, QPointF(2, 3), 3);
    painter.setPen(QPen(colour::slate.darker(130), 1.5));
    painter.setBrush(colour::slate);
    painter.drawPath(body);
    const QRectF screen(phone.left() + 10, phone.top() + 10, phone.width() - 20, 28);
    painter.setBrush(QColor(0xD8, 0xF0, 0xE0));
    painter.drawRoundedRect(screen, 5, 5);
    // The screen shows the first digits of the bubble's number, as if they were being dialled.
    word(painter, screen, QStringLiteral("512 8"), colour::ink, 16);
    const QStringList keys = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                              QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
                              QStringLiteral("9"), QStringLiteral("*"), QStringLiteral("0"), QStringLiteral("#")};
    const qreal kw = (phone.width() - 20) / 3;
    // The four key rows share the height left below the screen.
    const qreal kh = (phone.bottom() - screen.bottom() - 16) / 4;
    for (int i = 0; i < keys.size(); ++i) {
        // i % 3 gives the column and i / 3 the row of the 3×4 keypad.
        const QRectF key(phone.left() + 10 + (i % 3) * kw + 2, screen.bottom() + 8 + (i / 3) * kh + 2, kw - 4,
                         kh - 4);
        painter.setPen(Qt::NoPen);
        // Index 7 is the "8" key, the last digit shown on the screen.
        painter.setBrush(i == 7 ? colour::gold : QColor(0xF4, 0xF1, 0xE6));
        painter.drawRoundedRect(key, 5, 5);
        word(painter, key, keys[i], colour::ink, 15);
    }
}

// A calendar page with the day of an event, and a date to recall.
void calendarDates(QPainter &painter, const QRectF &area)
{
    const QRectF page(area.left() + 4, area.top() + 8, 132, 150);
    card(painter, page, Qt::white, 10);
    QPainterPath top;
    // A rounded 40px band plus a plain rectangle over its lower half. Winding fill and
    // simplified() merge them, so only the top corners stay rounded.
    top.addRoundedRect(QRectF(page.left(), page.top(), page.width(), 40), 10, 10);
    top.addRect(QRectF(page.left(), page.top() + 20, page.width(), 20));
    top.setFillRule(Qt::WindingFill);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour::red);
    painter.drawPath(top.simplified());
    word(painter, QRectF(page.left(), page.top(), page.width(), 40), QStringLiteral("MAJ"), Qt::white, 24);
    word(painter, QRectF(page.left(), page.top() + 42, page.width(), 100), QStringLiteral("12"), colour::ink, 72);
    // Two binding rings, at +34 and +98, poke 8px above the page.
    for (int ring : {0, 1}) {
        painter.setPen(QPen(colour::slate, 3, Qt::SolidLine, Qt::RoundCap));
        const qreal x = page.left() + 34 + ring * 64;
        painter.drawLine(QPointF(x, page.top() - 8), QPointF(x, page.top() + 10));
    }

    // the event: a birthday cake
    const QRectF cake(area.right() - 118, area.top() + 40, 100, 70);
    painter.setPen(QPen(QColor(0xA0, 0x6A, 0x3A), 1.5));
    painter.setBrush(QColor(0xF5, 0xC8, 0x8E));
    // The cake body starts 24px down the box, the icing band at 20px, and the candles fill the top
    // 22px.
    painter.drawRoundedRect(cake.adjusted(0, 24, 0, 0), 6, 6);
    painter.setBrush(QColor(0xFB, 0xE3, 0xEE));
    painter.drawRoundedRect(QRectF(cake.left() - 3, cake.top() + 20, cake.width() + 6, 16), 8, 8);
    for (int i = 0; i < 3; ++i) {
        const qreal x = cake.left() + 24 + i * 26;
        painter.setPen(Qt::NoPen);
        painter.setBrush(toy(i + 1));
        painter.drawRect(QRectF(x - 3, cake.top(), 6, 22));
        painter.setBrush(colour::gold);
        // Each flame sits 6px above the box top, over its candle.
        painter.drawEllipse(QPointF(x, cake.top() - 6), 4, 7);
    }
    // the question: when was it?
    const QRectF chip(area.left() + 150, area.bottom() - 52, area.width() - 154, 44);
    card(painter, chip, colour::paper, 12);
    word(painter, chip, QStringLiteral("__ . 05"), colour::ink, 26);
}

// Clocks, each with the time something happens.
void clockTimes(QPainter &painter, const QRectF &area)
{
    const std::array<std::array<int, 2>, 3> times = {{{7, 30}, {12, 0}, {8, 15}}};
    const qreal w = area.width() / 3;
    // The radius is 36% of the smaller of the column width and the area height.
    const qreal r = std::min(w, area.height()) * 0.36;
    for (int i = 0; i < 3; ++i) {
        const QPointF c(area.left() + (i + 0.5) * w, area.top() + r + 18);
        clockFace(painter, c, r, times[std::size_t(i)][0], times[std::size_t(i)][1], toy(i + 1));
        // what happens then: breakfast, lunch, bed
        const QRectF under(c.x() - r, c.y() + r + 12, 2 * r, area.bottom() - c.y() - r - 12);
        const QPointF icon = under.center();
        // The icon under each clock is chosen by its index: a white ellipse with a gold centre,
        // then thing 0, then a crescent.
        if (i == 0) {
            painter.setPen(QPen(colour::slate, 2));
            painter.setBrush(Qt::white);
            painter.drawEllipse(icon, 18, 10);
            painter.setBrush(colour::gold);
            painter.drawEllipse(icon, 6, 6);
        } else if (i == 1) {
            thing(painter, 0, QRectF(icon - QPointF(16, 16), QSizeF(32, 32)));
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour::gold);
            QPainterPath moon;
            moon.addEllipse(icon, 15, 15);
            QPainterPath bite;
            bite.addEllipse(icon + QPointF(7, -5), 13, 13);
            // Subtracting an offset disc from a full disc leaves a crescent.
            painter.drawPath(moon.subtracted(bite));
        }
    }
}

// Groups of things to count, and the boxes for their numbers.
void countThings(QPainter &painter, const QRectF &area)
{
    // places holds up to four positions. count says how many are used, and any slots past it are
    // zero.
    const struct
    {
        int kind;
        QPointF places[4];
        int count;
    } groups[] = {
        {0, {{0.1, 0.14}, {0.3, 0.1}, {0.2, 0.38}}, 3},
        {1, {{0.52, 0.12}, {0.7, 0.3}}, 2},
        {2, {{0.86, 0.1}, {0.9, 0.38}, {0.42, 0.36}, {0.64, 0.02}}, 4},
    };
    const qreal s = 38;
    for (const auto &group : groups) {
        for (int i = 0; i < group.count; ++i) {
            // x is scaled over the width minus s, so a thing at 1.0 still ends inside the area; y
            // uses the full height.
            const QPointF at(area.left() + group.places[i].x() * (area.width() - s),
                             area.top() + group.places[i].y() * area.height());
            thing(painter, group.kind, QRectF(at, QSizeF(s, s)));
        }
    }
    const qreal w = area.width() / 3;
    for (int g = 0; g < 3; ++g) {
        const QRectF cell(area.left() + g * w + 6, area.bottom() - 62, w - 12, 56);
        card(painter, cell, Qt::white, 10);
        thing(painter, groups[g].kind, QRectF(cell.left() + 8, cell.top() + 10, 34, 34));
        // The third group's answer is left as a grey "?"; the first two show their counts.
        word(painter, QRectF(cell.left() + 44, cell.top(), cell.width() - 48, cell.height()),
             g == 2 ? QStringLiteral("?") : QString::number(groups[g].count), g == 2 ? colour::grey : colour::ink, 30);
    }
}

} // namespace skin::motif
