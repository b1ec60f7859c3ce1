/*
 * Paints the skin's buttons from a table that gives each base name a caption, an optional glyph
 * and a tone. paintButton looks up that entry and splits the work by group. Statistics pictures
 * become notebook tabs; the disabled tab takes the paper colour. Every other picture gets a face
 * from buttonFace. A disabled level button then gives up the right part of that face to a tick
 * badge, and faceContent centres caption and glyph in what is left. A base missing from the table
 * gets a grey look with no caption or glyph, so it paints as a bare face.
 */
#include "families.h"
#include "glyphs.h"

#include <QFontMetricsF>
#include <QPainter>

#include <optional>

namespace skin {

namespace {

struct Look
{
    const char16_t *base;
    // base is compared with the picture's base name; tone feeds both the face and the tab colours.
    const char16_t *caption; // empty: the glyph alone
    std::optional<Glyph> glyph;
    QColor tone;
};

// What each button says and how it is coloured: go-ahead actions green,
// leaving and removing red, navigation warm, settings calm.
const Look looks[] = {
    {u"pZmienUser", u"Zmień gracza", Glyph::People, colour::orange},
    {u"pWybierzCw", u"Wybierz ćwiczenie", Glyph::List, colour::teal},
    {u"pZmienCw", u"Zmień ćwiczenie", Glyph::List, colour::teal},
    {u"pOpcje", u"Opcje", Glyph::Gear, colour::purple},
    {u"pInfo", u"", Glyph::Info, colour::blue},
    {u"pNauczyciel", u"", Glyph::People, colour::teal},
    {u"pUstawienia", u"", Glyph::Gear, colour::slate},
    {u"pPauza", u"Pauza", Glyph::Pause, colour::amber},
    {u"pDalej", u"Dalej", Glyph::ArrowRight, colour::green},
    {u"pStart", u"Start", Glyph::Play, colour::green},
    {u"pZaloguj", u"Zaloguj", Glyph::Key, colour::green},
    {u"pZamknij", u"", Glyph::Close, colour::red},
    {u"pZamknijPomoc", u"", Glyph::Close, colour::red},
    {u"pZamknijInfo", u"", Glyph::Close, colour::red},
    {u"pZamknijZrodla", u"", Glyph::Close, colour::red},
    {u"pMini", u"", Glyph::Minimise, colour::slate},
    {u"pOk", u"OK", std::nullopt, colour::blue},
    {u"pAnuluj", u"Anuluj", std::nullopt, colour::grey},
    {u"pTak", u"Tak", std::nullopt, colour::green},
    {u"pNie", u"Nie", std::nullopt, colour::red},
    {u"pDodaj", u"Dodaj", Glyph::Plus, colour::green},
    {u"pUsun", u"Usuń", Glyph::Minus, colour::red},
    {u"pPlus", u"", Glyph::Plus, colour::green},
    {u"pMinus", u"", Glyph::Minus, colour::red},
    {u"pUstAktu", u"Sprawdź teraz", std::nullopt, colour::blue},
    {u"pUstAktuReczna", u"Aktualizuj ręcznie", std::nullopt, colour::blue},
    {u"pLatwy", u"Łatwy", std::nullopt, colour::green},
    {u"pSredni", u"Średni", std::nullopt, colour::amber},
    {u"pTrudny", u"Trudny", std::nullopt, colour::red},
    {u"pUzytkownika", u"Użytkownika", std::nullopt, colour::purple},
    {u"pNauka", u"Nauka", std::nullopt, colour::blue},
    {u"pStatyLatwy", u"Łatwy", std::nullopt, colour::green},
    {u"pStatySredni", u"Średni", std::nullopt, colour::amber},
    {u"pStatyTrudny", u"Trudny", std::nullopt, colour::red},
    {u"pStatyUzytkownika", u"Użytkownika", std::nullopt, colour::purple},
    {u"pStatyNauka", u"Nauka", std::nullopt, colour::blue},
};

// Linear search in table order, so if a base appeared twice the first entry would win; an unknown
// base falls back to a shared grey look with empty caption and no glyph.
const Look &lookOf(const QString &base)
{
    for (const Look &look : looks) {
        if (base == look.base)
            return look;
    }
    static const Look plain{u"", u"", std::nullopt, colour::grey};
    return plain;
}

// Only these five bases get the chosen tick when disabled; the pStaty bases with the same captions
// are not in the list.
bool isLevelButton(const QString &base)
{
    return base == u"pLatwy" || base == u"pSredni" || base == u"pTrudny" || base == u"pUzytkownika"
           || base == u"pNauka";
}

// Caption and glyph side by side, centred in the face.
void faceContent(QPainter &painter, const QRectF &face, const Look &look, State state)
{
    const QColor ink = state == State::Disabled ? QColor(0xF4, 0xF4, 0xF4) : QColor(Qt::white);
    const QString text = QString::fromUtf16(look.caption);
    // Faces under 20 px high get a fixed 2 px side padding and none at top and bottom; a 40 px
    // face gets 7.2 px at the sides and about 5 px above and below.
    const bool small = face.height() < 20;
    const qreal pad = small ? 2 : face.height() * 0.18;
    const QRectF inner = face.adjusted(pad, small ? 0 : pad * 0.7, -pad, small ? 0 : -pad * 0.7);
    if (text.isEmpty()) {
        if (look.glyph) {
            // The glyph is drawn first one pixel lower in translucent black, as a drop shadow
            // under the inked glyph.
            drawGlyph(painter, *look.glyph, inner.translated(0, 1), QColor(0, 0, 0, 70));
            drawGlyph(painter, *look.glyph, inner, ink);
        }
        return;
    }
    // With no glyph, or a face under 30 px high, only the caption is drawn, even when the look has
    // a glyph.
    if (!look.glyph || face.height() < 30) {
        caption(painter, inner, text, ink, face.height() * (small ? 0.66 : 0.56), state != State::Disabled);
        return;
    }
    // For a 40 px face the inner box is about 29.9 px high, so the glyph is about 22.4 px square;
    // the font is fitted to the width left after the glyph and a 6 px gap.
    const qreal glyphSize = inner.height() * 0.75;
    const QFont f = fittedFont(text, QSizeF(inner.width() - glyphSize - 6, inner.height()), face.height() * 0.42);
    const qreal textWidth = QFontMetricsF(f).horizontalAdvance(text);
    const qreal total = glyphSize + 6 + textWidth;
    // Glyph, gap and measured text are centred as one block, so a short caption pulls the glyph
    // towards the middle.
    const qreal left = inner.center().x() - total / 2;
    const QRectF glyphBox(left, inner.center().y() - glyphSize / 2, glyphSize, glyphSize);
    drawGlyph(painter, *look.glyph, glyphBox, ink);
    caption(painter, QRectF(left + glyphSize + 6, inner.top(), textWidth + 2, inner.height()), text, ink,
            f.pixelSize(), state != State::Disabled);
}

// The current level is shown disabled; a tick at the right tells the child
// it is the chosen one. Returns the face left for the caption.
QRectF chosenTick(QPainter &painter, const QRectF &face)
{
    const qreal s = face.height() * 0.5;
    // The badge is half the face height, 5 px in from the right edge and centred vertically; the
    // face handed back loses that width plus 2 px.
    const QRectF badge(face.right() - s - 5, face.center().y() - s / 2, s, s);
    painter.setPen(QPen(Qt::white, 1.2));
    painter.setBrush(colour::green);
    painter.drawEllipse(badge);
    drawGlyph(painter, Glyph::Check, badge.adjusted(2.5, 2.5, -2.5, -2.5), Qt::white);
    return face.adjusted(0, 0, -s - 2, 0);
}

// A notebook tab: rounded top, flat bottom that joins the page.
QImage statisticsTab(const SkinPicture &picture, const Look &look)
{
    const State state = stateOf(picture);
    QImage image = canvas(picture.size);
    QPainter painter(&image);
    prepare(painter);
    // The rectangle is inset at the sides and top but not at the bottom, so the flat lower edge
    // reaches the picture's bottom and meets the page.
    const QRectF r = QRectF(QPointF(0, 0), picture.size).adjusted(0.5, 1.5, -0.5, 0);
    QPainterPath tab;
    const qreal radius = 7;
    tab.moveTo(r.bottomLeft());
    tab.lineTo(r.left(), r.top() + radius);
    tab.quadTo(r.topLeft(), r.topLeft() + QPointF(radius, 0));
    tab.lineTo(r.right() - radius, r.top());
    tab.quadTo(r.topRight(), r.topRight() + QPointF(0, radius));
    tab.lineTo(r.bottomRight());
    tab.closeSubpath();

    // the disabled tab is the page being shown: it takes the paper's colour
    const bool current = state == State::Disabled;
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    if (current) {
        fill.setColorAt(0, colour::paper);
        fill.setColorAt(1, colour::paper.darker(103));
    } else {
        // On hover the tone is lightened before the gradient lightens it again at the top.
        const QColor tone = state == State::Over ? look.tone.lighter(125) : look.tone;
        fill.setColorAt(0, tone.lighter(125));
        fill.setColorAt(1, tone.darker(110));
    }
    painter.fillPath(tab, fill);
    painter.setPen(QPen(current ? look.tone : look.tone.darker(150), current ? 1.6 : 1.0));
    painter.drawPath(tab);
    // The shown tab also gets a 2.5 px band of its tone along the top, between the rounded
    // corners.
    if (current)
        painter.fillRect(QRectF(r.left() + radius, r.top() + 0.5, r.width() - 2 * radius, 2.5), look.tone);
    caption(painter, r.adjusted(4, 2, -4, -1), QString::fromUtf16(look.caption),
            current ? look.tone.darker(150) : QColor(Qt::white), 11, !current);
    return image;
}

} // namespace

QImage paintButton(const SkinPicture &picture)
{
    const Look &look = lookOf(picture.base);
    if (picture.group == SkinGroup::StatisticsButton)
        return statisticsTab(picture, look);

    const State state = stateOf(picture);
    QImage image = canvas(picture.size);
    QPainter painter(&image);
    prepare(painter);
    QRectF face = buttonFace(painter, QRectF(QPointF(0, 0), picture.size), look.tone, state);
    if (state == State::Disabled && isLevelButton(picture.base))
        face = chosenTick(painter, face);
    faceContent(painter, face, look, state);
    return image;
}

} // namespace skin
