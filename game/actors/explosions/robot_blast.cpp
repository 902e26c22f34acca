/*
 * Runs a robot's explosion as a timed actor. The constructor draws random grow, fade, damage-delay
 * and lifetime values, then plays a bang and adds a flash at once. Think applies the area damage a
 * single time after the delay, and after the lifetime it removes both the body and the actor. Draw
 * uses the same age to scale and fade the sprite. The body is a static box covering the damage
 * radius, on no collision layer.
 */
#include "game/actors/explosions/robot_blast.h"

#include <algorithm>
#include <memory>

#include "engine/random.h"
#include "game/actors/explosions/blast.h"
#include "game/actors/squad/sounds_of.h"
#include "game/world/core/health.h"
#include "game/world/core/terrain_surface.h"
#include "game/world/core/world.h"
#include "game/world/drawing/sprite_set.h"

RobotBlast::RobotBlast(World& world, Vec2 position)
    : world_(&world), body_(this, CollisionLayer::None, std::make_unique<StaticMover>(position)) {
    body_.addCenteredBox(2.0f * radius, 2.0f * radius);
    birthTime_ = world.time;
    lifetime_ = 1.4f + 0.5f * randomUnit();
    damageDelay_ = 0.2f + 0.125f * randomUnit();
    growTime_ = 0.1f + 0.15f * randomUnit();
    fadeTime_ = 0.1f + 0.2f * randomUnit();
    static constexpr SoundId bangs[] = {1130, 1131, 1132};
    soundsOf(bangs).playAt(position, 1.0f);
    world.effects.addFlash(birthTime_);
}

void RobotBlast::registerBody() { world_->spatialIndex.addDynamic(&body_); }

Health* RobotBlast::health() { return &nullHealth(); }

float RobotBlast::think() {
    const float age = world_->time - birthTime_;
    const Vec2 position = body_.position();
    // damageDone_ limits the blast to one hit, however many thinks follow the delay.
    if (!damageDone_ && age > damageDelay_) {
        damageInRadius(*world_, position, radius, damage);
        damageDone_ = 1;
    }
    if (age > lifetime_) {
        // Puffs appear only when the surface type around the blast is 1. The body leaves the
        // spatial index before the actor is removed from the world.
        if (surfaceAround(world_->spatialIndex, position, 30.0f) == 1)
            world_->effects.addPuffs(world_->time, position, 30.0f);
        world_->spatialIndex.remove(&body_);
        world_->removeActor(this);
    }
    return 0.0f;
}

float RobotBlast::growth(float age) const { return growTime_ > 0.0f ? std::min(age / growTime_, 1.0f) : 1.0f; }

// Example: with lifetime 1.6 and fade 0.2, age 1.5 leaves 0.1, which gives alpha 0.5. Past the
// lifetime the value clamps to 0.
float RobotBlast::alpha(float age) const {
    const float left = lifetime_ - age;
    return left >= fadeTime_ ? 1.0f : std::max(left / fadeTime_, 0.0f);
}

void RobotBlast::draw(SpriteSet& sprites) {
    const float age = world_->time - birthTime_;
    if (age > lifetime_) return;
    sprites.drawRobotBlast(world_->viewTransform, body_.position(), growth(age), alpha(age));
}
