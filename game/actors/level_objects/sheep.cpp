/*
 * Drives a sheep through a small state machine: it walks a chain of marks, flees threats, heads
 * for its pen once close enough, stays there, and dies when its health runs out. think() runs
 * every step; it scans for threats at most every 0.2 seconds, may call or bleat at random, and
 * then hands the step to walk(), which runs the walker of the current state. The locomotion object
 * is swapped between a straight walker and a path walker, and each state sets its own speed on the
 * body's mover before updating it. The mark and pen links are raw actor pointers that
 * onActorRemoved clears.
 */
#include "game/actors/level_objects/sheep.h"

#include <cmath>

#include "content/animation.h"
#include "engine/random.h"
#include "game/actors/explosions/debris.h"
#include "game/actors/explosions/remains.h"
#include "game/actors/level_objects/mark.h"
#include "game/actors/squad/sounds_of.h"
#include "game/world/core/actor_id_map.h"
#include "game/world/core/geometry.h"
#include "game/world/core/terrain_surface.h"
#include "game/world/core/world.h"
#include "game/world/drawing/sprite_set.h"
#include "game/world/drawing/sprite_table.h"
#include "game/world/levels/level.h"
#include "game/world/levels/property_key.h"
#include "game/world/sound/sound_layer.h"

namespace {

// A threat counts only when its body lies within 65 of the sheep at a scan, and scans come at most
// every 0.2 seconds.
constexpr float scanInterval = 0.2f;
constexpr float scanRadius = 65.0f;
// Seconds without a threat before a fleeing sheep calms down, and the distance to its pen at which
// a fleeing sheep turns for it.
constexpr float calmSeconds = 5.0f;
constexpr float penRadius = 200.0f;
constexpr float reaimSeconds = 0.6f;
// Mover speeds for each state: fleeing is fastest and following marks slowest.
constexpr float fleeSpeed = 50.0f;
constexpr float penSpeed = 40.0f;
constexpr float walkSpeed = 20.0f;
constexpr SpriteId sheepBlood = 89;

// Kinds that scare a sheep in any scannable state.
constexpr std::uint64_t alwaysThreats = kindBit(ActorKind::Alien) | kindBit(ActorKind::Brain) |
                                        kindBit(ActorKind::Robot) | kindBit(ActorKind::Blast) |
                                        kindBit(ActorKind::Projectile);
// Only go on scaring a sheep that already flees.
constexpr std::uint64_t fleeingThreats =
    kindBit(ActorKind::Soldier) | kindBit(ActorKind::Vehicle) | kindBit(ActorKind::Grenade);

// Each set plays through its own voice handle, so a set never overlaps itself.
constexpr SoundId bleatSounds[] = {1123, 1124, 1125};
constexpr SoundId callSounds[] = {1126, 1127, 1128};

// Example: a soldier keeps a fleeing sheep fleeing by refreshing its threat time, but it does not
// scare a sheep that follows marks or stands idle.
bool isThreat(ActorKind kind, bool fleeing) {
    return kindInMask(kind, alwaysThreats) || (fleeing && kindInMask(kind, fleeingThreats));
}

// Starts the set unless its last voice still plays.
void startOnce(VoiceHandle& voice, SoundSet sounds, Vec2 position) {
    // While the previous voice still plays, repeated calls do nothing.
    if (!SoundLayer::isPlaying(voice)) voice = sounds.startAt(position, 1.0f, false);
}

}  // namespace

// The seek mover starts with speed 0. Both position memories start at the placed point, so the
// first step shows no movement.
Sheep::Sheep(World& world, const LevelObject& object)
    : world(&world),
      body_(this, CollisionLayer::Creature, std::make_unique<SeekMover>(object.position(), 0.0f)),
      filter(&world.spatialIndex),
      previousPosition(object.position()),
      stepStart(object.position()),
      chainMarkId(object.intProperty(PropertyKey::PathMark)),
      penId(object.intProperty(PropertyKey::PenMark)),
      flag74(object.boolProperty(PropertyKey::SheepFlag)),
      neverScared(object.boolProperty(PropertyKey::NeverScared)),
      animationPhase(randomUnit()),
      debrisCount(3 + std::int32_t(xorshift128() & 1u)) {
    // The sprite's collision rectangles form the body; a sprite without any gets a 37 by 36 box
    // centred on the position.
    const std::vector<Rect>& shapes = spriteShapes(object.spriteId);
    if (shapes.empty()) body_.addCenteredBox(37.0f, 36.0f);
    for (const Rect& rect : shapes) body_.addRect(rect);
    // These nine layers block its walking. The Creature layer, its own, is not among them.
    for (CollisionLayer layer : {CollisionLayer::Building, CollisionLayer::Turret, CollisionLayer::Vehicle,
                                 CollisionLayer::Barrier, CollisionLayer::Barrel, CollisionLayer::Saucer,
                                 CollisionLayer::Border, CollisionLayer::Shore, CollisionLayer::DeepWater})
        filter.add(layer);
    // Every sheep starts with the straight walker; only scan() swaps in a path walker, for the
    // pen.
    walkStraight();
}

// die() takes this same body out of the index again.
void Sheep::registerBody() { world->spatialIndex.addDynamic(&body_); }

void Sheep::walkStraight() { locomotion = std::make_unique<DirectLocomotion>(&body_, &filter); }

// Resets to Idle and then resolves the saved ids. A sheep whose chain mark exists starts walking
// to it at once; a missing pen only means it can never be penned.
void Sheep::link(const ActorIdMap& ids) {
    state_ = SheepState::Idle;
    currentMark = markWithId(ids, chainMarkId);
    pen = markWithId(ids, penId);
    if (currentMark) {
        state_ = SheepState::FollowingMarks;
        locomotion->goTo(currentMark->body()->position());
    }
}

// Death takes two steps: the step that finds health at 0 or below runs die(), and the next one
// removes the actor. stepStart holds this step's starting point until the end, so flee() still
// compares against the previous step's start.
float Sheep::think() {
    const float now = world->time;
    stepStart = body_.position();
    if (health_.value() <= 0.0f) {
        if (state_ == SheepState::Dead) world->removeActor(this);
        else die();
    } else {
        // GoingToPen and Penned are never scanned, so a sheep on its way in or already inside
        // cannot be scared again. neverScared sheep skip scanning altogether, and lastScanTime 0
        // stands for never scanned.
        const bool scannable = state_ == SheepState::FollowingMarks || state_ == SheepState::Fleeing ||
                               state_ == SheepState::Idle;
        if (!neverScared && scannable && (lastScanTime == 0.0f || now > lastScanTime + scanInterval)) scan(now);
        // Each step makes two separate draws. About 1 in 1000 starts a call, except in the pen;
        // failing that, a second 1 in 1000 draw starts a bleat, which a penned sheep can still do.
        if (xorshift128() % 1000 == 3 && state_ != SheepState::Penned)
            startOnce(callVoice, soundsOf(callSounds), body_.position());
        else if (xorshift128() % 1000 == 3)
            bleatNow();
        walk(world->stepDuration());
    }
    previousPosition = stepStart;
    return 0.0f;
}

void Sheep::bleatNow() { startOnce(bleatVoice, soundsOf(bleatSounds), body_.position()); }

// Adds the vectors from each threat to the sheep, so each threat weighs by its distance and
// opposite threats cancel. Example: a sheep at (100,100) with an alien at (130,100) and a blast at
// (100,80) gets away (-30,20), and a sheep that was not yet fleeing aims for (70,120).
void Sheep::scan(float now) {
    const Vec2 position = body_.position();
    const bool fleeing = state_ == SheepState::Fleeing;
    bool threatened = false;
    Vec2 away;
    for (Body* body : world->spatialIndex.queryRadius(position, scanRadius)) {
        if (!body->owner || !isThreat(body->owner->kind(), fleeing)) continue;
        away += position - body->position();
        threatened = true;
    }
    if (threatened) {
        lastThreatTime = now;
        fleeVector = away;
        // A sheep that already flees keeps its target until it re-aims.
        if (!fleeing) startFleeing(position);
    } else if (fleeing && now > lastThreatTime + calmSeconds) {
        // Example: a flee whose last threat came at t=10 ends at the first scan after t=15.
        calmDown();
    }
    // Checked on every scan while fleeing, including right after startFleeing. A sheep scared
    // within 200 of its pen therefore goes straight for it, and a path walker replaces the
    // straight one for this leg.
    if (state_ == SheepState::Fleeing && pen && withinRadius(position, pen->body()->position(), penRadius)) {
        locomotion = std::make_unique<PathLocomotion>(&body_, &world->spatialIndex, &filter);
        locomotion->goTo(pen->body()->position());
        state_ = SheepState::GoingToPen;
    }
    lastScanTime = now;
}

void Sheep::startFleeing(Vec2 from) {
    bleatNow();
    state_ = SheepState::Fleeing;
    walkStraight();
    // The target is the flee vector laid from where the sheep stands, so its length is the summed
    // threat distance.
    locomotion->goTo(from + fleeVector);
}

// Back to its chain when the current mark is in clear sight, else it stands.
void Sheep::calmDown() {
    const Vec2 position = body_.position();
    // The sight test uses the same filter that blocks its walking.
    if (currentMark && !filter.blocksSegment(position, currentMark->body()->position())) {
        state_ = SheepState::FollowingMarks;
        locomotion->goTo(currentMark->body()->position());
    } else {
        state_ = SheepState::Idle;
    }
}

// Penned, Idle and Dead sheep do not move.
void Sheep::walk(float dt) {
    switch (state_) {
    case SheepState::Fleeing: flee(dt, world->time); break;
    case SheepState::GoingToPen: walkToPen(dt); break;
    case SheepState::FollowingMarks: followMarks(dt); break;
    case SheepState::Penned:
    case SheepState::Idle:
    case SheepState::Dead: break;
    }
}

void Sheep::flee(float dt, float now) {
    body_.mover->setSpeed(fleeSpeed);
    locomotion->update(dt);
    const LocomotionState walking = locomotion->state();
    // Stuck means the walker stopped or was blocked, or the body stands where it stood when the
    // previous step began. A new target along the latest fleeVector is set at most every 0.6
    // seconds, and the second update spends this step's time on it.
    const bool stuck = walking == LocomotionState::Idle || walking == LocomotionState::Blocked ||
                       body_.position() == previousPosition;
    if (!stuck || !(now > lastReaimTime + reaimSeconds)) return;
    locomotion->goTo(body_.position() + fleeVector);
    lastReaimTime = now;
    locomotion->update(dt);
}

void Sheep::walkToPen(float dt) {
    body_.mover->setSpeed(penSpeed);
    locomotion->update(dt);
    // A blocked path ends the herding: the sheep gets a straight walker back and stands Idle,
    // where later scans can scare it again. Reaching the goal makes it Penned, which neither
    // walk() nor scanning changes.
    if (locomotion->state() == LocomotionState::Blocked) {
        walkStraight();
        state_ = SheepState::Idle;
    } else if (locomotion->state() == LocomotionState::Idle) {
        state_ = SheepState::Penned;
    }
}

void Sheep::followMarks(float dt) {
    body_.mover->setSpeed(walkSpeed);
    locomotion->update(dt);
    if (locomotion->state() != LocomotionState::Idle) return;
    // On arrival it moves to the mark's successor, and the chain ends in Idle when there is none.
    // The second update spends this step's time on the new leg.
    currentMark = currentMark ? static_cast<Mark*>(currentMark)->successor() : nullptr;
    if (!currentMark) {
        state_ = SheepState::Idle;
        return;
    }
    locomotion->goTo(currentMark->body()->position());
    locomotion->update(dt);
}

void Sheep::die() {
    static constexpr SoundId hardDeath[] = {1028, 1029, 1030, 1031};
    static constexpr SoundId softDeath[] = {1032, 1033, 1034, 1035, 1036};
    SoundLayer::stop(bleatVoice);
    SoundLayer::stop(callVoice);
    const Vec2 position = body_.position();
    (health_.value() < -1.0f ? soundsOf(hardDeath) : soundsOf(softDeath)).playAt(position, 1.0f);
    // Blood remains are only laid when surfaceAround reports 0 within 20 of the body.
    if (surfaceAround(world->spatialIndex, position, 20.0f) == 0)
        world->addActor(std::make_unique<Remains>(*world, position, sheepBlood));
    spawnDebris(*world, position, &sheepDebris, debrisCount);
    // Leaving the index now keeps the body out of queries during the one step before the actor is
    // removed.
    world->spatialIndex.remove(&body_);
    state_ = SheepState::Dead;
}

void Sheep::draw(SpriteSet& sprites) {
    if (state_ == SheepState::Dead) return;
    const Vec2 position = body_.position();
    // The step is measured from previousPosition, which think() leaves at where the body stood
    // when its last step began. Facing is atan2(x, -y), so moving towards -y gives 0 and towards
    // +x gives π/2. A standing sheep faces 0 and uses the idle animation.
    const Vec2 step = position - previousPosition;
    const bool moved = step.x != 0.0f || step.y != 0.0f;
    const float facing = moved ? std::atan2(step.x, -step.y) : 0.0f;
    const Animation& animation = unitAnimations[moved ? UnitAnimation::sheepWalk : UnitAnimation::sheepIdle];
    // animationPhase shifts each sheep's clock so that sheep do not step in unison; the first
    // direction's rate turns seconds into frames.
    const float time = float(animation.directions.front().framesPerSecond) * (world->time + animationPhase);
    sprites.drawSizedSprite(world->viewTransform, position, sprites.sheepShadow, 1.0f, 1.0f, 12);
    sprites.drawDirectional(world->viewTransform, position, animation, facing, time, 16, 1.0f);
}

// Once currentMark is cleared, calmDown and followMarks treat the sheep as having no chain.
void Sheep::onActorRemoved(Actor* removed) {
    if (removed == currentMark) currentMark = nullptr;
    if (removed == pen) pen = nullptr;
}
