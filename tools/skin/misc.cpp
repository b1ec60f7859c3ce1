#include "families.h"
#include "glyphs.h"

#include <QPainter>

#include <cmath>

namespace skin {

namespace {

// The product's name on a small chalkboard in a wooden frame.
QImage logo(const SkinPicture &picture)
{
    QImage image = canvas(picture.size);
    QPainter painter(&image);
    prepare(painter);
    const QRectF box = QRectF(QPointF(0, 0), picture.size).adjusted(2, 2, -3, -4);
    QPainterPath frame;
    frame.addRoundedRect(box, 12, 12);
    softShadow(painter, frame, QPointF(1.5, 2), 1);
    fillWood(painter, frame, 2024, colour::woodLight);
    fillChalkboard(painter, box.adjusted(5, 5, -5, -5), 8, 9, false);
    // a light bulb: a bright idea
    const QPointF bulb(box.left() + 32, box.center().y() - 3);
    painter.setPen(QPen(QColor(0xB8, 0x8A, 0x10), 1.2));
    painter.setBrush(QColor(0xFF, 0xE0, 0x6A));
    painter.drawEllipse(bulb, 12, 12);
    painter.setBrush(QColor(0xC8, 0xCC, 0xD2));
    painter.drawRoundedRect(QRectF(bulb.x() - 6, bulb.y() + 11, 12, 8), 2, 2);
    painter.setPen(QPen(QColor(0xFF, 0xF3, 0xB0), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 5; ++i) {
        const qreal a = M_PI + i * M_PI / 4;
        painter.drawLine(bulb + QPointF(std::cos(a), std::sin(a)) * 15, bulb + QPointF(std::cos(a), std::sin(a)) * 20);
    }
    chalkText(painter, QRectF(box.left() + 58, box.top() + 7, 140, 30), QStringLiteral("Kordela"), 27, 1);
    painter.setFont(font(15));
    painter.setPen(colour::gold);
    painter.drawText(QRectF(box.left() + 60, box.top() + 36, 140, 18), Qt::AlignHCenter | Qt::AlignVCenter,
                     QStringLiteral("Miralo 2"));
    chalkText(painter, QRectF(box.right() - 66, box.top() + 8, 56, 24), QStringLiteral("★ ★"), 16, 2);
    return image;
}

// The eye switches: description as text (Txt) or as a picture (img);
// 2 is the chosen one, 1 the one that can be chosen.
QImage eyeSwitch(const SkinPicture &picture)
{
    const bool chosen = picture.name.endsWith(u'2');
    const bool text = picture.base.startsWith(u"pOczkoTxt");
    QImage image = canvas(picture.size);
    QPainter painter(&image);
    prepare(painter);
    const QRectF face = buttonFace(painter, QRectF(QPointF(0, 0), picture.size),
                                   chosen ? colour::teal : QColor(0xD9, 0xC7, 0xA7), State::Normal, 9);
    const QColor ink = chosen ? QColor(Qt::white) : colour::woodDark;
    drawGlyph(painter, text ? Glyph::TextLines : Glyph::Picture, face.adjusted(9, 6, -9, -10), ink);
    drawGlyph(painter, Glyph::Eye, QRectF(face.right() - 17, face.bottom() - 13, 14, 12), ink);
    return image;
}

// A cream plate with a wooden rim, for labels laid on it.
QImage plate(const SkinPicture &picture)
{
    QImage image = canvas(picture.size);
    QPainter painter(&image);
    prepare(painter);
    const QRectF box = QRectF(QPointF(0, 0), picture.size).adjusted(0.5, 0.5, -0.5, -1.5);
    QPainterPath rim;
    rim.addRoundedRect(box, 10, 10);
    painter.fillPath(rim.translated(0, 1), QColor(0, 0, 0, 70));
    fillWood(painter, rim, 590, colour::woodLight);
    fillPaper(painter, box.adjusted(4, 4, -4, -4), 7, false);
    return image;
}

// The notebook header: spiral rings over a cream top; the statistics
// version has a strip for the level tabs (at y 38) under its title.
QImage notebookHeader(const SkinPicture &picture)
{
    const bool statistics = picture.base == u"pTwojeOsiagnieciaStaty";
    QImage image = canvas(picture.size);
    QPainter painter(&image);
    prepare(painter);
    const QRectF box(QPointF(0, 0), picture.size);
    const QRectF sheet(box.left() + 1, box.top() + 8, box.width() - 2, box.height() - 8);
    QPainterPath top;
    top.addRoundedRect(sheet, 8, 8);
    fillPaper(painter, sheet, 8, false);
    for (qreal x = 16; x < box.width() - 10; x += 22) {
        painter.setPen(QPen(QColor(0x6A, 0x6F, 0x78), 2.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(x - 4, 1, 8, 16), 0, 180 * 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x55, 0x45, 0x35));
        painter.drawEllipse(QPointF(x, 13), 2.4, 2.4);
    }
    const QString title = statistics ? QStringLiteral("Twoje osiągnięcia") : QStringLiteral("Notatnik");
    painter.setFont(fittedFont(title, QSizeF(300, 24), 19));
    painter.setPen(colour::ink);
    painter.drawText(QRectF(10, 14, box.width() - 20, 24), Qt::AlignCenter, title);
    if (statistics) {
        painter.setPen(QPen(QColor(0x8D, 0xA4, 0xCB), 1.5));
        painter.drawLine(QPointF(4, 60.5), QPointF(box.width() - 4, 60.5));
    } else {
        drawGlyph(painter, Glyph::Pencil, QRectF(box.width() - 40, 44, 26, 26), colour::orange);
        painter.setPen(QPen(QColor(0x7D, 0xA7, 0xD9, 110), 1));
        for (qreal y = 50; y < box.height(); y += 20)
            painter.drawLine(QPointF(4, y), QPointF(box.width() - 4, y));
    }
    return image;
}

// The preset strip (marks at x 131 + 35·(n−1), y 4, 17 × 31): with a
// numbered slot for each mark, or, when presets do not apply, a note where
// they are found. Slots and marks are drawn 13 wide in the middle of their
// place, so that the tenth ends with the strip.
QImage presetStrip(const SkinPicture &picture)
{
    const bool withSlots = picture.base == u"pPobierzTlo";
    QImage image = canvas(picture.size);
    QPainter painter(&image);
    prepare(painter);
    const QRectF box = QRectF(QPointF(0, 0), picture.size).adjusted(0.5, 0.5, -0.5, -0.5);
    fillPaper(painter, box, 6, false);
    if (!withSlots) {
        painter.setFont(font(11, false));
        painter.setPen(QColor(colour::ink.red(), colour::ink.green(), colour::ink.blue(), 150));
        painter.drawText(box, Qt::AlignCenter, QStringLiteral("Poziomy nauki do skopiowania: na poziomie Użytkownika"));
        return image;
    }
    painter.setFont(font(11));
    painter.setPen(colour::ink);
    painter.drawText(QRectF(10, 0, 114, box.height()), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Poziomy nauki:"));
    for (int n = 0; n < 10; ++n) {
        const QRectF slot(133 + 35 * n, 4.5, 13, 26);
        painter.setPen(QPen(QColor(0x9C, 0x84, 0x5C, 160), 1, Qt::DashLine));
        painter.setBrush(QColor(0xE9, 0xDC, 0xC0, 160));
        painter.drawRoundedRect(slot, 4, 4);
        caption(painter, slot.adjusted(-1, 0, 1, 0), QString::number(n + 1), QColor(0x9C, 0x84, 0x5C), 8, false);
    }
    return image;
}

// Player modes: standard (a grown-up figure in blue) and simplified (a
// small figure in green with a star).
QImage modeIcon(const SkinPicture &picture)
{
    const bool simplified = picture.name == u"imgUserTrybU" || picture.name == imageListIconName(1);
    QImage image = canvas(picture.size);
    QPainter painter(&image);
    prepare(painter);
    const QRectF box(QPointF(0, 0), picture.size);
    if (simplified) {
        drawGlyph(painter, Glyph::Person, box.adjusted(0, 2, -3, 0), colour::green);
        drawGlyph(painter, Glyph::Star, QRectF(box.right() - 8, 0, 8, 8), colour::gold);
    } else {
        drawGlyph(painter, Glyph::Person, box.adjusted(-1, -1, 1, 1), colour::blue);
    }
    return image;
}

} // namespace

QImage paintMisc(const SkinPicture &picture)
{
    const QString &base = picture.base;
    if (base == u"pLogo")
        return logo(picture);
    if (base.startsWith(u"pOczkoTxt") || base.startsWith(u"poczkoimg"))
        return eyeSwitch(picture);
    if (base == u"pPanelDolnyImg")
        return plate(picture);
    if (base.startsWith(u"pTwojeOsiagniecia"))
        return notebookHeader(picture);
    if (base.startsWith(u"pPobierzTlo"))
        return presetStrip(picture);
    return modeIcon(picture);
}

} // namespace skin
