/*
 * Exercises ListaRysowana as a shown widget: moving the selection with the free functions, the
 * mouse and the keys, the order and height of its lines, and its drawing. The drawing is checked
 * pixel by pixel on grabbed images. The helpers fill and show a list at a fixed size and make a
 * background tile with neither the blue of a selected name nor the green of its underline. They
 * also count those colours in parts of an image.
 */
#include "ui/drawn_list.h"
#include "ui/edition_picture_store.h"
#include "ui/skin_picture_store.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 128, 0);

void fill(ListaRysowana &list, const QStringList &names)
{
    list.addItems(names);
    // A fixed size and show() give a laid-out viewport to click on and grab.
    list.resize(207, 120);
    list.show();
}

// A small two-tone tile, so the tiling shows and no list colour is in it.
QPixmap tile()
{
    QPixmap picture(8, 8);
    picture.fill(QColor(0xF4, 0xEC, 0xD8));
    QPainter painter(&picture);
    painter.fillRect(0, 0, 4, 4, QColor(0xEC, 0xE0, 0xC4));
    return picture;
}

bool rowHas(const QImage &image, int y, int fromX, int toX, const QColor &colour)
{
    for (int x = fromX; x <= toX; ++x) {
        if (image.pixelColor(x, y) == colour)
            return true;
    }
    return false;
}

// Counts over the whole rectangle, bounds included, since a QRect's bottom and right are its last
// pixels.
int countInRow(const QImage &image, const QRect &area, const QColor &colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == colour;
    }
    return count;
}

} // namespace

TEST(DrawnList, MovesWrapRoundAndRunTheClickHandling)
{
    using Move = bool (*)(ListaRysowana *);
    struct Case { int from; Move move; int to; };
    // Next from the last row goes to the first, and previous from the first goes to the last. With
    // no current row (-1), next picks the first row and previous the last.
    const Case cases[] = {
        {0, WybierzNastepny, 1}, {2, WybierzNastepny, 0}, {-1, WybierzNastepny, 0},
        {2, WybierzPoprzedni, 1}, {0, WybierzPoprzedni, 2}, {-1, WybierzPoprzedni, 2},
    };
    for (const Case &c : cases) {
        ListaRysowana list(ListaRysowana::Rodzaj::Cwiczenia);
        fill(list, {QStringLiteral("Pary"), QStringLiteral("Kolory"), QStringLiteral("Liczby")});
        list.setCurrentRow(c.from);
        QSignalSpy clicks(&list, &ListaRysowana::klikniety);
        EXPECT_TRUE(c.move(&list));
        EXPECT_EQ(list.currentRow(), c.to) << c.from;
        EXPECT_EQ(list.selectedItems(), QList<QListWidgetItem *>{list.item(c.to)}) << c.from;
        // Each move emits klikniety once, as a click would.
        EXPECT_EQ(clicks.count(), 1);
    }
}

TEST(DrawnList, EmptyListIsNotHandled)
{
    ListaRysowana list(ListaRysowana::Rodzaj::Gracze);
    QSignalSpy clicks(&list, &ListaRysowana::klikniety);
    EXPECT_FALSE(WybierzNastepny(&list));
    EXPECT_FALSE(WybierzPoprzedni(&list));
    EXPECT_EQ(clicks.count(), 0);
}

TEST(DrawnList, ClicksAndArrowKeysRunTheClickHandling)
{
    ListaRysowana list(ListaRysowana::Rodzaj::Cwiczenia);
    fill(list, {QStringLiteral("Pary"), QStringLiteral("Kolory"), QStringLiteral("Liczby")});
    QSignalSpy clicks(&list, &ListaRysowana::klikniety);
    QSignalSpy doubleClicks(&list, &ListaRysowana::dwukrotnieKlikniety);
    // Eight pixels into the second line.
    const QPoint secondLine(20, ListaRysowana::kWysokoscPozycji + 8);

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, secondLine);
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_EQ(clicks.count(), 1);

    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.currentRow(), 2);
    EXPECT_EQ(clicks.count(), 2);
    // Down on the last row moves nothing: unlike WybierzNastepny, keys do not wrap.
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(clicks.count(), 2) << "a key that moves nothing is no click";

    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, secondLine);
    EXPECT_EQ(doubleClicks.count(), 1);
}

// The desk gives the names in a Polish reader's order; the list keeps it
// (its own sort would compare character codes).
TEST(DrawnList, PlayerListKeepsTheGivenOrderAtTheLineHeight)
{
    ListaRysowana list(ListaRysowana::Rodzaj::Gracze);
    fill(list, {QStringLiteral("adam"), QStringLiteral("Bartek"), QStringLiteral("Łucja")});
    list.addItem(QStringLiteral("ola"));
    QStringList shown;
    for (int i = 0; i < list.count(); ++i)
        shown << list.item(i)->text();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("adam"), QStringLiteral("Bartek"), QStringLiteral("Łucja"),
                                  QStringLiteral("ola")}));
    EXPECT_EQ(list.visualItemRect(list.item(2)), QRect(0, 38, list.viewport()->width(), 19));
}

// The selected line: white, blue name, the green double underline whose
// upper line starts two pixels before the lower one.
TEST(DrawnList, SelectedLineIsWhiteWithBlueNameAndGreenDoubleUnderline)
{
    struct Case { ListaRysowana::Rodzaj kind; int textLeft; };
    // The player list starts names 25 pixels in, the exercise list at 0.
    const Case cases[] = {{ListaRysowana::Rodzaj::Gracze, 25}, {ListaRysowana::Rodzaj::Cwiczenia, 0}};
    for (const Case &c : cases) {
        ListaRysowana list(c.kind);
        list.ustawTlo(tile());
        fill(list, {QStringLiteral("Ala"), QStringLiteral("Bartek"), QStringLiteral("Ola")});
        list.setCurrentRow(1);
        const QImage image = list.viewport()->grab().toImage();
        const int top = ListaRysowana::kWysokoscPozycji;
        const int bottom = 2 * top; // one past the line, as the underline counts

        EXPECT_EQ(image.pixelColor(200, top + 5), QColor(Qt::white));
        EXPECT_NE(image.pixelColor(200, 5), QColor(Qt::white)) << "other lines show the tiled picture";
        EXPECT_GT(countInRow(image, QRect(c.textLeft, top + 1, 60, 17), kBlue), 10);

        // The upper line runs at bottom-1 from textLeft-2, the lower at bottom from textLeft: x 23
        // and 25 for players, while for exercises the start is clamped to 0.
        const int upperStart = std::max(0, c.textLeft - 2);
        EXPECT_EQ(image.pixelColor(upperStart, bottom - 1), kGreen);
        EXPECT_EQ(image.pixelColor(c.textLeft, bottom), kGreen);
        // Where the text is indented, the pixel just before each line's start must not be green.
        if (c.textLeft > 0) {
            EXPECT_NE(image.pixelColor(upperStart - 1, bottom - 1), kGreen);
            EXPECT_NE(image.pixelColor(c.textLeft - 1, bottom), kGreen);
        }
        // the underline ends two pixels past the name; the next line is free of it
        EXPECT_FALSE(rowHas(image, bottom - 1, 150, 206, kGreen));
        EXPECT_FALSE(rowHas(image, top - 1, 0, 206, kGreen)) << "only the selected line is underlined";
    }
}

TEST(DrawnList, PlayerListDrawsEachPlayersModeIcon)
{
    TfrmPicturesPA edition;
    TfrmPictures pictures(edition);
    edition.setFolder(QStringLiteral(KORDELA_INSTALL_ROOT "/SKIN/mi/"));
    // The skin folder holds two mode icons, and they must differ for the checks below to tell them
    // apart.
    const QList<QPixmap> icons = pictures.imageList();
    ASSERT_EQ(icons.size(), 2);
    ASSERT_NE(icons[0].toImage(), icons[1].toImage());

    ListaRysowana list(ListaRysowana::Rodzaj::Gracze);
    list.ustawIkonyTrybow(icons);
    // No mode for Ala, mode "1" for Ola and "0" for everyone else.
    list.ustawTrybGracza([](const QString &name) -> std::optional<QString> {
        if (name == u"Ala")
            return std::nullopt;
        return name == u"Ola" ? QStringLiteral("1") : QStringLiteral("0");
    });
    fill(list, {QStringLiteral("Ala"), QStringLiteral("Bartek"), QStringLiteral("Ola")});
    // Both sides are converted to RGB32, so the comparison is by pixels and not by image format.
    const QImage image = list.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    auto iconAt = [&](int row) {
        // The icon is centred by a height of 14 and set one pixel lower: with 19-pixel lines, row
        // 1 gives 19 + 2 + 1 = 22.
        const int top = row * ListaRysowana::kWysokoscPozycji + (ListaRysowana::kWysokoscPozycji - 14) / 2 + 1;
        return image.copy(QRect(QPoint(0, top), icons[0].size()));
    };
    EXPECT_EQ(iconAt(1), icons[0].toImage().convertToFormat(QImage::Format_RGB32)) << "standard";
    EXPECT_EQ(iconAt(2), icons[1].toImage().convertToFormat(QImage::Format_RGB32)) << "simplified";
    EXPECT_NE(iconAt(0), iconAt(1)) << "no mode known, no icon";
}

TEST(DrawnList, ANameTooWideEndsBeforeTheArrowsOfThePlayerList)
{
    ListaRysowana list(ListaRysowana::Rodzaj::Gracze);
    list.ustawTlo(tile());
    fill(list, {QStringLiteral("WWWWWWWWWWWWWWW")});
    list.setCurrentRow(0);
    const QImage image = list.viewport()->grab().toImage();
    // The x where the arrows' space begins; the name and underline must stop before it.
    const int arrows = list.viewport()->width() - ListaRysowana::kMiejsceStrzalek;
    const QRect line(0, 0, arrows, ListaRysowana::kWysokoscPozycji + 1);
    EXPECT_GT(countInRow(image, line, kBlue), 50);
    // Starts one pixel past that edge and is one row taller than a line, so the underline just
    // below is included.
    const QRect underArrows(arrows + 1, 0, ListaRysowana::kMiejsceStrzalek - 1, ListaRysowana::kWysokoscPozycji + 1);
    EXPECT_EQ(countInRow(image, underArrows, kBlue), 0);
    EXPECT_EQ(countInRow(image, underArrows, kGreen), 0);
}

// Without scroll bars, the strip below the whole lines tells that more lines
// lie below the last one shown (an arrow right of the middle) or above the
// first (an arrow left of it).
TEST(DrawnList, ALongListMarksTheLinesOutOfSight)
{
    ListaRysowana list(ListaRysowana::Rodzaj::Gracze);
    list.ustawTlo(tile());
    QStringList names;
    for (int n = 0; n < 999; ++n)
        names << QStringLiteral("Gracz%1").arg(n, 3, 10, QLatin1Char('0'));
    list.addItems(names);
    list.resize(207, 353);
    list.show();
    // With 19-pixel lines, 353 = 18 × 19 + 11, which leaves an 11-pixel strip under 18 whole
    // lines.
    const int strip = 353 % ListaRysowana::kWysokoscPozycji;
    ASSERT_EQ(list.viewport()->height(), 353 - strip) << "whole lines only";
    // Which halves of the strip hold a bluish mark.
    const auto marks = [&list, strip] {
        // Grabbed from the list itself, because the strip lies outside the viewport.
        const QImage image = list.grab(QRect(0, 353 - strip, 207, strip)).toImage();
        std::pair<bool, bool> leftRight{false, false};
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // The tile's colours have less blue than red, so only a mark passes this test.
                if (c.blue() > c.red() + 40)
                    (x < image.width() / 2 ? leftRight.first : leftRight.second) = true;
            }
        }
        return leftRight;
    };
    // Each selection is expected to bring its row into view, which changes the lines shown.
    list.setCurrentRow(0);
    EXPECT_EQ(marks(), std::pair(false, true)) << "more below";
    list.setCurrentRow(500);
    EXPECT_EQ(marks(), std::pair(true, true)) << "more above and below";
    list.setCurrentRow(998);
    EXPECT_EQ(marks(), std::pair(true, false)) << "more above";
}
