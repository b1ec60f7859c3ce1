// Test entry point for suites that create Qt objects: one application object
// for the whole run, as the program has.
#include "modal_window_guard.h"
#include "test_guards.h"

#include "platform/media_environment.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// ctest ends a test after 120 s: a hang says where before that.
constexpr int kHungTestSeconds = 90;
constexpr int kHungEndSeconds = 20;
// The program's dialogs close in milliseconds when answered.
constexpr int kOpenModalMs = 20000;

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Windows are created offscreen unless a display is asked for; the test
    // list is also read this way at build time, where there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    prepareMediaEnvironment();
    QApplication app(argc, argv);
    const ModalWindowGuard modalGuard(kOpenModalMs);
    watchForHungTests(kHungTestSeconds, kHungEndSeconds);
    return RUN_ALL_TESTS();
}
