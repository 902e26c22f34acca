#include "backend/gfx.h"
#include "backend/gfx_test_window.h"
#include "backend/imgui_layer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Pixels brighter than the black the window was cleared to.
int litPixels(const std::vector<std::uint8_t>& rgba) {
    int lit = 0;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
        if (rgba[i] > 8 || rgba[i + 1] > 8 || rgba[i + 2] > 8) ++lit;
    return lit;
}

// The debug interface's OpenGL back end sets itself up on the window's context and
// draws the inspector over what the frame drew, here a black window.
TEST(ImguiLayer, DrawsTheInspectorIntoTheWindow) {
    gfx::TestWindow window(320, 240);
    setupImgui(nullptr);
    gfx::Pass pass;
    pass.width = window.width();
    pass.height = window.height();
    pass.label = "window";
    gfx::beginPass(pass);
    beginImguiFrame(pass.width, pass.height, 1.0 / 60.0, 1.0f);
    drawImguiInspector();
    renderImgui();
    gfx::endPass();
    const std::vector<std::uint8_t> pixels = gfx::readWindowPixels(pass.width, pass.height);
    shutdownImgui();
    EXPECT_GT(litPixels(pixels), pass.width * pass.height / 10);
}

}  // namespace
