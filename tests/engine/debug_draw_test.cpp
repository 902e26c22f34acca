#include "engine/debug_draw.h"

#include <gtest/gtest.h>
#include <imgui.h>

namespace {

// Shapes land in the background list while a debug-interface frame runs, and
// nowhere without a context or once the frame has ended.
TEST(DebugDraw, ShapesReachTheBackgroundListOnlyWithinAFrame) {
    debugLine({0, 0}, {10, 10}, 0xffffffff);  // no context at all: nothing to draw into
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no settings file left in the working folder
    io.DisplaySize = ImVec2(800, 600);
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    ImGui::NewFrame();
    ImDrawList* list = ImGui::GetBackgroundDrawList();
    const int before = list->VtxBuffer.Size;
    debugLine({0, 0}, {10, 10}, 0xff0000ff);
    debugCircle({50, 50}, 10, 0xff00ff00);
    debugRect({10, 10, 40, 20}, 0x80ff0000);
    debugRectOutline({10, 10, 40, 20}, 0xffffffff);
    debugLabel({100, 100}, "label", 0xffffffff, 0xff000000);
    debugCross({200, 200}, 0xffffffff);
    EXPECT_GT(list->VtxBuffer.Size, before);
    // A line's vertices carry its colour in ImGui's packing (red in the low byte too).
    EXPECT_EQ(list->VtxBuffer[before].col, 0xff0000ffu);
    ImGui::EndFrame();

    const int ended = list->VtxBuffer.Size;
    debugCross({5, 5}, 0xffffffff);
    debugRect({10, 10, 40, 20}, 0x80ff0000);
    EXPECT_EQ(list->VtxBuffer.Size, ended);
    ImGui::DestroyContext();
}

}  // namespace
