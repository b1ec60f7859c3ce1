/*
 * Lets a watcher object, owned by the widget, filter its events until the first paint. It then
 * queues the step on the widget and removes and deletes itself, so the step runs once, or never if
 * the widget is destroyed first.
 */
#include "ui/after_first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWidget *widget, std::function<void()> step)
        : QObject(widget)
        , m_step(std::move(step))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // Queued: the paint is flushed to the screen before the loop turns.
            QTimer::singleShot(0, watched, std::move(m_step));
            watched->removeEventFilter(this);
            deleteLater();
        }
        // Returning false lets the paint itself still reach the widget.
        return false;
    }

private:
    std::function<void()> m_step;
};

} // namespace

void afterFirstPaint(QWidget *widget, std::function<void()> step)
{
    new FirstPaintWatch(widget, std::move(step));
}
