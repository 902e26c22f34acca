/*
 * Runs a straight shot from its start towards its target at a fixed speed. Each step moves its
 * body and looks for a body at the new point on the layers in hitFilter_. The first one it may hit
 * takes damage, gets an impact sound and blood, and for soldier and creature layers may leave
 * remains. When the flight time runs out with no hit, the shot misses where it stands. Either
 * outcome removes the shot in the same think. onHitGround, impactSounds and missSounds do nothing
 * here.
 */
#include "game/actors/explosions/projectile.h"

#include <algorithm>

#include "engine/random.h"
#include "game/actors/squad/aim.h"
#include "game/actors/explosions/remains.h"
#include "game/world/core/geometry.h"
#include "game/world/core/health.h"
#include "game/world/core/terrain_surface.h"
#include "game/world/core/world.h"

std::uint8_t groundTypeAt(const World& world, Vec2 point) {
    // Points outside the terrain give ground type 0.
    return world.terrain.contains(point) ? world.terrain.groundAt(point) : 0;
}

namespace {

float flightDistance(Vec2 start, Vec2 target, const ProjectileParams& params) {
    // A full-range shot flies its whole range whatever the aim point.
    if (params.fullRange) return params.range;
    // E.g. a target 300 away with a range of 250 gives 250.
    return std::min(length(target - start), params.range);
}

// What the blood of a hit looks like: the unit's own, or the ground's for anything else.
std::uint8_t bloodMaterial(const World& world, const Actor& victim, Vec2 point) {
    switch (victim.kind()) {
    case ActorKind::Soldier: return 16;
    case ActorKind::Robot: return 12;
    case ActorKind::Sheep: return 15;
    case ActorKind::Alien:
    case ActorKind::Brain:
    case ActorKind::FurBall: return 14;
    // Kinds not listed take the ground type at the hit point.
    default: return groundTypeAt(world, point);
    }
}

bool isAlienOrBrain(std::uint8_t kind) {
    return kind == std::uint8_t(ActorKind::Alien) || kind == std::uint8_t(ActorKind::Brain);
}

}  // namespace

Projectile::Projectile(World& world, Actor* owner, Vec2 start, Vec2 target, const ProjectileParams& params)
    : world_(&world),
      body_(this, CollisionLayer::None, std::make_unique<StaticMover>(start)),
      hitFilter_(&world.spatialIndex),
      owner_(owner),
      team_(owner ? std::uint8_t(owner->kind()) : 0),
      params_(params),
      direction_(target - start),
      startTime_(world.time),
      endTime_(world.time) {
    body_.addCenteredBox(1.0f, 1.0f);
    for (CollisionLayer layer : {CollisionLayer::Building, CollisionLayer::Turret, CollisionLayer::Soldier,
                                 CollisionLayer::Creature, CollisionLayer::Robot, CollisionLayer::Vehicle,
                                 CollisionLayer::Barrier, CollisionLayer::Barrel, CollisionLayer::Mine,
                                 CollisionLayer::Saucer})
        hitFilter_.add(layer);
    // E.g. 250 units at speed 500 ends the flight 0.5 s after the start. With a speed of 0 or
    // less, endTime_ stays at startTime_, so the first think misses at the start.
    if (params.speed > 0.0f) endTime_ = startTime_ + flightDistance(start, target, params) / params.speed;
}

void Projectile::registerBody() { world_->spatialIndex.addDynamic(&body_); }

Health* Projectile::health() { return &nullHealth(); }

void Projectile::onActorRemoved(Actor* removed) {
    // Clearing the pointer lets findVictim test against the owner without touching a removed
    // actor.
    if (removed == owner_) owner_ = nullptr;
}

bool Projectile::canHit(Actor* target) const {
    const std::uint8_t kind = std::uint8_t(target->kind());
    // Robots spare robots, soldiers spare soldiers, and aliens and brains spare each other.
    if (team_ == 0) return true;
    if (kind == std::uint8_t(ActorKind::Robot) && team_ == std::uint8_t(ActorKind::Robot)) return false;
    if (kind == std::uint8_t(ActorKind::Soldier) && team_ == std::uint8_t(ActorKind::Soldier)) return false;
    return !(isAlienOrBrain(team_) && isAlienOrBrain(kind));
}

Body* Projectile::findVictim(Vec2 point) const {
    // The first qualifying body wins, in the order bodiesAtPoint returns them.
    for (Body* candidate : hitFilter_.bodiesAtPoint(point)) {
        Actor* victim = candidate->owner;
        if (victim && victim != owner_ && canHit(victim)) return candidate;
    }
    return nullptr;
}

float Projectile::think() {
    if (!done_) {
        // The world's time has already moved on by the step the shot flies now, so its
        // flight left counts from the step's beginning (never from before its birth):
        // that way it lands on its aim point.
        const float stepBegan = std::max(world_->time - world_->stepDuration(), startTime_);
        const float remaining = endTime_ - stepBegan;
        if (remaining > 0.0f) {
            // The last step is shortened. E.g. a 0.02 s step at speed 500 with 0.01 s left moves 5
            // units, not 10.
            const float d = std::min(world_->stepDuration(), remaining) * params_.speed;
            const Vec2 next = body_.position() + unitOrZero(direction_) * d;
            body_.setPosition(next);
            Body* hit = findVictim(next);
            // No hit yet: the shot stays in the world for the next step.
            if (!hit) return 0.0f;
            // The distance is ignored by this onHitActor.
            onHitActor(hit, distance(hit->position(), next));
        } else {
            // After the last step the current position is the end of the flight.
            missSounds().playAt(body_.position(), 1.0f);
            onHitGround(body_.position());
        }
        done_ = 1;
    }
    // finish() runs on the same think as the hit or miss.
    finish();
    return 0.0f;
}

void Projectile::finish() {
    // The body leaves the index before the actor leaves the world.
    world_->spatialIndex.remove(&body_);
    world_->removeActor(this);
}

void Projectile::onHitActor(Body* hit, float) {
    Actor* victim = hit->owner;
    if (!victim) return;
    // The sound is chosen by the layer that was hit, not by the victim's kind.
    impactSounds(hit->layer).playAt(body_.position(), 1.0f);
    if (Health* health = victim->health()) health->damage(params_.damage);
    bleed(*victim);
    // Remains are tried only for hits on the soldier and creature layers.
    if (hit->layer == CollisionLayer::Soldier || hit->layer == CollisionLayer::Creature)
        leaveRemains(victim->remainsType());
}

void Projectile::bleed(Actor& victim) {
    const Vec2 position = body_.position();
    const Vec2 dir = unitOrZero(direction_);
    // A pool forms only when no surface class other than 0 lies within 60 units.
    const bool pool = surfaceAround(world_->spatialIndex, position, 60.0f) == 0;
    world_->effects.addBloodSpray(world_->time, position, dir, dir * 6.0f, bloodMaterial(*world_, victim, position),
                                  victim.remainsType(), pool);
}

void Projectile::leaveRemains(std::uint8_t remainsType) {
    const SpriteId picture = remainsDecal(remainsType, 0);
    // A picture of 0 means the type has no decal; otherwise a quarter of the hits leave nothing.
    if (picture == 0 || randomUnit() < 0.25f) return;
    // The remains land 0 to 39 units further along the flight direction.
    const Vec2 point = body_.position() + unitOrZero(direction_) * float(xorshift128() % 40u);
    // Remains are not placed where any nonzero surface lies within 20 units of that point.
    if (surfaceAround(world_->spatialIndex, point, 20.0f) != 0) return;
    world_->addActor(std::make_unique<Remains>(*world_, point, picture));
}

void Projectile::onHitGround(Vec2) {}

SoundSet Projectile::impactSounds(CollisionLayer) { return {}; }

SoundSet Projectile::missSounds() { return {}; }
