/*
 * Reads Linux figures for the watchdog: resident memory from /proc, and processor time for one
 * thread.
 */
#include "platform/process_usage.h"

#include <QFile>

#include <pthread.h>
#include <unistd.h>

qint64 residentBytes()
{
    // "size resident shared …" in pages.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.read(128).split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

ThreadCpuClock::ThreadCpuClock()
{
    // The clock belongs to the constructing thread, so now() reads that thread's time even when
    // called from another thread. It falls back to monotonic wall time.
    if (pthread_getcpuclockid(pthread_self(), &m_clock) != 0)
        m_clock = CLOCK_MONOTONIC;
}

std::chrono::nanoseconds ThreadCpuClock::now() const
{
    timespec time{};
    clock_gettime(m_clock, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}
