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

// Turns SDL's events into the layer's records, keeping what that needs between
// events: SDL reports one finger per event while each touch event carries every
// finger down, and a hidden or minimised window and an application in the
// background must not report the same change twice.
class EventTranslator {
public:
    // Zero or more records for one SDL event: a text event yields one Char per
    // code point, and events the layer does not report yield none.
    std::vector<AppEvent> translate(const SDL_Event& event, const WindowMetrics& metrics);
    // After each pump's events, the presses SDL did not report (see staleButtons_).
    // Only the run loop calls it: it reads SDL's state of the pointer.
    std::vector<AppEvent> afterPump(const WindowMetrics& metrics);

private:
    std::vector<AppEvent> touch(const SDL_TouchFingerEvent& finger, const WindowMetrics& metrics);
    // Entering the background cancels the fingers still down: they are not followed there.
    std::vector<AppEvent> suspend(const WindowMetrics& metrics);
    std::vector<AppEvent> resume(const WindowMetrics& metrics);
    // Every finger down, the one with identifier `changed` marked as changed.
    AppEvent touchEvent(AppEventType type, const WindowMetrics& metrics, std::uint64_t changed) const;

    std::vector<AppTouch> fingers_;  // down now, in the order they went down
    bool suspended_ = false;
    bool shownAgain_ = false;  // since the last pump
    // Buttons SDL still counts as held, though they were let go while the window was
    // unseen: an unmapped window gets no release. SDL takes the next press of each
    // for one it has seen and drops it, so that press is read from the pointer's
    // own state, or, when its release comes first, reported just before it.
    std::uint32_t staleButtons_ = 0;  // SDL_BUTTON masks
};
