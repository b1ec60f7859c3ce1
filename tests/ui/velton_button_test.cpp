// TVeltonButton: painting per state, the dialog result, keys and the menu.
#include "session/click_sound.h"
#include "ui/velton_button.h"

#include <QDialog>
#include <QEnterEvent>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

QPixmap solid(QColor colour, QSize size = QSize(10, 10))
{
    QPixmap picture(size);
    picture.fill(colour);
    return picture;
}

QImage painted(TVeltonButton &button)
{
    // What the button paints now, grabbed into an image.
    return button.grab().toImage();
}

void hover(TVeltonButton &button, bool over)
{
    if (over) {
        // One point serves as all three positions; only the event's arrival matters.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(&button, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&button, &leave);
    }
}

class VeltonButtonTest : public ::testing::Test
{
protected:
    // Resets the click sound so that no later test reaches a handler holding this test's locals.
    ~VeltonButtonTest() override { ustawDzwiekKlikniecia({}); }
};

} // namespace

TEST_F(VeltonButtonTest, DisabledWithoutItsOwnPictureShowsAGreyCopy)
{
    TVeltonButton button;
    button.setPictureOff(solid(QColor(200, 40, 11)));
    button.setEnabled(false);
    // With no disabled picture, the off picture is painted in grey: equal channels of 83 for this
    // colour.
    EXPECT_EQ(painted(button).pixel(5, 5), qRgb(83, 83, 83));

    // A disabled picture of its own replaces the grey copy.
    button.setPictureDisabled(solid(Qt::yellow));
    EXPECT_EQ(painted(button).pixel(5, 5), QColor(Qt::yellow).rgb());
}

TEST_F(VeltonButtonTest, HoverShowsPictureOn)
{
    TVeltonButton button;
    button.setPictureOff(solid(Qt::red));
    button.setPictureOn(solid(Qt::green));
    hover(button, true);
    EXPECT_TRUE(button.isHovered());
    EXPECT_EQ(painted(button).pixel(5, 5), QColor(Qt::green).rgb());
    hover(button, false);
    EXPECT_EQ(painted(button).pixel(5, 5), QColor(Qt::red).rgb());
}

TEST_F(VeltonButtonTest, PictureIsCentredAndAnEmptyOneIsABlankWithAFocusFrame)
{
    TVeltonButton button;
    // Auto sizing off, so the 30 by 20 size holds once a picture is set.
    button.setAutoSize(false);
    button.resize(30, 20);
    const QImage blank = painted(button);
    // With no picture the middle is white and a black focus frame runs along the edge; more than
    // three black pixels on the top row count as that frame.
    EXPECT_EQ(blank.pixel(15, 10), qRgb(255, 255, 255));
    int framePixels = 0;
    for (int x = 0; x < 30; ++x)
        framePixels += blank.pixel(x, 0) == qRgb(0, 0, 0);
    EXPECT_GT(framePixels, 3);

    button.setPictureOff(solid(Qt::red));
    const QImage image = painted(button);
    const QRgb red = QColor(Qt::red).rgb();
    // A 10 by 10 picture in 30 by 20 starts at ((30 − 10) / 2, (20 − 10) / 2) = (10, 5) and ends
    // at (19, 14); the pixels just outside are checked too.
    EXPECT_EQ(image.pixel(10, 5), red);
    EXPECT_EQ(image.pixel(19, 14), red);
    EXPECT_NE(image.pixel(9, 5), red);
    EXPECT_NE(image.pixel(20, 15), red);
}

TEST_F(VeltonButtonTest, SizeFollowsPictureOff)
{
    TVeltonButton button;
    button.setPictureOn(solid(Qt::green, QSize(40, 40)));
    button.setPictureOff(solid(Qt::red, QSize(20, 20)));
    // Only the off picture sets the size; the 40 by 40 on picture does not.
    EXPECT_EQ(button.size(), QSize(20, 20));
}

TEST_F(VeltonButtonTest, ClickWithAModalResultEndsTheDialogWithIt)
{
    QDialog dialog;
    // Parented to the dialog, which deletes it.
    auto *button = new TVeltonButton(&dialog);
    button->setPictureOff(solid(Qt::red));
    button->setModalResult(1);
    std::vector<std::string> log;
    ustawDzwiekKlikniecia([&log] { log.push_back("sound"); });
    QObject::connect(button, &TVeltonButton::clicked, [&log] { log.push_back("clicked"); });

    // The click is queued to run once exec's event loop starts; with the button as context, it is
    // dropped if the button goes first.
    QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5)); });
    // exec returns the button's modal result, 1, and the sound is logged before clicked.
    EXPECT_EQ(dialog.exec(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"sound", "clicked"}));
}

TEST_F(VeltonButtonTest, ClickWithoutAModalResultLeavesTheDialogOpen)
{
    QDialog dialog;
    auto *button = new TVeltonButton(&dialog);
    button->setPictureOff(solid(Qt::red));
    dialog.show();
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(VeltonButtonTest, EnterClicksTheDefaultButtonAndEscapeTheCancelButton)
{
    // Only plain Enter or keypad Enter on an enabled default button, and Escape on a cancel
    // button, make a click; a modifier, the other key or a disabled button gives none.
    const struct
    {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool isDefault;
        bool isCancel;
        bool enabled;
        bool clicks;
    } cases[] = {
        {"Enter on default", Qt::Key_Return, {}, true, false, true, true},
        {"keypad Enter on default", Qt::Key_Enter, {}, true, false, true, true},
        {"Escape on cancel", Qt::Key_Escape, {}, false, true, true, true},
        {"Alt+Enter on default", Qt::Key_Return, Qt::AltModifier, true, false, true, false},
        {"Enter on cancel", Qt::Key_Return, {}, false, true, true, false},
        {"Escape on default", Qt::Key_Escape, {}, true, false, true, false},
        {"Enter on a disabled default", Qt::Key_Return, {}, true, false, false, false},
    };
    for (const auto &c : cases) {
        // A fresh dialog for each case, so no earlier button can answer the key.
        QDialog dialog;
        auto *button = new TVeltonButton(&dialog);
        button->setPictureOff(solid(Qt::red));
        button->setDefault(c.isDefault);
        button->setCancel(c.isCancel);
        button->setEnabled(c.enabled);
        int clicks = 0;
        QObject::connect(button, &TVeltonButton::clicked, [&clicks] { ++clicks; });
        dialog.show();
        dialog.activateWindow();
        // Keys go to the active window, so the test waits until the dialog is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog)) << c.name;
        QTest::keyClick(&dialog, c.key, c.modifiers);
        EXPECT_EQ(clicks, c.clicks ? 1 : 0) << c.name;
    }
}

TEST_F(VeltonButtonTest, CancelButtonWithAResultAnswersEscapeWithIt)
{
    QDialog dialog;
    auto *button = new TVeltonButton(&dialog);
    button->setPictureOff(solid(Qt::red));
    button->setCancel(true);
    button->setModalResult(3);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    // Escape ends the dialog with the cancel button's result, 3, and hides it.
    EXPECT_EQ(dialog.result(), 3);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(VeltonButtonTest, ReleaseDropsTheMenuDownInsteadOfClicking)
{
    QWidget window;
    window.resize(200, 200);
    auto *button = new TVeltonButton(&window);
    button->setPictureOff(solid(Qt::red, QSize(20, 20)));
    button->move(30, 40);
    auto menu = std::make_unique<QMenu>();
    menu->addAction(QStringLiteral("Pierwsza"));
    button->setDropdownMenu(menu.get());
    int clicks = 0;
    QObject::connect(button, &TVeltonButton::clicked, [&clicks] { ++clicks; });
    window.show();

    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(menu->isVisible());
    // The menu opens at the button's bottom-left corner, in global coordinates, and the release
    // does not click.
    EXPECT_EQ(menu->pos(), button->mapToGlobal(QPoint(0, button->height())));
    menu->hide();

    // Destroying the menu must clear the button's pointer to it; the next release then clicks.
    menu.reset();
    EXPECT_EQ(button->dropdownMenu(), nullptr);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 1);
}

TEST_F(VeltonButtonTest, AnEmptyMenuLeavesTheClick)
{
    TVeltonButton button;
    button.setPictureOff(solid(Qt::red));
    QMenu menu;
    button.setDropdownMenu(&menu);
    int clicks = 0;
    QObject::connect(&button, &TVeltonButton::clicked, [&clicks] { ++clicks; });
    button.show();
    // A menu with no actions is not shown, and the release clicks as usual.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(menu.isVisible());
}
