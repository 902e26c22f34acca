#include "backend/imgui_layer.h"

#include "backend/driver_allocations.h"
#include "backend/gfx.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>
#include <imgui_internal.h>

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

// A press that began on one of the interface's windows is held: the interface drags
// on with the pointer wherever it goes.
bool dragging(const ImGuiIO& io) {
    for (int button = 0; button < IM_ARRAYSIZE(io.MouseDown); ++button)
        if (io.MouseDown[button] && io.MouseDownOwned[button]) return true;
    return false;
}
}  // namespace

void setupImgui(const char* iniFilename) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = iniFilename;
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
    // Where the pointer is decides, not where the interface last saw it: its own
    // position reaches the interface only with its next frame, and after a click on a
    // window it may keep the pointer there until the next click elsewhere.
    case AppEventType::MouseScroll:
        io.MouseWheelH += event.scrollX;
        io.MouseWheel += event.scrollY;
        return overWindow(event);
    case AppEventType::MouseDown:
        return overWindow(event);
    case AppEventType::MouseUp:
    case AppEventType::MouseMove:
        return dragging(io) || overWindow(event);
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
