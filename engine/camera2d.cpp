/*
 * Keeps a 2D view as a current and a target translation and zoom. Input moves the targets, smooth
 * eases the current values towards them, and the transforms map between world and screen from the
 * current values plus any shake. updateShake, called each frame with the time, turns a shake set
 * by startShake into a screen offset or a zoom factor, and stopShake clears it. Wheel zoom works
 * in log2 steps and snaps both current and target, so log2Zoom must match zoom; syncLog2Zoom
 * restores that after zoom is set directly.
 */
#include "engine/camera2d.h"

#include "engine/input.h"
#include "engine/pointer_capture.h"

#include <algorithm>
#include <cmath>

namespace {
// One wheel step of zoom that keeps the world point under the pointer q where it is.
void zoomAbout(Camera2D& camera, Vec2 q, float step) {
    camera.log2Zoom = std::clamp(camera.log2Zoom + step, camera.minLog2Zoom, camera.maxLog2Zoom);
    const float zoom = std::exp2(camera.log2Zoom);
    // Holds the world point under q in place. That point is q / zoom minus translation both before
    // and after, so t grows by q / newZoom − q / oldZoom. From zoom 1, a step of 0.25 gives zoom
    // about 1.19, and q.x = 100 moves t.x by about −15.9.
    const Vec2 t = camera.targetTranslation + q / zoom - q / camera.targetZoom;
    camera.translation = camera.targetTranslation = t;
    camera.zoom = camera.targetZoom = zoom;
}
}  // namespace

Transform2D Camera2D::viewTransform(Vec2 s) const {
    return Transform2D::identity()
        .scale(zoom)
        .scale(zoomFactor)
        .translate(translation - (zoomFactor * s - s) * 0.5f)
        .translate(shakeOffset);
}

Transform2D Camera2D::screenToWorldTransform(Vec2 screenSize) const { return viewTransform(screenSize).invert(); }

Vec2 Camera2D::screenToWorld(Vec2 screenSize, Vec2 p) const { return screenToWorldTransform(screenSize).transformPoint(p); }

Vec2 Camera2D::worldToScreen(Vec2 screenSize, Vec2 p) const { return viewTransform(screenSize).transformPoint(p); }

void Camera2D::syncLog2Zoom() { log2Zoom = std::log2(zoom); }

void Camera2D::smooth(double dt, float rate) {
    if (dt == 0.0) return;
    if (rate != 0.0f) {
        // Leaves the fraction exp(−rate·dt) of the remaining gap: rate 10 over 0.1 s keeps about
        // 37 %, however the frames split that time.
        const auto k = static_cast<float>(std::exp(-rate * dt));
        translation = targetTranslation + (translation - targetTranslation) * k;
    }
    const float r = rate / 10.0f;
    if (r != 0.0f && zoom != targetZoom) zoom = static_cast<float>(targetZoom + (zoom - targetZoom) * std::exp(-dt * r));
}

void Camera2D::snapToTarget() {
    translation = targetTranslation;
    zoom = targetZoom;
}

void Camera2D::startShake(double start, float strength, double duration) {
    shakeStart = start;
    shakeStrength = strength;
    shakeDuration = duration;
}

void Camera2D::updateShake(double now) {
    // A duration of zero or less ends the shake here, before the division below can run.
    if (shakeStart < 0.0 || now - shakeStart >= shakeDuration) {
        shakeOffset = {};
        zoomFactor = 1.0f;
        return;
    }
    const double elapsed = now - shakeStart;
    const double c = elapsed / shakeDuration;
    const double fade = c * (c - 2.0) + 1.0;  // (1 - c) squared
    if (shakeKind == 0) {
        // The wobble uses the absolute time, not the elapsed time. The vertical swing is six times
        // the horizontal one and three times as fast.
        shakeOffset = {static_cast<float>(0.5 * shakeStrength * std::sin(20.0 * now) * fade),
                       static_cast<float>(3.0 * shakeStrength * std::cos(60.0 * now) * fade)};
        zoomFactor = 1.0f;
    } else if (shakeKind == 1) {
        const double d = shakeStrength * 0.01;
        // Strength 10 gives d = 0.1, so the factor starts near 1.01 and swings by up to ±0.1
        // before it fades. Any other shakeKind leaves offset and factor as they were.
        zoomFactor = static_cast<float>(1.0 + (d + std::sin(120.0 * elapsed)) * d * (1.0 - c) * (1.0 - c));
        shakeOffset = {};
    }
}

void Camera2D::stopShake() {
    shakeStart = -1.0;
    shakeOffset = {};
    zoomFactor = 1.0f;
}

bool Camera2D::handleInput(PointerCapture& capture, const Input& input, std::uint16_t controls) {
    // The object's address serves as its id in the shared capture, which holds one active id at a
    // time.
    const auto self = reinterpret_cast<std::uint64_t>(this);
    const std::uint8_t dragButton = (controls & CameraControl::MiddleButtonDrag) ? MouseButton::Middle : MouseButton::Left;
    bool changed = false;
    for (const InputEvent& e : input.events) {
        // Evaluated per event, so a press followed by moves in the same frame already pans.
        const bool dragging = capture.active == self;
        const bool ownTouch = e.touchId == capture.pointer;
        switch (e.type) {
        case InputEventType::MouseDown:
            // Takes the pointer only when no other holder is hot or active.
            if (capture.hot == 0 && capture.active == 0 && e.button == dragButton) capture.setActive(self, 0);
            break;
        case InputEventType::TouchDown:
            if (capture.hot == 0 && capture.active == 0) capture.setActive(self, e.touchId);
            break;
        case InputEventType::MouseMove:
        case InputEventType::TouchMove:
            if (dragging && (e.type == InputEventType::MouseMove || ownTouch)) {
                // Screen delta divided by zoom is world distance. Only the target moves, so smooth
                // or snapToTarget brings the view along.
                targetTranslation += e.delta / zoom;
                changed = true;
            }
            break;
        case InputEventType::MouseUp:
            if (dragging && e.button == dragButton) capture.setActive(0, 0);
            break;
        case InputEventType::TouchUp:
        case InputEventType::TouchCancel:
            if (dragging && ownTouch) capture.setActive(0, 0);
            break;
        case InputEventType::MouseScroll:
            if (controls & CameraControl::WheelZoom) {
                // Only the sign of the scroll counts, so +0 also zooms in by one step, and the
                // clamp keeps log2Zoom within its limits.
                zoomAbout(*this, input.pointer, std::signbit(e.scroll.y) ? -zoomStep : zoomStep);
                changed = true;
            }
            break;
        default:
            break;
        }
    }
    return changed;
}
