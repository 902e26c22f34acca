#include "backend/app.h"

#include "backend/events_sdl.h"
#include "backend/frame_pacer.h"
#include "backend/frame_timing.h"

#include <epoxy/gl.h>
#include <fmt/core.h>
#include <sched.h>

#include <algorithm>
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
    int maxDrawableSide = 0;  // pixels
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

// Mesa's software renderer runs one thread a processor, and its threads start
// each pass together, once every one of them has woken. On a virtual machine a
// processor left idle can be slow to wake: on two processors one frame in twenty
// took half again as long. With two threads a processor the frames kept their
// pace (bench/README.md). On one processor the renderer draws on the calling
// thread, as Mesa's own choice would. Other drivers ignore the variable, and one
// the user set stays. Before any other thread starts, as setenv needs.
void chooseSoftwareRendererThreads() {
    if (std::getenv("LP_NUM_THREADS")) return;
    cpu_set_t usable;
    if (sched_getaffinity(0, sizeof usable, &usable) != 0) return;
    const int processors = CPU_COUNT(&usable);
    setenv("LP_NUM_THREADS", std::to_string(processors > 1 ? 2 * processors : 0).c_str(), 0);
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

// The longest side in pixels that the context's device renders into: a larger
// window or offscreen image fails to allocate, and far larger ones crashed Mesa's
// software renderer.
int deviceMaxSide() {
    GLint texture = 0, renderbuffer = 0, viewport[2] = {};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    return std::min({texture, renderbuffer, viewport[0], viewport[1]});
}

// The largest window, in points, whose drawable the device renders.
void limitWindowSize() {
    state.maxDrawableSide = deviceMaxSide();
    const WindowMetrics m = currentMetrics();
    const int w = state.maxDrawableSide * m.windowWidth / std::max(1, m.framebufferWidth);
    const int h = state.maxDrawableSide * m.windowHeight / std::max(1, m.framebufferHeight);
    SDL_SetWindowMaximumSize(state.window, w, h);
}

// A window manager keeps to the maximum size, but a resize without one (or from a
// client that ignores it) can pass it: the window is then made smaller again.
WindowMetrics keepWithinDevice(const WindowMetrics& m) {
    if (m.framebufferWidth <= state.maxDrawableSide && m.framebufferHeight <= state.maxDrawableSide) return m;
    int w = 0, h = 0;
    SDL_GetWindowMaximumSize(state.window, &w, &h);
    SDL_SetWindowSize(state.window, std::min(m.windowWidth, w), std::min(m.windowHeight, h));
    return currentMetrics();
}

// Hidden or minimised, the window shows nothing that a frame would draw.
bool windowUnseen() {
    return (SDL_GetWindowFlags(state.window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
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
    limitWindowSize();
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
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            metrics = keepWithinDevice(currentMetrics());
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) paceToDisplay();
        for (const AppEvent& e : state.events.translate(event, metrics)) deliver(desc, e);
    }
    for (const AppEvent& e : state.events.afterPump(metrics)) deliver(desc, e);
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

// An unseen window gets no frames: the loop only takes events, waking once a
// refresh interval as the pacer would, or at once for an event.
void waitUnseen() {
    SDL_WaitEventTimeout(nullptr, static_cast<int>(state.pacer.interval() * 1000.0));
}

}  // namespace

int runApp(const AppDesc& desc) {
    chooseSoftwareRendererThreads();
    handleEndSignals();
    if (desc.start) desc.start();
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
        if (windowUnseen()) {
            waitUnseen();
            continue;
        }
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
