#include "backend/app.h"

#include "backend/events_sdl.h"

#include <epoxy/gl.h>
#include <fmt/core.h>

namespace {
struct AppState {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool quit = false;
};
AppState state;

WindowMetrics currentMetrics() {
    WindowMetrics m;
    SDL_GetWindowSize(state.window, &m.windowWidth, &m.windowHeight);
    SDL_GL_GetDrawableSize(state.window, &m.framebufferWidth, &m.framebufferHeight);
    return m;
}

bool openWindow(const AppDesc& desc) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (desc.highDpi ? SDL_WINDOW_ALLOW_HIGHDPI : 0);
    state.window = SDL_CreateWindow(desc.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, desc.width, desc.height, flags);
    if (!state.window) return false;
    state.context = SDL_GL_CreateContext(state.window);
    if (!state.context) return false;
    // Without vsync (some virtual displays) frames simply run faster.
    SDL_GL_SetSwapInterval(1);
    return true;
}

void closeWindow() {
    if (state.context) SDL_GL_DeleteContext(state.context);
    if (state.window) SDL_DestroyWindow(state.window);
    state = {};
    SDL_Quit();
}

void pumpEvents(const AppDesc& desc) {
    WindowMetrics metrics = currentMetrics();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) metrics = currentMetrics();
        for (const AppEvent& e : translateEvent(event, metrics)) {
            if (desc.event) desc.event(e);
            if (e.type == AppEventType::QuitRequested) state.quit = true;
        }
    }
}

// The window starts each frame cleared, so a frame that draws nothing shows black.
void clearWindow() {
    const PixelSize size = framebufferSize();
    glViewport(0, 0, size.width, size.height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}
}  // namespace

int runApp(const AppDesc& desc) {
    if (!openWindow(desc)) {
        fmt::print(stderr, "Cannot open the window: {}\n", SDL_GetError());
        closeWindow();
        return 1;
    }
    if (desc.init) desc.init();
    while (!state.quit) {
        pumpEvents(desc);
        clearWindow();
        if (desc.frame) desc.frame();
        SDL_GL_SwapWindow(state.window);
    }
    if (desc.cleanup) desc.cleanup();
    closeWindow();
    return 0;
}

void requestQuit() { state.quit = true; }

PixelSize framebufferSize() {
    PixelSize size;
    SDL_GL_GetDrawableSize(state.window, &size.width, &size.height);
    return size;
}

float dpiScale() {
    const WindowMetrics m = currentMetrics();
    return m.windowWidth > 0 ? static_cast<float>(m.framebufferWidth) / static_cast<float>(m.windowWidth) : 1.0f;
}
