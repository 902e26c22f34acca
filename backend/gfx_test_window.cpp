/*
 * Opens a double-buffered OpenGL 3.3 core window through SDL's video subsystem and sets up the
 * graphics device on it, then tears both down in reverse order. A failure to get video or a
 * context ends the process. The size getters ask SDL afresh on each call.
 */
#include "backend/gfx_test_window.h"

#include "backend/gfx.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>

namespace gfx {

TestWindow::TestWindow(int width, int height, const Logger& logger) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fmt::print(stderr, "No video for a test window: {}\n", SDL_GetError());
        std::exit(1);
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window = SDL_CreateWindow("test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    // With no window there is no context either, so one check and message covers both failures.
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        fmt::print(stderr, "No OpenGL 3.3 context for a test window: {}\n", SDL_GetError());
        std::exit(1);
    }
    // SDL_GL_CreateContext makes the new context current, which setup needs.
    setup(logger);
}

TestWindow::~TestWindow() {
    // The device shuts down first, while its context still exists to release its objects.
    shutdown();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int TestWindow::width() const {
    int w = 0, h = 0;
    // The drawable size is in pixels, so on high-DPI displays it can exceed the size asked for.
    SDL_GL_GetDrawableSize(window, &w, &h);
    return w;
}

int TestWindow::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return h;
}

}  // namespace gfx
