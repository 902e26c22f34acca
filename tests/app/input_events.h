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

inline InputEvent keyUp(KeyCode key) {
    InputEvent event = keyDown(key);
    event.type = InputEventType::KeyUp;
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

// A press or release of a mouse button (a MouseButton bit) at the point.
inline InputEvent mouseButton(InputEventType type, std::uint8_t button, Vec2 point) {
    InputEvent event = mouseMove(point);
    event.type = type;
    event.button = button;
    return event;
}
