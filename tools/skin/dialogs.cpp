#include "families.h"
#include "glyphs.h"

#include <QPainter>

namespace skin {

// Wood around, a paper sheet inside: every dialog of the program starts so.
QImage dialogSheet(const SkinPicture &picture, quint32 seed)
{
    QImage image = canvas(picture.size);
    image.fill(colour::wood);
    QPainter painter(&image);
    prepare(painter);
    const QRectF box(QPointF(0, 0), picture.size);
    QPainterPath all;
    all.addRect(box);
    fillWood(painter, all, seed);
    const QRectF sheet = box.adjusted(6, 6, -6, -6);
    QPainterPath paper;
    paper.addRoundedRect(sheet, 8, 8);
    softShadow(painter, paper, QPointF(0, 2), 2);
    fillPaper(painter, sheet, 8, false);
    painter.setPen(QPen(QColor(0x4A, 0x26, 0x0C), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(1, 1, -1, -1));
    return image;
}

namespace {

// The message dialog: text at 8,15 440 × 64, buttons at top 83.
QImage messageBackground(const SkinPicture &picture)
{
    return dialogSheet(picture, 456);
}

// A round badge with a soft light from its upper left and a rim.
void badge(QPainter &painter, QPointF centre, qreal radius, QColor light, QColor shade, QColor rim)
{
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    softShadow(painter, disc, QPointF(0, 2), 2);
    QRadialGradient glow(centre - QPointF(radius * 0.3, radius * 0.4), radius * 1.3);
    glow.setColorAt(0, light);
    glow.setColorAt(1, shade);
    painter.fillPath(disc, glow);
    painter.setPen(QPen(rim, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(disc);
}

// A dialog's heading, engraved a little into the paper.
void heading(QPainter &painter, const QRectF &box, const QString &text, qreal pixelSize)
{
    painter.setFont(font(pixelSize));
    painter.setPen(QColor(0, 0, 0, 40));
    painter.drawText(box.translated(0, 1), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.setPen(colour::ink);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
}

// A new player joins: a figure in a round badge with a green plus.
void newPlayerBadge(QPainter &painter, QPointF centre, qreal radius)
{
    badge(painter, centre, radius, QColor(0xE6, 0xF1, 0xFF), QColor(0xB4, 0xD0, 0xF2), colour::ink);
    const qreal figure = radius * 1.5;
    drawGlyph(painter, Glyph::Person, QRectF(centre - QPointF(figure / 2, figure / 2 - radius * 0.12),
                                             QSizeF(figure, figure)), colour::blue);
    const qreal plus = radius * 0.42;
    const QPointF plusCentre = centre + QPointF(radius * 0.72, radius * 0.68);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(colour::green);
    painter.drawEllipse(plusCentre, plus, plus);
    drawGlyph(painter, Glyph::Plus, QRectF(plusCentre - QPointF(plus * 0.7, plus * 0.7), QSizeF(plus * 1.4, plus * 1.4)),
              Qt::white);
}

// The add-player dialog: heading, the name field (its edit sits at 118,70
// 231 × 17), the mode choice at top 120 with the note under it, the buttons
// at top 215 on the left and the badge on the free right side.
QImage addPlayerBackground(const SkinPicture &picture)
{
    QImage image = dialogSheet(picture, 457);
    QPainter painter(&image);
    prepare(painter);

    heading(painter, QRectF(30, 16, 320, 30), QStringLiteral("Nowy gracz"), 20);
    painter.setPen(QPen(QColor(0x8D, 0xA4, 0xCB), 1.5));
    painter.drawLine(QPointF(28, 52.5), QPointF(352, 52.5));

    painter.setFont(font(14));
    painter.setPen(colour::ink);
    painter.drawText(QRectF(30, 66, 80, 25), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Imię:"));
    // a rim in the edit's own colour, so the flat edit looks set in a frame
    QPainterPath field;
    field.addRoundedRect(QRectF(113, 65, 241, 27), 6, 6);
    softShadow(painter, field, QPointF(0, 1), 1, QColor(0, 0, 0, 80));
    painter.fillPath(field, QColor(46, 31, 193));
    painter.setPen(QPen(QColor(0x1C, 0x12, 0x7A), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(field);

    painter.setFont(font(12, false));
    painter.setPen(colour::ink);
    painter.drawText(QRectF(30, 96, 320, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Wybierz tryb:"));

    // a soft band under the two choices and the note
    QPainterPath band;
    band.addRoundedRect(QRectF(24, 114, 334, 58), 8, 8);
    painter.fillPath(band, QColor(0xE9, 0xDC, 0xC0, 110));
    painter.setPen(QPen(QColor(0x9C, 0x84, 0x5C, 110), 1));
    painter.drawPath(band);

    newPlayerBadge(painter, QPointF(402, 124), 36);
    painter.setPen(QPen(QColor(0x8D, 0xA4, 0xCB), 1.5));
    painter.drawLine(QPointF(28, 200.5), QPointF(428, 200.5));
    return image;
}

// The update window's colour, that of its bar and status.
const QColor kMaroon(0x80, 0x00, 0x00);

// The update window: a heading with a download badge on the left; the
// status label (23,136) and the bar (23,156 455 × 22) lie on plain paper,
// the cancel picture at 462,15.
QImage updateBackground(const SkinPicture &picture)
{
    QImage image = dialogSheet(picture, 501);
    QPainter painter(&image);
    prepare(painter);

    const QPointF centre(62, 66);
    badge(painter, centre, 34, QColor(0xFF, 0xEC, 0xE0), QColor(0xE8, 0xB8, 0xA8), kMaroon);
    // an arrow down onto a tray: something comes in
    painter.save();
    painter.translate(centre);
    painter.rotate(90);
    drawGlyph(painter, Glyph::ArrowRight, QRectF(-24, -20, 40, 40), kMaroon);
    painter.restore();
    painter.setPen(QPen(kMaroon, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(centre.x() - 16, centre.y() + 20), QPointF(centre.x() + 16, centre.y() + 20));

    heading(painter, QRectF(114, 38, 340, 34), QStringLiteral("Aktualizacja programu"), 22);
    painter.setFont(font(13, false));
    painter.drawText(QRectF(114, 74, 360, 22), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Kordela - Miralo 2"));
    painter.setPen(QPen(QColor(0x8D, 0xA4, 0xCB), 1.5));
    painter.drawLine(QPointF(22, 118.5), QPointF(479, 118.5));
    return image;
}

// The update window's cancel picture: a maroon cross in a round rim.
QImage cancelUpdate(const SkinPicture &picture)
{
    QImage image = canvas(picture.size);
    QPainter painter(&image);
    prepare(painter);
    const QRectF box = QRectF(QPointF(0, 0), picture.size).adjusted(1, 0.5, -1, -0.5);
    painter.setPen(QPen(kMaroon, 1.2));
    painter.setBrush(QColor(0xFF, 0xF0, 0xE8));
    painter.drawEllipse(box);
    drawGlyph(painter, Glyph::Close, box.adjusted(3.5, 3.5, -3.5, -3.5), kMaroon);
    return image;
}

} // namespace

QImage paintDialog(const SkinPicture &picture)
{
    if (picture.base == u"pTloAktualizacji")
        return updateBackground(picture);
    if (picture.base == u"pAnulujAktualizacje")
        return cancelUpdate(picture);
    if (picture.base == u"pTloDodajGracza")
        return addPlayerBackground(picture);
    if (picture.base == u"pTloOpcjiSystemowych")
        return systemOptionsBackground(picture);
    if (picture.base == u"pTloKoloru")
        return colourPickerBackground(picture);
    return messageBackground(picture);
}

} // namespace skin
