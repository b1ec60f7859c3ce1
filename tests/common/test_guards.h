#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// What keeps a test from hanging, installed by the test programs' main.

// The media libraries of the test machine without its JACK audio sink: it
// opens a database shared by every process of the user, and one process
// killed while it held its lock (a test stopped by a time-out, a killed
// saver) froze every later sound of every test. With JACK out, a machine
// without a sound device plays to a silent sink at once. Set before the
// first media object; a choice made in the environment is kept.
void keepMediaAwayFromJack();

// Closes a modal window left open past a limit, and fails the test that
// left it: a dialog whose answer never came (a click that missed, a key that
// did nothing) ends the test in seconds instead of waiting for ctest.
class ModalWindowGuard : public QObject
{
public:
    explicit ModalWindowGuard(int limitMs);

private:
    void check();

    int m_limitMs;
    QTimer m_timer;
    QPointer<QWidget> m_window; // the modal window seen open
    qint64 m_openSinceMs = 0;
};

// Ends the test program when one test, or the program's own end after the
// last test, has run past its limit, after printing what ran and, when gdb
// is there, every thread's stack: a test stuck in a deadlock says where,
// well before ctest's time-out.
void watchForHungTests(int testSeconds, int endSeconds);
