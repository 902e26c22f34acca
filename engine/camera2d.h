// The view record: the world-to-screen transform the world is drawn with, its
// inverse for the pointer, and the offered smoothing, shake and mouse controls.
#pragma once

#include "engine/maths.h"

#include <cstdint>

struct Input;
struct PointerCapture;

// Bits of Camera2D::handleInput's controls.
namespace CameraControl {
inline constexpr std::uint16_t MiddleButtonDrag = 1;
inline constexpr std::uint16_t WheelZoom = 256;
}  // namespace CameraControl

struct Camera2D {
    float minLog2Zoom = -2.0f;
    float maxLog2Zoom = 4.0f;
    float zoomStep = 0.25f;
    float log2Zoom = 0.0f;
    Vec2 translation;  // added to world positions before scaling: minus the camera's position
    Vec2 targetTranslation;
    float zoom = 1.0f;
    float targetZoom = 1.0f;
    std::int32_t shakeKind = 0;  // 0 positional shake, 1 zoom pulse
    Vec2 shakeOffset;
    float zoomFactor = 1.0f;
    double shakeStart = -1.0;  // negative: no shake
    double shakeDuration = 0.5;
    float shakeStrength = 1.0f;

    Transform2D viewTransform(Vec2 screenSize) const;
    Transform2D screenToWorldTransform(Vec2 screenSize) const;
    Vec2 screenToWorld(Vec2 screenSize, Vec2 p) const;
    Vec2 worldToScreen(Vec2 screenSize, Vec2 p) const;

    void syncLog2Zoom();
    // Moves translation and zoom exponentially towards their targets; the zoom ten times more slowly.
    void smooth(double dt, float rate);
    void snapToTarget();
    void startShake(double start, float strength, double duration);
    void updateShake(double now);
    void stopShake();
    // Drag panning and wheel zoom from the frame's events; true when the camera changed.
    bool handleInput(PointerCapture& capture, const Input& input, std::uint16_t controls);
};
