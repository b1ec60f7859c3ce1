// The motifs of the exercises with words, people and rooms: a shopping
// list, faces with names, a room, a story, a shelf and a word train.
#include "exercise_motifs.h"
#include "glyphs.h"
#include "motif_parts.h"
#include "paint_kit.h"

#include <QPainter>

namespace skin::motif {

// A shopping list on a note, and the words found among others.
void shoppingList(QPainter &painter, const QRectF &area)
{
    // The note is 130 wide and as tall as the area, leaving the right side for the chips. The
    // shadow goes first so the paper covers all of it but the offset edge.
    const QRectF note(area.left() + 6, area.top(), 130, area.height());
    QPainterPath sheet;
    sheet.addRect(note);
    softShadow(painter, sheet, QPointF(2, 3), 3);
    fillPaper(painter, note, 2, true, 26);
    // A translucent strip, 48 wide and centred, that starts 6 above the note's top edge and so
    // straddles it.
    painter.fillRect(QRectF(note.center().x() - 24, note.top() - 6, 48, 14), QColor(0xF5, 0xE1, 0x8A, 220));
    // The chips are matched against these exact strings, so a chip is ticked only if it is spelled
    // the same way here.
    const QStringList list = {QStringLiteral("mleko"), QStringLiteral("chleb"), QStringLiteral("jabłka"),
                              QStringLiteral("ser"), QStringLiteral("miód")};
    for (int i = 0; i < list.size(); ++i) {
        // Rows start 18 below the note's top and step 34. The fifth row ends 18 + 4 × 34 + 30 =
        // 184 below the top, so the area must be at least that tall for every word to sit on the
        // note.
        const QRectF line(note.left() + 12, note.top() + 18 + i * 34, note.width() - 20, 30);
        painter.setFont(font(19));
        painter.setPen(colour::ink);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, list[i]);
    }
    // the choice afterwards: words on chips, the remembered ones ticked
    const QStringList chips = {QStringLiteral("ser"), QStringLiteral("ryż"), QStringLiteral("mleko"),
                               QStringLiteral("sok")};
    for (int i = 0; i < chips.size(); ++i) {
        // Chips run from 18 right of the note to 2 short of the area's right edge, stepping 46.
        // The fourth ends 14 + 3 × 46 + 36 = 188 below the top.
        const QRectF chip(note.right() + 18, area.top() + 14 + i * 46, area.right() - note.right() - 20, 36);
        // "ser" and "mleko" are on the list and "ryż" and "sok" are not, so two of the four chips
        // turn green and get a tick.
        const bool remembered = list.contains(chips[i]);
        card(painter, chip, remembered ? QColor(0xDD, 0xF3, 0xE0) : Qt::white, 12);
        // The text box loses 28 on the right so the word stays clear of the 22-wide tick placed at
        // chip.right() − 30.
        word(painter, chip.adjusted(8, 0, -28, 0), chips[i], colour::ink, 18);
        if (remembered)
            drawGlyph(painter, Glyph::Check, QRectF(chip.right() - 30, chip.top() + 7, 22, 22), colour::green);
    }
}

// Children with their name tags: girls' names on girls, boys' on boys.
void facesAndNames(QPainter &painter, const QRectF &area)
{
    // Each entry gives a name, the girl flag passed to face() and a hair colour. The loop reads
    // exactly three entries, matching the array.
    const struct
    {
        const char16_t *name;
        bool girl;
        QColor hair;
    } people[] = {{u"Ala", true, QColor(0xE0, 0xB0, 0x4A)},
                  {u"Olek", false, QColor(0x6B, 0x45, 0x1E)},
                  {u"Zosia", true, QColor(0x3A, 0x2A, 0x1E)}};
    // The area is split into three equal columns, one child per column.
    const qreal w = area.width() / 3;
    for (int i = 0; i < 3; ++i) {
        const QPointF c(area.left() + (i + 0.5) * w, area.top() + area.height() * 0.36);
        // The radius is 30% of the smaller of the column width and the area height. For a 300 ×
        // 150 area, w = 100 and r = 30.
        const qreal r = std::min(w, area.height()) * 0.3;
        // a shirt under the face
        painter.setPen(QPen(toy(i + 1).darker(130), 1.2));
        painter.setBrush(toy(i + 1));
        // The span 180 × 16 is in Qt's sixteenths of a degree, so the chord is the upper half of
        // an ellipse whose centre is at c.y() + 1.6r. That gives a dome from 0.8r to 1.6r below
        // the face centre, drawn before the face so the face covers the overlap.
        painter.drawChord(QRectF(c.x() - r * 1.1, c.y() + r * 0.8, r * 2.2, r * 1.6), 0, 180 * 16);
        face(painter, c, r, people[i].girl, people[i].hair);
        // The tag fills the bottom 40 of the area, inset 8 from each side of its column.
        const QRectF tag(c.x() - w / 2 + 8, area.bottom() - 40, w - 16, 36);
        card(painter, tag, Qt::white, 8);
        word(painter, tag, QString::fromUtf16(people[i].name), colour::ink, 20);
    }
}

// A room seen through a detective's magnifying glass: what has changed?
void roomChange(QPainter &painter, const QRectF &area)
{
    // the wall and the floor
    const QRectF wall(area.left(), area.top(), area.width(), area.height() * 0.72);
    // The wall takes 72% of the height and the floor takes the rest.
    painter.fillRect(wall, QColor(0xF4, 0xE6, 0xC8));
    painter.fillRect(QRectF(area.left(), wall.bottom(), area.width(), area.height() - wall.height()),
                     QColor(0xC8, 0x9B, 0x6A));
    // a picture on the wall
    const QRectF frame(area.left() + 20, area.top() + 16, 70, 52);
    painter.setPen(QPen(colour::woodDark, 4));
    painter.setBrush(QColor(0xA9, 0xD8, 0xF0));
    painter.drawRect(frame);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour::green);
    // No clip is set, so this ellipse reaches below the frame and over the wall. The gold circle
    // that follows sits near the frame's top-right corner.
    painter.drawEllipse(QPointF(frame.center().x() - 8, frame.bottom() + 8), 30, 22);
    painter.setBrush(colour::gold);
    painter.drawEllipse(QPointF(frame.right() - 14, frame.top() + 14), 7, 7);
    // a table with a vase and a lamp
    const qreal tableTop = wall.bottom() - 34;
    painter.setBrush(colour::wood);
    painter.drawRect(QRectF(area.left() + 110, tableTop, 110, 9));
    painter.drawRect(QRectF(area.left() + 118, tableTop + 9, 7, 43));
    painter.drawRect(QRectF(area.left() + 205, tableTop + 9, 7, 43));
    // The thing's box ends 10 above the table top. The teal block drawn next sits between it and
    // the table.
    thing(painter, 2, QRectF(area.left() + 124, tableTop - 44, 34, 34));
    painter.setBrush(colour::teal);
    painter.drawRoundedRect(QRectF(area.left() + 130, tableTop - 16, 22, 16), 4, 4);
    painter.setBrush(colour::orange);
    QPainterPath shade;
    // The shade is a trapezoid 26 wide at the top (180–206) and 42 at the bottom (172–214), 22
    // tall. The 4-wide stem at 191 runs from its lower edge down to the table top.
    shade.moveTo(area.left() + 180, tableTop - 52);
    shade.lineTo(area.left() + 206, tableTop - 52);
    shade.lineTo(area.left() + 214, tableTop - 30);
    shade.lineTo(area.left() + 172, tableTop - 30);
    shade.closeSubpath();
    painter.drawPath(shade);
    painter.setBrush(colour::slate);
    painter.drawRect(QRectF(area.left() + 191, tableTop - 30, 4, 30));
    // the ball that moved, under the glass
    const QPointF glass(area.right() - 46, area.bottom() - 44);
    // The thing is drawn first and centred on the glass, so the lens (radius 30, blue at alpha 90)
    // tints it.
    thing(painter, 1, QRectF(glass - QPointF(17, 17), QSizeF(34, 34)));
    painter.setPen(QPen(colour::woodDark, 7, Qt::SolidLine, Qt::RoundCap));
    // The handle starts at (−24, −24), about 34 from the centre, just outside the rim of radius
    // 30, and runs up and to the left.
    painter.drawLine(glass + QPointF(-24, -24), glass + QPointF(-48, -48));
    painter.setPen(QPen(colour::slate, 5));
    painter.setBrush(QColor(0xDD, 0xF0, 0xFF, 90));
    painter.drawEllipse(glass, 30, 30);
    word(painter, QRectF(area.left() + 230, area.top() + 6, 40, 48), QStringLiteral("?"), colour::red, 40);
}

// An open book with a story about Kasia and Tomek, and a question on it.
void storyBook(QPainter &painter, const QRectF &area)
{
    // The pages leave 64 at the bottom; the question card uses the last 40 of it.
    const QRectF book(area.left() + 6, area.top() + 14, area.width() - 12, area.height() - 64);
    QPainterPath cover;
    // The cover extends 6 past the pages on each side, 4 above them and 8 below.
    cover.addRoundedRect(book.adjusted(-6, -4, 6, 8), 8, 8);
    softShadow(painter, cover, QPointF(2, 3), 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour::red.darker(115));
    painter.drawPath(cover);
    // Each page is half the width less 2, which leaves a 4-wide gutter at the centre where the red
    // cover shows.
    const QRectF left(book.left(), book.top(), book.width() / 2 - 2, book.height());
    const QRectF right(book.center().x() + 2, book.top(), book.width() / 2 - 2, book.height());
    fillPaper(painter, left, 4, false);
    fillPaper(painter, right, 4, false);
    // the two heroes on the left page
    face(painter, QPointF(left.left() + 36, left.center().y() - 6), 22, true, QColor(0xB0, 0x5A, 0x2A));
    face(painter, QPointF(left.right() - 36, left.center().y() - 6), 22, false, QColor(0x4A, 0x3A, 0x2A));
    painter.setFont(font(13));
    painter.setPen(colour::ink);
    painter.drawText(QRectF(left.left(), left.bottom() - 28, left.width() / 2, 24), Qt::AlignCenter,
                     QStringLiteral("Kasia"));
    painter.drawText(QRectF(left.center().x(), left.bottom() - 28, left.width() / 2, 24), Qt::AlignCenter,
                     QStringLiteral("Tomek"));
    // lines of text on the right page
    painter.setPen(QPen(QColor(0x9A, 0xA6, 0xB8), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 5; ++i) {
        // Five lines, 18 apart and starting 20 below the page top. Odd-numbered lines stop 24
        // short of the others through (i % 2) × 24.
        const qreal y = right.top() + 20 + i * 18;
        painter.drawLine(QPointF(right.left() + 12, y), QPointF(right.right() - 12 - (i % 2) * 24, y));
    }
    // the question that follows
    const QRectF question(area.left() + 30, area.bottom() - 40, area.width() - 60, 36);
    card(painter, question, QColor(0xFF, 0xF1, 0xC9), 12);
    word(painter, question, QStringLiteral("Dokąd poszli?"), colour::ink, 19);
}

// Shelves with things on them, one lifted to be put back in its place.
void shelfThings(QPainter &painter, const QRectF &area)
{
    // The shelf is inset 20 on each side and 4 at the top and bottom.
    const QRectF shelf(area.left() + 20, area.top() + 4, area.width() - 40, area.height() - 8);
    QPainterPath frame;
    frame.addRect(shelf);
    // The whole frame is filled with wood, then the fill 10 inside it covers the middle, leaving a
    // 10-wide wooden border.
    fillWood(painter, frame, 16);
    painter.fillRect(shelf.adjusted(10, 10, -10, -10), QColor(0xF3, 0xE2, 0xC4));
    const qreal boardHeight = 9;
    // The inner height (the shelf height less two 10-wide borders) is split into two levels. Board
    // b's top lies boardHeight above the line b levels down. Board 1 is therefore at the middle,
    // and board 2's bottom lands on the inner bottom edge.
    const qreal level = (shelf.height() - 20) / 2;
    for (int b = 1; b <= 2; ++b) {
        QPainterPath board;
        board.addRect(QRectF(shelf.left() + 6, shelf.top() + 10 + b * level - boardHeight, shelf.width() - 12,
                             boardHeight));
        // Seeds 21 and 22 give the two boards different grain.
        fillWood(painter, board, quint32(20 + b), colour::woodLight);
    }
    const qreal s = 42;
    const struct
    {
        int kind;
        int level;
        qreal share;
    } things[] = {{0, 1, 0.12}, {4, 1, 0.55}, {3, 2, 0.3}, {1, 2, 0.78}};
    for (const auto &t : things) {
        // The thing's bottom is set to the board's top, so it stands on that board.
        const qreal bottom = shelf.top() + 10 + t.level * level - boardHeight;
        // Share 0 puts the thing 16 in from the left edge, and share 1 puts its right edge 16 in
        // from the right. For a 300-wide shelf the range is 300 − 32 − 42 = 226, so share 0.55
        // puts its left edge at 16 + 124.3.
        thing(painter, t.kind, QRectF(shelf.left() + 16 + t.share * (shelf.width() - 32 - s), bottom - s, s, s));
    }
    // the empty place and the flower that belongs there
    const QRectF gap(shelf.left() + 16 + 0.78 * (shelf.width() - 32 - s), shelf.top() + 10 + level - boardHeight - s,
                     s, s);
    painter.setPen(QPen(colour::grey, 2, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(gap, 6, 6);
    // The lifted thing sits 70 left of and 6 above the empty place. The short orange stroke runs
    // from near it toward the empty place.
    thing(painter, 2, gap.translated(-70, -6));
    painter.setPen(QPen(colour::orange, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(gap.center() + QPointF(-44, -6), gap.center() + QPointF(-26, 0));
}

// A train whose wagons carry the words in their order.
void wordTrain(QPainter &painter, const QRectF &area)
{
    // The rail line is at rail + 12, which is 4 above the area's bottom.
    const qreal rail = area.bottom() - 16;
    painter.setPen(QPen(colour::slate, 3));
    painter.drawLine(QPointF(area.left(), rail + 12), QPointF(area.right(), rail + 12));
    const QStringList words = {QStringLiteral("kot"), QStringLiteral("las"), QStringLiteral("dom")};
    const qreal wagon = 62;
    const qreal gap = 8;
    // the engine on the right, heading on
    const QRectF engine(area.right() - 76, rail - 70, 76, 62);
    painter.setPen(QPen(colour::red.darker(140), 1.5));
    painter.setBrush(colour::red);
    painter.drawRoundedRect(QRectF(engine.left(), engine.top() + 22, engine.width(), 40), 6, 6);
    painter.drawRoundedRect(QRectF(engine.left(), engine.top(), 34, 30), 4, 4);
    painter.setBrush(colour::slate);
    painter.drawRect(QRectF(engine.right() - 24, engine.top() + 4, 12, 20));
    painter.setBrush(QColor(0xA9, 0xD8, 0xF0));
    painter.drawRect(QRectF(engine.left() + 7, engine.top() + 6, 20, 14));
    for (int i = 0; i < words.size(); ++i) {
        // This simplifies to engine.left() − (i + 1) × 70, so each car's right edge is
        // engine.left() − 8 − i × 70. The words therefore run leftwards from the engine: "kot" is
        // nearest and "dom" is last.
        const QRectF car(engine.left() - gap - (i + 1) * (wagon + gap) + gap, rail - 48, wagon, 40);
        card(painter, car, toy(i + 1), 5);
        word(painter, car.adjusted(4, 2, -4, -2), words[i], Qt::white, 18);
        painter.setPen(QPen(colour::slate, 2.5));
        // The coupling crosses the 8-wide gap from this car's right edge to the next vehicle.
        painter.drawLine(QPointF(car.right(), car.center().y() + 8), QPointF(car.right() + gap, car.center().y() + 8));
    }
    // wheels under everything
    painter.setPen(QPen(QColor(0x33, 0x33, 0x33), 2));
    painter.setBrush(QColor(0x55, 0x55, 0x55));
    // Wheels are spaced 30 apart, starting 16 in from the right and staying right of right − 286.
    // That gives x = right − 16 − 30k for k from 0 to 8, nine wheels. Each one reaches down to
    // rail + 10, 2 above the rail line.
    for (qreal x = area.right() - 16; x > area.right() - 76 - 3 * (wagon + gap); x -= 30)
        painter.drawEllipse(QPointF(x, rail + 2), 8, 8);
    // the next word waits on the platform
    const QRectF next(area.left() + 8, area.top() + 12, 90, 40);
    card(painter, next, Qt::white, 12);
    word(painter, next, QStringLiteral("sok"), colour::ink, 20);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 6, Qt::SolidLine, Qt::RoundCap));
    // A short white stroke rising from above the engine's top right, beside the chimney.
    painter.drawLine(QPointF(engine.right() - 18, engine.top() - 4), QPointF(engine.right() - 8, engine.top() - 24));
}

} // namespace skin::motif
