/*
 * Tank extends Vehicle. Its think runs the vehicle's step, then launches a shell when fire is held
 * or a press is owed and more than 2 s have passed since the last shot. Its turret is drawn over
 * the hull. TankShell flies along a fixed direction with rising speed. When its 10-unit circle
 * meets a filtered layer, it stops its flight loop, leaves a blast and a scorch mark, and takes
 * itself out of the index and the world.
 */
#include "game/actors/vehicles/tank.h"

#include <algorithm>
#include <cmath>

#include "content/animation.h"
#include "engine/random.h"
#include "game/actors/props/decal.h"
#include "game/actors/squad/aim.h"
#include "game/actors/squad/sounds_of.h"
#include "game/world/core/world.h"
#include "game/world/drawing/sprite_set.h"
#include "game/world/levels/level.h"
#include "game/world/sound/sound_layer.h"

namespace {

constexpr float shotInterval = 2.0f;
constexpr float muzzleDistance = 50.0f;
constexpr float aimSpread = 15.0f;
constexpr float shellTopSpeed = 520.0f;
constexpr float hitRadius = 10.0f;

constexpr SoundId tankStart[] = {1134};
constexpr SoundId tankIdle[] = {1133};
constexpr SoundId tankStop[] = {1135, 1136};

}  // namespace

Tank::Tank(World& world, const LevelObject& object)
    : Vehicle(world, object, VehicleParams::tank(), objectAnimations[ObjectAnimation::tankHull], BlastDesc::tank(), 1),
      turretAim(object.position()) {
    startSounds = soundsOf(tankStart);
    idleSounds = soundsOf(tankIdle);
    stopSounds = soundsOf(tankStop);
}

float Tank::think() {
    Vehicle::think();
    const float now = world->time;
    // A dead tank never fires. With lastShot at -1, the first shot can come only once world time
    // passes 1.
    if (health_.value() > 0.0f && (firing || shellOwed) && now > lastShot + shotInterval) {
        fire();
        lastShot = now;  // also when nothing was launched
        shellOwed = 0;
    }
    return 0.0f;
}

void Tank::onControlLost() {
    firing = 0;
    shellOwed = 0;
}

void Tank::fire() {
    const Vec2 p = position();
    // The direction to the muzzle is undefined when the aim is on the tank, so it returns first.
    if (turretAim == p) return;
    const Vec2 muzzle = pointTowards(p, turretAim, muzzleDistance);
    // The target is scattered by up to the aim spread of 15 around the aim.
    const Vec2 target = jitterPoint(turretAim, aimSpread);
    auto shell = std::make_unique<TankShell>(*world, muzzle, target);
    shell->launch();
    world->addActor(std::move(shell));
    // Puts out one to three smoke puffs, 30 units beyond the muzzle towards the target.
    const std::uint32_t puffs = xorshift128() % 3 + 1;
    for (std::uint32_t k = 0; k < puffs; ++k) world->effects.addSmoke(world->time, muzzle + unitOrZero(target - muzzle) * 30.0f);
}

void Tank::draw(SpriteSet& sprites) {
    Vehicle::draw(sprites);
    const Vec2 d = turretAim - position();
    // When the aim is on the tank, the last angle is kept. Angle 0 points towards negative y.
    if (d.x != 0.0f || d.y != 0.0f) turretAngle = std::atan2(d.x, -d.y);
    sprites.drawDirectional(world->viewTransform, position(), objectAnimations[ObjectAnimation::tankTurret],
                            turretAngle, 0.0f, 17, waterAlpha());
}

TankShell::TankShell(World& world, Vec2 start, Vec2 target)
    : world(&world),
      body_(this, CollisionLayer::Missile, std::make_unique<StaticMover>(start)),
      hitFilter(&world.spatialIndex),
      direction(target - start),
      angle(std::atan2(direction.x, -direction.y)),
      launchTime(world.time) {
    // The 20 by 20 box is centred on the shell.
    body_.addCenteredBox(20.0f, 20.0f);
    // Over soldiers, rafts, pickups and water; into everything else it meets.
    for (CollisionLayer layer : {CollisionLayer::Barrel, CollisionLayer::Barrier, CollisionLayer::Building,
                                 CollisionLayer::Creature, CollisionLayer::Robot, CollisionLayer::Turret,
                                 CollisionLayer::Border, CollisionLayer::Mine, CollisionLayer::Saucer,
                                 CollisionLayer::Vehicle})
        hitFilter.add(layer);
}

void TankShell::launch() {
    static constexpr SoundId launchSounds[] = {1107, 1108, 1109};
    static constexpr SoundId flightSounds[] = {1106};
    soundsOf(launchSounds).playAt(body_.position(), 1.0f);
    // The loop's handle is kept so that draw can move the sound and think can stop it.
    flightVoice = soundsOf(flightSounds).startAt(body_.position(), 1.0f, true);
    world->spatialIndex.addDynamic(&body_);
}

float TankShell::think() {
    const float age = world->time - launchTime;
    // 104 units a second at the launch, rising to 520 at 0.25 s.
    const float speed = shellTopSpeed * std::max(std::min(4.0f * age, 1.0f), 0.2f);
    // At age 0.1 the factor is 0.4, giving 208 units a second along the unchanging launch
    // direction.
    const Vec2 p = body_.position() + unitOrZero(direction) * (speed * world->stepDuration());
    body_.setPosition(p);
    // The test is made after the move, so the blast lands at the new position.
    if (!hitFilter.blocksCircle(p, hitRadius)) return 0.0f;
    SoundLayer::stop(flightVoice);
    spawnBlast(*world, p, BlastDesc::standard());
    spawnScorchDecal(*world, p, 1.0f, 1.0f);
    // The body leaves the index before the actor is removed from the world.
    world->spatialIndex.remove(&body_);
    world->removeActor(this);
    return 0.0f;
}

void TankShell::draw(SpriteSet& sprites) {
    const Vec2 p = body_.position();
    SoundLayer::moveVoice(flightVoice, p, 1.0f);
    sprites.drawSizedSprite(world->viewTransform, p, sprites.tankShellShadow, 0.6f, 1.0f, 12);
    sprites.drawDirectional(world->viewTransform, p, objectAnimations[ObjectAnimation::tankShell], angle, 0.0f, 16,
                            1.0f);
}
