/*
 * Implements a vehicle actor that soldiers board by touch, that the controlled player steers, and
 * that lets its passengers out one at a time. Each think probes the surface, follows any raft and
 * forces Unloading in deep water, then runs one state: Parked and Boarding call board, Driving
 * calls drive, Unloading calls unload, and Stalled waits for the starter sound. drive turns the
 * steer vector into a heading and a speed cap on the body's FollowMover through the
 * CheckedLocomotion. It then measures the real speed, which picks the blocking layers, tyre tracks
 * and run-over damage. Health below zero leads to destroy, which removes the vehicle and kills its
 * passengers unless it is Parked.
 */
#include "game/actors/vehicles/vehicle.h"

#include <algorithm>
#include <cmath>

#include "content/animation.h"
#include "game/actors/props/decal.h"
#include "game/actors/squad/aim.h"
#include "game/actors/squad/soldier.h"
#include "game/actors/squad/sounds_of.h"
#include "game/actors/vehicles/raft.h"
#include "game/world/core/geometry.h"
#include "game/world/core/world.h"
#include "game/world/drawing/sprite_set.h"
#include "game/world/drawing/sprite_table.h"
#include "game/world/levels/level.h"
#include "game/world/levels/property_key.h"
#include "game/world/sound/sound_layer.h"

namespace {

// Sprite id of the carried item that powers a vehicle with needsPower; getIn uses it up.
constexpr SpriteId battery = 173;
// Above this measured speed, asking for the opposite gear brakes first instead of switching at
// once.
constexpr float brakingSpeed = 25.0f;
// Reverse when the asked direction is more than 135 degrees off the heading.
constexpr float reverseCosine = -0.70710677f;
// Distance of the locomotion target ahead along the heading, or behind in reverse, set each
// driving step.
constexpr float steeringReach = 300.0f;
// Kinds that runOver damages; any other kind, a Vehicle for instance, is skipped by it.
constexpr std::uint64_t runOverKinds = kindBit(ActorKind::Soldier) | kindBit(ActorKind::Alien) |
                                       kindBit(ActorKind::Brain) | kindBit(ActorKind::FurBall) |
                                       kindBit(ActorKind::Robot) | kindBit(ActorKind::Sheep);

// Pools handed to soundsOf; the crash and starter pools each hold two entries.
constexpr SoundId doorSounds[] = {1017};
constexpr SoundId crashSounds[] = {1015, 1016};
constexpr SoundId starterSounds[] = {1022, 1023};

// Unit vector for a heading in radians: 0 gives (0, -1), up the screen, and pi/2 gives (1, 0), so
// the heading grows clockwise.
Vec2 forwardOf(float heading) { return {std::sin(heading), -std::cos(heading)}; }

bool contains(const std::vector<Soldier*>& soldiers, const Soldier* soldier) {
    return std::find(soldiers.begin(), soldiers.end(), soldier) != soldiers.end();
}

// Removes at most the first match; an actor that is not listed is ignored.
void eraseFirst(std::vector<Soldier*>& soldiers, const Actor* actor) {
    const auto found = std::find(soldiers.begin(), soldiers.end(), actor);
    if (found != soldiers.end()) soldiers.erase(found);
}

}  // namespace

// Car tuning: faster than the tank, turning grows with speed up to its full 2.5 rad/s at speed
// 250, run-overs start above 350 and it takes less damage.
VehicleParams VehicleParams::car() {
    return {.boardRadius = 35, .exitSpotDistance = 45, .exitWalkDistance = 55, .exitFanStep = 20,
            .topSpeed = 400, .acceleration = 3.6f, .reverseFactor = 0.4f, .steerRampSpeed = 25, .maxTurnRate = 2.5f,
            .exitInterval = 2, .exitStillDistance = 0.1f, .trackMinSpeed = 350, .trackInterval = 0.25f,
            .runOverMinSpeed = 350, .runOverRadius = 25, .runOverDamage = 3, .health = 2, .crashSpeed = 100};
}

// Tank tuning: slower, turns at its full 1.6 rad/s even when still because steerRampSpeed is 0,
// runs units over above 100 and has 8 health.
VehicleParams VehicleParams::tank() {
    return {.boardRadius = 35, .exitSpotDistance = 45, .exitWalkDistance = 50, .exitFanStep = 20,
            .topSpeed = 250, .acceleration = 2.4f, .reverseFactor = 0.5f, .steerRampSpeed = 0, .maxTurnRate = 1.6f,
            .exitInterval = 2, .exitStillDistance = 0.1f, .trackMinSpeed = 350, .trackInterval = 0.25f,
            .runOverMinSpeed = 100, .runOverRadius = 25, .runOverDamage = 3, .health = 8, .crashSpeed = 100};
}

// The body rides a FollowMover that chases a SteeringPoint; the locomotion target starts on the
// spawn point, so the vehicle stands still until steered, and drive later adds Soldier, Creature
// and Robot to the fixed blocking layers.
Vehicle::Vehicle(World& world, const LevelObject& object, const VehicleParams& params, const Animation& animation,
                 const BlastDesc& blast, std::uint8_t isTank)
    : world(&world),
      body_(this, CollisionLayer::Vehicle,
            std::make_unique<FollowMover>(object.position(), params.topSpeed, params.acceleration,
                                          std::make_unique<SteeringPoint>())),
      health_(params.health, 0.0f),
      moveFilter_(&world.spatialIndex),
      params(params),
      animation(&animation),
      blast(blast),
      isTank(isTank),
      needsPower(object.boolProperty(PropertyKey::NeedsPower)) {
    for (const Rect& rect : spriteShapes(object.spriteId)) body_.addRect(rect);
    for (CollisionLayer layer : {CollisionLayer::Barrier, CollisionLayer::Barrel, CollisionLayer::Building,
                                 CollisionLayer::Turret, CollisionLayer::Saucer, CollisionLayer::Border})
        moveFilter_.add(layer);
    // Previous and current both start at the spawn point, so the first step reads as no movement.
    motion.body = &body_;
    motion.previous = motion.current = object.position();
    locomotion = std::make_unique<CheckedLocomotion>(&body_, &moveFilter_);
    locomotion->goTo(object.position());
}

// Separate from the constructor, which does not touch the spatial index.
void Vehicle::registerBody() { world->spatialIndex.addDynamic(&body_); }

float Vehicle::now() const { return world->time; }

// Always returns 0, asking to think again in the next step.
float Vehicle::think() {
    motion.current = position();
    // Probed first, so the deep-water check and rideRaft see this step's ground.
    probeSurface(surface, world->spatialIndex, position(), now());
    rideRaft();
    if (state != VehicleState::Unloading && surface.inDeepWater) {
        // Stopped where it went in: a sinking car runs nobody over.
        resetDriving();
        state = VehicleState::Unloading;
        world->effects.addPuffs(now(), position(), 30.0f);
        lastExit = now();
    }
    switch (state) {
    case VehicleState::Parked:
    case VehicleState::Boarding: board(); break;
    case VehicleState::Driving: drive(); break;
    case VehicleState::Unloading:
        // unload has already removed the actor, so runOver and the motion bookkeeping are skipped.
        if (unload()) return 0.0f;  // sunk
        break;
    case VehicleState::Stalled:
        // A vehicle stalls when soldiers got in without power; once the starter sound ends, they
        // are let out again.
        if (!SoundLayer::isPlaying(startVoice)) state = VehicleState::Unloading;
        break;
    }
    // Only a value below zero destroys it; health of exactly 0 still drives.
    if (health_.value() < 0.0f) {
        destroy();
        return 0.0f;
    }
    runOver();
    motion.previous = motion.current;
    motion.carried = {};
    return 0.0f;
}

void Vehicle::rideRaft() {
    // Staying on the same raft does nothing, so addPassenger is not repeated; moving to another
    // raft leaves the old one before joining the new.
    if (surface.onRaft && surface.raft == raft) return;
    if (raft) static_cast<Raft*>(raft)->removePassenger(this);
    raft = surface.onRaft ? surface.raft : nullptr;
    if (raft) static_cast<Raft*>(raft)->addPassenger(this);
}

// Each of the soldier's rects is placed at its position and tested against the boardRadius circle
// round the vehicle centre; one hit is enough.
bool Vehicle::touches(const Soldier& soldier) const {
    const Vec2 p = position();
    return std::any_of(soldier.body_.rects.begin(), soldier.body_.rects.end(), [&](const Rect& rect) {
        return circleIntersectsRect(p.x, p.y, params.boardRadius, soldier.body_.placedRect(rect));
    });
}

void Vehicle::board() {
    if (surface.inDeepWater) return;
    std::vector<Soldier*> outside;
    // Soldiers already inside this vehicle or another one are left out.
    for (Soldier* s : world->soldiers.soldiers())
        if (!contains(passengers, s) && !s->inVehicle()) outside.push_back(s);
    // A soldier drops out of recentlyExited once it stops touching, so walking away and back lets
    // it in again.
    std::erase_if(recentlyExited, [&](const Soldier* s) { return !touches(*s); });
    for (Soldier* s : outside) {
        if (contains(recentlyExited, s) || !touches(*s)) continue;
        if (s->playerControlled && !world->vehicleHintShown) {
            world->vehicleHintShown = 1;
            world->showMessage("Press E to get in or out.", 4.0f);
        }
        // A follower gets in only once its leader is already a passenger, so one listed before its
        // leader waits for a later think.
        if (s->leader) {
            // Followers never need the vehicle order: they come after their leader.
            if (contains(passengers, s->leader)) getIn(*s);
        } else if (s->wantsToEnterVehicle(now())) {
            // Cleared to -1 so that one order boards the soldier only once.
            s->vehicleRequestTime = -1.0f;
            getIn(*s);
        }
    }
    if (passengers.empty()) return;
    // Only soldiers who stayed outside this pass count; a follower whose leader is inside keeps
    // the vehicle in Boarding, waiting for it.
    const bool followerOutside = std::any_of(outside.begin(), outside.end(), [&](const Soldier* s) {
        return !contains(passengers, s) && contains(passengers, s->leader);
    });
    if (followerOutside) {
        state = VehicleState::Boarding;
    } else if (needsPower) {
        // Without power the starter plays and the vehicle stalls; think unloads the passengers
        // when that sound ends.
        state = VehicleState::Stalled;
        startVoice = soundsOf(starterSounds).startAt(position(), 1.0f, false);
    } else {
        state = VehicleState::Driving;
    }
}

void Vehicle::getIn(Soldier& soldier) {
    // The first passenger makes the vehicle the controlled one, whoever that soldier is, and
    // clears any old steering.
    if (passengers.empty()) {
        world->controller.setControlled(this);
        resetDriving();
    }
    // needsPower is only ever cleared here, so one battery powers the vehicle from then on.
    if (needsPower && soldier.isCarrying(battery)) {
        soldier.dropCarried(battery, false);  // the battery is used up
        needsPower = 0;
    }
    soldier.boardVehicle();
    passengers.push_back(&soldier);
    soundsOf(doorSounds).playAt(position(), 1.0f);
    // engineStarted limits the start sound to the first powered boarding.
    if (!needsPower && !engineStarted) {
        startVoice = startSounds.startAt(position(), 1.0f, false);
        engineStarted = 1;
    }
}

void Vehicle::exitVehicle() {
    // Ignored unless this vehicle is controlled; steering is reset even when the exit is then
    // refused.
    if (!isPlayerControlled()) return;
    resetDriving();
    const bool moving = state == VehicleState::Boarding || state == VehicleState::Driving;
    // Leaving needs Boarding or Driving and a last step shorter than exitStillDistance, 0.1 for
    // both presets, so the player must stop first.
    if (!moving || distance(position(), motion.previous) >= params.exitStillDistance) return;
    state = VehicleState::Unloading;
    lastExit = 0.0f;  // the first passenger leaves in the next think
    SoundLayer::stop(idleVoice);
    SoundLayer::stop(startVoice);
    stopSounds.playAt(position(), 1.0f);
    soundsOf(doorSounds).playAt(position(), 1.0f);
}

bool Vehicle::unload() {
    // One passenger per exitInterval; while any remain it stays Unloading, empty on land it parks,
    // and empty in deep water it sinks and is removed, with true telling think to stop.
    if (now() - lastExit > params.exitInterval) letOneOut();
    if (!passengers.empty()) return false;
    if (!surface.inDeepWater) {
        state = VehicleState::Parked;
        return false;
    }
    world->effects.addPuffs(now(), position(), 30.0f);
    world->spatialIndex.remove(&body_);
    world->removeActor(this);
    return true;
}

void Vehicle::letOneOut() {
    // The front is the earliest boarder, so passengers leave in boarding order.
    Soldier& s = *passengers.front();
    // Looks for a point exitSpotDistance away where the soldier's own body fits past its own move
    // filter.
    const FreeSpot spot = findFreeSpot(position(), params.exitSpotDistance, s.body_, s.moveFilter_);
    if (!spot.found) return;  // tried again in the next step
    passengers.erase(passengers.begin());
    // n counts those still inside after this one.
    const float n = float(passengers.size());
    const Vec2 d = spot.direction;
    // d rotated by 45 degrees; walk points shift along it by exitFanStep for each passenger still
    // inside, so soldiers leaving in turn do not share one target.
    const Vec2 turned = Vec2{d.x - d.y, d.x + d.y} / std::sqrt(2.0f);
    const Vec2 walk = position() + d * params.exitWalkDistance + turned * (n * params.exitFanStep - 1.0f);
    s.leaveVehicle();
    s.followState = FollowState::WalkingToPoint;
    // The soldier appears on the free spot, then walks to the fanned point.
    s.body_.setPosition(spot.point);
    s.moveTo(walk);
    // The first soldier out takes the player's control back.
    if (isPlayerControlled()) world->controller.setControlled(&s);
    // Listed so board does not take it straight back in while it still touches the vehicle.
    recentlyExited.push_back(&s);
    lastExit = now();
}

// Order matters: steering sets heading and gear, setSpeedLimit caps the mover and moves the
// target, the locomotion moves, then the speed is measured and picks the layers and tracks, and
// think's runOver uses it.
void Vehicle::drive() {
    const float dt = world->stepDuration();
    if (steer.x != 0.0f || steer.y != 0.0f) steerTowards(dt);
    if (setSpeedLimit(dt)) locomotion->goTo(position() + forwardOf(heading) * (float(gear) * steeringReach));
    locomotion->update(dt);
    const float moved = distance(position(), motion.previous);
    // speed still holds the last step's value here, so the crash check sees the speed from before
    // the impact.
    if (locomotion->state() == LocomotionState::Blocked && speed > params.crashSpeed) {
        world->shakeRequest = {1, 0.2f, 300.0f, 0.2f};
        soundsOf(crashSounds).playAt(position(), 1.0f);
    }
    // Measured from the real movement, so a blocked vehicle reads a low speed and stops running
    // units over.
    speed = moved / dt;
    // Fast, it drives through creatures and robots and runs them over; soldiers always stop it.
    moveFilter_.add(CollisionLayer::Soldier);
    if (speed >= params.runOverMinSpeed) {
        moveFilter_.remove(CollisionLayer::Creature);
        moveFilter_.remove(CollisionLayer::Robot);
    } else {
        moveFilter_.add(CollisionLayer::Creature);
        moveFilter_.add(CollisionLayer::Robot);
    }
    leaveTracks();
    // Passengers ride at the vehicle centre, where letOneOut and destroy then take them from.
    for (Soldier* s : passengers) s->body_.setPosition(position());
}

// Changing gear above brakingSpeed sets braking and skips turning until the vehicle has slowed; at
// 25 or less the gear swaps at once. The signed angle from atan2(cross, dot) is clamped to rate
// times dt, e.g. the car at speed 150 gets min(150 / 100, 2.5) = 1.5 rad/s.
void Vehicle::steerTowards(float dt) {
    const Vec2 forward = forwardOf(heading);
    const std::int32_t wanted = dot(steer, forward) >= reverseCosine ? 1 : -1;
    braking = speed > brakingSpeed && wanted != gear;
    if (braking) return;
    gear = wanted;
    // In reverse the angle is taken from the backward vector, so the rear swings toward the asked
    // direction.
    const Vec2 f = forward * float(gear);
    const float angle = std::atan2(cross(f, steer), dot(f, steer));
    const float rate = params.steerRampSpeed <= 0.0f
                           ? params.maxTurnRate
                           : std::min(speed / (4.0f * params.steerRampSpeed), params.maxTurnRate);
    heading += std::clamp(angle, -rate * dt, rate * dt);
}

// While steering, the cap is topSpeed, times reverseFactor in reverse (car 160, tank 125), or it
// drops by 2 x topSpeed x dt per step while braking. Without steering it coasts down by topSpeed x
// dt / 1.2 per step, about 1.2 s from top speed to 0, and then resetDriving stops it.
bool Vehicle::setSpeedLimit(float dt) {
    Mover& mover = *body_.mover;
    if (steer.x != 0.0f || steer.y != 0.0f) {
        if (braking) mover.setMaxSpeed(std::max(mover.speed() - 2.0f * params.topSpeed * dt, 0.0f));
        else mover.setMaxSpeed(params.topSpeed * (gear < 0 ? params.reverseFactor : 1.0f));
        return true;
    }
    const float coasting = mover.speed() - params.topSpeed * dt / 1.2f;
    mover.setMaxSpeed(std::max(coasting, 0.0f));
    if (coasting > 0.0f) return true;
    resetDriving();
    return false;
}

void Vehicle::leaveTracks() {
    // Tracks need more than trackMinSpeed, dry ground and trackInterval since the last one.
    if (speed <= params.trackMinSpeed || surface.wet || !(now() > lastTrack + params.trackInterval)) return;
    const Vec2 at = motion.previous;
    // Ground type of the terrain under the start-of-step position, or 0 outside the terrain.
    const std::uint8_t ground = world->terrain.contains(at) ? world->terrain.groundAt(at) : 0;
    world->effects.addWheelDust(now(), at, ground);
    lastTrack = now();
}

void Vehicle::runOver() {
    // Strictly above runOverMinSpeed; a unit that stays within runOverRadius is hit again each
    // step, and runOverCount counts hits, not distinct units.
    if (speed <= params.runOverMinSpeed) return;
    for (Body* hit : world->spatialIndex.queryRadius(position(), params.runOverRadius)) {
        if (!hit->owner || !kindInMask(hit->owner->kind(), runOverKinds)) continue;
        hit->owner->health()->damage(params.runOverDamage);
        runOverCount += 1;
    }
}

// Passengers die with their vehicle.
void Vehicle::destroy() {
    // The passengers are handled only when the vehicle is not Parked.
    const Vec2 p = position();
    spawnBlast(*world, p, blast);
    spawnScorchDecal(*world, p, 1.0f, 1.0f);
    if (state != VehicleState::Parked) {
        for (Soldier* s : passengers) {
            s->body_.setPosition(p);
            s->moveTo(p);
            s->leaveVehicle();
            s->health()->setValue(-1.0f);
        }
        passengers.clear();
    }
    // The body leaves the index here, before removeActor.
    world->spatialIndex.remove(&body_);
    world->removeActor(this);
}

void Vehicle::resetDriving() {
    // Clears steering, gear and braking, restores the full cap and pins the target on the current
    // position, so the mover holds still until steered again.
    steer = {};
    gear = 1;
    braking = 0;
    speed = 0.0f;
    body_.mover->setMaxSpeed(params.topSpeed);
    locomotion->goTo(position());
}

// Only the direction is kept, zero when the point is the vehicle's position, so steering follows
// the bearing at the time of the call.
void Vehicle::moveTo(Vec2 point) { steer = unitOrZero(point - position()); }

// On a Boarding or Driving vehicle a click either tries to let the passengers out, when it is
// controlled, or takes control; in other states it returns false.
bool Vehicle::onClicked() {
    if (state != VehicleState::Boarding && state != VehicleState::Driving) return false;
    if (isPlayerControlled()) exitVehicle();
    else world->controller.setControlled(this);
    return true;
}

bool Vehicle::isPlayerControlled() { return world->controller.controlled == this; }

bool Vehicle::carry(Actor* item) {
    if (!isPlayerControlled()) return false;
    // The first passenger whose carry succeeds takes the item.
    return std::any_of(passengers.begin(), passengers.end(), [&](Soldier* s) { return s->carry(item); });
}

float Vehicle::waterAlpha() const {
    if (surface.inDeepWater) return 0.3f;
    return surface.onShore ? 0.7f : 1.0f;
}

// Besides the shadow and the sprite, whose alpha fades in water, this keeps the engine sound: with
// power and running, the idle loop starts once the start sound is over and restarts if it has
// stopped; otherwise it is stopped.
void Vehicle::draw(SpriteSet& sprites) {
    const Transform2D& view = world->viewTransform;
    sprites.drawSizedSprite(view, position(), isTank ? sprites.tankShadow : sprites.carShadow, 1.0f, 1.0f, 12);
    sprites.drawDirectional(view, position(), *animation, heading, 0.0f, 16, waterAlpha());
    const bool running = state == VehicleState::Boarding || state == VehicleState::Driving ||
                         state == VehicleState::Stalled;
    if (!needsPower && running) {
        // The engine's loop follows its start sound.
        if (!SoundLayer::isPlaying(startVoice) && !SoundLayer::isPlaying(idleVoice))
            idleVoice = idleSounds.startAt(position(), 1.0f, true);
    } else {
        SoundLayer::stop(idleVoice);
    }
    SoundLayer::moveVoice(idleVoice, position(), 1.0f);
    SoundLayer::moveVoice(startVoice, position(), 1.0f);
}

void Vehicle::onRemoved() {
    SoundLayer::stop(idleVoice);
    SoundLayer::stop(startVoice);
    // Passengers still listed are released unharmed.
    for (Soldier* s : passengers) s->leaveVehicle();
    passengers.clear();
}

void Vehicle::onActorRemoved(Actor* removed) {
    // Drops every stored pointer to the removed actor: the ridden raft, the probed raft and its
    // place in either soldier list.
    if (removed == raft) raft = nullptr;
    if (removed == surface.raft) {
        surface.raft = nullptr;
        surface.onRaft = 0;
    }
    eraseFirst(passengers, removed);
    eraseFirst(recentlyExited, removed);
}
