// The engine's input: window events become fixed-size InputEvents in virtual-screen
// units, kept for one frame, beside the held keys, modifiers, buttons and pointer.
#pragma once

#include "backend/events.h"
#include "engine/maths.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct VirtualScreen;

enum class InputEventType : std::uint8_t {
    None,
    Quit,
    MouseMove,
    MouseDown,
    MouseUp,
    MouseScroll,
    TouchMove,
    TouchDown,
    TouchUp,
    TouchCancel,
    KeyDown,
    KeyUp,
    KeyPress,
    WindowResize,
    MemoryWarning,
    EnterBackground,
    EnterForeground,
    ControllerConnect,
    ControllerDisconnect,
};

// Printable keys are their lower-case ASCII codes; 0 is a key the engine does not know.
enum class KeyCode : std::uint8_t {
    Unknown = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Plus = 43,
    Comma = 44,
    Minus = 45,
    Period = 46,
    Digit0 = 48, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Equals = 61,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1 = 128, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left = 140,
    Right,
    Up,
    Down,
    PageDown,
    PageUp,
    End,
    Home,
    RightShift,
    RightAlt,
    RightControl,
    RightSuper,
    LeftShift,
    LeftAlt,
    LeftControl,
    LeftSuper,
    Menu,
};

using KeyModifiers = std::uint8_t;
namespace Modifier {
inline constexpr KeyModifiers Shift = 1;
inline constexpr KeyModifiers Alt = 2;
inline constexpr KeyModifiers Super = 4;
inline constexpr KeyModifiers Ctrl = 8;
inline constexpr KeyModifiers All = Shift | Alt | Super | Ctrl;
}  // namespace Modifier

// Mouse button bits of InputEvent::button and Input::buttons.
namespace MouseButton {
inline constexpr std::uint8_t Left = 1;
inline constexpr std::uint8_t Right = 2;
inline constexpr std::uint8_t Middle = 4;
}  // namespace MouseButton

// One record for every type; the fields a type does not use stay zero.
struct InputEvent {
    InputEventType type = InputEventType::None;
    KeyCode key = KeyCode::Unknown;  // KeyDown, KeyUp
    bool repeat = false;             // KeyDown, KeyPress
    KeyModifiers modifiers = 0;      // key events
    std::uint32_t character = 0;     // KeyPress: a Unicode code point
    Vec2 position;                   // mouse and touch events, virtual units
    Vec2 delta;                      // mouse and touch events, virtual units
    Vec2 scroll;                     // MouseScroll, as the window layer gives it
    std::uint8_t button = 0;         // MouseDown, MouseUp: the MouseButton bit, 0 for another button
    std::uint64_t touchId = 0;       // touch events: the window system's identifier + 1, never 0
    Vec2 framebufferSize;            // WindowResize
    Vec2 windowSize;                 // WindowResize
};

struct Touch {
    Vec2 position;  // virtual units
    std::uint64_t touchId = 0;
};

struct Input {
    std::array<std::uint8_t, 256> keysDown{};  // by KeyCode
    KeyModifiers modifiers = 0;                // rebuilt from keysDown after each key event
    Vec2 pointer;                              // the last mouse-move position, virtual units
    std::uint8_t buttons = 0;                  // MouseButton bits held
    std::vector<Touch> touches;                // every touch of the last touch event
    std::vector<InputEvent> events;            // this frame's, in arrival order
    bool unseen = false;                       // from EnterBackground to EnterForeground

    // `taken` is what another layer in front, the debug interface, took of the event.
    // Of an event it took only the releases of what is held are handled, so that no key
    // or button stays down, while the release of a press the other layer took does not
    // act. Where it took a release's button only, letting the pointer go off itself,
    // the pointer moves to the release, so that the aim and the view follow at once,
    // not at the next move. While the window is unseen the world stands still and the
    // player's input is dropped: when it goes, every key and button held is let go, so
    // nothing done meanwhile acts when it shows again.
    void handleEvent(const AppEvent& event, const VirtualScreen& screen, EventTake taken);
    // Marks the first KeyDown of key with exactly mods (of the four bits) as None.
    bool consumeKeyDown(KeyCode key, KeyModifiers mods);
    bool isKeyDown(KeyCode key, KeyModifiers mods) const;

private:
    // A KeyUp or MouseUp of a key or button held.
    bool releasesHeld(const AppEvent& event) const;
    void movePointer(const InputEvent& move);
    // A move to the event's position, which the other layer saw the pointer take.
    void takePointerBack(const AppEvent& event, const VirtualScreen& screen);
    // One event per changed touch, each with its move since the last touch event.
    void handleTouches(InputEventType type, const AppEvent& event, const VirtualScreen& screen);
    // The window went: an unmapped window gets no button release, and the window
    // system may report a key's release just before it reports the window hidden,
    // when no frame reads it until the window shows again. So whatever is held is
    // let go, and the player's actions no frame has read yet are dropped.
    void letGo();
};

KeyCode keyCodeOf(AppKey key);
KeyModifiers modifiersOf(const AppEvent& event);
// Super+Q, with no other modifier.
bool isQuitShortcut(const AppEvent& event, KeyModifiers modifiers);

const char* keyName(KeyCode key);
const char* eventTypeName(InputEventType type);
std::string describeEvent(const InputEvent& event);
