/*
 * Checks the statistics page of the desk for one player. It covers which level button starts
 * disabled, how far the page's scroll bar reaches, the text shown after switching level, and the
 * level choice saved in the enciphered profiles file.
 */
#include "desk_fixture.h"

#include "skrim_button.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

TEST_F(DeskFixture, StatisticsLevelButtonsSwitchThePageAndRememberTheChoice)
{
    addPlayer(QStringLiteral("Ola"));
    // Index 1 is the level the medium button saves as "1" below. Three tries and two wins there
    // give the 66 the page text must contain.
    state.cwiczenia[1].postepProby[1] = 3;
    state.cwiczenia[1].postepWygrane[1] = 2;
    showScreen(1);
    EXPECT_TRUE(samePicture(desk->pTwojeOsiagniecia->pixmap(), QStringLiteral("pTwojeOsiagnieciaStaty")));
    EXPECT_FALSE(desk->bStatyLatwy->isEnabled());
    EXPECT_FALSE(desk->sbNotatnik->isHidden());
    // The maximum is 19 − 16 = 3, the first row of the last full page counted from 0.
    EXPECT_EQ(desk->sbNotatnik->maximum(), 3) << "19 rows, 16 at a time";

    QTest::mouseClick(desk->bStatySredni, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(desk->bStatySredni->isEnabled());
    EXPECT_TRUE(desk->bStatyLatwy->isEnabled());
    EXPECT_TRUE(desk->memOpisCw->toPlainText().contains(QStringLiteral("66")));
    TZaszyfrowaneIni profiles(plikProfili(state.folderProfili));
    ASSERT_TRUE(profiles.Odszyfruj());
    EXPECT_EQ(profiles.ReadString(QStringLiteral("Opcje"), QStringLiteral("000StatyPoziom"), QString()),
              QStringLiteral("1"));

    // Scrolling to the end shows rows 4 to 19.
    desk->sbNotatnik->setValue(3);
    const QString page = desk->memOpisCw->toPlainText();
    EXPECT_FALSE(page.contains(QStringLiteral("Cwiczenie 2")));
    EXPECT_FALSE(page.contains(QStringLiteral("Cwiczenie 3")));
    EXPECT_TRUE(page.contains(QStringLiteral("Cwiczenie 19")));
}
