/*
 * Checks the choice between drawing on the GPU and in software. Left to the machine,
 * ChooseDrawingPath calls the function it is given for the name of the GL renderer and judges by
 * that; a forced choice decides without the call. ParseRendererChoice turns text into such a
 * choice.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawingPath.h"

namespace zt {
namespace {

struct Machine {
    const char* glRenderer;
    DrawingPath expected;
};

// GL renderer strings as drivers give them. A hardware driver may name LLVM too, as its shader compiler.
constexpr Machine MACHINES[] = {
    {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", DrawingPath::Gpu},
    {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", DrawingPath::Gpu},
    {"NVIDIA GeForce RTX 3060/PCIe/SSE2", DrawingPath::Gpu},
    {"virgl (ANGLE (Intel, Mesa Intel(R) Xe Graphics (TGL GT2), OpenGL 4.6))", DrawingPath::Gpu},
    {"llvmpipe (LLVM 15.0.6, 256 bits)", DrawingPath::Software},
    {"softpipe", DrawingPath::Software},
    {"Software Rasterizer", DrawingPath::Software},
    {"Mesa DRI swrast", DrawingPath::Software},
    {"zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits) (MESA_LLVMPIPE))", DrawingPath::Software},
    {"GDI Generic", DrawingPath::Software},
    {"Apple Software Renderer", DrawingPath::Software},
    // No GL at all.
    {"", DrawingPath::Software},
};

// The driver underneath decides, not the layer named first: virgl over an Intel GPU gives Gpu,
// zink over llvmpipe gives Software.
TEST(DrawingPathTest, LeftToTheMachineTheGlRendererDecides) {
    for (const Machine& machine : MACHINES) {
        PathDecision decision = ChooseDrawingPath(RendererChoice::Auto, [&] { return machine.glRenderer; });
        EXPECT_EQ(decision.path, machine.expected) << machine.glRenderer;
        EXPECT_NE(decision.reason.find(machine.glRenderer), std::string::npos) << decision.reason;
    }
}

TEST(DrawingPathTest, AForcedPathHoldsWithoutAskingForGl) {
    int asked = 0;
    // Each function answers the opposite of what is forced, so a path taken from its answer would
    // show as wrong, besides the count.
    auto hardware = [&] {
        ++asked;
        return std::string("NVIDIA GeForce RTX 3060/PCIe/SSE2");
    };
    auto software = [&] {
        ++asked;
        return std::string("llvmpipe (LLVM 15.0.6, 256 bits)");
    };
    EXPECT_EQ(ChooseDrawingPath(RendererChoice::Software, hardware).path, DrawingPath::Software);
    EXPECT_EQ(ChooseDrawingPath(RendererChoice::Gpu, software).path, DrawingPath::Gpu);
    EXPECT_EQ(asked, 0);
}

TEST(DrawingPathTest, OnlyTheThreeChoicesParse) {
    EXPECT_EQ(ParseRendererChoice("auto"), RendererChoice::Auto);
    EXPECT_EQ(ParseRendererChoice("software"), RendererChoice::Software);
    EXPECT_EQ(ParseRendererChoice("gpu"), RendererChoice::Gpu);
    // Names match exactly, in case and length, and other text gives nullopt rather than falling
    // back to Auto.
    for (const char* other : {"", "GPU", "opengl", "soft"})
        EXPECT_EQ(ParseRendererChoice(other), std::nullopt) << other;
}

} // namespace
} // namespace zt
