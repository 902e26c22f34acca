/*
 * Leaves a death animation at a position and tries to make it a blocking body: the constructor
 * tries to place it at once, and think retries every 0.5 s until no unit's body overlaps its
 * rectangle, then stops thinking. onRemoved takes the body out of the index only if it was
 * entered.
 */
#include "game/actors/squad/dead_soldier_marker.h"

#include "engine/random.h"
#include "game/world/core/health.h"
#include "game/world/drawing/sprite_set.h"
#include "game/world/core/world.h"

namespace {

// Only bodies owned by these kinds block placement; props and other ActorKind::None owners do not.
constexpr std::uint64_t unitKinds = kindBit(ActorKind::Soldier) | kindBit(ActorKind::Vehicle) |
                                    kindBit(ActorKind::Alien) | kindBit(ActorKind::Brain) |
                                    kindBit(ActorKind::FurBall) | kindBit(ActorKind::Robot) |
                                    kindBit(ActorKind::Sheep);

}  // namespace

DeadSoldierMarker::DeadSoldierMarker(World& world, Vec2 position)
    : world_(&world),
      body_(this, CollisionLayer::Barrier, std::make_unique<StaticMover>(position)),
      variant_(std::int32_t(xorshift128() & 1u)),
      birthTime_(world.time) {
    body_.addRect(-16.0f, -35.0f, 32.0f, 41.0f);
    placed_ = tryPlace();
}

bool DeadSoldierMarker::tryPlace() {
    const Rect bounds = body_.bounds();
    for (Body* other : world_->spatialIndex.queryRect({bounds.x, bounds.y}, {bounds.w, bounds.h}))
        if (other->owner && kindInMask(other->owner->kind(), unitKinds)) return false;
    world_->spatialIndex.addStatic(&body_);
    return true;
}

float DeadSoldierMarker::think() {
    if (placed_) return -1.0f;
    // A marker that still overlaps a unit waits 0.5 s and tries again.
    placed_ = tryPlace();
    return placed_ ? -1.0f : 0.5f;
}

void DeadSoldierMarker::onRemoved() {
    if (placed_) world_->spatialIndex.remove(&body_);
}

Health* DeadSoldierMarker::health() { return &nullHealth(); }

void DeadSoldierMarker::draw(SpriteSet& sprites) {
    // The time since birth drives the one-shot animation, so it plays once from when the marker
    // was made.
    sprites.drawDeathAnimation(world_->viewTransform, body_.position(), std::uint8_t(variant_), world_->time - birthTime_);
}
