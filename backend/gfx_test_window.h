// A window with an OpenGL 3.3 core context and the graphics device set up, for
// tests that draw and read back what reached the window.
#pragma once

#include "backend/gfx.h"

struct SDL_Window;

namespace gfx {

class TestWindow {
public:
    TestWindow(int width, int height, const Logger& logger = {});
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    // The framebuffer's size in pixels.
    int width() const;
    int height() const;

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace gfx
