#include "desk_fixture.h"

#include "desk/demo_window.h"
#include "platform/movie_host.h"
#include "session/desk_shape.h"
#include "ui/main_window_registry.h"
#include "ui/skrim_button.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTextStream>
#include <QTimer>

namespace {

// The main window behind the desk: counts the presses that reach it.
class MainWindowStub : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

class DeskLayers : public DeskFixture
{
protected:
    DeskLayers()
    {
        main.resize(1280, 1024);
        desk->setParent(&main);
        desk->move(128, 128);
        main.show();
    }
    ~DeskLayers() override
    {
        zarejestrujOknoGlowne(nullptr);
        desk->setParent(nullptr);
    }

    // A press and release through the window, found by the pointer's place
    // as the window system would.
    void clickAt(QPoint inMain) { QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, inMain); }

    MainWindowStub main;
};

} // namespace

TEST(DeskShape, ViewPicturesOfTheScreens)
{
    EXPECT_EQ(obrazWidoku(0, 0), QStringLiteral("pTloIntro"));
    EXPECT_EQ(obrazWidoku(1, 0), QStringLiteral("pTloGracz"));
    EXPECT_EQ(obrazWidoku(2, 4), QStringLiteral("pTloMenu"));
    EXPECT_EQ(obrazWidoku(3, 3), QStringLiteral("pTloGra"));
    EXPECT_EQ(obrazWidoku(3, 4), QStringLiteral("pTloGraTN"));
    EXPECT_EQ(obrazWidoku(4, 0), QStringLiteral("pTloOpcje"));
    EXPECT_EQ(obrazWidoku(5, 4), QStringLiteral("pTloOpcje"));
    EXPECT_TRUE(obrazWidoku(6, 0).isEmpty());
}

TEST(DeskShape, OnlyFullyTransparentPixelsLetTheMouseThrough)
{
    QImage picture(4, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(0, 0, 0, 0));
    picture.setPixel(1, 0, qRgba(0, 0, 0, 1));
    picture.setPixel(2, 0, qRgba(0, 0, 0, 127));
    picture.setPixel(3, 0, qRgba(0, 0, 0, 255));
    const QRegion region = regionNieprzezroczysty(picture);
    EXPECT_FALSE(region.contains(QPoint(0, 0)));
    for (int x = 1; x < 4; ++x)
        EXPECT_TRUE(region.contains(QPoint(x, 0))) << x;
    const QRegion desk = regionBiurka(region, {QRect(0, 0, 1, 1)});
    EXPECT_TRUE(desk.contains(QPoint(0, 0))) << "a visible control takes the mouse wherever it lies";
}

TEST_F(DeskLayers, ReshapingWaitsForTheRegisteredMainWindow)
{
    desk->PrzeksztaltujBiurko();
    EXPECT_TRUE(desk->obrazWarstwy().isEmpty());
    zarejestrujOknoGlowne(&main);
    desk->PrzeksztaltujBiurko();
    EXPECT_EQ(desk->obrazWarstwy(), QStringLiteral("pTloIntro"));
    state.ekranBiurka = 3;
    state.cwiczenia[0].poziom = 4;
    desk->PrzeksztaltujBiurko();
    EXPECT_EQ(desk->obrazWarstwy(), QStringLiteral("pTloGraTN"));
    EXPECT_FALSE(desk->isWindow()) << "with a backdrop the desk is a layer of the main window";
}

TEST_F(DeskLayers, TransparentPixelsPassClicksAndThePictureDragsTheDesk)
{
    zarejestrujOknoGlowne(&main);
    showScreen(0);
    desk->PrzeksztaltujBiurko();
    // The desk's rounded top-left corner is fully transparent; its wood is not.
    clickAt(desk->pos() + QPoint(0, 0));
    EXPECT_EQ(main.presses, 1);
    clickAt(desk->pos() + QPoint(300, 100));
    EXPECT_EQ(main.presses, 1);

    const QPoint start = desk->pos();
    const QPoint grip = start + QPoint(300, 100);
    QTest::mousePress(main.windowHandle(), Qt::LeftButton, {}, grip);
    QTest::mouseMove(main.windowHandle(), grip + QPoint(40, 25));
    QTest::mouseRelease(main.windowHandle(), Qt::LeftButton, {}, grip + QPoint(40, 25));
    EXPECT_EQ(desk->pos(), start + QPoint(40, 25));

    // A press on a control is the control's: the desk stays.
    const QPoint button = desk->pos() + desk->bStart->geometry().center();
    QTest::mousePress(main.windowHandle(), Qt::LeftButton, {}, button);
    QTest::mouseMove(main.windowHandle(), button + QPoint(30, 30));
    QTest::mouseRelease(main.windowHandle(), Qt::LeftButton, {}, button + QPoint(30, 30));
    EXPECT_EQ(desk->pos(), start + QPoint(40, 25));
}

TEST_F(DeskLayers, WithoutABackdropTheDeskIsAWindowOfItsOwn)
{
    zarejestrujOknoGlowne(&main);
    state.opcje.typdrap = 0;
    showScreen(2);
    desk->show();
    desk->PrzeksztaltujBiurko();
    EXPECT_TRUE(desk->isWindow());
    EXPECT_TRUE(desk->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(desk->mask().isEmpty());
    EXPECT_FALSE(desk->isHidden());
}

TEST_F(DeskFixture, PresentationWindowPlaysTheMovieAndClosesWhenItEnds)
{
    QFile movie(installation.path() + QStringLiteral("/DEMO.qml"));
    ASSERT_TRUE(movie.open(QIODevice::WriteOnly | QIODevice::Text));
    QTextStream(&movie) << "import QtQuick\n"
                           "Item {\n"
                           "    property string calls\n"
                           "    function set_typ(t) { calls += 'set_typ(' + t + ')' }\n"
                           "    function startuj() { calls += 'startuj'; end.start() }\n"
                           "    function dziennik() { return calls }\n"
                           "    Timer { id: end; interval: 50; onTriggered: host.fscommand('FINISH', 'NEUTRAL;0') }\n"
                           "}\n";
    movie.close();

    TfrmOknoDemo window(pictures, state.folderProgramu, 0, {}, nullptr);
    EXPECT_EQ(window.size(), QSize(900, 621));
    EXPECT_EQ(window.sfDemo->call(QStringLiteral("dziennik")), QStringLiteral("set_typ(1)startuj"));
    QElapsedTimer clock;
    clock.start();
    window.exec();
    EXPECT_LT(clock.elapsed(), 5000);

    TfrmOknoDemo empty(pictures, state.folderProgramu + QStringLiteral("none/"), 0, {}, nullptr);
    QTimer::singleShot(50, &empty, [&empty] { QTest::mouseClick(empty.bZamknij, Qt::LeftButton, {}, QPoint(5, 5)); });
    empty.exec();
    EXPECT_TRUE(empty.sfDemo->moviePath().isEmpty());
}

TEST_F(DeskFixture, PagesOfTheMakersOpenWithTheirQuery)
{
    QTest::mouseClick(desk->pLogo, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(desk->bWizytowka, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(desk->bPrezentacja, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(openedPages.size(), 3);
    EXPECT_EQ(openedPages[0].query(), QStringLiteral("rodz=kd2"));
    EXPECT_EQ(openedPages[1].query(), QStringLiteral("rodz=kd2"));
    for (const QUrl &page : openedPages)
        EXPECT_TRUE(page.host().endsWith(QStringLiteral(".example"))) << qPrintable(page.toString());
    state.nrJezyka = 1;
    QTest::mouseClick(desk->pLogo, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(openedPages.size(), 3) << "only the Polish interface opens the makers' pages";
}
