/*
 * Turns the three signals into an exit from the event loop by way of a pipe. The constructor makes
 * a non-blocking pipe, watches its read end with a QSocketNotifier and installs wakeEventLoop for
 * each signal. The handler only writes one byte. Later, onSignal runs in the event loop, drains
 * the pipe, records the request and exits. The destructor restores the default handlers before it
 * closes the pipe.
 */
#include "platform/termination_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
// The pipe ends live at file scope because a signal handler has no object to reach.
int pipeEnds[2] = {-1, -1};

extern "C" void wakeEventLoop(int)
{
    // write may change errno, and the interrupted code may still be reading it.
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a wake-up: nothing is lost by dropping this one.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("Termination signals are not handled: no pipe");
        return;
    }
    m_notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::onSignal);
    struct sigaction action = {};
    action.sa_handler = wakeEventLoop;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes system calls cut off by the signal resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals)
        sigaction(signal, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    // Restoring the default handlers first means a late signal cannot write to a closed
    // descriptor.
    for (const int signal : kSignals)
        std::signal(signal, SIG_DFL);
    delete m_notifier;
    for (int &end : pipeEnds) {
        ::close(end);
        end = -1;
    }
}

void TerminationSignals::onSignal()
{
    char bytes[16];
    // With O_NONBLOCK, the read after the last byte fails instead of blocking. Several signals
    // therefore collapse into one exit.
    while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
    }
    m_requested = true;
    QCoreApplication::exit(0);
}
