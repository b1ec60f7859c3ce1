/*
 * Tests the level buttons, gauges, user-level presets and exercise description on the desk, plus
 * the free text helpers from desk_texts. Each desk test sets fields of state.cwiczenia directly,
 * redraws through showScreen or PokazOpisCwiczenia and then reads the widgets back. Where the desk
 * stores a choice, the test reads it from the player's progress file with storedProgress. Clicks
 * on TSkrimButton controls go through QTest, so the desk's own click handlers run.
 */
#include "desk_fixture.h"

#include "session/desk_texts.h"
#include "ui/drawn_list.h"
#include "ui/skrim_button.h"

#include <QLabel>
#include <QTest>
#include <QTextBrowser>

TEST_F(DeskFixture, HardLevelIsGreyedAndClickingEasyGreysEasyAndStoresIt)
{
    addPlayer(QStringLiteral("Ola"));
    // Row 6 is the seventh exercise, so its level is stored under "07poziom".
    state.cwiczenia[6].poziom = 2;
    desk->lbListaGier->setCurrentRow(6);
    state.ekranBiurka = 2;
    desk->PokazOpisCwiczenia();
    // PokazOpisCwiczenia takes the exercise from the list's current row.
    ASSERT_EQ(state.nrCwiczenia, 6);
    const QList<TSkrimButton *> levels = {desk->bLatwy, desk->bSredni, desk->bTrudny, desk->bUzytkownika, desk->bNauka};
    for (TSkrimButton *level : levels)
        EXPECT_EQ(level->isEnabled(), level != desk->bTrudny);

    QTest::mouseClick(desk->bLatwy, Qt::LeftButton, {}, QPoint(5, 5));
    for (TSkrimButton *level : levels)
        EXPECT_EQ(level->isEnabled(), level != desk->bLatwy);
    EXPECT_EQ(state.cwiczenia[6].poziom, 0);
    // The click writes the level to the progress file as well as to the exercise.
    EXPECT_EQ(storedProgress(QStringLiteral("07poziom")), 0);
}

TEST_F(DeskFixture, LearningLevelShowsTheCupOfItsSubLevelAndTheGauges)
{
    TCwiczenie &cw = state.cwiczenia[0];
    cw.poziom = 4;
    // postepTN is the sub-level, and pucharPodpoziomu counts cups from one, so sub-level 4 shows
    // pPuchar5.
    cw.postepTN = 4;
    cw.liczbaWinTN = 2; // 2 of 4 wins towards the next sub-level
    showScreen(3);
    EXPECT_TRUE(samePicture(desk->imgPuchar->pixmap(), QStringLiteral("pPuchar5")));
    for (QWidget *gauge : {static_cast<QWidget *>(desk->imgPuchar), desk->panBateriaBad, desk->panBateriaGood,
                           static_cast<QWidget *>(desk->panBateriaBadPuchar),
                           static_cast<QWidget *>(desk->panBateriaGoodPuchar)})
        EXPECT_FALSE(gauge->isHidden());
    // Two of four wins fill half of the 172-pixel gauge: 172 × 2 / 4 = 86.
    EXPECT_EQ(desk->pBateriaGood->width(), 86);
    EXPECT_EQ(desk->pBateriaBadNad->width(), 172);
    EXPECT_TRUE(samePicture(desk->panBateriaGoodPuchar->pixmap(), QStringLiteral("pPucharGood6")));
    EXPECT_EQ(desk->lPoziomGra->text(), QStringLiteral("Nauka"));

    cw.poziom = 0;
    showScreen(3);
    // Below level 4 the cup and the gauges are hidden.
    EXPECT_TRUE(desk->imgPuchar->isHidden());
    EXPECT_TRUE(desk->panBateriaGood->isHidden());
    EXPECT_EQ(desk->lPoziomGra->text(), QStringLiteral("Łatwy"));
}

TEST_F(DeskFixture, UserLevelPresetsPutTheLabelsOverTheirPresetPictures)
{
    TCwiczenie &cw = state.cwiczenia[0];
    // Level 3 uses the three preset fields, each of which picks one of the pPobierz pictures.
    cw.poziom = 3;
    cw.poziomLatwy = 0;
    cw.poziomSredni = 3;
    cw.poziomTrudny = 7;
    showScreen(4);
    EXPECT_TRUE(samePicture(desk->pPobierzOpcje->pixmap(), QStringLiteral("pPobierzTlo")));
    const std::pair<QLabel *, int> labels[] = {{desk->lblLatwy, 0}, {desk->lblSredni, 3}, {desk->lblTrudny, 7}};
    for (const auto &[label, preset] : labels) {
        ASSERT_FALSE(label->isHidden());
        // The preset number indexes pPobierz directly.
        const QLabel *picture = desk->pPobierz[std::size_t(preset)];
        EXPECT_FALSE(picture->isHidden());
        const int labelCentre = label->x() + label->width() / 2;
        const int pictureCentre = picture->x() + picture->width() / 2;
        // The centres may differ by one pixel because halving an odd width rounds down.
        EXPECT_LE(std::abs(labelCentre - pictureCentre), 1) << qPrintable(label->text());
    }

    cw.poziom = 1;
    // On screen 5 at level 1 the background without presets shows, and the preset labels and
    // pictures are hidden.
    showScreen(5);
    EXPECT_TRUE(samePicture(desk->pPobierzOpcje->pixmap(), QStringLiteral("pPobierzTloBez")));
    EXPECT_TRUE(desk->lblSredni->isHidden());
    EXPECT_TRUE(desk->pPobierz[0]->isHidden());
}

TEST_F(DeskFixture, DescriptionAsTextOrPictureIsRememberedForThePlayer)
{
    addPlayer(QStringLiteral("Ola"));
    desk->lbListaGier->setCurrentRow(2);
    state.ekranBiurka = 2;
    desk->PokazOpisCwiczenia();
    EXPECT_EQ(state.nrCwiczenia, 2);
    const QString text = desk->memOpisCw->toPlainText();
    // The '#' marks are dropped from "Opis#3#", and the closing wish gets an exclamation mark.
    EXPECT_TRUE(text.contains(QStringLiteral("Opis3"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Powodzenia!")));

    QTest::mouseClick(desk->bOczkoimgniewybrany, Qt::LeftButton, {}, QPoint(5, 5));
    // state.oczko 1 selects the picture view, and the choice is also stored in the progress file
    // under "oczko".
    EXPECT_EQ(state.oczko, 1);
    EXPECT_TRUE(desk->memOpisCw->isHidden());
    EXPECT_FALSE(desk->pnlOpisCw->isHidden());
    EXPECT_EQ(desk->lblPanelOpisImgNazwa->text(), QStringLiteral("Cwiczenie 3"));
    ASSERT_FALSE(desk->imgOpisCw->pixmap().isNull());
    // The picture comes from the edition store under img plus the two-digit id, here img03 for
    // exercise 3.
    EXPECT_EQ(desk->imgOpisCw->pixmap().toImage(), edition.picture(QStringLiteral("img03")).toImage());
    EXPECT_FALSE(desk->bOczkoimgwybrany->isHidden());
    EXPECT_TRUE(desk->bOczkoimgniewybrany->isHidden());
    EXPECT_EQ(storedProgress(QStringLiteral("oczko")), 1);
}

TEST(DeskTexts, PagesAndPlaces)
{
    // Every "@@@" is replaced, not only the one inside the img tag.
    EXPECT_EQ(tekstPowitalny(QStringLiteral("<img src=\"@@@\">@@@"), QStringLiteral("pl"), QStringLiteral("mi")),
              QStringLiteral("<img src=\"./LANG/pl/mi/start.jpg\">./LANG/pl/mi/start.jpg"));
    EXPECT_EQ(opisCwiczenia(QStringLiteral("Ala#ma#"), QStringLiteral("Powodzenia")),
              QStringLiteral("Alama<p align=\"right\"><b>Powodzenia!</b></p>"));
    EXPECT_EQ(opisCwiczeniaWidoku(QStringLiteral("#A#"), QStringLiteral("P")),
              QStringLiteral("<div style=\"font-size: 12px\">A<p align=\"right\"><b>P!</b></p></div>"));
    EXPECT_EQ(pucharPodpoziomu(0), QStringLiteral("pPuchar1"));
    EXPECT_EQ(pucharPodpoziomu(9), QStringLiteral("pPuchar10"));
    EXPECT_TRUE(pucharPodpoziomu(10).isEmpty());
    // An index past the end of the name list gives an empty name.
    EXPECT_TRUE(nazwaPoziomu({QStringLiteral("a")}, 5).isEmpty());
    // a 30-pixel label over preset 3 (centred at 139 + 3 · 35)
    EXPECT_EQ(lewaEtykietyPresetu(30, 3), 139 - 15 + 105);
}
