/*
 * Draws debug shapes by converting each position and colour and adding them to the debug
 * interface's background draw list, so they sit behind its windows. Every shape first asks
 * drawList for that list and returns quietly when no frame is open.
 */
#include "engine/debug_draw.h"

#include <imgui.h>
#include <imgui_internal.h>

namespace {

constexpr float thickness = 2.0f;
constexpr float rounding = 2.0f;

ImU32 imColour(std::uint32_t c, float alphaScale = 1.0f) {
    // Unpacks RGBA with red in the low byte into floats for ImGui. alphaScale lowers only the
    // alpha, as debugRect does for its quarter-strength fill.
    return ImGui::ColorConvertFloat4ToU32(ImVec4(float(c & 0xff) / 255.0f, float((c >> 8) & 0xff) / 255.0f,
                                                 float((c >> 16) & 0xff) / 255.0f,
                                                 float((c >> 24) & 0xff) / 255.0f * alphaScale));
}

ImVec2 scaled(Vec2 p) { return ImVec2(p.x / debugDrawScale, p.y / debugDrawScale); }

// The background list of the running frame, or null outside one.
ImDrawList* drawList() {
    ImGuiContext* context = ImGui::GetCurrentContext();
    // WithinFrameScope is true only between the frame's begin and end, so shapes drawn outside
    // that window are dropped.
    return context && context->WithinFrameScope ? ImGui::GetBackgroundDrawList() : nullptr;
}

}  // namespace

void debugLine(Vec2 a, Vec2 b, std::uint32_t colour) {
    if (ImDrawList* list = drawList()) list->AddLine(scaled(a), scaled(b), imColour(colour), thickness);
}

void debugCircle(Vec2 centre, float radius, std::uint32_t colour) {
    if (ImDrawList* list = drawList())
        list->AddCircle(scaled(centre), radius / debugDrawScale, imColour(colour), 0, thickness);
}

void debugRect(const Rect& r, std::uint32_t colour) {
    ImDrawList* list = drawList();
    if (!list) return;
    const ImVec2 a = scaled({r.x, r.y}), b = scaled({r.x + r.w, r.y + r.h});
    list->AddRectFilled(a, b, imColour(colour, 0.25f), rounding, ImDrawFlags_RoundCornersAll);
    list->AddRect(a, b, imColour(colour), rounding, ImDrawFlags_RoundCornersAll, thickness);
}

void debugRectOutline(const Rect& r, std::uint32_t colour) {
    if (ImDrawList* list = drawList())
        list->AddRect(scaled({r.x, r.y}), scaled({r.x + r.w, r.y + r.h}), imColour(colour), 0.0f,
                      ImDrawFlags_RoundCornersNone, thickness);
}

void debugLabel(Vec2 p, const std::string& text, std::uint32_t textColour, std::uint32_t boxColour) {
    ImDrawList* list = drawList();
    if (!list) return;
    // The text's size is measured unscaled, so the box fits the text as drawn, whatever
    // debugDrawScale is.
    const ImVec2 at = scaled(p), size = ImGui::CalcTextSize(text.c_str());
    list->AddRectFilled(at, ImVec2(at.x + size.x, at.y + size.y), imColour(boxColour), rounding,
                        ImDrawFlags_RoundCornersAll);
    list->AddText(at, imColour(textColour), text.c_str());
}

void debugCross(Vec2 p, std::uint32_t colour) {
    ImDrawList* list = drawList();
    if (!list) return;
    const ImVec2 c = scaled(p);
    // Arms are 8 units before scaling, so with debugDrawScale 2 each arm spans 4 in the draw list.
    const float k = 8.0f / debugDrawScale;
    list->AddLine(ImVec2(c.x - k, c.y - k), ImVec2(c.x + k, c.y + k), imColour(colour), thickness);
    list->AddLine(ImVec2(c.x + k, c.y - k), ImVec2(c.x - k, c.y + k), imColour(colour), thickness);
}
