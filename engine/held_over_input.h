// The keys and buttons held at one moment, kept out of the input until each is let go:
// a key or button held over from a screen acts in play only once pressed again.
#pragma once

#include "engine/input.h"

#include <array>
#include <cstdint>

struct HeldOverInput {
    std::array<std::uint8_t, 256> keys{};  // by KeyCode
    std::uint8_t buttons = 0;              // MouseButton bits

    // What the input holds now is held over.
    void take(const Input& input);
    // The input without what is still held over: neither held nor repeated nor
    // released. A release lets its key or button go, so its next press acts.
    Input filter(const Input& input);

private:
    bool holds(std::uint8_t button) const { return (buttons & button) != 0; }
    // Whether the event belongs to a key or button held over; a release lets it go.
    bool absorb(const InputEvent& event);
};
