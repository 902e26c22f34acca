#include "backend/gfx.h"
#include "backend/gfx_test_window.h"
#include "backend/imgui_layer.h"

#include <gtest/gtest.h>
#include <imgui.h>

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

// One frame of the interface with the inspector in the window; before it, what
// happens between two frames.
void inspectorFrame(const gfx::TestWindow& window, void (*before)() = [] {}) {
    gfx::Pass pass;
    pass.width = window.width();
    pass.height = window.height();
    pass.label = "window";
    gfx::beginPass(pass);
    beginImguiFrame(pass.width, pass.height, 1.0 / 60.0, 1.0f);
    before();
    drawImguiInspector();
    renderImgui();
    gfx::endPass();
}

AppEvent pointerEvent(AppEventType type, float x, float y) {
    AppEvent event;
    event.type = type;
    event.mouseX = x;
    event.mouseY = y;
    return event;
}

// The debug interface's OpenGL back end sets itself up on the window's context and
// draws the inspector over what the frame drew, here a black window.
TEST(ImguiLayer, DrawsTheInspectorIntoTheWindow) {
    gfx::TestWindow window(320, 240);
    setupImgui(nullptr);
    inspectorFrame(window);
    const std::vector<std::uint8_t> pixels = gfx::readWindowPixels(window.width(), window.height());
    shutdownImgui();
    EXPECT_GT(litPixels(pixels), window.width() * window.height() / 10);
}

// The interface takes the pointer where its windows are, whatever it last made of the
// pointer: here it wants the mouse, as after a click on the inspector, whose window
// spans (60, 60) to (480, 380). A move off the window reaches the game at once.
TEST(ImguiLayer, TakesThePointerOnlyOverItsWindows) {
    gfx::TestWindow window(640, 480);
    setupImgui(nullptr);
    inspectorFrame(window, [] { ImGui::CaptureMouseFromApp(true); });
    inspectorFrame(window);
    ASSERT_TRUE(ImGui::GetIO().WantCaptureMouse);
    struct Case {
        const char* what;
        AppEventType type;
        float x, y;
        bool taken;
    };
    const Case cases[] = {
        {"a move onto the window", AppEventType::MouseMove, 200.0f, 200.0f, true},
        {"a move off it", AppEventType::MouseMove, 560.0f, 420.0f, false},
        {"a move to its left", AppEventType::MouseMove, 30.0f, 200.0f, false},
        {"a press on it", AppEventType::MouseDown, 200.0f, 370.0f, true},
        {"a press below it", AppEventType::MouseDown, 200.0f, 400.0f, false},
        {"a scroll on it", AppEventType::MouseScroll, 470.0f, 70.0f, true},
        {"a scroll to its right", AppEventType::MouseScroll, 500.0f, 70.0f, false},
    };
    for (const Case& c : cases) EXPECT_EQ(imguiHandleEvent(pointerEvent(c.type, c.x, c.y)), c.taken) << c.what;
    shutdownImgui();
}

}  // namespace
