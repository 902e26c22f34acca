// Camera modes: each computes where the top-left corner of the view lies in the
// world. TargetTrack follows a target and leans towards the mouse pointer, Manual
// eases to a point (a cut-scene's camera hold), FreeLook pans by the pointer.
#pragma once

#include "engine/maths.h"

#include <cstdint>

struct Input;

class CameraController {
public:
    Vec2 position;  // the mode's smoothed top-left corner of the view, world units
    Vec2 output;    // position plus shake, clamped: what the camera shows
    Vec2 viewSize;
    Vec2 levelSize;
    float time = 0.0f;  // frame-clock seconds of the current update
    float shakeStart = -1.0f;  // -1 while no shake has started
    float shakeAmplitude = 0.0f;
    float shakeDuration = 0.0f;
    float shakeFrequency = 0.0f;  // radians per second
    std::uint8_t clamp = 1;  // keep the view inside the level
    const Input* input = nullptr;  // the frame's pointer and events; none reads as no mouse

    virtual ~CameraController() = default;
    virtual void setTarget(Vec2 point, bool snap) = 0;
    virtual void update() = 0;
    // The output: the top-left corner of what the camera shows.
    virtual Vec2 outputPosition() const { return output; }

    void startShake(float amplitude, float frequency, float duration);
    void applyShakeAndClamp();
    Vec2 screenToWorld(Vec2 p) const { return p + output; }
    Vec2 worldToScreen(Vec2 p, float zoom) const { return (p - output) * (zoom + 1.0f); }
};

class TargetTrackCamera : public CameraController {
public:
    Vec2 target;
    // Once any frame has shown a mouse movement the pointer leads the camera for good.
    bool mouseHasMoved = false;

    void setTarget(Vec2 point, bool snap) override;
    void update() override;
    // The screen point the camera leans towards: the view centre until the first
    // mouse movement this camera sees, the mouse position from then on.
    virtual Vec2 pointerPosition();
};

class ManualCamera : public CameraController {
public:
    Vec2 target;

    // With clamp the point is first kept half a view inside the level; with snap
    // the view is centred on it at once.
    void setTarget(Vec2 point, bool snap) override;
    void update() override;
};

class FreeLookCamera : public CameraController {
public:
    void setTarget(Vec2, bool) override {}
    void update() override;
};
