// The one record of engine services that the whole game shares. Built before the
// entry point; its graphics and audio resources are made by appInit and released
// by appCleanup.
#pragma once

#include "engine/camera2d.h"
#include "engine/input.h"
#include "engine/pointer_capture.h"
#include "engine/virtual_screen.h"

struct AppContext {
    Camera2D view;
    PointerCapture pointer;
    Input input;
    VirtualScreen screen;
};
