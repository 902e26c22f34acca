/*
 * Translates SDL events into AppEvent records and keeps the state that needs across events. It
 * tracks the fingers down, because each touch record lists them all. It tracks whether the window
 * is suspended, so a background move and a hide or minimise give one Suspended. It also tracks
 * buttons whose release SDL missed while the window was unseen. For each SDL event the run loop
 * calls translate. After each pump it calls afterPump, which turns the shownAgain_ flag set by
 * resume into a reading of the pointer's real button state. Mouse and touch coordinates are scaled
 * from window points to framebuffer pixels by the current WindowMetrics.
 */
#include "backend/events_sdl.h"

#include <algorithm>
#include <string_view>

namespace {
// Relies on each AppKey run (A..Z, Num1..Num9, Kp1..Kp9, F1..F12) being consecutive and in the
// same order as SDL's scancodes.
AppKey offset(AppKey first, int steps) { return static_cast<AppKey>(static_cast<int>(first) + steps); }

// Keys outside the contiguous runs. The digit 0 and keypad 0 are here because SDL places them
// after 9, while AppKey places them before 1.
AppKey otherKeyOf(SDL_Scancode scancode) {
    switch (scancode) {
    case SDL_SCANCODE_SPACE: return AppKey::Space;
    case SDL_SCANCODE_APOSTROPHE: return AppKey::Apostrophe;
    case SDL_SCANCODE_COMMA: return AppKey::Comma;
    case SDL_SCANCODE_MINUS: return AppKey::Minus;
    case SDL_SCANCODE_PERIOD: return AppKey::Period;
    case SDL_SCANCODE_SLASH: return AppKey::Slash;
    case SDL_SCANCODE_SEMICOLON: return AppKey::Semicolon;
    case SDL_SCANCODE_EQUALS: return AppKey::Equal;
    case SDL_SCANCODE_LEFTBRACKET: return AppKey::LeftBracket;
    case SDL_SCANCODE_BACKSLASH: return AppKey::Backslash;
    case SDL_SCANCODE_RIGHTBRACKET: return AppKey::RightBracket;
    case SDL_SCANCODE_GRAVE: return AppKey::GraveAccent;
    case SDL_SCANCODE_0: return AppKey::Num0;
    case SDL_SCANCODE_ESCAPE: return AppKey::Escape;
    case SDL_SCANCODE_RETURN: return AppKey::Enter;
    case SDL_SCANCODE_TAB: return AppKey::Tab;
    case SDL_SCANCODE_BACKSPACE: return AppKey::Backspace;
    case SDL_SCANCODE_INSERT: return AppKey::Insert;
    case SDL_SCANCODE_DELETE: return AppKey::Delete;
    case SDL_SCANCODE_CAPSLOCK: return AppKey::CapsLock;
    case SDL_SCANCODE_RIGHT: return AppKey::Right;
    case SDL_SCANCODE_LEFT: return AppKey::Left;
    case SDL_SCANCODE_DOWN: return AppKey::Down;
    case SDL_SCANCODE_UP: return AppKey::Up;
    case SDL_SCANCODE_PAGEUP: return AppKey::PageUp;
    case SDL_SCANCODE_PAGEDOWN: return AppKey::PageDown;
    case SDL_SCANCODE_HOME: return AppKey::Home;
    case SDL_SCANCODE_END: return AppKey::End;
    case SDL_SCANCODE_KP_DIVIDE: return AppKey::KpDivide;
    case SDL_SCANCODE_KP_MULTIPLY: return AppKey::KpMultiply;
    case SDL_SCANCODE_KP_MINUS: return AppKey::KpSubtract;
    case SDL_SCANCODE_KP_PLUS: return AppKey::KpAdd;
    case SDL_SCANCODE_KP_ENTER: return AppKey::KpEnter;
    case SDL_SCANCODE_KP_PERIOD: return AppKey::KpDecimal;
    case SDL_SCANCODE_KP_0: return AppKey::Kp0;
    case SDL_SCANCODE_LSHIFT: return AppKey::LeftShift;
    case SDL_SCANCODE_LCTRL: return AppKey::LeftControl;
    case SDL_SCANCODE_LALT: return AppKey::LeftAlt;
    case SDL_SCANCODE_LGUI: return AppKey::LeftSuper;
    case SDL_SCANCODE_RSHIFT: return AppKey::RightShift;
    case SDL_SCANCODE_RCTRL: return AppKey::RightControl;
    case SDL_SCANCODE_RALT: return AppKey::RightAlt;
    case SDL_SCANCODE_RGUI: return AppKey::RightSuper;
    case SDL_SCANCODE_APPLICATION: return AppKey::Menu;
    default: return AppKey::Invalid;
    }
}

// The code points of a UTF-8 text; malformed bytes are skipped.
std::vector<std::uint32_t> codePointsOf(std::string_view text) {
    std::vector<std::uint32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The length comes from the lead byte: 0xxxxxxx gives 1, 110xxxxx gives 2, 1110xxxx gives
        // 3 and 11110xxx gives 4. A stray continuation byte or 0xF8 and above gives 0 and is
        // skipped, as is a sequence cut short by the end of the text.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            ++i;
            continue;
        }
        // The mask 0x7F >> length keeps the lead's payload bits. For "é", 0xC3 0xA9: 0xC3 & 0x1F =
        // 0x03, then (0x03 << 6) | (0xA9 & 0x3F) = 0xE9.
        std::uint32_t point = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = valid && (next >> 6) == 0x2;
            point = (point << 6) | (next & 0x3F);
        }
        if (valid) points.push_back(point);
        // With a bad continuation byte only the lead is dropped, so the following byte is tried
        // again as a lead.
        i += valid ? length : 1;
    }
    return points;
}

// The extra buttons (X1, X2 and above) all become Other.
AppMouseButton buttonOf(std::uint8_t sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return AppMouseButton::Left;
    case SDL_BUTTON_RIGHT: return AppMouseButton::Right;
    case SDL_BUTTON_MIDDLE: return AppMouseButton::Middle;
    default: return AppMouseButton::Other;
    }
}

// Window coordinates times the drawable-to-window ratio: framebuffer pixels.
struct PixelScale {
    float x = 1.0f;
    float y = 1.0f;
};
// A window of zero size, as when minimised, gets a scale of 1 instead of a division by zero. A
// window of 800x600 with a 1600x1200 drawable gives 2, so the point (100, 50) becomes (200, 100).
PixelScale pixelScaleOf(const WindowMetrics& m) {
    if (m.windowWidth <= 0 || m.windowHeight <= 0) return {};
    return {static_cast<float>(m.framebufferWidth) / static_cast<float>(m.windowWidth),
            static_cast<float>(m.framebufferHeight) / static_cast<float>(m.windowHeight)};
}

AppEvent baseEvent(AppEventType type, const WindowMetrics& m, std::uint8_t modifiers) {
    AppEvent e;
    e.type = type;
    e.modifiers = modifiers;
    e.windowWidth = m.windowWidth;
    e.windowHeight = m.windowHeight;
    e.framebufferWidth = m.framebufferWidth;
    e.framebufferHeight = m.framebufferHeight;
    return e;
}

AppEvent buttonEvent(AppEventType type, std::uint8_t sdlButton, const WindowMetrics& m, std::uint8_t modifiers) {
    AppEvent e = baseEvent(type, m, modifiers);
    e.button = buttonOf(sdlButton);
    return e;
}

void placeMouse(AppEvent& e, const WindowMetrics& m, int x, int y) {
    const PixelScale s = pixelScaleOf(m);
    e.mouseX = static_cast<float>(x) * s.x;
    e.mouseY = static_cast<float>(y) * s.y;
}
}  // namespace

AppKey appKeyOf(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return offset(AppKey::A, scancode - SDL_SCANCODE_A);
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return offset(AppKey::Num1, scancode - SDL_SCANCODE_1);
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) return offset(AppKey::Kp1, scancode - SDL_SCANCODE_KP_1);
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) return offset(AppKey::F1, scancode - SDL_SCANCODE_F1);
    return otherKeyOf(scancode);
}

std::uint8_t appModifiersOf(std::uint16_t sdl) {
    std::uint8_t bits = 0;
    if (sdl & KMOD_SHIFT) bits |= AppModifier::Shift;
    if (sdl & KMOD_CTRL) bits |= AppModifier::Ctrl;
    if (sdl & KMOD_ALT) bits |= AppModifier::Alt;
    if (sdl & KMOD_GUI) bits |= AppModifier::Super;
    return bits;
}

std::vector<AppEvent> EventTranslator::translate(const SDL_Event& event, const WindowMetrics& m) {
    // Modifiers from SDL's current keyboard state, for records whose SDL event carries none of its
    // own. Key events use the snapshot in their own event instead.
    const std::uint8_t held = appModifiersOf(static_cast<std::uint16_t>(SDL_GetModState()));
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        AppEvent e = baseEvent(event.type == SDL_KEYDOWN ? AppEventType::KeyDown : AppEventType::KeyUp, m,
                               appModifiersOf(event.key.keysym.mod));
        e.key = appKeyOf(event.key.keysym.scancode);
        e.repeat = event.key.repeat != 0;
        return {e};
    }
    case SDL_TEXTINPUT: {
        std::vector<AppEvent> chars;
        for (std::uint32_t point : codePointsOf(event.text.text)) {
            AppEvent e = baseEvent(AppEventType::Char, m, held);
            e.charCode = point;
            chars.push_back(e);
        }
        return chars;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const std::uint8_t button = event.button.button;
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        AppEvent e = buttonEvent(down ? AppEventType::MouseDown : AppEventType::MouseUp, button, m, held);
        placeMouse(e, m, event.button.x, event.button.y);
        // A release of a button still marked stale means SDL dropped its press. A MouseDown at the
        // same spot is reported first, so every MouseUp follows a MouseDown. The stale bit is
        // cleared on a press or a release alike.
        const bool pressUnreported = !down && (staleButtons_ & SDL_BUTTON(button));
        staleButtons_ &= ~SDL_BUTTON(button);
        if (!pressUnreported) return {e};
        AppEvent press = e;
        press.type = AppEventType::MouseDown;
        return {press, e};
    }
    case SDL_MOUSEMOTION: {
        AppEvent e = baseEvent(AppEventType::MouseMove, m, held);
        placeMouse(e, m, event.motion.x, event.motion.y);
        const PixelScale s = pixelScaleOf(m);
        e.mouseDx = static_cast<float>(event.motion.xrel) * s.x;
        e.mouseDy = static_cast<float>(event.motion.yrel) * s.y;
        return {e};
    }
    case SDL_MOUSEWHEEL: {
        AppEvent e = baseEvent(AppEventType::MouseScroll, m, held);
        placeMouse(e, m, event.wheel.mouseX, event.wheel.mouseY);
        // A flipped wheel reports inverted values. Multiplying them back keeps the record's
        // convention: positive right and away from the user.
        const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        e.scrollX = event.wheel.preciseX * sign;
        e.scrollY = event.wheel.preciseY * sign;
        return {e};
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return touch(event.tfinger, m);
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        return suspend(m);
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        return resume(m);
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return {baseEvent(AppEventType::Resized, m, held)};
        // Hidden or minimised, the window is unseen, as the run loop sees it.
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: return suspend(m);
        case SDL_WINDOWEVENT_SHOWN:
        // Also sent when a maximised window goes back to its size; resume tells the cases apart.
        case SDL_WINDOWEVENT_RESTORED: return resume(m);
        default: return {};
        }
    case SDL_QUIT:
        return {baseEvent(AppEventType::QuitRequested, m, held)};
    default:
        return {};
    }
}

// SDL gives finger positions normalised to 0..1. A finger at x = 0.25 on a 1600-pixel-wide
// framebuffer lies at 400.
std::vector<AppEvent> EventTranslator::touch(const SDL_TouchFingerEvent& f, const WindowMetrics& m) {
    const auto id = static_cast<std::uint64_t>(f.fingerId);
    auto finger = std::find_if(fingers_.begin(), fingers_.end(), [id](const AppTouch& t) { return t.identifier == id; });
    if (finger == fingers_.end()) {
        // A finger the window never saw go down has nothing to end, and fingers
        // beyond the record's room are not followed.
        if (f.type == SDL_FINGERUP || fingers_.size() == maxTouchPoints) return {};
        // An unseen finger is appended, so fingers_ stays in the order the fingers went down and
        // never grows past maxTouchPoints.
        finger = fingers_.insert(fingers_.end(), AppTouch{id});
    }
    finger->x = f.x * static_cast<float>(m.framebufferWidth);
    finger->y = f.y * static_cast<float>(m.framebufferHeight);
    const AppEventType type = f.type == SDL_FINGERDOWN ? AppEventType::TouchesBegan
                              : f.type == SDL_FINGERUP ? AppEventType::TouchesEnded
                                                       : AppEventType::TouchesMoved;
    // The record is built before the finger is erased, so TouchesEnded still lists the lifted
    // finger, marked changed.
    AppEvent e = touchEvent(type, m, id);
    if (f.type == SDL_FINGERUP) fingers_.erase(finger);
    return {e};
}

std::vector<AppEvent> EventTranslator::suspend(const WindowMetrics& m) {
    // A background move and a hide can both arrive for one change; only the first yields records.
    if (suspended_) return {};
    suspended_ = true;
    std::vector<AppEvent> events;
    if (!fingers_.empty()) {
        // No finger has identifier 0 passed as changed here on purpose. Every finger is marked
        // changed just below, since all of them are cancelled.
        AppEvent cancel = touchEvent(AppEventType::TouchesCancelled, m, 0);
        for (int i = 0; i < cancel.touchCount; ++i) cancel.touches[i].changed = true;
        events.push_back(cancel);
        fingers_.clear();
    }
    events.push_back(baseEvent(AppEventType::Suspended, m, 0));
    return events;
}

std::vector<AppEvent> EventTranslator::resume(const WindowMetrics& m) {
    if (!suspended_) return {};
    suspended_ = false;
    // Buttons may have been released while the window was unseen, so the next afterPump compares
    // SDL's button state with the pointer's.
    shownAgain_ = true;
    return {baseEvent(AppEventType::Resumed, m, 0)};
}

// Continuing the example in the header: the left button is released while hidden. SDL's mask still
// holds it and the global state does not, so it becomes stale. When the user presses it again, it
// shows in the global state, a MouseDown is reported at the current pointer position, and the bit
// is cleared. Buttons not yet pressed stay stale for later pumps.
std::vector<AppEvent> EventTranslator::afterPump(const WindowMetrics& m) {
    if (shownAgain_) {
        // SDL's buttons are the ones it last saw go down and up; the pointer's own state is the real one.
        staleButtons_ = SDL_GetMouseState(nullptr, nullptr) & ~SDL_GetGlobalMouseState(nullptr, nullptr);
        shownAgain_ = false;
    }
    if (staleButtons_ == 0) return {};
    const std::uint32_t pressed = staleButtons_ & SDL_GetGlobalMouseState(nullptr, nullptr);
    staleButtons_ &= ~pressed;
    const std::uint8_t held = appModifiersOf(static_cast<std::uint16_t>(SDL_GetModState()));
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    std::vector<AppEvent> presses;
    // SDL_BUTTON(b) is 1 << (b - 1), so this walks the five button bits from left to X2.
    for (std::uint8_t button = SDL_BUTTON_LEFT; button <= SDL_BUTTON_X2; ++button) {
        if (!(pressed & SDL_BUTTON(button))) continue;
        AppEvent e = buttonEvent(AppEventType::MouseDown, button, m, held);
        placeMouse(e, m, x, y);
        presses.push_back(e);
    }
    return presses;
}

// fingers_ never holds more than maxTouchPoints, so the copy stays inside touches.
AppEvent EventTranslator::touchEvent(AppEventType type, const WindowMetrics& m, std::uint64_t changed) const {
    AppEvent e = baseEvent(type, m, 0);
    e.touchCount = static_cast<int>(fingers_.size());
    for (int i = 0; i < e.touchCount; ++i) {
        e.touches[i] = fingers_[i];
        e.touches[i].changed = fingers_[i].identifier == changed;
    }
    return e;
}
