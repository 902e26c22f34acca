#include "engine/held_over_input.h"

void HeldOverInput::take(const Input& input) {
    keys = input.keysDown;
    buttons = input.buttons;
}

Input HeldOverInput::filter(const Input& input) {
    Input out = input;
    out.events.clear();
    for (const InputEvent& event : input.events)
        if (!absorb(event)) out.events.push_back(event);
    // What the input no longer holds was let go without a release: the window went.
    for (std::size_t k = 0; k < keys.size(); ++k) {
        keys[k] &= input.keysDown[k];
        if (keys[k]) out.keysDown[k] = 0;
    }
    buttons &= input.buttons;
    out.buttons &= static_cast<std::uint8_t>(~buttons);
    return out;
}

bool HeldOverInput::absorb(const InputEvent& event) {
    std::uint8_t& key = keys[static_cast<std::size_t>(event.key)];
    switch (event.type) {
    case InputEventType::KeyDown:
        // A press that is no repeat comes after a release the window layer missed.
        if (key && !event.repeat) key = 0;
        return key != 0;
    case InputEventType::KeyUp:
        if (!key) return false;
        key = 0;
        return true;
    case InputEventType::MouseDown:
        buttons &= static_cast<std::uint8_t>(~event.button);
        return false;
    case InputEventType::MouseUp:
        if (!holds(event.button)) return false;
        buttons &= static_cast<std::uint8_t>(~event.button);
        return true;
    default:
        return false;
    }
}
