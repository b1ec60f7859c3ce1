// TSkrimButton: which picture shows after each event, clicks and sizing.
#include "session/click_sound.h"
#include "ui/skin_picture_store.h"
#include "ui/skrim_button.h"

#include <QEnterEvent>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An opaque one-colour picture, 10 by 10 unless a size is given.
QPixmap solid(QColor colour, QSize size = QSize(10, 10))
{
    QPixmap picture(size);
    picture.fill(colour);
    return picture;
}

QRgb shown(const TSkrimButton &button)
{
    // Top-left pixel of what the button shows now; a null picture gives 0, which none of the four
    // opaque colours below equals.
    const QPixmap picture = button.displayedPicture();
    return picture.isNull() ? 0 : picture.toImage().pixel(0, 0);
}

// Opaque colours, so a filled pixmap reads back as exactly these values.
const QRgb kEnabled = QColor(Qt::red).rgb();
const QRgb kOver = QColor(Qt::green).rgb();
const QRgb kDown = QColor(Qt::blue).rgb();
const QRgb kDisabled = QColor(Qt::gray).rgb();

enum class Event { Enter, Leave, Press, Release, Enable, Disable, DisableParent, EnableParent };

// Events go through normal dispatch, so the button reacts as it would to real input; the two
// Parent events use the panel's own enabled flag instead of the button's setter.
void send(TSkrimButton &button, Event event)
{
    const QPointF inside(2, 2);
    switch (event) {
    case Event::Enter: {
        QEnterEvent enter(inside, inside, button.mapToGlobal(inside));
        QCoreApplication::sendEvent(&button, &enter);
        break;
    }
    case Event::Leave: {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&button, &leave);
        break;
    }
    case Event::Press:
        QTest::mousePress(&button, Qt::LeftButton, {}, inside.toPoint());
        break;
    case Event::Release:
        QTest::mouseRelease(&button, Qt::LeftButton, {}, inside.toPoint());
        break;
    case Event::Enable:
        button.setEnabledState(true);
        break;
    case Event::Disable:
        button.setEnabledState(false);
        break;
    case Event::DisableParent:
        button.parentWidget()->setEnabled(false);
        break;
    case Event::EnableParent:
        button.parentWidget()->setEnabled(true);
        break;
    }
}

struct Step
{
    Event event;
    QRgb expected;
};

struct Sequence
{
    const char *name;
    std::vector<Step> steps;
};

class SkrimButtonTest : public ::testing::Test
{
protected:
    SkrimButtonTest()
    {
        m_button.setPictureEnabled(solid(Qt::red));
        m_button.setPictureOver(solid(Qt::green));
        m_button.setPictureDown(solid(Qt::blue));
        m_button.setPictureDisabled(solid(Qt::gray));
        // Shown so that the button, the panel's child, is visible and takes mouse events.
        m_panel.show();
    }
    // Clears the click sound so that no later test calls a handler holding this test's locals.
    ~SkrimButtonTest() override { ustawDzwiekKlikniecia({}); }

    QWidget m_panel;
    // Declared after the panel so it is destroyed first; in the other order the panel would delete
    // its child before this member's own destructor ran.
    TSkrimButton m_button{&m_panel};
};

} // namespace

TEST_F(SkrimButtonTest, ShowsThePictureOfEachState)
{
    // In the panel case the mouse leaves while the button is disabled, so enabling the panel again
    // shows the enabled picture, not the hovered one.
    const Sequence sequences[] = {
        {"hover, press, release, leave",
         {{Event::Enable, kEnabled}, {Event::Enter, kOver}, {Event::Press, kDown}, {Event::Release, kOver},
          {Event::Leave, kEnabled}}},
        {"disabled ignores the mouse",
         {{Event::Disable, kDisabled}, {Event::Enter, kDisabled}, {Event::Press, kDisabled},
          {Event::Release, kDisabled}, {Event::Leave, kDisabled}}},
        {"enabled again", {{Event::Disable, kDisabled}, {Event::Enable, kEnabled}, {Event::Enter, kOver}}},
        {"disabled with its panel while hovered",
         {{Event::Enable, kEnabled}, {Event::Enter, kOver}, {Event::DisableParent, kDisabled},
          {Event::Leave, kDisabled}, {Event::EnableParent, kEnabled}}},
        {"enabling an enabled button shows the enabled picture",
         {{Event::Enable, kEnabled}, {Event::Enter, kOver}, {Event::Enable, kEnabled}}},
    };
    // One button serves every sequence, so each sequence opens by setting the enabled state it
    // needs.
    for (const Sequence &sequence : sequences) {
        int i = 0;
        for (const Step &step : sequence.steps) {
            send(m_button, step.event);
            EXPECT_EQ(shown(m_button), step.expected) << sequence.name << ", step " << i;
            ++i;
        }
    }
}

TEST_F(SkrimButtonTest, PicturesSetWhileEnabledShowOnlyAfterTheNextStateEvent)
{
    // Pictures set on an enabled button are stored but not shown until an enter or leave picks a
    // picture again.
    m_button.setEnabledState(true);
    m_button.setPictureEnabled(solid(Qt::yellow));
    m_button.setPictureOver(solid(Qt::cyan));
    EXPECT_EQ(shown(m_button), kEnabled);

    send(m_button, Event::Enter);
    EXPECT_EQ(shown(m_button), QColor(Qt::cyan).rgb());
    send(m_button, Event::Leave);
    EXPECT_EQ(shown(m_button), QColor(Qt::yellow).rgb());
}

TEST_F(SkrimButtonTest, SizeFollowsTheEnabledPicture)
{
    m_button.setPictureEnabled(solid(Qt::red, QSize(97, 27)));
    // Auto sizing is on from the start: the enabled picture sets 97 by 27, and the over picture
    // never changes the size.
    EXPECT_EQ(m_button.size(), QSize(97, 27));
    m_button.setPictureOver(solid(Qt::green, QSize(40, 40)));
    EXPECT_EQ(m_button.size(), QSize(97, 27));

    // With auto sizing off, the last size stays.
    m_button.setAutoSize(false);
    m_button.setPictureEnabled(solid(Qt::red, QSize(20, 20)));
    EXPECT_EQ(m_button.size(), QSize(97, 27));
}

TEST_F(SkrimButtonTest, ClickPlaysTheSoundFirstAndOnlyWhenReleasedOnTheButton)
{
    std::vector<std::string> log;
    ustawDzwiekKlikniecia([&log] { log.push_back("sound"); });
    QObject::connect(&m_button, &TSkrimButton::clicked, [&log] { log.push_back("clicked"); });
    m_button.setEnabledState(true);

    QTest::mouseClick(&m_button, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(log, (std::vector<std::string>{"sound", "clicked"}));

    log.clear();
    QTest::mousePress(&m_button, Qt::LeftButton, {}, QPoint(3, 3));
    // Released at (50, 50), outside the 10 by 10 button, so this press and release make no click;
    // a disabled button then ignores a full click.
    QTest::mouseRelease(&m_button, Qt::LeftButton, {}, QPoint(50, 50));
    m_button.setEnabledState(false);
    QTest::mouseClick(&m_button, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(log.empty());
}

// A click that disables its own button (a level chosen, a game started
// whose movie turns next off) leaves it looking disabled, not hovered.
TEST_F(SkrimButtonTest, AClickThatDisablesTheButtonLeavesItsDisabledPicture)
{
    const std::pair<bool, QRgb> cases[] = {{false, kDisabled}, {true, kOver}};
    for (const auto &[enabledAfterClick, expected] : cases) {
        const bool staysEnabled = enabledAfterClick; // clang 14 captures no structured binding
        m_button.setEnabledState(true);
        // The handler changes the state during the release, so the picture shown must follow what
        // the handler left, not the hover.
        const QMetaObject::Connection handler = QObject::connect(
            &m_button, &TSkrimButton::clicked, [this, staysEnabled] { m_button.setEnabledState(staysEnabled); });
        send(m_button, Event::Enter);
        send(m_button, Event::Press);
        send(m_button, Event::Release);
        EXPECT_EQ(shown(m_button), expected) << "stays enabled: " << staysEnabled;
        // Disconnected so that the next case's handler is the only one.
        QObject::disconnect(handler);
    }
}

TEST_F(SkrimButtonTest, TakesItsFourPicturesFromTheStoreByBaseName)
{
    QTemporaryDir dir;
    for (const auto &[name, colour] : {std::pair{"pOk", Qt::red}, {"pOkOver", Qt::green}, {"pOkDown", Qt::blue}}) {
        QImage image(97, 27, QImage::Format_ARGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(dir.path() + u'/' + QString::fromLatin1(name) + QStringLiteral(".png")));
    }
    TfrmPicturesPA edition;
    TfrmPictures store(edition);
    store.setFolder(dir.path() + u'/');

    // Pictures are looked up from the base name pOk; no disabled picture is written, so that one
    // stays null.
    m_button.setPictures(store, QStringLiteral("pOk"));
    EXPECT_EQ(m_button.pictureEnabled().toImage().pixel(0, 0), kEnabled);
    EXPECT_EQ(m_button.pictureOver().toImage().pixel(0, 0), kOver);
    EXPECT_EQ(m_button.pictureDown().toImage().pixel(0, 0), kDown);
    EXPECT_TRUE(m_button.pictureDisabled().isNull());
    // The size follows the enabled picture.
    EXPECT_EQ(m_button.size(), QSize(97, 27));
}
