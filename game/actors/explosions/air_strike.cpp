/*
 * Waits for its trigger, or for startNow, and then moves a sweep line across the world at 200 per
 * second, starting 250 before x = 0. Each target mark the line passes gets a BombMarker, which
 * blasts after 3 s. Planes fly only in the 200-high bands that hold a target. Once the line is 250
 * past the world's width the strike is finished, and the next think removes it.
 */
#include "game/actors/explosions/air_strike.h"

#include <algorithm>

#include "engine/random.h"
#include "game/actors/explosions/blast.h"
#include "game/world/core/actor_id_map.h"
#include "game/world/core/health.h"
#include "game/world/core/world.h"
#include "game/world/drawing/sprite_set.h"
#include "game/world/levels/level.h"
#include "game/world/levels/property_key.h"
#include "game/world/levels/trigger.h"

namespace {

constexpr float bandHeight = 200.0f;
constexpr float sweepSpeed = 200.0f;
constexpr float sweepMargin = 250.0f;
constexpr float fuse = 3.0f;

float heightOf(Actor& target) { return target.body()->position().y; }

}  // namespace

AirStrike::AirStrike(World& world, const LevelObject& object)
    : world_(&world), triggerId_(object.intProperty(PropertyKey::InputTrigger)) {
    // Only positive ids in the target-mark key range are kept.
    for (std::uint32_t key = PropertyKey::FirstTargetMark; key <= PropertyKey::LastTargetMark; ++key)
        if (const std::int32_t id = object.intProperty(key); id > 0) targetIds_.push_back(id);
}

Health* AirStrike::health() { return &nullHealth(); }

void AirStrike::startNow() {
    if (startTime_ == 0.0f) startTime_ = world_->time;
}

// Only Mark actors become targets, and the planes are rebuilt from them.
void AirStrike::link(const ActorIdMap& ids) {
    trigger_ = linkedTrigger(ids, triggerId_);
    targets_.clear();
    for (const std::int32_t id : targetIds_)
        if (Actor* target = ids.find(id); target && target->kind() == ActorKind::Mark) targets_.push_back(target);
    targetIds_.clear();
    buildPlanes();
}

// Bands run from y = 0 to the world height, and the k-th targeted band gets a plane at its middle.
// k = 0 gives speedFactor 3/15 + 0.95 = 1.15, and k = 1 gives 4/15 + 0.95 ≈ 1.22.
void AirStrike::buildPlanes() {
    planes_.clear();
    const float height = world_->spatialIndex.worldSize.y;
    std::int32_t k = 0;
    for (float band = 0.0f; band < height; band += bandHeight) {
        const bool targeted = std::any_of(targets_.begin(), targets_.end(), [&](Actor* target) {
            return band <= heightOf(*target) && heightOf(*target) < band + bandHeight;
        });
        if (!targeted) continue;
        const float speedFactor = float((k * k + 123) % 15) / 15.0f + 0.95f;
        planes_.push_back({band + bandHeight / 2.0f, 2.0f + randomUnit(), speedFactor, 0.0f});
        ++k;
    }
}

// A lost trigger or target is dropped so that no pointer to it remains.
void AirStrike::onActorRemoved(Actor* removed) {
    if (trigger_ && removed->trigger() == trigger_) trigger_ = nullptr;
    const auto it = std::find(targets_.begin(), targets_.end(), removed);
    if (it != targets_.end()) targets_.erase(it);
}

float AirStrike::think() {
    const float now = world_->time;
    if (startTime_ == 0.0f) {
        // Without a trigger it waits for good.
        if (!trigger_ || !world_->triggerStates.evaluate(trigger_)) return 0.0f;
        startTime_ = now;
    }
    if (finished_) {
        world_->removeActor(this);
        return -1.0f;
    }
    // For example, 2 s after the start the sweep is 2 × 200 − 250 = 150, so every target left of x
    // = 150 gets a marker and is erased, which bombs each mark once.
    const float sweep = (now - startTime_) * sweepSpeed - sweepMargin;
    std::erase_if(targets_, [&](Actor* target) {
        const Vec2 at = target->body()->position();
        if (at.x >= sweep) return false;
        world_->addActor(std::make_unique<BombMarker>(*world_, at));
        return true;
    });
    // A plane with a larger speedFactor runs ahead of the sweep.
    for (StrikePlane& plane : planes_) plane.x = plane.speedFactor * sweep;
    // The flag is set here, and the removal happens on the next think.
    if (sweep > world_->spatialIndex.worldSize.x + sweepMargin) finished_ = true;
    return 0.0f;
}

void AirStrike::draw(SpriteSet& sprites) {
    if (startTime_ == 0.0f || finished_) return;
    for (const StrikePlane& plane : planes_)
        sprites.drawPlane(world_->viewTransform, {plane.x, plane.y}, plane.drawScale);
}

// A static Item body at the drop point, timed from the world time at creation.
BombMarker::BombMarker(World& world, Vec2 point)
    : world_(&world), body_(this, CollisionLayer::Item, std::make_unique<StaticMover>(point)), dropTime_(world.time) {}

Health* BombMarker::health() { return &nullHealth(); }

// After the 3 s fuse the marker spawns a standard blast and leaves the world.
float BombMarker::think() {
    if (world_->time - dropTime_ < fuse) return 0.0f;
    spawnBlast(*world_, body_.position(), BlastDesc::standard());
    world_->removeActor(this);
    return -1.0f;
}
