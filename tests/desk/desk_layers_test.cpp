/*
 * Tests how the desk is layered over the main window and which presses it takes, along with the
 * presentation window and the pages the desk opens. The DeskShape tests check the pure helpers:
 * which background picture each screen uses and how a picture's alpha becomes the region that
 * takes the mouse. The DeskLayers fixture puts the desk inside a stub main window that counts the
 * presses reaching it. It clicks through the top-level window, so the window system's hit test,
 * shaped by the desk's mask, decides who gets each press. Reshaping with PrzeksztaltujBiurko takes
 * effect only once a main window is registered with zarejestrujOknoGlowne.
 */
#include "desk_fixture.h"

#include "desk/demo_window.h"
#include "platform/movie_host.h"
#include "session/desk_shape.h"
#include "ui/main_window_registry.h"
#include "ui/skrim_button.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTextStream>
#include <QTimer>

namespace {

// The main window behind the desk: counts the presses that reach it.
class MainWindowStub : public QWidget
{
public:
    // Presses that fall through the desk's mask land here.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

class DeskLayers : public DeskFixture
{
protected:
    DeskLayers()
    {
        // Large enough for the 1024×768 desk at offset 128 (reaching 1152×896), so every tested
        // point lies inside the main window.
        main.resize(1280, 1024);
        desk->setParent(&main);
        desk->move(128, 128);
        main.show();
    }
    ~DeskLayers() override
    {
        // Clears the registration so nothing keeps a pointer to this fixture's main window after
        // it is destroyed.
        zarejestrujOknoGlowne(nullptr);
        // main is destroyed before the base fixture's unique_ptr; left as a child, the desk would
        // be deleted by main and then again by the unique_ptr.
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
    // The level argument matters only on screen 3, where level 4 switches to pTloGraTN; screens 4
    // and 5 share one picture, and screen 6 has none.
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
    // Alpha 0 is the only value let through; even alpha 1 takes the mouse.
    picture.setPixel(0, 0, qRgba(0, 0, 0, 0));
    picture.setPixel(1, 0, qRgba(0, 0, 0, 1));
    picture.setPixel(2, 0, qRgba(0, 0, 0, 127));
    picture.setPixel(3, 0, qRgba(0, 0, 0, 255));
    const QRegion region = regionNieprzezroczysty(picture);
    EXPECT_FALSE(region.contains(QPoint(0, 0)));
    for (int x = 1; x < 4; ++x)
        EXPECT_TRUE(region.contains(QPoint(x, 0))) << x;
    // regionBiurka adds the control rectangles, so the fully transparent pixel at (0,0) takes the
    // mouse again once a control covers it.
    const QRegion desk = regionBiurka(region, {QRect(0, 0, 1, 1)});
    EXPECT_TRUE(desk.contains(QPoint(0, 0))) << "a visible control takes the mouse wherever it lies";
}

// A large screen's twin has two pixels to the unit each way; the desk's
// mask stays in units, and a unit takes the mouse if any of its pixels does.
TEST(DeskShape, ATwinsRegionIsInUnits)
{
    QImage twin(6, 2, QImage::Format_ARGB32);
    twin.fill(Qt::transparent);
    // With a ratio of 2 each unit is a 2×2 block: pixel (3,1) falls in unit 1 and pixel (4,0) in
    // unit 2, which gives a region starting at x 1 and two units wide.
    twin.setPixel(3, 1, qRgba(0, 0, 0, 1));
    twin.setPixel(4, 0, qRgba(0, 0, 0, 255));
    twin.setDevicePixelRatio(2);
    EXPECT_EQ(regionNieprzezroczysty(twin), QRegion(1, 0, 2, 1));

    QImage opaque(6, 2, QImage::Format_RGB32);
    opaque.setDevicePixelRatio(2);
    // An image without alpha takes the mouse everywhere: 6×2 pixels become all 3×1 units.
    EXPECT_EQ(regionNieprzezroczysty(opaque), QRegion(0, 0, 3, 1));
}

TEST_F(DeskLayers, ReshapingWaitsForTheRegisteredMainWindow)
{
    desk->PrzeksztaltujBiurko();
    // Before registration, reshaping does nothing, so no layer picture is chosen.
    EXPECT_TRUE(desk->obrazWarstwy().isEmpty());
    zarejestrujOknoGlowne(&main);
    desk->PrzeksztaltujBiurko();
    EXPECT_EQ(desk->obrazWarstwy(), QStringLiteral("pTloIntro"));
    state.ekranBiurka = 3;
    // Setting the first exercise to level 4 switches screen 3 to pTloGraTN.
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
    // The wood at (300,100) is opaque, so the press stays with the desk.
    EXPECT_EQ(main.presses, 1);

    const QPoint start = desk->pos();
    const QPoint grip = start + QPoint(300, 100);
    QTest::mousePress(main.windowHandle(), Qt::LeftButton, {}, grip);
    QTest::mouseMove(main.windowHandle(), grip + QPoint(40, 25));
    QTest::mouseRelease(main.windowHandle(), Qt::LeftButton, {}, grip + QPoint(40, 25));
    // Dragging on the picture moves the desk by exactly the pointer's travel, 40 right and 25
    // down.
    EXPECT_EQ(desk->pos(), start + QPoint(40, 25));

    // A press on a control is the control's: the desk stays.
    const QPoint button = desk->pos() + desk->bStart->geometry().center();
    QTest::mousePress(main.windowHandle(), Qt::LeftButton, {}, button);
    QTest::mouseMove(main.windowHandle(), button + QPoint(30, 30));
    QTest::mouseRelease(main.windowHandle(), Qt::LeftButton, {}, button + QPoint(30, 30));
    EXPECT_EQ(desk->pos(), start + QPoint(40, 25));
}

// The running view's window onto the exercise is a hole in the picture: a
// press there, as on the cut-away outline, is the main window's, at any
// scale the desk is drawn at (ctest runs this at 1 and at 1.4).
TEST_F(DeskLayers, HoleAndOutlinePassThePressAtTheDesksScale)
{
    const QByteArray asked = qgetenv("QT_SCALE_FACTOR");
    // The desk's pixel ratio follows QT_SCALE_FACTOR, or is 1 when the variable is unset, so the
    // points below are checked at that scale.
    EXPECT_NEAR(desk->devicePixelRatio(), asked.isEmpty() ? 1.0 : asked.toDouble(), 1e-4);
    zarejestrujOknoGlowne(&main);
    showScreen(3);
    desk->PrzeksztaltujBiurko();
    // ASSERT stops the test so the presses below are not judged against another picture.
    ASSERT_EQ(desk->obrazWarstwy(), QStringLiteral("pTloGra"));

    // Points are in desk units: the first four, including the outer corners (0,0) and (1023,767),
    // must pass to the main window, and the last two fall on opaque wood and must stay with the
    // desk.
    const struct
    {
        QPoint inDesk;
        bool passes;
    } presses[] = {{{0, 0}, true}, {{1023, 767}, true}, {{512, 375}, true}, {{62, 75}, true},
                   {{20, 400}, false}, {{1000, 300}, false}};
    for (const auto &press : presses) {
        // Names the point in any failure message.
        SCOPED_TRACE(testing::Message() << press.inDesk.x() << "," << press.inDesk.y());
        const int before = main.presses;
        clickAt(desk->pos() + press.inDesk);
        // Counting the difference keeps each point's check independent of earlier presses.
        EXPECT_EQ(main.presses - before, press.passes ? 1 : 0);
    }
}

TEST_F(DeskLayers, WithoutABackdropTheDeskIsAWindowOfItsOwn)
{
    zarejestrujOknoGlowne(&main);
    // With typdrap set to 0 the desk leaves the main window and becomes a frameless window of its
    // own, shaped by its own mask.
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
    // The movie is written as a small QML file that logs its calls and, 50 ms after startuj,
    // reports FINISH through host.fscommand to end the window.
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
    // The window calls set_typ(1) and startuj before exec, so the log is already complete here.
    EXPECT_EQ(window.sfDemo->call(QStringLiteral("dziennik")), QStringLiteral("set_typ(1)startuj"));
    QElapsedTimer clock;
    clock.start();
    window.exec();
    // exec returns here only through the movie's FINISH; finishing well under five seconds shows
    // that the timer ended it.
    EXPECT_LT(clock.elapsed(), 5000);

    // A folder with no movie leaves the window without one, so it is closed through bZamknij
    // instead.
    TfrmOknoDemo empty(pictures, state.folderProgramu + QStringLiteral("none/"), 0, {}, nullptr);
    // The click is scheduled before exec because exec blocks until the window closes.
    QTimer::singleShot(50, &empty, [&empty] { QTest::mouseClick(empty.bZamknij, Qt::LeftButton, {}, QPoint(5, 5)); });
    empty.exec();
    EXPECT_TRUE(empty.sfDemo->moviePath().isEmpty());
}

// The installation names the pages; with none named, the placeholders stand
// and nothing opens.
TEST_F(DeskFixture, PagesNamedByTheInstallationOpenAndPlaceholdersNever)
{
    auto clickAll = [this] {
        for (TSkrimButton *button : {desk->pLogo, desk->bWizytowka, desk->bPrezentacja})
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    };
    clickAll();
    // On failure, prints the first address that was opened, if any.
    EXPECT_TRUE(openedPages.isEmpty()) << qPrintable(openedPages.value(0).toString());

    QDir(state.folderProgramu).mkpath(QStringLiteral("INFO/mi"));
    QFile page(state.folderProgramu + QStringLiteral("INFO/mi/prezentacja.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    QFile settings(state.folderProgramu + QStringLiteral("strony.ini"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    // Prezentacja is a path relative to the installation; Producent and Produkt are web addresses.
    settings.write("[Strony]\nPrezentacja=INFO/mi/prezentacja.html\nProducent=https://www.kordela.test/\n"
                   "Produkt=https://www.kordela.example/miralo2/\n");
    settings.close();
    clickAll();
    // Three clicks open only two pages: the Producent address gains the query rodz=kd2, and the
    // relative presentation path becomes a local file URL under folderProgramu.
    EXPECT_EQ(openedPages, (QList<QUrl>{QUrl(QStringLiteral("https://www.kordela.test/?rodz=kd2")),
                                        QUrl::fromLocalFile(state.folderProgramu + QStringLiteral("INFO/mi/prezentacja.html"))}))
        << "the logo's placeholder stays closed";
}
