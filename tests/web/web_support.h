#pragma once

#include "desk/page_view.h"
#include "desk/page_view_library.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <gtest/gtest.h>

#include <functional>

// The web library of the sample installation, where the build puts it.
inline void useBuiltWebLibrary()
{
    ustawFolderBibliotekiStron(QStringLiteral(KORDELA_INSTALL_ROOT));
}

// Runs the event loop until the condition holds, for at most `ms`.
inline bool waitFor(const std::function<bool()> &condition, int ms = 15000)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition() && waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return condition();
}

// Navigates the view and waits for the page: true for the page itself,
// false for the "no connection" page; nullopt when nothing loaded.
inline std::optional<bool> load(WidokStrony &view, const std::function<void()> &navigate)
{
    std::optional<bool> loaded;
    view.poZaladowaniu([&loaded](bool page) { loaded = page; });
    navigate();
    waitFor([&loaded] { return loaded.has_value(); });
    view.poZaladowaniu(nullptr);
    return loaded;
}
