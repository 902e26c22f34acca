/*
 * Runs immediate-mode widgets against a frame's input through one shared PointerCapture.
 * handleWidget turns mouse, touch and Return events into hot and active changes and clicks,
 * navigate moves hotness along arrow-key links, and doButton wraps both for a button, comparing
 * flags snapshotted before the events with the capture afterwards. buttonHighlight turns the
 * stamped times into a fade level, and distributeSizes lays out fixed and weighted sizes along a
 * line.
 */
#include "engine/pointer_capture.h"

#include "engine/input.h"

namespace {
bool isTouch(InputEventType type) {
    return type == InputEventType::TouchMove || type == InputEventType::TouchDown || type == InputEventType::TouchUp ||
           type == InputEventType::TouchCancel;
}

// The widget whose arrow event leads somewhere, or 0.
std::uint64_t arrowTarget(KeyCode key, const std::uint64_t targets[4]) {
    // The order navigate builds targets in: left, right, up, down, the same order as the entryKeys
    // bits 1, 2, 4, 8.
    switch (key) {
    case KeyCode::Left: return targets[0];
    case KeyCode::Right: return targets[1];
    case KeyCode::Up: return targets[2];
    case KeyCode::Down: return targets[3];
    default: return 0;
    }
}

constexpr std::uint8_t hotFlag = 1;
constexpr std::uint8_t activeFlag = 2;

// The transition since the last snapshot, with its time stamp.
ButtonEvent stampTransition(const PointerCapture& capture, std::uint64_t id, bool clicked, double now, ButtonTimes& t) {
    const auto time = static_cast<float>(now);
    const bool wasHot = t.flags & hotFlag, wasActive = t.flags & activeFlag;
    const bool isHot = capture.hot == id, isActive = capture.active == id;
    // Only one event is reported per call, the first of click, press, release, hover start and
    // hover end; a click also stamps releaseTime, so the fade after release starts from it.
    if (clicked) {
        t.clickTime = time;
        t.releaseTime = time;
        return ButtonEvent::Clicked;
    }
    if (!wasActive && isActive) {
        t.pressStart = time;
        return ButtonEvent::Pressed;
    }
    if (wasActive && !isActive) {
        t.releaseTime = time;
        return ButtonEvent::Released;
    }
    if (!wasHot && isHot) {
        t.hoverStart = time;
        return ButtonEvent::HoverBegan;
    }
    if (wasHot && !isHot) {
        t.hoverEnd = time;
        return ButtonEvent::HoverEnded;
    }
    return ButtonEvent::None;
}
}  // namespace

bool PointerCapture::setHot(std::uint64_t id, std::uint64_t pointerId) {
    // Another widget's press keeps hot on that widget, while clearing to 0 is always allowed; the
    // pointer changes only along with hot, and true comes back even when id is already hot.
    if (active != 0 && id != 0 && id != active) return false;
    if (hot != id) {
        hot = id;
        pointer = pointerId;
    }
    return true;
}

bool PointerCapture::setActive(std::uint64_t id, std::uint64_t pointerId) {
    if (active != 0 && id != 0) return false;
    active = id;
    pointer = pointerId;
    return true;
}

void PointerCapture::clearHot() {
    hot = 0;
    active = 0;
    pointer = 0;
}

bool PointerCapture::handleWidget(const Input& input, const Widget& w) {
    if (w.disabled == 1) {
        if (active == w.id) setActive(0, 0);
        if (hot == w.id) setHot(0, 0);
        return false;
    }
    for (const InputEvent& e : input.events) {
        const std::uint64_t pid = isTouch(e.type) ? e.touchId : 0;
        const bool inside = w.rect.contains(e.position);
        switch (e.type) {
        case InputEventType::MouseDown:
        case InputEventType::TouchDown:
            if (active != w.id && inside && setHot(w.id, pid)) setActive(w.id, pid);
            break;
        case InputEventType::MouseUp:
        case InputEventType::TouchUp:
            // A mouse release (pid 0) ends any press, a touch release only the press its own touch
            // began. A lifted finger hovers nowhere, so a touch also drops hot, while the mouse
            // stays hot over the widget.
            if (active != w.id || (pid != 0 && pid != pointer)) break;
            setActive(0, 0);
            if (pid != 0) setHot(0, 0);
            if (inside) return true;
            break;
        case InputEventType::TouchMove:
        case InputEventType::MouseMove:
            if (e.type == InputEventType::TouchMove && e.touchId != pointer) break;
            if (hot != w.id && inside) setHot(w.id, pid);
            // Leaving while pressed clears hot but keeps active, so a release outside does not
            // count as a click.
            if (hot == w.id && !inside) setHot(0, pid);
            break;
        case InputEventType::TouchCancel:
            if (active == w.id && e.touchId == pointer) {
                setActive(0, 0);
                setHot(0, 0);
            }
            break;
        case InputEventType::KeyDown:
            if (e.key == KeyCode::Return && hot == w.id) return true;
            break;
        default:
            break;
        }
    }
    return false;
}

bool PointerCapture::navigate(Input& input, std::uint64_t id, const NavLinks& nav) {
    // With keyboard navigation on and nothing hot or active, the default widget becomes hot at
    // once, without waiting for a key.
    if (keyboardNavigation && hot == 0 && active == 0 && nav.isDefault) return setHot(id, 0);
    if (active != 0 || (hot != 0 && hot != id)) return false;
    std::uint64_t targets[4] = {nav.left, nav.right, nav.up, nav.down};
    // With nothing hot, each widget offers its own id for the arrows set in its entryKeys:
    // entryKeys 8 gives {0, 0, 0, id}, so Down makes this widget hot. Otherwise only the hot
    // widget gets here, and it uses its links.
    if (hot == 0) {
        for (int i = 0; i < 4; ++i) targets[i] = (nav.entryKeys & (1 << i)) ? id : 0;
    }
    for (InputEvent& e : input.events) {
        if (e.type != InputEventType::KeyDown) continue;
        const std::uint64_t target = arrowTarget(e.key, targets);
        if (target == 0) continue;
        // The event is taken so that the widget it makes hot, run later in the same frame, does
        // not move on again with it.
        e.type = InputEventType::None;
        return setHot(target, 0);
    }
    return false;
}

std::uint8_t snapshotButtonFlags(const PointerCapture& capture, std::uint64_t id, ButtonTimes& times) {
    const std::uint8_t active = capture.active == id ? activeFlag : 0;
    times.flags = static_cast<std::uint8_t>((capture.hot == id ? hotFlag : 0) | active);
    return active;
}

void updateButtonTimes(const PointerCapture& capture, std::uint64_t id, bool clicked, double now, ButtonTimes& times) {
    stampTransition(capture, id, clicked, now, times);
}

ButtonEvent doButton(PointerCapture& capture, Input& input, double now, Button& b) {
    // The snapshot must come before handleWidget so that stampTransition sees this frame's change;
    // a disabled button takes no arrow keys.
    snapshotButtonFlags(capture, b.widget.id, b.times);
    const bool clicked = capture.handleWidget(input, b.widget);
    if (b.widget.disabled != 1) capture.navigate(input, b.widget.id, b.nav);
    return stampTransition(capture, b.widget.id, clicked, now, b.times);
}

float buttonHighlight(const PointerCapture& capture, std::uint64_t id, const ButtonTimes& times, double now,
                      double hoverDelay, double fadeTime) {
    if (capture.active == id) return 1.0f;
    // Fades in over fadeTime, ending at hoverStart + hoverDelay: hoverStart 10, delay 0.2 and fade
    // 0.4 give 0.5 at now 10.0 and 1 from 10.2. Below, a zero time stamp counts as never.
    if (capture.hot == id) {
        const double t = times.hoverStart + hoverDelay;
        return now < t ? static_cast<float>(1.0 - (t - now) / fadeTime) : 1.0f;
    }
    // hoverEnd 5 and fade 0.4 give 0.75 at now 5.1, and 0 from 5.4.
    if (times.hoverEnd > 0.0f && now < times.hoverEnd + fadeTime)
        return static_cast<float>((times.hoverEnd + fadeTime - now) / fadeTime);
    if (times.releaseTime > 0.0f && now < times.releaseTime + fadeTime)
        return static_cast<float>((times.releaseTime + fadeTime - now) / fadeTime);
    return 0.0f;
}

float distributeSizes(float start, float total, float* sizes, float* positions, std::int32_t count) {
    if (count <= 0) return start;
    // weights collects the negative sizes as positive. Sizes {100, -1, -3}, total 500 and start 0
    // give fixed 100 and weights 4, so the shares are 100 and 300, the positions 0, 100 and 200,
    // and 500 is returned; sizes are overwritten with the resolved values.
    float fixed = 0.0f, weights = 0.0f;
    for (std::int32_t i = 0; i < count; ++i) {
        if (sizes[i] >= 0.0f) fixed += sizes[i];
        else weights -= sizes[i];
    }
    float position = start;
    for (std::int32_t i = 0; i < count; ++i) {
        if (sizes[i] < 0.0f) sizes[i] = (-sizes[i] / weights) * (total - fixed);
        positions[i] = position;
        position += sizes[i];
    }
    return position;
}
