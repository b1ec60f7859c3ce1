/*
 * Paints the desk backgrounds: every view starts with the same wooden body, rim and top trays,
 * then `viewOf` turns the picture's name into a `View`, and one drawing routine adds that view's
 * boards, trays, labels and notebook on top. The fixed rectangles above the routines place those
 * pieces on a 1024 × 768 desk around the program's controls, so moving a control means moving its
 * rectangle here as well. The helpers share the one `QPainter` and paint in order, each layer over
 * the last. The game views clear a fully transparent hole where the exercise shows through.
 */
#include "families.h"

#include <QPainter>

#include <cmath>

namespace skin {

namespace {

// Places on the 1024 × 768 desk, from the desk's layout of controls.
const QRectF kBody(2, 1, 1016, 762);
// `drawExerciseFrame` puts its wooden moulding 10 px outside this rectangle, then either clears
// the rectangle to transparency or fills it with a board.
const QRectF kHole(62, 75, 900, 600);        // exercise and options window
const QRectF kList(28, 146, 224, 370);       // player list / exercise list at 36,154
const QRectF kNotebook(499, 212, 366, 450);  // header at 502,217, page at 509,298
const QRectF kLevelTray(416, 668, 476, 46);  // level buttons, top 674
const QRectF kEyeTray(442, 570, 56, 96);     // eye switches at 448,576 and 448,620
const QRectF kGaugeTray(233, 685, 470, 37);  // batteries and cups of the learning level
const QRectF kPresetTray(149, 683, 469, 37); // preset strip at 153,679

// There is one value per desk background. `Intro` also serves every name that `viewOf` does not
// recognise.
enum class View { Intro, Player, Menu, Game, GameLearning, Options };

// Names must match exactly. Any other name, an empty one included, falls through to `Intro`, so a
// misspelt name quietly paints the intro desk.
View viewOf(const QString &name)
{
    if (name == u"pTloGracz")
        return View::Player;
    if (name == u"pTloMenu")
        return View::Menu;
    if (name == u"pTloGra")
        return View::Game;
    if (name == u"pTloGraTN")
        return View::GameLearning;
    if (name == u"pTloOpcje")
        return View::Options;
    return View::Intro;
}

// Letters cut into the wood: dark, with a light lower edge.
void engrave(QPainter &painter, const QRectF &box, const QString &text, qreal pixelSize,
             Qt::Alignment align = Qt::AlignCenter)
{
    // Saving and restoring the painter keeps this font and these pens from leaking into the
    // caller's later drawing.
    painter.save();
    painter.setFont(fittedFont(text, box.size(), pixelSize));
    painter.setPen(QColor(255, 225, 180, 110));
    // The light copy goes first, one pixel lower. The dark text drawn over it covers all of it
    // except a thin light edge underneath, which gives the cut-in look.
    painter.drawText(box.translated(0, 1), align, text);
    painter.setPen(QColor(0x4A, 0x28, 0x0E, 220));
    painter.drawText(box, align, text);
    painter.restore();
}

// Draws a five-pointed star as one open path. Each step turns 4π/5 (144°), visiting every second
// corner of a pentagon, and the sixth point (i = 5) lands back on the first.
void chalkStar(QPainter &painter, QPointF centre, qreal r)
{
    painter.save();
    painter.setPen(QPen(QColor(255, 255, 255, 150), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath star;
    for (int i = 0; i <= 5; ++i) {
        // Starting at −π/2 puts the first point straight up, since y grows downwards. The next
        // point is at −90° + 144° = 54°, lower right.
        const qreal angle = -M_PI / 2 + i * 4 * M_PI / 5;
        const QPointF p = centre + QPointF(r * std::cos(angle), r * std::sin(angle));
        if (i == 0)
            star.moveTo(p);
        else
            star.lineTo(p);
    }
    painter.drawPath(star);
    painter.restore();
}

// A hand-drawn chalk arrow from one point to another, slightly curved.
void chalkArrow(QPainter &painter, QPointF from, QPointF to)
{
    painter.save();
    painter.setPen(QPen(QColor(255, 255, 255, 150), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath path(from);
    // Raising the control point 18 px above the midpoint bows the line upwards.
    const QPointF mid = (from + to) / 2 + QPointF(0, -18);
    path.quadTo(mid, to);
    painter.drawPath(path);
    // The head's direction runs from the control point to the tip, which is the curve's tangent at
    // its end. The head therefore follows the bend rather than the straight line from start to
    // end.
    const QPointF dir = to - mid;
    const qreal angle = std::atan2(dir.y(), dir.x());
    // An angle of ±2.5 rad (about 143°) turns each 12 px stroke back from the tip, one to each
    // side.
    for (qreal side : {2.5, -2.5}) {
        const qreal a = angle + side;
        painter.drawLine(to, to + QPointF(12 * std::cos(a), 12 * std::sin(a)));
    }
    painter.restore();
}

void drawBody(QPainter &painter)
{
    QPainterPath body;
    body.addRoundedRect(kBody, 16, 16);
    // The shadow is painted before the wood so the body covers all of it except the offset edge.
    softShadow(painter, body, QPointF(2, 3), 2, QColor(0, 0, 0, 140));
    fillWood(painter, body, 1977);

    // a rim: light inner edge, dark outer edge
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x4A, 0x26, 0x0C, 200), 2));
    // The radii shrink by the inset (16 − 1 = 15, 16 − 5 = 11) so both rims stay concentric with
    // the body's corners.
    painter.drawRoundedRect(kBody.adjusted(1, 1, -1, -1), 15, 15);
    painter.setPen(QPen(QColor(255, 220, 170, 90), 2));
    painter.drawRoundedRect(kBody.adjusted(5, 5, -5, -5), 11, 11);
    // the top rail holding the logo and the main buttons
    painter.setPen(QPen(QColor(0x4A, 0x26, 0x0C, 120), 1.5));
    // A dark line with a light one 2 px under it reads as a groove across the top.
    painter.drawLine(QPointF(20, 53), QPointF(1000, 53));
    painter.setPen(QPen(QColor(255, 220, 170, 80), 1));
    painter.drawLine(QPointF(20, 55), QPointF(1000, 55));
    painter.restore();

    carveTray(painter, QRectF(318, 2, 532, 48), 10);  // top buttons at y 6
    carveTray(painter, QRectF(953, 7, 62, 34), 9);    // minimise and close at y 10
    carveTray(painter, QRectF(31, 703, 40, 57), 10);  // settings and info buttons
}

void drawNotebook(QPainter &painter)
{
    QPainterPath sheet;
    sheet.addRoundedRect(kNotebook, 8, 8);
    softShadow(painter, sheet, QPointF(3, 4), 4, QColor(0, 0, 0, 120));
    // a stack of pages under the top one
    fillPaper(painter, kNotebook.translated(3, 3), 8, false);
    fillPaper(painter, kNotebook, 8, true, 22);
}

void drawListPanel(QPainter &painter)
{
    QPainterPath frame;
    // The wood extends 4 px beyond `kList` on each side, and the paper is laid exactly on `kList`,
    // leaving a 4 px wooden border.
    frame.addRoundedRect(kList.adjusted(-4, -4, 4, 4), 12, 12);
    softShadow(painter, frame, QPointF(2, 3), 3);
    fillWood(painter, frame, 311, colour::woodLight);
    fillPaper(painter, kList, 8, true, 19);
}

// The frame reaches 8 px beyond the board. The same seed is passed to both the wood fill and the
// board fill.
void drawChalkboard(QPainter &painter, const QRectF &board, quint32 seed)
{
    QPainterPath frame;
    frame.addRoundedRect(board.adjusted(-8, -8, 8, 8), 14, 14);
    softShadow(painter, frame, QPointF(2, 4), 4);
    fillWood(painter, frame, seed, colour::woodLight);
    fillChalkboard(painter, board, 8, seed);
    // the chalk ledge along the bottom, with two pieces of chalk
    const QRectF ledge(board.left() + 20, board.bottom() + 1, board.width() - 40, 6);
    painter.fillRect(ledge, colour::woodDark);
    painter.fillRect(QRectF(ledge.left() + 24, ledge.top() - 3, 18, 5), colour::chalk);
    painter.fillRect(QRectF(ledge.left() + 52, ledge.top() - 3, 12, 5), QColor(0xF7, 0xD2, 0x6B));
}

// A name plate over the notebook for the player's name (at 603,140).
void drawNamePlate(QPainter &painter)
{
    fillPaper(painter, QRectF(596, 134, 266, 28), 8, false);
}

void drawIntro(QPainter &painter)
{
    // In the intro the board fills the left side, and the notebook is added last on the right.
    const QRectF board(32, 152, 446, 500);
    drawChalkboard(painter, board, 11);
    chalkText(painter, QRectF(50, 380, 410, 70), QStringLiteral("Witaj!"), 54, 3);
    chalkText(painter, QRectF(50, 450, 410, 40), QStringLiteral("Ćwicz pamięć każdego dnia"), 22, 4);
    chalkStar(painter, QPointF(90, 560), 16);
    chalkStar(painter, QPointF(150, 590), 10);
    chalkStar(painter, QPointF(390, 570), 13);
    drawNotebook(painter);
}

void drawPlayerChoice(QPainter &painter)
{
    drawListPanel(painter);
    const QRectF board(266, 152, 222, 500);
    drawChalkboard(painter, board, 23);
    chalkText(painter, QRectF(276, 400, 202, 40), QStringLiteral("Kto dziś"), 30, 5);
    chalkText(painter, QRectF(276, 440, 202, 40), QStringLiteral("ćwiczy?"), 30, 6);
    chalkArrow(painter, QPointF(430, 530), QPointF(300, 560));
    chalkStar(painter, QPointF(440, 610), 11);
    // This tray sits just below the list panel, whose paper ends at y 516.
    carveTray(painter, QRectF(46, 519, 210, 40), 10); // add and remove at 524
    drawNamePlate(painter);
    drawNotebook(painter);
}

void drawExerciseChoice(QPainter &painter)
{
    drawListPanel(painter);
    const QRectF board(266, 152, 222, 400);
    drawChalkboard(painter, board, 37);
    chalkText(painter, QRectF(276, 390, 202, 40), QStringLiteral("Wybierz"), 30, 7);
    chalkText(painter, QRectF(276, 430, 202, 40), QStringLiteral("ćwiczenie"), 30, 8);
    chalkArrow(painter, QPointF(440, 500), QPointF(300, 520));
    carveTray(painter, kEyeTray, 10);
    // The right-aligned labels end at x 436, just left of the eye tray at x 442.
    engrave(painter, QRectF(300, 576, 136, 40), QStringLiteral("opis"), 17, Qt::AlignRight | Qt::AlignVCenter);
    engrave(painter, QRectF(300, 620, 136, 40), QStringLiteral("obrazek"), 17, Qt::AlignRight | Qt::AlignVCenter);
    carveTray(painter, kLevelTray, 12);
    // The label ends at x 408, just left of the level tray at x 416.
    engrave(painter, QRectF(236, 676, 172, 30), QStringLiteral("Poziom:"), 19, Qt::AlignRight | Qt::AlignVCenter);
    drawNamePlate(painter);
    drawNotebook(painter);
}

// The moulding around the exercise window; inside it the exercise shows
// through (fully transparent) or, for the options, a board lies behind.
void drawExerciseFrame(QPainter &painter, bool hole)
{
    QPainterPath moulding;
    moulding.addRoundedRect(kHole.adjusted(-10, -10, 10, 10), 12, 12);
    softShadow(painter, moulding, QPointF(2, 3), 4);
    fillWood(painter, moulding, 53, colour::woodLight);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x4A, 0x26, 0x0C, 170), 2));
    painter.drawRect(kHole.adjusted(-2, -2, 2, 2));
    painter.restore();
    if (hole) {
        painter.save();
        // `CompositionMode_Clear` sets pixels to fully transparent whatever the brush is. A normal
        // fill with a transparent colour would leave the wood untouched. The wood must be painted
        // first, or it would cover the hole again.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(kHole, Qt::transparent);
        painter.restore();
    } else {
        // For the options the window is a chalkboard with square corners (radius 0).
        fillChalkboard(painter, kHole, 0, 61);
    }
}

void drawGame(QPainter &painter, bool learning)
{
    drawExerciseFrame(painter, true);
    // The tray is sized for the thermometer at 976,448.
    carveTray(painter, QRectF(972, 440, 32, 220), 10); // thermometer at 976,448
    if (learning) {
        carveTray(painter, kGaugeTray, 12);
        engrave(painter, QRectF(70, 688, 158, 30), QStringLiteral("Postęp:"), 18, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void drawOptions(QPainter &painter)
{
    drawExerciseFrame(painter, false);
    carveTray(painter, kPresetTray, 12);
}

} // namespace

// The canvas takes `picture.size`, while every rectangle here assumes the 1024 × 768 desk.
QImage paintDeskView(const SkinPicture &picture)
{
    QImage image = canvas(picture.size);
    QPainter painter(&image);
    prepare(painter);
    drawBody(painter);
    // The switch covers every `View` value, so each name paints exactly one view over the body.
    switch (viewOf(picture.name)) {
    case View::Intro:
        drawIntro(painter);
        break;
    case View::Player:
        drawPlayerChoice(painter);
        break;
    case View::Menu:
        drawExerciseChoice(painter);
        break;
    case View::Game:
        drawGame(painter, false);
        break;
    case View::GameLearning:
        drawGame(painter, true);
        break;
    case View::Options:
        drawOptions(painter);
        break;
    }
    return image;
}

} // namespace skin
