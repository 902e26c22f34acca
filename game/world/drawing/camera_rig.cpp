/*
 * Owns a list of camera modes with one current. prepare copies the rig's time, view size, level
 * size and input into a mode before it moves, so add, update and settle all run modes on the same
 * frame data. Every mode is stepped each frame, not only the current one, and applyTo writes just
 * the current mode's output into the engine camera.
 */
#include "game/world/drawing/camera_rig.h"

#include "engine/camera2d.h"
#include "game/world/core/spatial_index.h"

namespace {
constexpr int maxSettleRepetitions = 240;
constexpr float settledDistance = 0.01f;
}  // namespace

void CameraRig::prepare(CameraController& mode, float time, Vec2 viewSize) const {
    mode.time = time;
    mode.viewSize = viewSize;
    // Without a spatial index the level size is zero on both axes.
    mode.levelSize = index ? index->worldSize : Vec2{};
    mode.input = input;
}

std::int32_t CameraRig::add(std::unique_ptr<CameraController> mode, Vec2 viewSize) {
    // A new mode carries no frame time, so its own is passed back; the single update sets position
    // only, as shake and clamp wait for the next update or settle.
    prepare(*mode, mode->time, viewSize);
    mode->update();
    modes.push_back(std::move(mode));
    if (currentIndex == -1) currentIndex = 0;
    return std::int32_t(modes.size() - 1);
}

void CameraRig::setTargetAll(Vec2 point) {
    for (auto& mode : modes) mode->setTarget(point, false);
}

void CameraRig::update(float time, Vec2 viewSize) {
    for (auto& mode : modes) {
        prepare(*mode, time, viewSize);
        mode->update();
        mode->applyShakeAndClamp();
    }
}

void CameraRig::settle(float time, Vec2 viewSize) {
    for (auto& mode : modes) {
        prepare(*mode, time, viewSize);
        for (int i = 0; i < maxSettleRepetitions; ++i) {
            const Vec2 before = mode->position;
            mode->update();
            mode->applyShakeAndClamp();
            // Compares position, before shake is added, so a running shake cannot keep the loop
            // going.
            if (length(mode->position - before) < settledDistance) break;
        }
    }
}

void CameraRig::cycle() {
    if (currentIndex == -1) return;
    // With three modes, index 2 wraps to 0.
    currentIndex = (currentIndex + 1) % std::int32_t(modes.size());
}

CameraController* CameraRig::current() const { return currentIndex == -1 ? nullptr : modes[currentIndex].get(); }

void CameraRig::applyTo(Camera2D& camera) const {
    const CameraController* mode = current();
    if (!mode) return;
    camera.zoom = camera.targetZoom = 1.0f;
    camera.translation = camera.targetTranslation = Vec2{} - mode->outputPosition();
}

CameraModeIndices createCameraModes(CameraRig& rig, Vec2 viewSize) {
    CameraModeIndices indices;
    indices.targetTrack = rig.add(std::make_unique<TargetTrackCamera>(), viewSize);
    indices.manual = rig.add(std::make_unique<ManualCamera>(), viewSize);
    indices.freeLook = rig.add(std::make_unique<FreeLookCamera>(), viewSize);
    // Set explicitly because targetTrack is index 0 only when the rig started empty.
    rig.currentIndex = indices.targetTrack;
    return indices;
}
