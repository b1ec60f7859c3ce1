/*
 * Checks afterFirstPaint with a widget that counts its paints. The step must wait for the first
 * paint, run exactly once, and never run if the widget is destroyed before events are processed.
 */
#include "ui/after_first_paint.h"

#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

class PaintCounter : public QWidget
{
public:
    int paints = 0;
    // Stays -1 until the step runs, then holds the paint count the step saw.
    int paintsWhenStepRan = -1;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

} // namespace

TEST(AfterFirstPaint, TheStepRunsOnceAfterTheFirstPaintNotBefore)
{
    PaintCounter widget;
    int runs = 0;
    afterFirstPaint(&widget, [&] {
        ++runs;
        widget.paintsWhenStepRan = widget.paints;
    });
    widget.resize(64, 48);
    QApplication::processEvents();
    EXPECT_EQ(runs, 0) << "nothing painted while hidden";

    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 5000);
    // Equal to 1, so the step ran after the first paint and before any second one.
    EXPECT_EQ(widget.paintsWhenStepRan, 1);

    widget.repaint();
    QApplication::processEvents();
    EXPECT_EQ(runs, 1) << "later paints run nothing";
}

TEST(AfterFirstPaint, TheStepOfAWidgetThatGoesBeforeTheLoopTurnsIsDropped)
{
    int runs = 0;
    auto widget = std::make_unique<PaintCounter>();
    afterFirstPaint(widget.get(), [&] { ++runs; });
    QPaintEvent paint(QRect(0, 0, 10, 10));
    QCoreApplication::sendEvent(widget.get(), &paint);
    ASSERT_EQ(widget->paints, 1);
    widget.reset();
    QApplication::processEvents();
    EXPECT_EQ(runs, 0);
}
