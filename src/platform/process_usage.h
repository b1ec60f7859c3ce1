#pragma once

#include <QtGlobal>

#include <chrono>
#include <ctime>

// What the process uses, read from another thread: its resident memory, and
// the processor time of one of its threads.

// The resident size of the whole process in bytes; 0 when it cannot be read.
qint64 residentBytes();

// The processor time a thread has used so far. Made in that thread; read
// from any thread of the process. A thread that waits (for the disk, a
// lock, a debugger) uses none.
class ThreadCpuClock
{
public:
    // The clock of the calling thread.
    ThreadCpuClock();
    std::chrono::nanoseconds now() const;

private:
    clockid_t m_clock;
};
