#include "game/world/drawing/camera_controller.h"

#include "engine/input.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

bool frameHasMouseMove(const Input& input) {
    return std::any_of(input.events.begin(), input.events.end(),
                       [](const InputEvent& e) { return e.type == InputEventType::MouseMove; });
}

// One axis of the look-ahead step, kept inside the level.
float trackAxis(float position, float step, float view, float level) {
    float next = position + step;
    if (next < 0.0f) next = 0.0f;
    if (level <= next + view) next = level - view;
    return next;
}

// One axis of the free-look goal: the pointer's share of the view across the level.
// A view without extent on the axis has no pointer share, and the mode holds still
// there rather than taking a NaN it would never lose.
float panAxis(float pointer, float position, float view, float level) {
    return view > 0.0f ? pointer * (level - view) / view : position;
}

}  // namespace

void CameraController::startShake(float amplitude, float frequency, float duration) {
    shakeStart = time;
    shakeAmplitude = amplitude;
    shakeFrequency = frequency;
    shakeDuration = duration;
}

void CameraController::applyShakeAndClamp() {
    output = position;
    if (shakeStart != -1.0f && shakeDuration > time - shakeStart) {
        const float fade = std::cos((time - shakeStart) / shakeDuration * std::numbers::pi_v<float> / 2.0f);
        const float e = std::sin(time * shakeFrequency) * shakeAmplitude * 10.0f * fade;
        output += Vec2{e, e};
    }
    if (!clamp) return;
    output.x = std::max(output.x, 0.0f);
    output.y = std::max(output.y, 0.0f);
    // Applied second, so a level smaller than the view shows from its far edge.
    if (levelSize.x < output.x + viewSize.x) output.x = levelSize.x - viewSize.x;
    if (levelSize.y < output.y + viewSize.y) output.y = levelSize.y - viewSize.y;
}

void TargetTrackCamera::setTarget(Vec2 point, bool) { target = point; }

Vec2 TargetTrackCamera::pointerPosition() {
    if (input && frameHasMouseMove(*input)) mouseHasMoved = true;
    return mouseHasMoved && input ? input->pointer : viewSize / 2.0f;
}

void TargetTrackCamera::update() {
    const Vec2 q = pointerPosition();
    // The weighted mean of the target's place on screen (2.4) and the pointer (1),
    // a third of the remaining way per update.
    const Vec2 d = (((target - output) * 2.4f + q) / 3.4f - viewSize / 2.0f) / 3.0f;
    position = {trackAxis(position.x, d.x, viewSize.x, levelSize.x),
                trackAxis(position.y, d.y, viewSize.y, levelSize.y)};
}

void ManualCamera::setTarget(Vec2 point, bool snap) {
    if (clamp) {
        const Vec2 half = viewSize / 2.0f;
        point.x = point.x < half.x ? half.x : std::min(point.x, levelSize.x - half.x);
        point.y = point.y < half.y ? half.y : std::min(point.y, levelSize.y - half.y);
    }
    target = point;
    if (snap) position = target - viewSize / 2.0f;
}

void ManualCamera::update() { position += (target - viewSize / 2.0f - position) / 3.0f; }

void FreeLookCamera::update() {
    const Vec2 pointer = input ? input->pointer : Vec2{};
    const Vec2 goal = {panAxis(pointer.x, position.x, viewSize.x, levelSize.x),
                       panAxis(pointer.y, position.y, viewSize.y, levelSize.y)};
    position += (goal - position) / 3.0f;
}
