/*
 * Runs a landmine placed from a level object. Its trigger radius and fuse are drawn at
 * construction. Each think either arms the mine, by recording the world time once its health is
 * gone or a triggering unit is within reach, or, once armed, waits out the fuse. It then explodes
 * as a standard blast with a scorch decal and removes its body and itself.
 */
#include "game/actors/explosions/mine.h"

#include <memory>

#include "engine/random.h"
#include "game/actors/explosions/blast.h"
#include "game/actors/props/decal.h"
#include "game/world/core/world.h"
#include "game/world/levels/level.h"

namespace {

// Units set a mine off; grenades, pickups, blasts and shots passing over do not.
constexpr std::uint64_t triggeringKinds = kindBit(ActorKind::Soldier) | kindBit(ActorKind::Vehicle) |
                                          kindBit(ActorKind::Alien) | kindBit(ActorKind::Brain) |
                                          kindBit(ActorKind::FurBall) | kindBit(ActorKind::Robot) |
                                          kindBit(ActorKind::Sheep);

}  // namespace

Mine::Mine(World& world, const LevelObject& object)
    : world_(&world), body_(this, CollisionLayer::Mine, std::make_unique<StaticMover>(object.position())) {
    body_.addCenteredBox(20.0f, 20.0f);
    // 30 - 6r, so the reach is between 24 and 30 units.
    triggerRadius_ = 30.0f - 6.0f * randomUnit();
    // The fuse lasts between 0.1 and 0.225 s after arming.
    fuseDelay_ = 0.1f + 0.125f * randomUnit();
}

void Mine::registerBody() { world_->spatialIndex.addDynamic(&body_); }

// An armed mine counts down even when the unit that armed it has walked away.
float Mine::think() {
    const float now = world_->time;
    if (armed()) {
        if (now > triggeredAt_ + fuseDelay_) explode();
    } else if (health_.value() <= 0.0f || unitWithinReach()) {
        triggeredAt_ = now;
    }
    return 0.0f;
}

bool Mine::unitWithinReach() const {
    return world_->spatialIndex.anyInRadius(body_.position(), triggerRadius_, [](Body* body) {
        // Bodies without an owner never trigger.
        return body->owner && kindInMask(body->owner->kind(), triggeringKinds);
    });
}

void Mine::explode() {
    const Vec2 position = body_.position();
    // The position is read before the body leaves the index.
    spawnBlast(*world_, position, BlastDesc::standard());
    spawnScorchDecal(*world_, position, 0.45f, 0.3f);
    world_->spatialIndex.remove(&body_);
    world_->removeActor(this);
}
