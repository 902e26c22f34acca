// The camera of play: a list of camera modes with one current. Every frame the
// front end gives the rig the time, view size and target, lets every mode update
// and shake, and writes the current mode's view into the engine's Camera2D.
#pragma once

#include "engine/maths.h"
#include "game/world/drawing/camera_controller.h"

#include <cstdint>
#include <memory>
#include <vector>

struct Camera2D;
struct Input;
class SpatialIndex;

class CameraRig {
public:
    const SpatialIndex* index = nullptr;  // the play world's: its world size is the level size
    const Input* input = nullptr;         // handed to every mode
    std::vector<std::unique_ptr<CameraController>> modes;
    std::int32_t currentIndex = -1;  // -1 while the rig is empty

    // Sets the mode up for the view, updates it once and takes it; the first mode
    // added becomes current. Returns the mode's index.
    std::int32_t add(std::unique_ptr<CameraController> mode, Vec2 viewSize);
    void setTargetAll(Vec2 point);
    // Every mode in order: time, view and level size, update, then shake and clamp.
    void update(float time, Vec2 viewSize);
    // Like update, but each mode repeats until it moves less than 0.01 in one
    // repetition, at most 240 times: the camera starts on its target.
    void settle(float time, Vec2 viewSize);
    // The next mode becomes current, wrapping; nothing while the rig is empty.
    void cycle();
    CameraController* current() const;
    // Zoom 1 and the translation minus the current mode's output, at once.
    void applyTo(Camera2D& camera) const;

private:
    void prepare(CameraController& mode, float time, Vec2 viewSize) const;
};

// The modes of play in this order: TargetTrack (current), Manual and FreeLook.
struct CameraModeIndices {
    std::int32_t targetTrack = -1;
    std::int32_t manual = -1;
    std::int32_t freeLook = -1;
};
CameraModeIndices createCameraModes(CameraRig& rig, Vec2 viewSize);
