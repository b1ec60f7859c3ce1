#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into an orderly end: every running event
// loop is left (without the exit question), so the program returns from
// main and its locks go with it. The handler only writes a byte to a pipe;
// the rest runs in the event loop, never halfway through other work.
// One per process.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    // A signal came. Code that runs before the main event loop checks it:
    // leaving a loop that has not started yet does nothing.
    bool requested() const { return m_requested; }

private:
    void onSignal();

    QSocketNotifier *m_notifier = nullptr;
    bool m_requested = false;
};
