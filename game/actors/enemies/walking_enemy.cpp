/*
 * Builds the parts that every walking enemy shares. The two layer filters look into the world's
 * spatial index, and targetFilter_ combines the body with the sight filter to judge which units
 * are visible. traits choose the locomotion kind and the layers for movement and sight. link,
 * onActorRemoved, retire and fall handle the path and the death that subclasses reuse.
 */
#include "game/actors/enemies/walking_enemy.h"

#include "game/actors/enemies/enemy_body.h"
#include "game/actors/explosions/remains.h"
#include "game/actors/level_objects/mark.h"
#include "game/actors/squad/sounds_of.h"
#include "game/world/core/terrain_surface.h"
#include "game/world/core/world.h"
#include "game/world/levels/level.h"
#include "game/world/levels/property_key.h"
#include "game/world/sound/sound_layer.h"

namespace {

// Checked steps halt at a blocked step; direct steps slide along the obstacle.
std::unique_ptr<Locomotion> makeLocomotion(bool checkedSteps, Body* body, const LayerFilter* filter) {
    if (checkedSteps) return std::make_unique<CheckedLocomotion>(body, filter);
    return std::make_unique<DirectLocomotion>(body, filter);
}

// A burst when it is blown apart (health below -1), else a fall.
SoundSet deathCry(float healthValue) {
    static constexpr SoundId burst[] = {1028, 1029, 1030, 1031};
    static constexpr SoundId fall[] = {1032, 1033, 1034, 1035, 1036};
    return healthValue < -1.0f ? soundsOf(burst) : soundsOf(fall);
}

}  // namespace

// targetFilter_ and locomotion_ take the addresses of body_, sightFilter_ and moveFilter_, which
// are declared before them and so already exist.
WalkingEnemy::WalkingEnemy(World& world, const LevelObject& object, std::unique_ptr<Mover> mover,
                           const WalkingEnemyTraits& traits)
    : world_(&world),
      body_(this, traits.layer, std::move(mover)),
      health_(traits.health, traits.damageThreshold),
      moveFilter_(&world.spatialIndex),
      sightFilter_(&world.spatialIndex),
      targetFilter_(&body_, &sightFilter_),
      locomotion_(makeLocomotion(traits.checkedSteps, &body_, &moveFilter_)),
      previous_(object.position()),
      stepStart_(object.position()),
      pathMarkId_(object.intProperty(PropertyKey::PathMark)) {
    // Movement always gets the obstacle layers. Sight gets the same layers only when
    // wayBlocksSight is set, and otherwise only the sight layers.
    addObstacleLayers(moveFilter_, traits.keepsToLand);
    if (traits.wayBlocksSight) addObstacleLayers(sightFilter_, traits.keepsToLand);
    else addSightLayers(sightFilter_);
}

void WalkingEnemy::registerBody() { world_->spatialIndex.addDynamic(&body_); }

float WalkingEnemy::now() const { return world_->time; }

Actor* WalkingEnemy::visibleTarget(float radius) { return findBestTarget(*world_, position(), radius, targetFilter_); }

// An actor without health never counts as dead.
bool WalkingEnemy::isDead(Actor& actor) {
    const Health* health = actor.health();
    return health && health->value() < 0.0f;
}

void WalkingEnemy::link(const ActorIdMap& ids) {
    // Cleared first, so a path without a findable mark leaves the enemy without one, and setMark
    // is not called.
    currentMark_ = nullptr;
    if (Actor* mark = markWithId(ids, pathMarkId_)) setMark(mark);
}

void WalkingEnemy::onActorRemoved(Actor* removed) {
    if (removed == currentMark_) currentMark_ = nullptr;
}

// The first-time flag is 1 only for this subject's first logged death.
void WalkingEnemy::retire(std::uint8_t subject) {
    world_->events.push_back(
        {WorldEvent::EnemyDestroyed, 0, subject, std::uint8_t(world_->firstTime(subject) ? 1 : 0), 0});
    stepStart_ = position();
    world_->spatialIndex.remove(&body_);
}

void WalkingEnemy::fall(SpriteId corpse, DebrisPreset debris, std::int32_t debrisCount, std::uint8_t subject) {
    const Vec2 at = position();
    SoundLayer::stop(voice_);
    // This uses the health before retire, so an enemy blown below -1 bursts.
    deathCry(health_.value()).playAt(at, 1.0f);
    // The corpse is left only where surfaceAround reports 0 within 30 of the death point.
    if (surfaceAround(world_->spatialIndex, at, 30.0f) == 0)
        world_->addActor(std::make_unique<Remains>(*world_, at, corpse));
    spawnDebris(*world_, at, debris, debrisCount);
    retire(subject);
}
