/*
 * Checks a MovieHost placed in a real window: whether the widget behind it shows through for each
 * wmode, that keys typed into a KeyboardProxy reach the movie, and that a left click is reported
 * by OnClick while still reaching the movie. Windows are shown and awaited before pixels are
 * grabbed or input is sent.
 */
#include "platform/keyboard_proxy.h"
#include "platform/movie_host.h"

#include <QKeyEvent>
#include <QPainter>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

QString fixture(const char *name)
{
    return QStringLiteral(KORDELA_TEST_DATA "/") + QString::fromUtf8(name);
}

QString rootText(const MovieHost &host, const char *name)
{
    return QQmlProperty::read(host.quickWidget()->rootObject(), QString::fromUtf8(name)).toString();
}

// A window painted red all over, with a movie host filling it.
class RedWindow : public QWidget
{
public:
    // Zero margins make the host fill the 200 by 100 window, so any red in a grab comes from the
    // window behind the movie.
    RedWindow()
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        host = new MovieHost(this);
        layout->addWidget(host);
        resize(200, 100);
    }

    MovieHost *host;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Qt::red); }
};

struct WModeCase
{
    const char *mode;
    bool redShowsThrough;
};

class MovieHostWMode : public ::testing::TestWithParam<WModeCase>
{
};

TEST_P(MovieHostWMode, DecidesWhetherWhatLiesBeneathShowsThrough)
{
    RedWindow window;
    window.host->LoadMovie(0, fixture("corner.swf"));
    window.host->setWMode(QString::fromUtf8(GetParam().mode));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QImage picture = window.grab().toImage();

    // Blue is expected at (10,10); the centre (100,50) must be red only when the host lets the
    // window show through.
    EXPECT_EQ(picture.pixelColor(10, 10), QColor(Qt::blue)) << "the movie itself is drawn";
    EXPECT_EQ(picture.pixelColor(100, 50) == QColor(Qt::red), GetParam().redShowsThrough)
        << qPrintable(picture.pixelColor(100, 50).name());
}

// Transparent must let the red window show; Window must cover it.
INSTANTIATE_TEST_SUITE_P(Modes, MovieHostWMode,
                         ::testing::Values(WModeCase{"Transparent", true}, WModeCase{"Window", false}));

class MovieInWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        host = new MovieHost(&window);
        layout->addWidget(host);
        // The proxy is given the host at construction, and keys it receives go on to the movie the
        // host shows.
        proxy = new KeyboardProxy(host, &window);
        window.resize(200, 100);
        host->LoadMovie(0, fixture("keys.swf"));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWidget window;
    MovieHost *host = nullptr;
    KeyboardProxy *proxy = nullptr;
};

TEST_F(MovieInWindow, AKeyPressedOnTheProxyReachesTheMovie)
{
    proxy->setFocus();
    QTest::keyClick(proxy, Qt::Key_A);
    EXPECT_EQ(rootText(*host, "ostatniKlawisz"), QStringLiteral("a"));
    // A key event with no Qt key code but the text ł checks that the typed text, not the key code,
    // is what reaches the movie.
    QKeyEvent polishLetter(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ł"));
    QCoreApplication::sendEvent(proxy, &polishLetter);
    EXPECT_EQ(rootText(*host, "ostatniKlawisz"), QStringLiteral("ł"));
    EXPECT_EQ(proxy->text(), QString()) << "the proxy keeps nothing itself";
}

TEST_F(MovieInWindow, AKeyReachesTheMovieLoadedAfterTheProxyTookTheFocus)
{
    proxy->setFocus();
    // Reloading replaces the root item, so the key must reach the new movie, not the one present
    // when the proxy took focus.
    host->LoadMovie(0, fixture("keys.swf"));
    QTest::keyClick(proxy, Qt::Key_7);
    EXPECT_EQ(rootText(*host, "ostatniKlawisz"), QStringLiteral("7"));
}

TEST_F(MovieInWindow, ALeftClickIsReportedAndStillReachesTheMovie)
{
    QSignalSpy clicks(host, &MovieHost::OnClick);
    // One left and one right click: the counts of 1 below show only the left one is reported, and
    // that it still reaches the movie.
    QTest::mouseClick(host->quickWidget(), Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseClick(host->quickWidget(), Qt::RightButton, {}, QPoint(50, 50));

    EXPECT_EQ(clicks.size(), 1);
    EXPECT_EQ(rootText(*host, "klikniecia"), QStringLiteral("1"));
}

} // namespace
