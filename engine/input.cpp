/*
 * Turns the window layer's events into the game's input. handleEvent maps each event into
 * InputEvents queued in events and updates the held keys, buttons, modifiers, pointer and touches.
 * Positions go through the VirtualScreen, so they are in view units. While suspended, player
 * events are skipped and everything held is let go. The taken argument drops events the caller
 * keeps for itself but still passes releases of what the game holds. Queries such as
 * consumeKeyDown and isKeyDown read this state, and the naming helpers format it for logs.
 */
#include "engine/input.h"

#include "engine/virtual_screen.h"

#include <fmt/core.h>

#include <algorithm>

namespace {
KeyCode offset(KeyCode first, AppKey key, AppKey firstKey) {
    // Relies on both enums keeping the range in the same order: AppKey::C gives KeyCode::A plus 2.
    return static_cast<KeyCode>(static_cast<int>(first) + static_cast<int>(key) - static_cast<int>(firstKey));
}

std::uint8_t buttonBitOf(AppMouseButton button) {
    switch (button) {
    case AppMouseButton::Left: return MouseButton::Left;
    case AppMouseButton::Right: return MouseButton::Right;
    case AppMouseButton::Middle: return MouseButton::Middle;
    // An unknown button gives no bit, so it neither sets nor clears buttons.
    default: return 0;
    }
}

// Either key of a pair counts: releasing one shift keeps Shift while the other is held.
KeyModifiers modifiersHeld(const std::array<std::uint8_t, 256>& down) {
    auto held = [&down](KeyCode left, KeyCode right) {
        return down[static_cast<std::uint8_t>(left)] || down[static_cast<std::uint8_t>(right)];
    };
    KeyModifiers mods = 0;
    if (held(KeyCode::LeftShift, KeyCode::RightShift)) mods |= Modifier::Shift;
    if (held(KeyCode::LeftAlt, KeyCode::RightAlt)) mods |= Modifier::Alt;
    if (held(KeyCode::LeftSuper, KeyCode::RightSuper)) mods |= Modifier::Super;
    if (held(KeyCode::LeftControl, KeyCode::RightControl)) mods |= Modifier::Ctrl;
    return mods;
}

InputEvent eventOf(InputEventType type) {
    InputEvent out;
    out.type = type;
    return out;
}

InputEvent pointerEvent(InputEventType type, const AppEvent& e, const VirtualScreen& screen) {
    InputEvent out = eventOf(type);
    // Both position and delta are mapped, so motion is in the same units as positions.
    out.position = screen.mapPointer({e.mouseX, e.mouseY});
    out.delta = screen.mapDelta({e.mouseDx, e.mouseDy});
    return out;
}

InputEvent keyEvent(InputEventType type, const AppEvent& e) {
    InputEvent out = eventOf(type);
    out.key = keyCodeOf(e.key);
    // Only a key press can repeat. Modifiers come from the event's own flags, not from keysDown.
    out.repeat = type == InputEventType::KeyDown && e.repeat;
    out.modifiers = modifiersOf(e);
    return out;
}

// The player's keys, mouse and touches, as against what the window system reports.
bool isPlayerInput(AppEventType type) {
    switch (type) {
    case AppEventType::Invalid:
    case AppEventType::Resized:
    case AppEventType::QuitRequested:
    case AppEventType::Suspended:
    case AppEventType::Resumed: return false;
    // Any type not listed counts as the player's.
    default: return true;
    }
}

// The player's events from MouseMove to KeyPress, but for a touch's cancellation,
// which lets go rather than acts.
bool isPlayerAction(InputEventType type) {
    // Relies on the enum's order, the same order eventTypeNames is indexed by: MouseMove through
    // KeyPress covers the mouse, touch and key events.
    return type >= InputEventType::MouseMove && type <= InputEventType::KeyPress && type != InputEventType::TouchCancel;
}

// Bits outside Modifier::All are ignored, so only the four tracked modifiers must match exactly.
bool sameModifiers(KeyModifiers a, KeyModifiers b) { return (a & Modifier::All) == (b & Modifier::All); }

struct KeyNameEntry {
    KeyCode key;
    const char* name;
};
// Left and right keys share one name, and the lookup takes the first entry for a key.
constexpr KeyNameEntry keyNames[] = {
    {KeyCode::Backspace, "BACKSPACE"}, {KeyCode::Tab, "TAB"}, {KeyCode::Return, "RETURN"},
    {KeyCode::Escape, "ESC"}, {KeyCode::Space, "SPACE"}, {KeyCode::Plus, "PLUS"}, {KeyCode::Comma, "COMMA"},
    {KeyCode::Minus, "MINUS"}, {KeyCode::Period, "PERIOD"},
    {KeyCode::Equals, "EQUALS"}, {KeyCode::Left, "LEFT"}, {KeyCode::Right, "RIGHT"}, {KeyCode::Up, "UP"},
    {KeyCode::Down, "DOWN"}, {KeyCode::PageDown, "PAGE_DOWN"}, {KeyCode::PageUp, "PAGE_UP"},
    {KeyCode::End, "END"}, {KeyCode::Home, "HOME"}, {KeyCode::RightShift, "SHIFT"}, {KeyCode::RightAlt, "ALT"},
    {KeyCode::RightControl, "CONTROL"}, {KeyCode::RightSuper, "COMMAND"}, {KeyCode::LeftShift, "SHIFT"},
    {KeyCode::LeftAlt, "ALT"}, {KeyCode::LeftControl, "CONTROL"}, {KeyCode::LeftSuper, "COMMAND"},
    {KeyCode::Menu, "MENU"},
};
constexpr const char* digitNames[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr const char* letterNames[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                       "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
constexpr const char* functionKeyNames[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
constexpr const char* eventTypeNames[] = {
    "None", "Quit", "MouseMove", "MouseDown", "MouseUp", "MouseScroll", "TouchMove", "TouchDown", "TouchUp",
    "TouchCancel", "KeyDown", "KeyUp", "KeyPress", "WindowResize", "MemoryWarning", "EnterBackground",
    "EnterForeground", "ControllerConnect", "ControllerDisconnect",
};
}  // namespace

KeyCode keyCodeOf(AppKey key) {
    // Letters and digits map by offset, so those ranges must be contiguous in both enums.
    if (key >= AppKey::A && key <= AppKey::Z) return offset(KeyCode::A, key, AppKey::A);
    if (key >= AppKey::Num0 && key <= AppKey::Num9) return offset(KeyCode::Digit0, key, AppKey::Num0);
    switch (key) {
    case AppKey::Backspace: return KeyCode::Backspace;
    case AppKey::Tab: return KeyCode::Tab;
    case AppKey::Enter:
    // Both Enter keys read as Return, so the game cannot tell them apart.
    case AppKey::KpEnter: return KeyCode::Return;
    case AppKey::Escape: return KeyCode::Escape;
    case AppKey::Space: return KeyCode::Space;
    case AppKey::KpAdd: return KeyCode::Plus;
    // Printable like the letters; the developers' level keys are these two.
    case AppKey::Comma: return KeyCode::Comma;
    case AppKey::Period: return KeyCode::Period;
    case AppKey::Minus:
    // The main and keypad minus both become Minus.
    case AppKey::KpSubtract: return KeyCode::Minus;
    case AppKey::Equal: return KeyCode::Equals;
    case AppKey::Left: return KeyCode::Left;
    case AppKey::Right: return KeyCode::Right;
    case AppKey::Up: return KeyCode::Up;
    case AppKey::Down: return KeyCode::Down;
    case AppKey::PageDown: return KeyCode::PageDown;
    case AppKey::PageUp: return KeyCode::PageUp;
    case AppKey::End: return KeyCode::End;
    case AppKey::Home: return KeyCode::Home;
    case AppKey::RightShift: return KeyCode::RightShift;
    case AppKey::RightAlt: return KeyCode::RightAlt;
    case AppKey::RightControl: return KeyCode::RightControl;
    case AppKey::RightSuper: return KeyCode::RightSuper;
    case AppKey::LeftShift: return KeyCode::LeftShift;
    case AppKey::LeftAlt: return KeyCode::LeftAlt;
    case AppKey::LeftControl: return KeyCode::LeftControl;
    case AppKey::LeftSuper: return KeyCode::LeftSuper;
    case AppKey::Menu: return KeyCode::Menu;
    // Keys without a KeyCode become Unknown and share its one keysDown slot.
    default: return KeyCode::Unknown;
    }
}

KeyModifiers modifiersOf(const AppEvent& event) {
    KeyModifiers mods = 0;
    if (event.modifiers & AppModifier::Shift) mods |= Modifier::Shift;
    if (event.modifiers & AppModifier::Alt) mods |= Modifier::Alt;
    if (event.modifiers & AppModifier::Super) mods |= Modifier::Super;
    if (event.modifiers & AppModifier::Ctrl) mods |= Modifier::Ctrl;
    return mods;
}

bool isQuitShortcut(const AppEvent& event, KeyModifiers modifiers) {
    // Super must be the only modifier, so Super+Shift+Q does not quit.
    return event.type == AppEventType::KeyDown && event.key == AppKey::Q && (modifiers & Modifier::All) == Modifier::Super;
}

void Input::handleEvent(const AppEvent& e, const VirtualScreen& screen, EventTake taken) {
    // Unseen, nothing is held, so a release has nothing to let go either.
    if (unseen && isPlayerInput(e.type)) return;
    // The caller kept the event, but the game still gets a move to where it happened, so its
    // pointer stays current.
    if (taken == EventTake::ButtonOnly) takePointerBack(e, screen);
    // A taken event is dropped unless it releases a key or button the game holds, so nothing stays
    // stuck down.
    if (taken != EventTake::None && !releasesHeld(e)) return;
    switch (e.type) {
    case AppEventType::KeyDown:
    case AppEventType::KeyUp: {
        const bool down = e.type == AppEventType::KeyDown;
        const InputEvent key = keyEvent(down ? InputEventType::KeyDown : InputEventType::KeyUp, e);
        events.push_back(key);
        // KeyCode is cast to a byte to index the 256 slots.
        keysDown[static_cast<std::uint8_t>(key.key)] = down ? 1 : 0;
        // Rebuilt from keysDown, so the held modifiers follow the keys seen rather than the
        // event's flags.
        modifiers = modifiersHeld(keysDown);
        break;
    }
    case AppEventType::Char: {
        InputEvent press = eventOf(InputEventType::KeyPress);
        press.character = e.charCode;
        // Text characters pass through without a KeyCode, and repeat is kept with them.
        press.repeat = e.repeat;
        press.modifiers = modifiersOf(e);
        events.push_back(press);
        break;
    }
    case AppEventType::MouseDown:
    case AppEventType::MouseUp: {
        const bool down = e.type == AppEventType::MouseDown;
        InputEvent press = pointerEvent(down ? InputEventType::MouseDown : InputEventType::MouseUp, e, screen);
        press.button = buttonBitOf(e.button);
        // With a zero button bit, neither branch changes buttons.
        buttons = down ? (buttons | press.button) : (buttons & ~press.button);
        events.push_back(press);
        break;
    }
    case AppEventType::MouseScroll: {
        InputEvent scroll = pointerEvent(InputEventType::MouseScroll, e, screen);
        // Scroll amounts are taken unmapped, unlike position and delta.
        scroll.scroll = {e.scrollX, e.scrollY};
        events.push_back(scroll);
        break;
    }
    case AppEventType::MouseMove:
        movePointer(pointerEvent(InputEventType::MouseMove, e, screen));
        break;
    case AppEventType::Resized: {
        InputEvent resize = eventOf(InputEventType::WindowResize);
        // Both sizes are sent, since the framebuffer can differ from the window on high-density
        // displays.
        resize.framebufferSize = {static_cast<float>(e.framebufferWidth), static_cast<float>(e.framebufferHeight)};
        resize.windowSize = {static_cast<float>(e.windowWidth), static_cast<float>(e.windowHeight)};
        events.push_back(resize);
        break;
    }
    case AppEventType::QuitRequested:
        events.push_back(eventOf(InputEventType::Quit));
        break;
    case AppEventType::TouchesBegan:
        handleTouches(InputEventType::TouchDown, e, screen);
        break;
    case AppEventType::TouchesMoved:
        handleTouches(InputEventType::TouchMove, e, screen);
        break;
    case AppEventType::TouchesEnded:
        handleTouches(InputEventType::TouchUp, e, screen);
        break;
    case AppEventType::TouchesCancelled:
        handleTouches(InputEventType::TouchCancel, e, screen);
        break;
    case AppEventType::Suspended:
        // letGo runs first, so this frame's queued player actions are dropped before
        // EnterBackground is added.
        letGo();
        unseen = true;
        events.push_back(eventOf(InputEventType::EnterBackground));
        break;
    case AppEventType::Resumed:
        unseen = false;
        events.push_back(eventOf(InputEventType::EnterForeground));
        break;
    case AppEventType::Invalid:
        break;
    }
}

bool Input::releasesHeld(const AppEvent& e) const {
    switch (e.type) {
    // Uses the same key and button mapping as handleEvent, so it checks the slot a release would
    // clear.
    case AppEventType::KeyUp: return keysDown[static_cast<std::uint8_t>(keyCodeOf(e.key))] != 0;
    case AppEventType::MouseUp: return (buttons & buttonBitOf(e.button)) != 0;
    default: return false;
    }
}

void Input::movePointer(const InputEvent& move) {
    pointer = move.position;
    events.push_back(move);
}

// To the game, the pointer moved from where it last saw it.
void Input::takePointerBack(const AppEvent& e, const VirtualScreen& screen) {
    InputEvent move = pointerEvent(InputEventType::MouseMove, e, screen);
    // The delta runs from the last known pointer, which covers motion the game did not see while
    // events were taken.
    move.delta = move.position - pointer;
    movePointer(move);
}

void Input::handleTouches(InputEventType type, const AppEvent& e, const VirtualScreen& screen) {
    std::vector<Touch> now;
    for (int i = 0; i < e.touchCount; ++i) {
        const AppTouch& t = e.touches[i];
        // Ids are the window layer's plus one. The touch list is rebuilt from every touch in the
        // event.
        now.push_back({screen.mapPointer({t.x, t.y}), t.identifier + 1});
        // Touches that did not change get no event but stay known for the next delta.
        if (!t.changed) continue;
        InputEvent touch = eventOf(type);
        touch.position = now.back().position;
        touch.touchId = now.back().touchId;
        const auto before = std::find_if(touches.begin(), touches.end(),
                                         [&touch](const Touch& old) { return old.touchId == touch.touchId; });
        // A touch new to the list keeps the event's default delta.
        if (before != touches.end()) touch.delta = touch.position - before->position;
        events.push_back(touch);
    }
    // Touches missing from this event are forgotten.
    touches = std::move(now);
}

void Input::letGo() {
    keysDown.fill(0);
    modifiers = 0;
    buttons = 0;
    touches.clear();
    // Only player actions are removed; Quit, resize and lifecycle events stay queued.
    std::erase_if(events, [](const InputEvent& e) { return isPlayerAction(e.type); });
}

bool Input::consumeKeyDown(KeyCode key, KeyModifiers mods) {
    for (InputEvent& e : events) {
        if (e.type == InputEventType::KeyDown && e.key == key && sameModifiers(e.modifiers, mods)) {
            // Marked None instead of erased. One call consumes only the first matching press,
            // repeats included.
            e.type = InputEventType::None;
            return true;
        }
    }
    return false;
}

bool Input::isKeyDown(KeyCode key, KeyModifiers mods) const {
    // Modifiers must match exactly: with Shift held, isKeyDown(A, 0) is false.
    return keysDown[static_cast<std::uint8_t>(key)] != 0 && sameModifiers(modifiers, mods);
}

const char* keyName(KeyCode key) {
    // The index arithmetic assumes A–Z, 0–9 and F1–F12 are contiguous in KeyCode.
    if (key >= KeyCode::A && key <= KeyCode::Z) return letterNames[static_cast<int>(key) - static_cast<int>(KeyCode::A)];
    if (key >= KeyCode::Digit0 && key <= KeyCode::Digit9)
        return digitNames[static_cast<int>(key) - static_cast<int>(KeyCode::Digit0)];
    if (key >= KeyCode::F1 && key <= KeyCode::F12)
        return functionKeyNames[static_cast<int>(key) - static_cast<int>(KeyCode::F1)];
    for (const KeyNameEntry& entry : keyNames) {
        if (entry.key == key) return entry.name;
    }
    // Any key with no name, Unknown included, shows as ?.
    return "?";
}

const char* eventTypeName(InputEventType type) {
    const auto index = static_cast<std::size_t>(type);
    // The table is indexed by the type's value, so it must follow the enum's order; values past
    // its end read ?.
    return index < std::size(eventTypeNames) ? eventTypeNames[index] : "?";
}

std::string describeEvent(const InputEvent& e) {
    const char* name = eventTypeName(e.type);
    // Positions are truncated to whole numbers for the log line.
    const int x = static_cast<int>(e.position.x), y = static_cast<int>(e.position.y);
    switch (e.type) {
    case InputEventType::MouseMove:
        // The name is padded to 20 characters so the fields line up.
        return fmt::format("Type: {:20s} x: {} y: {}", name, x, y);
    case InputEventType::MouseDown:
    case InputEventType::MouseUp:
        return fmt::format("Type: {:20s} b: {}/{}/{} x: {} y: {}", name, (e.button & MouseButton::Left) ? 1 : 0,
                           (e.button & MouseButton::Right) ? 1 : 0, (e.button & MouseButton::Middle) ? 1 : 0, x, y);
    case InputEventType::MouseScroll:
        return fmt::format("Type: {:20s} s: {:.2f}", name, e.scroll.y);
    case InputEventType::TouchMove:
    case InputEventType::TouchDown:
    case InputEventType::TouchUp:
    case InputEventType::TouchCancel:
        // Touch lines show only the id, not the position.
        return fmt::format("Type: {:20s} t: {}", name, e.touchId);
    case InputEventType::KeyDown:
    case InputEventType::KeyUp:
    case InputEventType::KeyPress:
        return fmt::format("Type: {:20s} k: {} {:05X}", name, keyName(e.key), 0);
    case InputEventType::WindowResize:
        return fmt::format("Type: {:20s} win: {} x {} FB: {} x {}", name, static_cast<int>(e.windowSize.x),
                           static_cast<int>(e.windowSize.y), static_cast<int>(e.framebufferSize.x),
                           static_cast<int>(e.framebufferSize.y));
    default:
        // Other types show just their name.
        return fmt::format("Type: {:20s}", name);
    }
}
