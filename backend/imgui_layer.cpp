#include "backend/imgui_layer.h"

#include "backend/driver_allocations.h"
#include "backend/gfx.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>
#include <imgui_internal.h>

#include <cstdint>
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

// Whether one of the windows the interface drew in its last frame lies under the
// event's position, with the margin in which the interface counts a window hovered.
// The window layer gives positions in framebuffer pixels.
bool overWindow(const AppEvent& event) {
    const ImGuiContext& context = *ImGui::GetCurrentContext();
    const ImVec2 scale = context.IO.DisplayFramebufferScale;
    const ImVec2 point(event.mouseX / scale.x, event.mouseY / scale.y);
    for (const ImGuiWindow* window : context.Windows) {
        if (!window->Active || window->Hidden || (window->Flags & ImGuiWindowFlags_NoMouseInputs)) continue;
        ImRect box = window->OuterRectClipped;
        box.Expand(context.WindowsHoverPadding);
        if (box.Contains(point)) return true;
    }
    return false;
}

// While a button is held the pointer stays with whoever took the press that began
// the hold, wherever it goes: firing across a window keeps aiming, and a click on a
// window ends on it even off the window. Dear ImGui's own record of who owns a press
// comes only with its next frame, as its back end reads the buttons then; a press
// and its release may come in one pump. Further presses join the hold, as Dear ImGui
// leaves the pointer to the owner of the earliest button held.
struct Hold {
    std::uint8_t buttons = 0;  // bits by AppMouseButton
    bool byInterface = false;
};
Hold hold;

std::uint8_t bitOf(AppMouseButton button) { return static_cast<std::uint8_t>(1u << static_cast<int>(button)); }

bool takesPointer(const AppEvent& event) { return hold.buttons ? hold.byInterface : overWindow(event); }

bool pressTaken(const AppEvent& event) {
    const bool taken = takesPointer(event);
    if (!hold.buttons) hold.byInterface = taken;
    hold.buttons |= bitOf(event.button);
    return taken;
}

bool releaseTaken(const AppEvent& event) {
    const bool taken = takesPointer(event);
    hold.buttons &= static_cast<std::uint8_t>(~bitOf(event.button));
    return taken;
}
}  // namespace

void setupImgui(const char* iniFilename) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = iniFilename;
    hold = {};
    ImGui_ImplSDL2_InitForOpenGL(SDL_GL_GetCurrentWindow(), SDL_GL_GetCurrentContext());
    ImGui_ImplOpenGL3_Init("#version 330 core");
    mapKeys(io);
}

void beginImguiFrame(int width, int height, double delta, float dpiScale) {
    if (!isSetUp()) return;
    ImGui_ImplOpenGL3_NewFrame();
    // The SDL back-end follows the mouse and the window's size itself.
    ImGui_ImplSDL2_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    if (dpiScale > 0.0f) {
        io.DisplaySize = ImVec2(static_cast<float>(width) / dpiScale, static_cast<float>(height) / dpiScale);
        io.DisplayFramebufferScale = ImVec2(dpiScale, dpiScale);
    }
    if (delta > 0.0) io.DeltaTime = static_cast<float>(delta);
    ImGui::NewFrame();
}

bool imguiHandleEvent(const AppEvent& event) {
    if (!isSetUp()) return false;
    ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
    case AppEventType::KeyDown:
    case AppEventType::KeyUp:
        io.KeysDown[static_cast<int>(event.key)] = event.type == AppEventType::KeyDown;
        setModifiers(io, event.modifiers);
        return io.WantCaptureKeyboard;
    case AppEventType::Char:
        io.AddInputCharacter(event.charCode);
        return io.WantCaptureKeyboard;
    // With no button held, where the pointer is decides, not where the interface last
    // saw it: its own position reaches the interface only with its next frame, and
    // after a click on a window it may keep the pointer there until the next click
    // elsewhere.
    case AppEventType::MouseScroll:
        io.MouseWheelH += event.scrollX;
        io.MouseWheel += event.scrollY;
        return takesPointer(event);
    case AppEventType::MouseMove:
        return takesPointer(event);
    case AppEventType::MouseDown:
        return pressTaken(event);
    case AppEventType::MouseUp:
        return releaseTaken(event);
    // A hidden window gets no releases: the hold ends, as the game's input lets go.
    case AppEventType::Suspended:
        hold = {};
        return false;
    default:
        return false;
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
