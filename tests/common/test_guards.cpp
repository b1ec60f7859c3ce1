/*
 * Watches every test, and the program's end, from a detached thread that wakes each second. A
 * gtest listener records under a mutex what is running and its deadline. When the thread finds
 * something past its deadline, it prints every thread's stack through gdb and ends the process at
 * once. The listener sees only tests that start after watchForHungTests has appended it.
 */
#include "test_guards.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include <sys/prctl.h>
#include <unistd.h>

namespace {

class TestClock : public ::testing::EmptyTestEventListener
{
public:
    TestClock(std::chrono::seconds testLimit, std::chrono::seconds endLimit)
        : m_testLimit(testLimit)
        , m_endLimit(endLimit)
    {
    }

    void OnTestStart(const ::testing::TestInfo &test) override
    {
        // Each test restarts the clock with the per-test limit, named "Suite.Test" in the report.
        watch(std::string(test.test_suite_name()) + '.' + test.name(), m_testLimit);
    }
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        // Clearing the flag under the mutex the watcher also takes keeps overdue() from reporting
        // a test that has just ended.
        const std::lock_guard lock(m_guard);
        m_running = false;
    }
    // What follows the last test (the application's and the libraries'
    // teardown) is watched too.
    void OnTestProgramEnd(const ::testing::UnitTest &) override { watch("the end of the test program", m_endLimit); }

    // What has run past its limit, or nothing.
    std::string overdue()
    {
        const std::lock_guard lock(m_guard);
        // Checked only once a second, so a hang is reported up to about a second after its
        // deadline.
        if (!m_running || std::chrono::steady_clock::now() < m_deadline)
            return {};
        return m_name;
    }

private:
    void watch(std::string name, std::chrono::seconds limit)
    {
        const std::lock_guard lock(m_guard);
        m_name = std::move(name);
        m_deadline = std::chrono::steady_clock::now() + limit;
        m_running = true;
    }

    const std::chrono::seconds m_testLimit;
    const std::chrono::seconds m_endLimit;
    std::mutex m_guard;
    std::string m_name;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_running = false;
};

void printStacksAndEnd(const std::string &what)
{
    std::fprintf(stderr, "\n%s has run past its time: it hangs. Every thread's stack:\n", what.c_str());
    std::fflush(stderr);
    // gdb, a child, may read this process's memory only when allowed to.
    prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
    const std::string command = "gdb -p " + std::to_string(getpid())
                                + " -batch -nx -ex 'thread apply all bt' 1>&2 2>/dev/null"
                                  " || echo '(no gdb here to print them)' 1>&2";
    [[maybe_unused]] const int ignored = std::system(command.c_str());
    // _Exit skips destructors and exit handlers, which could themselves hang in a deadlocked
    // process.
    std::_Exit(EXIT_FAILURE);
}

} // namespace

void watchForHungTests(int testSeconds, int endSeconds)
{
    auto *clock = new TestClock(std::chrono::seconds(testSeconds), std::chrono::seconds(endSeconds));
    ::testing::UnitTest::GetInstance()->listeners().Append(clock); // gtest owns it
    std::thread([clock] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const std::string what = clock->overdue();
            if (!what.empty())
                printStacksAndEnd(what);
        }
    }).detach();
}
