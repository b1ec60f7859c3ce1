/*
 * Checks chooseQuickBackend, which picks the OpenGL or Software backend for Qt Quick from a
 * QuickBackendFacts value rather than from the machine, so every case is fed directly. Renderer
 * cases expect software rasterisers and blank names to get Software and real GPUs OpenGL, with the
 * renderer named in the reason. Forced cases check which of the Qt variable, the program's
 * variable and the option wins, and that the renderer callback runs only when none of them
 * decides.
 */
#include "platform/quick_backend.h"

#include <gtest/gtest.h>

namespace {

struct RendererCase
{
    const char *renderer;
    QuickBackend expected;
};

// Lets gtest print a case as its quoted renderer string in test names and failures instead of raw
// bytes.
void PrintTo(const RendererCase &c, std::ostream *out)
{
    *out << '"' << c.renderer << '"';
}

class Renderers : public ::testing::TestWithParam<RendererCase>
{
};

TEST_P(Renderers, HardwareDriversGetOpenGLAndSoftwareRasterisersTheSoftwareBackend)
{
    const RendererCase &c = GetParam();
    QuickBackendFacts facts;
    facts.graphicsDevice = true;
    // renderer is a callback, so the driver string is produced only if chooseQuickBackend asks for
    // it.
    facts.renderer = [&] { return QString::fromUtf8(c.renderer); };
    const QuickBackendChoice choice = chooseQuickBackend(facts);
    EXPECT_EQ(choice.backend, c.expected) << choice.reason.toStdString();
    // Only a non-blank renderer must appear in the reason; a blank one has nothing to show.
    if (!QString::fromUtf8(c.renderer).trimmed().isEmpty()) {
        EXPECT_TRUE(choice.reason.contains(QString::fromUtf8(c.renderer))) << choice.reason.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    QuickBackend, Renderers,
    ::testing::Values(RendererCase{"llvmpipe (LLVM 15.0.6, 256 bits)", QuickBackend::Software},
                      RendererCase{"softpipe", QuickBackend::Software},
                      RendererCase{"Software Rasterizer", QuickBackend::Software},
                      RendererCase{"Mesa DRI swrast", QuickBackend::Software},
                      RendererCase{"D3D12 (Microsoft Basic Render Driver)", QuickBackend::Software},
                      RendererCase{"GDI Generic", QuickBackend::Software},
                      RendererCase{"", QuickBackend::Software},
                      RendererCase{"   ", QuickBackend::Software},
                      RendererCase{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", QuickBackend::OpenGL},
                      // LLVM compiles the shaders of real GPUs too: only llvmpipe draws with it.
                      RendererCase{"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)",
                                   QuickBackend::OpenGL},
                      RendererCase{"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", QuickBackend::OpenGL},
                      RendererCase{"virgl (Mesa Intel(R) Iris(R) Xe Graphics)", QuickBackend::OpenGL},
                      RendererCase{"SVGA3D; build: RELEASE; LLVM;", QuickBackend::OpenGL}));

struct ForcedCase
{
    const char *qtVariable;
    const char *programVariable;
    const char *option;
    bool graphicsDevice;
    QuickBackend expected;
    const char *reason;
    bool rendererAsked;
};

TEST(QuickBackend, WhatForcesTheChoiceComesFirstAndTheDriverIsAskedOnlyWhenNeeded)
{
    // Each row gives qtVariable, programVariable, option, graphicsDevice, the expected backend,
    // text the reason must contain, and whether the renderer is asked. The first row has
    // QT_QUICK_BACKEND's software beat opengl in both others; the third has
    // KORDELA_QUICK_BACKEND's OpenGL win with no graphics device and capitals ignored; the seventh
    // has vulkan with auto fall through to the missing device.
    const ForcedCase cases[] = {
        {"software", "opengl", "opengl", true, QuickBackend::Software, "QT_QUICK_BACKEND", false},
        {"rhi", "software", "", true, QuickBackend::OpenGL, "QT_QUICK_BACKEND", false},
        {"", "OpenGL", "software", false, QuickBackend::OpenGL, "KORDELA_QUICK_BACKEND", false},
        {"", " software ", "", true, QuickBackend::Software, "KORDELA_QUICK_BACKEND", false},
        {"", "", "opengl", false, QuickBackend::OpenGL, "Grafika", false},
        {"", "", "Software", true, QuickBackend::Software, "Grafika", false},
        {"", "vulkan", "auto", false, QuickBackend::Software, "no graphics device", false},
        {"", "", "", true, QuickBackend::OpenGL, "Radeon", true},
    };
    for (const ForcedCase &c : cases) {
        // Tags each failure with the row's reason text, since all rows share one test.
        SCOPED_TRACE(c.reason);
        int asked = 0;
        QuickBackendFacts facts;
        facts.qtVariable = QString::fromUtf8(c.qtVariable);
        facts.programVariable = QString::fromUtf8(c.programVariable);
        facts.option = QString::fromUtf8(c.option);
        facts.graphicsDevice = c.graphicsDevice;
        // Counts calls to the renderer callback, so a forced choice can be shown not to query the
        // driver.
        facts.renderer = [&] {
            ++asked;
            return QStringLiteral("AMD Radeon RX 580 Series");
        };
        const QuickBackendChoice choice = chooseQuickBackend(facts);
        EXPECT_EQ(choice.backend, c.expected);
        EXPECT_TRUE(choice.reason.contains(QString::fromUtf8(c.reason))) << choice.reason.toStdString();
        EXPECT_EQ(asked, c.rendererAsked ? 1 : 0);
    }
}

} // namespace
