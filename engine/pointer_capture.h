// Immediate-mode interface state: which widget the pointer is over (hot), which one
// is pressed and not yet released (active), and which touch owns the press.
#pragma once

#include "engine/maths.h"

#include <cstdint>

struct Input;

struct Widget {
    std::uint64_t id = 0;  // non-zero, unique among a screen's widgets
    Rect rect;             // virtual-screen units
    std::int32_t disabled = 0;  // disabled when 1
};

// Arrow-key links; entryKeys bits 1 left, 2 right, 4 up, 8 down make this widget
// hot when that arrow is pressed while nothing is hot.
struct NavLinks {
    std::uint64_t left = 0;
    std::uint64_t right = 0;
    std::uint64_t up = 0;
    std::uint64_t down = 0;
    std::uint8_t entryKeys = 0;
    bool isDefault = false;
};

// Clock times of a button's last transitions; flags bit 0 hot, bit 1 active as of its last update.
struct ButtonTimes {
    float hoverStart = 0.0f;
    float hoverEnd = 0.0f;
    float pressStart = 0.0f;
    float releaseTime = 0.0f;
    float clickTime = 0.0f;
    std::uint8_t flags = 0;
};

struct Button {
    Widget widget;
    ButtonTimes times;
    NavLinks nav;
};

enum class ButtonEvent : std::uint8_t { None, HoverBegan, HoverEnded, Pressed, Released, Clicked };

struct PointerCapture {
    std::uint64_t hot = 0;
    std::uint64_t active = 0;
    std::uint64_t pointer = 0;  // the touch that owns the capture, 0 for the mouse
    bool keyboardNavigation = false;

    // Permitted when nothing is active, id is 0, or id is the active widget.
    bool setHot(std::uint64_t id, std::uint64_t pointerId);
    // Permitted when nothing is active or id is 0.
    bool setActive(std::uint64_t id, std::uint64_t pointerId);
    void clearHot();
    // Runs one widget against the frame's events; true when it was clicked.
    bool handleWidget(const Input& input, const Widget& widget);
    // Arrow-key navigation; takes (marks None) the arrow event it follows.
    bool navigate(Input& input, std::uint64_t id, const NavLinks& nav);
};

ButtonEvent doButton(PointerCapture& capture, Input& input, double now, Button& button);
std::uint8_t snapshotButtonFlags(const PointerCapture& capture, std::uint64_t id, ButtonTimes& times);
void updateButtonTimes(const PointerCapture& capture, std::uint64_t id, bool clicked, double now, ButtonTimes& times);
// A highlight level in [0, 1]: full while active, fading in on hover and out afterwards.
float buttonHighlight(const PointerCapture& capture, std::uint64_t id, const ButtonTimes& times, double now,
                      double hoverDelay, double fadeTime);
// Sizes of 0 or more are fixed; a negative size is a weight for a share of what the
// fixed ones leave of total. Fills positions from start; returns the end.
float distributeSizes(float start, float total, float* sizes, float* positions, std::int32_t count);
