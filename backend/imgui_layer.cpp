#include "backend/imgui_layer.h"

#include "backend/driver_allocations.h"
#include "backend/gfx.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>
#include <imgui_internal.h>

#include <bitset>
#include <cfloat>
#include <cstdint>
#include <deque>
#include <utility>

namespace {
// The window layer reports keys as AppKeys, so the key map indexes KeysDown by them.
void mapKeys(ImGuiIO& io) {
    constexpr std::pair<ImGuiKey_, AppKey> keys[] = {
        {ImGuiKey_Tab, AppKey::Tab},         {ImGuiKey_LeftArrow, AppKey::Left}, {ImGuiKey_RightArrow, AppKey::Right},
        {ImGuiKey_UpArrow, AppKey::Up},      {ImGuiKey_DownArrow, AppKey::Down}, {ImGuiKey_PageUp, AppKey::PageUp},
        {ImGuiKey_PageDown, AppKey::PageDown}, {ImGuiKey_Home, AppKey::Home},    {ImGuiKey_End, AppKey::End},
        {ImGuiKey_Insert, AppKey::Insert},   {ImGuiKey_Delete, AppKey::Delete},  {ImGuiKey_Backspace, AppKey::Backspace},
        {ImGuiKey_Space, AppKey::Space},     {ImGuiKey_Enter, AppKey::Enter},    {ImGuiKey_Escape, AppKey::Escape},
        {ImGuiKey_KeyPadEnter, AppKey::KpEnter}, {ImGuiKey_A, AppKey::A},        {ImGuiKey_C, AppKey::C},
        {ImGuiKey_V, AppKey::V},             {ImGuiKey_X, AppKey::X},            {ImGuiKey_Y, AppKey::Y},
        {ImGuiKey_Z, AppKey::Z},
    };
    for (const auto& [imguiKey, appKey] : keys) io.KeyMap[imguiKey] = static_cast<int>(appKey);
}

// Before set-up the interface has no context.
bool isSetUp() { return ImGui::GetCurrentContext() != nullptr; }

void setModifiers(ImGuiIO& io, std::uint8_t modifiers) {
    io.KeyShift = (modifiers & AppModifier::Shift) != 0;
    io.KeyCtrl = (modifiers & AppModifier::Ctrl) != 0;
    io.KeyAlt = (modifiers & AppModifier::Alt) != 0;
    io.KeySuper = (modifiers & AppModifier::Super) != 0;
}

// An event's position in the interface's units; the window layer gives framebuffer pixels.
ImVec2 pointOf(const AppEvent& event) {
    const ImVec2 scale = ImGui::GetIO().DisplayFramebufferScale;
    return {event.mouseX / scale.x, event.mouseY / scale.y};
}

// Whether one of the windows the interface drew in its last frame lies under the
// event's position, with the margin in which the interface counts a window hovered.
bool overWindow(const AppEvent& event) {
    const ImGuiContext& context = *ImGui::GetCurrentContext();
    const ImVec2 point = pointOf(event);
    for (const ImGuiWindow* window : context.Windows) {
        if (!window->Active || window->Hidden || (window->Flags & ImGuiWindowFlags_NoMouseInputs)) continue;
        ImRect box = window->OuterRectClipped;
        box.Expand(context.WindowsHoverPadding);
        if (box.Contains(point)) return true;
    }
    return false;
}

// The pointer as one frame of the interface sees it.
struct PointerState {
    ImVec2 position{-FLT_MAX, -FLT_MAX};  // nowhere until an event places it
    std::uint8_t buttons = 0;             // bits by AppMouseButton
};

// The interface's pointer comes from the window layer's events, as its keys do. Dear
// ImGui reads it once a frame, so a press and its release between two frames would
// never reach a widget: each change of the buttons shows for a frame of its own, where
// it happened, and the moves after it wait for the frame after.
//
// While a button is held the pointer stays with whoever took the press that began
// the hold, wherever it goes: firing across a window keeps aiming, and a click on a
// window ends on it even off the window. Dear ImGui's own record of who owns a press
// comes only with its next frame; a press and its release may come in one pump.
// Further presses join the hold, as Dear ImGui leaves the pointer to the owner of the
// earliest button held.
struct Pointer {
    PointerState shown;               // this frame's
    std::deque<PointerState> coming;  // the next frames', one a frame
    bool heldByInterface = false;     // whether the interface took the press that began the hold
};
Pointer pointer;

// As the last event left it.
const PointerState& latest() { return pointer.coming.empty() ? pointer.shown : pointer.coming.back(); }

// The newest state to come takes in a move or a change, unless it changes the buttons
// itself: then it keeps its frame.
void follow(const PointerState& next) {
    std::deque<PointerState>& coming = pointer.coming;
    const PointerState& before = coming.size() > 1 ? coming[coming.size() - 2] : pointer.shown;
    const bool newestOnlyMoves = !coming.empty() && coming.back().buttons == before.buttons;
    if (newestOnlyMoves) coming.back() = next;
    else coming.push_back(next);
}

void showNextPointerState(ImGuiIO& io) {
    if (!pointer.coming.empty()) {
        pointer.shown = pointer.coming.front();
        pointer.coming.pop_front();
    }
    io.MousePos = pointer.shown.position;
    // Left, right and middle, in the order of both.
    for (int button = 0; button < 3; ++button) io.MouseDown[button] = (pointer.shown.buttons >> button) & 1u;
}

std::uint8_t bitOf(AppMouseButton button) { return static_cast<std::uint8_t>(1u << static_cast<int>(button)); }

EventTake whole(bool taken) { return taken ? EventTake::All : EventTake::None; }

bool takesPointer(const AppEvent& event) { return latest().buttons ? pointer.heldByInterface : overWindow(event); }

EventTake moveTaken(const AppEvent& event) {
    const bool taken = takesPointer(event);
    follow({pointOf(event), latest().buttons});
    return whole(taken);
}

EventTake pressTaken(const AppEvent& event) {
    const bool taken = takesPointer(event);
    if (!latest().buttons) pointer.heldByInterface = taken;
    follow({pointOf(event), static_cast<std::uint8_t>(latest().buttons | bitOf(event.button))});
    return whole(taken);
}

// The game saw none of the moves while the interface held the pointer: where the hold
// ends off the windows, it takes the pointer back at once.
EventTake releaseTaken(const AppEvent& event) {
    const bool taken = takesPointer(event);
    follow({pointOf(event), static_cast<std::uint8_t>(latest().buttons & ~bitOf(event.button))});
    if (taken && !latest().buttons && !overWindow(event)) return EventTake::ButtonOnly;
    return whole(taken);
}

// By AppKey, the keys whose press the interface took, as it wanted the keyboard then.
// A key's repeats and release go the same way as its press: a release reaching the
// game without its press would act there, as space throws a grenade on its release.
std::bitset<256> keysTaken;

EventTake keyTaken(const AppEvent& event, const ImGuiIO& io) {
    const auto key = static_cast<std::size_t>(event.key);
    if (event.type == AppEventType::KeyDown && !event.repeat) keysTaken[key] = io.WantCaptureKeyboard;
    const bool taken = keysTaken[key];
    if (event.type == AppEventType::KeyUp) keysTaken[key] = false;
    return whole(taken);
}
}  // namespace

void setupImgui(const char* iniFilename) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = iniFilename;
    pointer = {};
    keysTaken.reset();
    ImGui_ImplSDL2_InitForOpenGL(SDL_GL_GetCurrentWindow(), SDL_GL_GetCurrentContext());
    ImGui_ImplOpenGL3_Init("#version 330 core");
    mapKeys(io);
}

void beginImguiFrame(int width, int height, double delta, float dpiScale) {
    if (!isSetUp()) return;
    ImGui_ImplOpenGL3_NewFrame();
    // The SDL back-end follows the window's size and sets the cursor's shape.
    ImGui_ImplSDL2_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    if (dpiScale > 0.0f) {
        io.DisplaySize = ImVec2(static_cast<float>(width) / dpiScale, static_cast<float>(height) / dpiScale);
        io.DisplayFramebufferScale = ImVec2(dpiScale, dpiScale);
    }
    if (delta > 0.0) io.DeltaTime = static_cast<float>(delta);
    showNextPointerState(io);
    ImGui::NewFrame();
}

EventTake imguiHandleEvent(const AppEvent& event) {
    if (!isSetUp()) return EventTake::None;
    ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
    case AppEventType::KeyDown:
    case AppEventType::KeyUp:
        io.KeysDown[static_cast<int>(event.key)] = event.type == AppEventType::KeyDown;
        setModifiers(io, event.modifiers);
        return keyTaken(event, io);
    case AppEventType::Char:
        io.AddInputCharacter(event.charCode);
        return whole(io.WantCaptureKeyboard);
    // With no button held, where the pointer is decides, not where the interface last
    // saw it: its own position reaches the interface only with its next frame, and
    // after a click on a window it may keep the pointer there until the next click
    // elsewhere.
    case AppEventType::MouseScroll:
        io.MouseWheelH += event.scrollX;
        io.MouseWheel += event.scrollY;
        return moveTaken(event);
    case AppEventType::MouseMove:
        return moveTaken(event);
    case AppEventType::MouseDown:
        return pressTaken(event);
    case AppEventType::MouseUp:
        return releaseTaken(event);
    // A hidden window gets no releases: the hold ends, as the game's input lets go, and
    // what no frame has shown is dropped. Let go nowhere, the buttons click nothing.
    case AppEventType::Suspended:
        pointer = {};
        return EventTake::None;
    default:
        return EventTake::None;
    }
}

void drawImguiInspector() {
    if (!isSetUp()) return;
    const std::vector<gfx::ResourceInfo> resources = gfx::listResources();
    ImGui::SetNextWindowSize(ImVec2(420.0f, 320.0f), ImGuiCond_FirstUseEver);
    ImGui::Begin("Graphics resources");
    ImGui::Text("%zu live", resources.size());
    if (ImGui::BeginTable("resources", 3, ImGuiTableFlags_RowBg | ImGuiTableFlags_ScrollY)) {
        for (const gfx::ResourceInfo& resource : resources) {
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(resource.kind);
            ImGui::TableNextColumn();
            ImGui::Text("%u", resource.id);
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(resource.label.c_str());
        }
        ImGui::EndTable();
    }
    ImGui::End();
}

void renderImgui() {
    if (!isSetUp()) return;
    ImGui::Render();
    const DriverAllocationScope driverOwned;
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void shutdownImgui() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}
