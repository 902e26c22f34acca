// The window layer's own event record: what the window system reports, in terms
// that carry no platform headers. Keys are named by their physical position on a
// US keyboard, whatever the user's layout.
#pragma once

#include <array>
#include <cstdint>

enum class AppEventType : std::uint8_t {
    Invalid,
    KeyDown,
    KeyUp,
    Char,
    MouseDown,
    MouseUp,
    MouseScroll,
    MouseMove,
    Resized,
    QuitRequested,
    TouchesBegan,
    TouchesMoved,
    TouchesEnded,
    TouchesCancelled,
    Suspended,  // the application went to the background, or its window was hidden or minimised
    Resumed,
};

enum class AppKey : std::uint8_t {
    Invalid,
    Space, Apostrophe, Comma, Minus, Period, Slash, Semicolon, Equal,
    LeftBracket, Backslash, RightBracket, GraveAccent,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Escape, Enter, Tab, Backspace, Insert, Delete, CapsLock,
    Right, Left, Down, Up, PageUp, PageDown, Home, End,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    KpDivide, KpMultiply, KpSubtract, KpAdd, KpEnter, KpDecimal,
    Kp0, Kp1, Kp2, Kp3, Kp4, Kp5, Kp6, Kp7, Kp8, Kp9,
    LeftShift, LeftControl, LeftAlt, LeftSuper,
    RightShift, RightControl, RightAlt, RightSuper,
    Menu,
};

enum class AppMouseButton : std::uint8_t { Left, Right, Middle, Other };

// Modifier bits of AppEvent::modifiers.
namespace AppModifier {
inline constexpr std::uint8_t Shift = 1;
inline constexpr std::uint8_t Ctrl = 2;
inline constexpr std::uint8_t Alt = 4;
inline constexpr std::uint8_t Super = 8;
}  // namespace AppModifier

// One finger on a touch screen, in framebuffer pixels like the mouse.
struct AppTouch {
    std::uint64_t identifier = 0;  // the window system's, for as long as the finger stays down
    float x = 0.0f;
    float y = 0.0f;
    bool changed = false;  // the finger this event is about
};
inline constexpr int maxTouchPoints = 8;

// Every event carries the current window and framebuffer sizes. Mouse positions
// and deltas are in framebuffer pixels, so they line up with what is drawn on
// high-DPI screens too.
struct AppEvent {
    AppEventType type = AppEventType::Invalid;
    AppKey key = AppKey::Invalid;      // KeyDown, KeyUp
    bool repeat = false;               // KeyDown held by the keyboard's auto-repeat
    std::uint8_t modifiers = 0;        // AppModifier bits
    std::uint32_t charCode = 0;        // Char: one Unicode code point
    AppMouseButton button = AppMouseButton::Left;  // MouseDown, MouseUp
    float mouseX = 0.0f;
    float mouseY = 0.0f;
    float mouseDx = 0.0f;              // MouseMove
    float mouseDy = 0.0f;
    float scrollX = 0.0f;              // MouseScroll: positive right and away from the user
    float scrollY = 0.0f;
    int touchCount = 0;                // touch events: every finger down, changed or not
    std::array<AppTouch, maxTouchPoints> touches{};
    int windowWidth = 0;
    int windowHeight = 0;
    int framebufferWidth = 0;
    int framebufferHeight = 0;
};

// What a layer that sees the window's events before the game's input, the debug
// interface, takes of an event.
enum class EventTake : std::uint8_t {
    None,
    All,
    // The release that ends the layer's hold on the pointer off its windows: the button
    // stays the layer's, and the pointer is the game's again where it is let go.
    ButtonOnly,
};
