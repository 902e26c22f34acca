// Translation of SDL's events into the layer's AppEvent records. Only the run loop
// and the tests include this; the rest of the program sees events.h alone.
#pragma once

#include "backend/events.h"

#include <SDL.h>

#include <vector>

struct WindowMetrics {
    int windowWidth = 0;
    int windowHeight = 0;
    int framebufferWidth = 0;
    int framebufferHeight = 0;
};

AppKey appKeyOf(SDL_Scancode scancode);
std::uint8_t appModifiersOf(std::uint16_t sdlModifiers);

// Zero or more records for one SDL event: a text event yields one Char per code
// point, and events the layer does not report yield none.
std::vector<AppEvent> translateEvent(const SDL_Event& event, const WindowMetrics& metrics);
