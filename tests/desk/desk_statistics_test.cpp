/*
 * Drives the desk's statistics page on the player screen with clicks on its level buttons, and
 * checks which button is greyed, the scroll bar's range, the level choice stored in the profiles
 * file and which rows the page shows. The second test lays the page out and measures its table's
 * height, first with the learning trophy's picture absent and then with it present. Both tests
 * start from the fixture's state, a player added through it and its showScreen helper.
 */
#include "desk_fixture.h"

#include "ui/skrim_button.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QAbstractTextDocumentLayout>
#include <QTextBrowser>
#include <QTextFrame>
#include <QTextDocument>

TEST_F(DeskFixture, StatisticsLevelButtonsSwitchThePageAndRememberTheChoice)
{
    addPlayer(QStringLiteral("Ola"));
    // Exercise index 1 gets 3 attempts and 2 wins on level 1, the medium level, so after the
    // medium click the page shows two of three, which the test expects to contain 66.
    state.cwiczenia[1].postepProby[1] = 3;
    state.cwiczenia[1].postepWygrane[1] = 2;
    showScreen(1);
    EXPECT_TRUE(samePicture(desk->pTwojeOsiagniecia->pixmap(), QStringLiteral("pTwojeOsiagnieciaStaty")));
    EXPECT_FALSE(desk->bStatyLatwy->isEnabled());
    EXPECT_FALSE(desk->sbNotatnik->isHidden());
    // With 19 rows and 16 visible, the scroll values run from 0 to 3, and each step moves the page
    // by one row.
    EXPECT_EQ(desk->sbNotatnik->maximum(), 3) << "19 rows, 16 at a time";

    QTest::mouseClick(desk->bStatySredni, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(desk->bStatySredni->isEnabled());
    EXPECT_TRUE(desk->bStatyLatwy->isEnabled());
    EXPECT_TRUE(desk->memOpisCw->toPlainText().contains(QStringLiteral("66")));
    // The click writes the choice to the encrypted profiles file, so it must be decrypted before
    // reading; the key joins the player's id 000 with StatyPoziom, and 1 is the medium level.
    TZaszyfrowaneIni profiles(plikProfili(state.folderProfili));
    ASSERT_TRUE(profiles.Odszyfruj());
    EXPECT_EQ(profiles.ReadString(QStringLiteral("Opcje"), QStringLiteral("000StatyPoziom"), QString()),
              QStringLiteral("1"));

    // Scrolling to the end shows rows 4 to 19.
    desk->sbNotatnik->setValue(3);
    // At value 3, rows 1 to 3 drop out. Row 1 cannot be checked by absence, because "Cwiczenie 1"
    // is also a prefix of "Cwiczenie 19".
    const QString page = desk->memOpisCw->toPlainText();
    EXPECT_FALSE(page.contains(QStringLiteral("Cwiczenie 2")));
    EXPECT_FALSE(page.contains(QStringLiteral("Cwiczenie 3")));
    EXPECT_TRUE(page.contains(QStringLiteral("Cwiczenie 19")));
}

// The page's trophies stand over their rows by absolute positions, which the
// view lacks: each stays in its row's one line, so the table is no taller
// with trophies than without them.
TEST_F(DeskFixture, LearningTrophiesStayInTheirRowsLine)
{
    addPlayer(QStringLiteral("Ola"));
    // Learning attempts plus sub-level 2 on exercise 0 give the learning page a row that has a
    // trophy cell to draw.
    state.cwiczenia[0].postepProby[kPoziomNauki] = 2;
    state.cwiczenia[0].postepTN = 2;
    // The desk is shown so the text view has a real width to lay the page out against.
    desk->show();
    showScreen(1);
    const auto tableHeight = [this] {
        QTextDocument *page = desk->memOpisCw->document();
        // Asking for the size forces the layout; without it the frame's rectangle could still be
        // unset.
        page->documentLayout()->documentSize(); // lays the page out
        const QList<QTextFrame *> tables = page->rootFrame()->childFrames();
        // A page with no table gives 0, and the ASSERT_GT below turns that into a failure instead
        // of a meaningless comparison.
        return tables.isEmpty() ? 0.0 : page->documentLayout()->frameBoundingRect(tables.first()).height();
    };
    QTest::mouseClick(desk->bStatyNauka, Qt::LeftButton, {}, QPoint(5, 5));
    const qreal without = tableHeight(); // the trophy's picture is missing: an empty cell
    ASSERT_GT(without, 0);

    // The language folder may not exist yet in the fixture; mkpath creates it so the copy can
    // succeed.
    QDir(state.folderJezykow).mkpath(QStringLiteral("."));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORDELA_INSTALL_ROOT "/LANG/p03.png"),
                            state.folderJezykow + QStringLiteral("p03.png")));
    // Going to easy and back rebuilds the learning page so it picks up the picture just copied. A
    // second click on the learning button alone would do nothing, because a disabled button gets
    // no mouse events.
    QTest::mouseClick(desk->bStatyLatwy, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(desk->bStatyNauka, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(desk->memOpisCw->toHtml().contains(QStringLiteral("p03.png")));
    // Two pixels of slack allow for rounding, but the table must not grow by another line of text.
    EXPECT_LE(tableHeight(), without + 2) << "the row's and the average's trophies";
}
