// Fits the designed 800 x 600 screen into the window: the offscreen image's size,
// the bars that keep the aspect ratio, and the mapping of window pixels to virtual units.
#pragma once

#include "engine/maths.h"
#include "engine/platform.h"

#include <cstdint>

enum class FitMode : std::uint32_t {
    Letterbox,  // keep the virtual size, add bars
    FillWidth,  // keep the virtual width, let the height follow the window
};

struct VirtualScreen {
    Vec2 virtualSize{800.0f, 600.0f};
    Vec2 windowSize;   // the drawable size in pixels, from the last update
    Vec2 viewSize;     // the visible area in virtual units: the screen size for drawing
    Vec2 contentSize;  // the fitted picture in window points; times dpiScale for the offscreen image
    FitMode mode = FitMode::Letterbox;
    Vec2 bars;         // each bar as a fraction of the window: x left and right, y top and bottom
    SafeAreaInsets insets;  // in virtual units, FillWidth only
    float dpiScale = 0.0f;

    void update(Vec2 framebufferSize, float scale, SafeAreaInsets safeArea);
    // A window position in pixels to virtual units, clamped into the screen.
    Vec2 mapPointer(Vec2 p) const;
    // A movement in pixels to virtual units: scaled only, neither offset nor clamped.
    Vec2 mapDelta(Vec2 d) const;
};
