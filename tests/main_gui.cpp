// Test entry point for the headless suites: a QGuiApplication, so that
// fonts and pictures work while no widget, movie or sound can be made.
#include "test_guards.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

// ctest ends a test after 120 s: a hang says where before that.
constexpr int kHungTestSeconds = 90;
constexpr int kHungEndSeconds = 20;

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    watchForHungTests(kHungTestSeconds, kHungEndSeconds);
    return RUN_ALL_TESTS();
}
