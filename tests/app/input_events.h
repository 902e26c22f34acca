// Input events as the window layer hands them to the frame, in virtual units.
#pragma once

#include "engine/input.h"

#include <vector>

inline InputEvent keyDown(KeyCode key, bool repeat = false) {
    InputEvent event;
    event.type = InputEventType::KeyDown;
    event.key = key;
    event.repeat = repeat;
    return event;
}

inline InputEvent mouseMove(Vec2 point) {
    InputEvent event;
    event.type = InputEventType::MouseMove;
    event.position = point;
    return event;
}

// A move to the point, then the left button pressed and released there.
inline std::vector<InputEvent> click(Vec2 point) {
    InputEvent down = mouseMove(point), up = mouseMove(point);
    down.type = InputEventType::MouseDown;
    up.type = InputEventType::MouseUp;
    down.button = up.button = 1;
    return {mouseMove(point), down, up};
}
