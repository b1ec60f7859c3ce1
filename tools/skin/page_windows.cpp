#include "families.h"
#include "glyphs.h"

#include <QPainter>

namespace skin {

namespace {

struct Title
{
    const char16_t *base;
    const char16_t *text;
    Glyph glyph;
};

// What each page window says on its title strip.
const Title titles[] = {
    {u"pStronaTytulPomoc", u"Pomoc", Glyph::Book},
    {u"pStronaTytulOProgramie", u"O programie", Glyph::Info},
    {u"pStronaTytulZrodla", u"Źródła materiałów", Glyph::List},
    {u"pStronaTytulNewsletter", u"Newsletter", Glyph::Pencil},
};

// A plank of the frame: wood with a darker rim, the same grain everywhere
// so that the strips of one window meet without a seam of colour.
QImage plank(const SkinPicture &picture)
{
    QImage image = canvas(picture.size);
    image.fill(colour::wood);
    QPainter painter(&image);
    prepare(painter);
    QPainterPath all;
    all.addRect(QRectF(QPointF(0, 0), picture.size));
    fillWood(painter, all, 636);
    return image;
}

// The title strip: a plank with the window's glyph and title burnt in on
// the left, and a dark line where the page begins.
QImage titleStrip(const SkinPicture &picture, const Title &title)
{
    QImage image = plank(picture);
    QPainter painter(&image);
    prepare(painter);
    const qreal h = picture.size.height();
    const qreal glyph = h - 12;
    drawGlyph(painter, title.glyph, QRectF(10, 6, glyph, glyph), colour::paper);
    const QRectF box(18 + glyph, 0, picture.size.width() / 2.0, h);
    painter.setFont(font(h * 0.5));
    painter.setPen(QColor(0, 0, 0, 90));
    painter.drawText(box.translated(0, 1), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf16(title.text));
    painter.setPen(colour::paper);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf16(title.text));
    painter.setPen(QPen(colour::woodDark, 2));
    painter.drawLine(QPointF(0, h - 1), QPointF(picture.size.width(), h - 1));
    return image;
}

// The targeted message's strip: paper on wood, where its OK button sits.
QImage messageStrip(const SkinPicture &picture)
{
    QImage image = plank(picture);
    QPainter painter(&image);
    prepare(painter);
    fillPaper(painter, QRectF(QPointF(0, 0), picture.size).adjusted(6, 6, -6, -6), 8, false);
    return image;
}

} // namespace

QImage paintPageWindow(const SkinPicture &picture)
{
    for (const Title &title : titles) {
        if (picture.base == title.base)
            return titleStrip(picture, title);
    }
    if (picture.base == u"pTloKomunikatu")
        return messageStrip(picture);
    return plank(picture);
}

} // namespace skin
