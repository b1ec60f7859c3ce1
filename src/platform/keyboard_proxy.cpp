#include "platform/keyboard_proxy.h"

#include "platform/movie_host.h"

#include <QCoreApplication>
#include <QQuickWidget>

KeyboardProxy::KeyboardProxy(MovieHost *host, QWidget *parent)
    : QLineEdit(parent), m_host(host)
{
    move(-(width() + 5150), -(height() + 5150));
    // Keys must come as key events, with their text, not as input-method text.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

bool KeyboardProxy::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (m_host)
            QCoreApplication::sendEvent(m_host->quickWidget(), event);
        return true;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // The movie's focused item takes keys only while its view believes it
        // has the focus; the proxy holds it in the view's place.
        if (m_host)
            QCoreApplication::sendEvent(m_host->quickWidget(), event);
        return QLineEdit::event(event);
    default:
        return QLineEdit::event(event);
    }
}
