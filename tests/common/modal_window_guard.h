#pragma once

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

// Closes a modal window left open past a limit, and fails the test that
// left it: a dialog whose answer never came (a click that missed, a key that
// did nothing) ends the test in seconds instead of waiting for ctest. For
// the test programs with widgets; their main makes one.
class ModalWindowGuard : public QObject
{
public:
    explicit ModalWindowGuard(int limitMs)
        : m_limitMs(limitMs)
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalWindowGuard::check);
        m_timer.start(100);
    }

private:
    void check()
    {
        QWidget *modal = QApplication::activeModalWidget();
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (modal != m_window) {
            m_window = modal;
            m_openSinceMs = now;
            return;
        }
        if (!modal || now - m_openSinceMs < m_limitMs)
            return;
        ADD_FAILURE() << "a modal " << modal->metaObject()->className() << " was still open after " << m_limitMs
                      << " ms: closed";
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        m_window = nullptr;
    }

    int m_limitMs;
    QTimer m_timer;
    QPointer<QWidget> m_window; // the modal window seen open
    qint64 m_openSinceMs = 0;
};
