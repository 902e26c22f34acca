#include "backend/app.h"

#include "backend/events_sdl.h"
#include "backend/frame_pacer.h"
#include "backend/frame_timing.h"

#include <fmt/core.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {
struct AppState {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool quit = false;
    FramePacer pacer;
    EventTranslator events;
};
AppState state;

// Set by SIGTERM and SIGINT; the run loop turns it into a quit request.
volatile std::sig_atomic_t endSignalled = 0;

void onEndSignal(int) { endSignalled = 1; }

// Our own handlers rather than SDL's: SDL leaves a signal alone that the process
// inherited as ignored (SIGINT in a job started in the background), and it only
// looks at signals while events are pumped.
void handleEndSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The refresh rate of the window's display paces the frames that vsync does not hold back.
void paceToDisplay() {
    const int index = SDL_GetWindowDisplayIndex(state.window);
    SDL_DisplayMode mode{};
    state.pacer.setRefreshRate(index >= 0 && SDL_GetCurrentDisplayMode(index, &mode) == 0 ? mode.refresh_rate : 0);
}

WindowMetrics currentMetrics() {
    WindowMetrics m;
    SDL_GetWindowSize(state.window, &m.windowWidth, &m.windowHeight);
    SDL_GL_GetDrawableSize(state.window, &m.framebufferWidth, &m.framebufferHeight);
    return m;
}

// The display servers the environment names, by the SDL driver that reaches each.
struct Display {
    const char* driver;
    const char* variable;
};
std::vector<Display> namedDisplays() {
    std::vector<Display> displays;
    for (const Display& d : {Display{"x11", "DISPLAY"}, Display{"wayland", "WAYLAND_DISPLAY"}}) {
        const char* value = std::getenv(d.variable);
        if (value && *value) displays.push_back(d);
    }
    return displays;
}

// Keeps SDL to the drivers of the named displays: without one SDL falls back to
// drawing into memory, and the game would run unseen. A driver named in
// SDL_VIDEODRIVER is the user's own choice and stays. Empty when SDL could start.
std::string startVideo() {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    const std::vector<Display> displays = namedDisplays();
    if (!(chosen && *chosen)) {
        if (displays.empty()) return "there is no display to show it on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        std::string drivers;
        for (const Display& d : displays) {
            if (!drivers.empty()) drivers += ',';
            drivers += d.driver;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    if (SDL_Init(SDL_INIT_VIDEO) == 0) return {};
    std::string failure = SDL_GetError();
    for (const Display& d : displays) failure += fmt::format("; {} is '{}'", d.variable, std::getenv(d.variable));
    return failure;
}

// Empty when the window is open, else why it is not.
std::string openWindow(const AppDesc& desc) {
    if (std::string failure = startVideo(); !failure.empty()) return failure;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (desc.highDpi ? SDL_WINDOW_ALLOW_HIGHDPI : 0);
    state.window = SDL_CreateWindow(desc.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, desc.width, desc.height, flags);
    if (!state.window) return SDL_GetError();
    state.context = SDL_GL_CreateContext(state.window);
    if (!state.context) return SDL_GetError();
    // Without vsync (some virtual displays) the frame loop paces itself.
    SDL_GL_SetSwapInterval(1);
    paceToDisplay();
    return {};
}

void closeWindow() {
    if (state.context) SDL_GL_DeleteContext(state.context);
    if (state.window) SDL_DestroyWindow(state.window);
    state = {};
    SDL_Quit();
}

void deliver(const AppDesc& desc, const AppEvent& e) {
    if (desc.event) desc.event(e);
    if (e.type == AppEventType::QuitRequested) state.quit = true;
}

void pumpEvents(const AppDesc& desc) {
    WindowMetrics metrics = currentMetrics();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) metrics = currentMetrics();
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) paceToDisplay();
        for (const AppEvent& e : state.events.translate(event, metrics)) deliver(desc, e);
    }
    // A signal takes the same way out as the window's close button.
    if (endSignalled) {
        AppEvent quit;
        quit.type = AppEventType::QuitRequested;
        deliver(desc, quit);
    }
}

void present() {
    gfx::timing::mark(gfx::timing::processorStep);
    SDL_GL_SwapWindow(state.window);
    gfx::timing::mark("present");
    const double sleep = state.pacer.afterPresent(secondsNow());
    if (sleep > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
    gfx::timing::mark("pacing sleep");
    gfx::timing::frameDone();
}

}  // namespace

int runApp(const AppDesc& desc) {
    handleEndSignals();
    if (const std::string failure = openWindow(desc); !failure.empty()) {
        fmt::print(stderr, "Cannot open the window: {}\n", failure);
        closeWindow();
        return 1;
    }
    if (desc.init) desc.init();
    while (!state.quit) {
        pumpEvents(desc);
        // A quit asked for before the frame (a signal during start-up, say) needs no frame.
        if (state.quit) break;
        if (desc.frame) desc.frame();
        present();
    }
    if (desc.cleanup) desc.cleanup();
    closeWindow();
    return 0;
}

void requestQuit() { state.quit = true; }

bool quitRequested() { return state.quit || endSignalled; }

PixelSize framebufferSize() {
    PixelSize size;
    SDL_GL_GetDrawableSize(state.window, &size.width, &size.height);
    return size;
}

float dpiScale() {
    const WindowMetrics m = currentMetrics();
    return m.windowWidth > 0 ? static_cast<float>(m.framebufferWidth) / static_cast<float>(m.windowWidth) : 1.0f;
}
