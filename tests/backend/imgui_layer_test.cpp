#include "backend/gfx.h"
#include "backend/gfx_test_window.h"
#include "backend/imgui_layer.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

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

// What the interface takes of an event, in the tables below.
constexpr EventTake none = EventTake::None, all = EventTake::All, buttonOnly = EventTake::ButtonOnly;

AppEvent pointerEvent(AppEventType type, float x, float y, AppMouseButton button = AppMouseButton::Left) {
    AppEvent event;
    event.type = type;
    event.mouseX = x;
    event.mouseY = y;
    event.button = button;
    return event;
}

AppEvent keyEvent(AppEventType type, AppKey key, bool repeat = false) {
    AppEvent event;
    event.type = type;
    event.key = key;
    event.repeat = repeat;
    return event;
}

// Two frames after which the interface wants the keyboard, as while a text field is
// active, or not.
void wantKeyboard(const gfx::TestWindow& window, bool wanted) {
    inspectorFrame(window, wanted ? +[] { ImGui::CaptureKeyboardFromApp(true); } : +[] {});
    inspectorFrame(window);
    ASSERT_EQ(ImGui::GetIO().WantCaptureKeyboard, wanted);
}

// An event where the inspector's collapse arrow lay in the last frame.
AppEvent onCollapseArrow(AppEventType type) {
    const ImRect bar = ImGui::FindWindowByName("Graphics resources")->TitleBarRect();
    const float x = bar.Min.x + ImGui::GetStyle().FramePadding.x + ImGui::GetFontSize() / 2.0f;
    return pointerEvent(type, x, (bar.Min.y + bar.Max.y) / 2.0f);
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
// spans (60, 60) to (480, 380). A move off the window reaches the game at once. A
// release goes with its press, on the window or off it, where the game takes the
// pointer back.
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
        EventTake taken;
    };
    const Case cases[] = {
        {"a move onto the window", AppEventType::MouseMove, 200.0f, 200.0f, all},
        {"a move off it", AppEventType::MouseMove, 560.0f, 420.0f, none},
        {"a move to its left", AppEventType::MouseMove, 30.0f, 200.0f, none},
        {"a press on it", AppEventType::MouseDown, 200.0f, 370.0f, all},
        {"its release below it", AppEventType::MouseUp, 200.0f, 400.0f, buttonOnly},
        {"a press below it", AppEventType::MouseDown, 200.0f, 400.0f, none},
        {"its release on it", AppEventType::MouseUp, 200.0f, 370.0f, none},
        {"a scroll on it", AppEventType::MouseScroll, 470.0f, 70.0f, all},
        {"a scroll to its right", AppEventType::MouseScroll, 500.0f, 70.0f, none},
    };
    for (const Case& c : cases) EXPECT_EQ(imguiHandleEvent(pointerEvent(c.type, c.x, c.y)), c.taken) << c.what;
    shutdownImgui();
}

// Every press and release reaches the interface's widgets where it happened, however
// short: a click on the inspector's collapse arrow collapses it, and a second one
// opens it again, though each frame sees the pointer only once.
TEST(ImguiLayer, EveryPressAndReleaseReachesItsWidget) {
    gfx::TestWindow window(640, 480);
    constexpr AppEventType down = AppEventType::MouseDown, up = AppEventType::MouseUp;
    constexpr AppEventType away = AppEventType::MouseMove;  // off the window
    struct Case {
        const char* what;
        std::vector<std::vector<AppEventType>> frames;  // the events before each frame
        bool collapsed;
    };
    const Case cases[] = {
        {"a click between two frames", {{down, up}}, true},
        {"a click between two frames and a move away after it", {{down, up, away}}, true},
        {"a click held over a frame", {{down}, {up}}, true},
        {"a second click pressed as the first is let go between two frames", {{down}, {up, down}, {up}}, false},
    };
    for (const Case& c : cases) {
        setupImgui(nullptr);
        inspectorFrame(window);
        for (const std::vector<AppEventType>& events : c.frames) {
            for (AppEventType type : events)
                imguiHandleEvent(type == away ? pointerEvent(away, 560.0f, 420.0f) : onCollapseArrow(type));
            inspectorFrame(window);
        }
        for (int frame = 0; frame < 3; ++frame) inspectorFrame(window);
        EXPECT_EQ(ImGui::FindWindowByName("Graphics resources")->Collapsed, c.collapsed) << c.what;
        shutdownImgui();
    }
}

// A key's repeats and release go to whoever took its press, whatever the interface
// wants of the keyboard by then: a space pressed into the interface throws no grenade
// when let go, and a key the game took is let go there.
TEST(ImguiLayer, LeavesAKeyWithWhoeverTookItsPress) {
    gfx::TestWindow window(640, 480);
    setupImgui(nullptr);
    constexpr AppEventType down = AppEventType::KeyDown, up = AppEventType::KeyUp;
    struct Step {
        const char* what;
        AppEvent event;
        bool wanted;  // whether the interface wants the keyboard at the event
        EventTake taken;
    };
    const Step steps[] = {
        {"space pressed while the interface wants the keys", keyEvent(down, AppKey::Space), true, all},
        {"its repeat once it no longer does", keyEvent(down, AppKey::Space, true), false, all},
        {"its release", keyEvent(up, AppKey::Space), false, all},
        {"W pressed while the interface does not want the keys", keyEvent(down, AppKey::W), false, none},
        {"its repeat once it does", keyEvent(down, AppKey::W, true), true, none},
        {"its release", keyEvent(up, AppKey::W), true, none},
    };
    for (const Step& step : steps) {
        wantKeyboard(window, step.wanted);
        EXPECT_EQ(imguiHandleEvent(step.event), step.taken) << step.what;
    }
    shutdownImgui();
}

// While a button is held the pointer's events go to whoever took the press that began
// the hold, wherever the pointer is: firing across the inspector keeps aiming, and a
// right click on it throws no grenade when let go off it, where the game takes the
// pointer back at once. A hidden window gets no release, so it ends the hold.
TEST(ImguiLayer, LeavesAHeldPressWithWhoeverTookIt) {
    gfx::TestWindow window(640, 480);
    setupImgui(nullptr);
    inspectorFrame(window);
    constexpr AppEventType down = AppEventType::MouseDown, up = AppEventType::MouseUp, move = AppEventType::MouseMove;
    constexpr AppMouseButton left = AppMouseButton::Left, right = AppMouseButton::Right;
    struct Step {
        AppEventType type;
        AppMouseButton button;
        bool onWindow;
        EventTake taken;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;  // each case ends with nothing held
    };
    const Case cases[] = {
        {"firing across the window",
         {{down, left, false, none},
          {move, left, true, none},
          {AppEventType::MouseScroll, left, true, none},
          {up, left, true, none},
          {move, left, true, all}}},
        {"a right click on the window let go on it", {{down, right, true, all}, {up, right, true, all}}},
        {"a right click on the window let go off it",
         {{down, right, true, all}, {move, right, false, all}, {up, right, false, buttonOnly}, {move, right, false, none}}},
        {"a press on the window while firing",
         {{down, left, false, none}, {down, right, true, none}, {up, left, true, none}, {up, right, true, none}}},
        {"a press off the window while dragging on it",
         {{down, left, true, all}, {down, right, false, all}, {up, right, false, all}, {up, left, false, buttonOnly}}},
        {"the window hidden while a press on it is held",
         {{down, left, true, all}, {AppEventType::Suspended, left, false, none}, {move, left, false, none}}},
    };
    for (const Case& c : cases)
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            const float x = step.onWindow ? 200.0f : 560.0f, y = step.onWindow ? 200.0f : 420.0f;
            EXPECT_EQ(imguiHandleEvent(pointerEvent(step.type, x, y, step.button)), step.taken) << c.what << ", step " << i;
        }
    shutdownImgui();
}

}  // namespace
