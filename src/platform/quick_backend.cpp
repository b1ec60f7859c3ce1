/*
 * Picks the Qt Quick backend, software or OpenGL, and gives it to Qt before any window exists.
 * currentQuickBackendFacts gathers the inputs: the two environment variables, the option, whether
 * a DRM or NVIDIA device node exists, and a function that probes the GL renderer.
 * chooseQuickBackend walks those facts in priority order and calls the probe only when nothing
 * earlier decided. applyQuickBackend joins the two steps, sets the graphics API unless
 * QT_QUICK_BACKEND is set, and logs the result. chooseQuickBackend reads nothing but its facts
 * struct, so any set of facts can drive it.
 */
#include "platform/quick_backend.h"

#include <QDir>
#include <QFileInfo>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

#include <cstdio>

namespace {

// Renderer names of GL drivers that draw with the processor.
constexpr const char *kSoftwareRenderers[] = {
    "llvmpipe", "softpipe", "swrast", "software rasterizer", "mesa offscreen", "basic render driver",
    "gdi generic", "software renderer",
};

// The quotes keep leading or trailing blanks visible in the reason line. For example, a
// programVariable of " opengl " is still forced after trimming and is logged with its spaces.
QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

// Makes a short-lived GL context on an offscreen surface only long enough to read GL_RENDERER. It
// returns an empty string when the context cannot be created, cannot be made current, or gives no
// string, and chooseQuickBackend reads that as "no OpenGL". Both the context and the surface are
// destroyed on return.
QString probeRenderer()
{
    QOpenGLContext context;
    if (!context.create())
        return QString();
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface))
        return QString();
    // glGetString returns unsigned bytes, so the pointer is cast before it is read as Latin-1.
    const auto *name = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    const QString renderer = name ? QString::fromLatin1(name) : QString();
    context.doneCurrent();
    return renderer;
}

// Any system entry in /dev/dri, or the NVIDIA control node, counts as a device. QDir::System is
// needed because device nodes are not regular files and would otherwise be filtered out. A missing
// /dev/dri gives an empty list.
bool hasGraphicsDevice()
{
    return !QDir(QStringLiteral("/dev/dri")).entryList(QDir::System | QDir::NoDotAndDotDot).isEmpty()
           || QFileInfo::exists(QStringLiteral("/dev/nvidiactl"));
}

} // namespace

std::optional<QuickBackend> forcedQuickBackend(const QString &value)
{
    // " OpenGL\n" forces OpenGL. An empty value or "auto" gives nullopt, which hands the decision
    // to the next rule.
    const QString name = value.trimmed().toLower();
    if (name == u"software")
        return QuickBackend::Software;
    if (name == u"opengl")
        return QuickBackend::OpenGL;
    return std::nullopt;
}

bool isSoftwareRenderer(const QString &renderer)
{
    // A blank renderer counts as software, the same as having no OpenGL.
    if (renderer.trimmed().isEmpty())
        return true;
    for (const char *name : kSoftwareRenderers) {
        // The match is a case-insensitive substring test, so a renderer string that has "llvmpipe"
        // anywhere in it, even followed by a parenthesised detail, is caught.
        if (renderer.contains(QLatin1String(name), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QuickBackendChoice chooseQuickBackend(const QuickBackendFacts &facts)
{
    // Qt's variable is compared exactly, without trimming or lowering case. Only "software" gives
    // Software; any other non-empty value is reported as OpenGL.
    if (!facts.qtVariable.isEmpty()) {
        const bool software = facts.qtVariable == u"software";
        return {software ? QuickBackend::Software : QuickBackend::OpenGL,
                QStringLiteral("QT_QUICK_BACKEND is ") + quoted(facts.qtVariable)};
    }
    if (const auto forced = forcedQuickBackend(facts.programVariable))
        return {*forced, QStringLiteral("KORDELA_QUICK_BACKEND is ") + quoted(facts.programVariable)};
    if (const auto forced = forcedQuickBackend(facts.option))
        return {*forced, QStringLiteral("the system option Grafika is ") + quoted(facts.option)};
    // This returns before the renderer probe, so without a device node the GL driver is never
    // loaded.
    if (!facts.graphicsDevice)
        return {QuickBackend::Software, QStringLiteral("no graphics device")};
    // Facts built by hand may carry no probe function; that case is treated like an empty
    // renderer.
    const QString renderer = facts.renderer ? facts.renderer() : QString();
    if (renderer.trimmed().isEmpty())
        return {QuickBackend::Software, QStringLiteral("no OpenGL")};
    if (isSoftwareRenderer(renderer))
        return {QuickBackend::Software, QStringLiteral("OpenGL is the software rasteriser ") + quoted(renderer)};
    return {QuickBackend::OpenGL, QStringLiteral("OpenGL renderer ") + quoted(renderer)};
}

QuickBackendFacts currentQuickBackendFacts(const QString &option)
{
    QuickBackendFacts facts;
    facts.qtVariable = qEnvironmentVariable("QT_QUICK_BACKEND");
    facts.programVariable = qEnvironmentVariable("KORDELA_QUICK_BACKEND");
    facts.option = option;
    facts.graphicsDevice = hasGraphicsDevice();
    facts.renderer = probeRenderer;
    return facts;
}

QuickBackendChoice applyQuickBackend(const QString &option)
{
    const QuickBackendFacts facts = currentQuickBackendFacts(option);
    const QuickBackendChoice choice = chooseQuickBackend(facts);
    // Qt reads its own variable; telling it anything else would override it.
    if (facts.qtVariable.isEmpty()) {
        QQuickWindow::setGraphicsApi(choice.backend == QuickBackend::Software ? QSGRendererInterface::Software
                                                                               : QSGRendererInterface::OpenGL);
    }
    // The line is written in every case, including when Qt's own variable decided, so the log
    // always names the backend and the rule that chose it.
    std::fprintf(stderr, "Qt Quick backend: %s (%s)\n", choice.backend == QuickBackend::Software ? "software" : "OpenGL",
                 qUtf8Printable(choice.reason));
    return choice;
}
