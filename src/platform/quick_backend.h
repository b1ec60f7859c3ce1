#pragma once

#include <QString>

#include <functional>
#include <optional>

// Which Qt Quick backend draws the movies. OpenGL pays only with a hardware
// driver: on a software rasteriser it takes far more time and memory than
// Qt Quick's own software backend, and with no GL at all it draws nothing.
enum class QuickBackend { Software, OpenGL };

struct QuickBackendChoice
{
    QuickBackend backend = QuickBackend::Software;
    QString reason;
};

// What the choice is made from. The renderer is asked for only when nothing
// forced the choice and a graphics device is there, since asking loads the
// GL driver into the program.
struct QuickBackendFacts
{
    QString qtVariable;       // QT_QUICK_BACKEND: Qt's own, set by hand or by the tests
    QString programVariable;  // KORDELA_QUICK_BACKEND
    QString option;           // the system option Grafika
    bool graphicsDevice = false;
    std::function<QString()> renderer; // GL_RENDERER, "" with no OpenGL
};

// "software" or "opengl" (any letter case) forces a backend; anything else
// leaves the choice to the program.
std::optional<QuickBackend> forcedQuickBackend(const QString &value);

// True for no renderer at all and for the software rasterisers (llvmpipe,
// softpipe, swrast and their kin).
bool isSoftwareRenderer(const QString &renderer);

// In this order: QT_QUICK_BACKEND (left to Qt, which reads it itself), the
// program's variable, the option, no graphics device, the renderer.
QuickBackendChoice chooseQuickBackend(const QuickBackendFacts &facts);

// The facts of this machine and process: a graphics device is a DRM node or
// an NVIDIA device; the renderer comes from a GL context made and dropped.
QuickBackendFacts currentQuickBackendFacts(const QString &option);

// Chooses, tells Qt Quick (before its first window) and writes one line on
// standard error saying which backend and why.
QuickBackendChoice applyQuickBackend(const QString &option);
