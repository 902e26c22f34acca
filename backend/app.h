// The window half of the platform layer: one window with an OpenGL 3.3 core context,
// driven by four callbacks on the main thread, one frame per display refresh.
// SIGTERM and SIGINT end the run loop as a close request does.
#pragma once

#include "backend/events.h"

struct AppDesc {
    int width = 0;   // window size in points
    int height = 0;
    const char* title = "";
    bool highDpi = false;  // ask for a framebuffer at the screen's full resolution
    // Runs before the window opens, for work that needs neither the window nor the
    // graphics device and so can go on while the window opens.
    void (*start)() = nullptr;
    void (*init)() = nullptr;
    // Draws the whole window, clearing it in its window pass; the layer presents the
    // window right after it returns.
    void (*frame)() = nullptr;
    void (*event)(const AppEvent&) = nullptr;
    void (*cleanup)() = nullptr;
};

struct PixelSize {
    int width = 0;
    int height = 0;
};

// Calls start, opens the window, calls init, then events and frames until quit is
// requested, then cleanup. Returns the process's exit code: 0, or 1 when no window could be made.
int runApp(const AppDesc& desc);
// Ends the run loop after the current frame.
void requestQuit();
// True once quit was requested or the process was told to end (SIGTERM, SIGINT);
// long work inside a callback looks at it to stop early.
bool quitRequested();
// The drawable size in pixels.
PixelSize framebufferSize();
// Framebuffer pixels per window point: 2 on a typical high-DPI screen.
float dpiScale();
