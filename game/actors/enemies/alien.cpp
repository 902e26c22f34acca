/*
 * Drives the alien's state machine one world step at a time. think first checks health, then runs
 * the handler for the current state. search moves Idle and mark-following aliens into Chasing,
 * chase and replanCheck lead into Shooting through startBurst, and shoot ends in leaveChase.
 * stepStart_ and previous_ keep the position from the start of each think, so draw and replanCheck
 * can tell whether the alien moved. tracker_ gathers health changes between thinks for speak and
 * is cleared at the end of each think.
 */
#include "game/actors/enemies/alien.h"

#include <cmath>
#include <numbers>

#include "content/animation.h"
#include "engine/random.h"
#include "game/actors/enemies/alien_shot.h"
#include "game/actors/enemies/enemy_body.h"
#include "game/actors/level_objects/mark.h"
#include "game/actors/squad/aim.h"
#include "game/actors/squad/sounds_of.h"
#include "game/world/core/actor_queries.h"
#include "game/world/core/geometry.h"
#include "game/world/core/world.h"
#include "game/world/drawing/sprite_set.h"
#include "game/world/levels/level.h"
#include "game/world/sound/sound_layer.h"

namespace {

// A squad unit is considered only within this range. Shots start this far ahead of the alien, and
// the aim point is scattered by up to the jitter.
constexpr float alienSearchRadius = 600.0f;
constexpr float muzzleDistance = 30.0f;
constexpr float aimJitter = 30.0f;
// These values are passed on to fall and, as the impact variant, to AlienShot.
constexpr SpriteId alienCorpse = 85;
constexpr std::uint8_t alienSubject = 0;
constexpr std::uint8_t burnHole = 1;

// The angle is measured from negative y towards positive x: (0, -1) gives 0 and (1, 0) gives π/2.
// The zero vector is handled apart because -0.0 in the second argument would make atan2 return π.
float facingOf(Vec2 d) { return d == Vec2{} ? 0.0f : std::atan2(d.x, -d.y); }

}  // namespace

// Health starts at 1.3, and keepsToLand holds the alien to land.
Alien::Alien(World& world, const LevelObject& object)
    : WalkingEnemy(world, object, std::make_unique<SeekMover>(object.position()),
                   {.layer = CollisionLayer::Creature, .health = 1.3f, .keepsToLand = true}) {
    addShapesOrBox(body_, object.spriteId, 30.0f);
    // The tracker reads the world clock, and joining health_'s trackers lets it see every change,
    // which speak and think read through netChange.
    tracker_.source = &world.time;
    health_.trackers.push_back(&tracker_);
    const float u1 = randomUnit();
    const float u2 = randomUnit();
    const float u3 = randomUnit();
    // The search interval is 0.4 at a draw of 0 and 0.6 at a draw of 1. Speed ranges from 100 to
    // 130, set once on the mover below. Debris uses the low two bits, giving 2 to 5 pieces.
    searchInterval_ = 0.4f + u2 / 5.0f;
    speed_ = 100.0f + 30.0f * u1;
    animationPhase_ = u3;
    debrisCount_ = 2 + std::int32_t(xorshift128() & 3u);
    body_.mover->setSpeed(speed_);
}

void Alien::link(const ActorIdMap& ids) {
    WalkingEnemy::link(ids);
    // Unlike a spawned alien, a placed one sets off for its first mark at once.
    if (currentMark_) locomotion_->goTo(positionOf(*currentMark_));
}

void Alien::setMark(Actor* mark) {
    currentMark_ = mark;
    state_ = mark ? AlienState::FollowingMarks : AlienState::Idle;
}

Vec2 Alien::toTarget() const { return target_ ? positionOf(*target_) - position() : Vec2{}; }

// The target is cleared before leaveChase so no later step reads the removed actor. loopGuard_ is
// dropped too, since it only ever points at a mark.
void Alien::onActorRemoved(Actor* removed) {
    if (removed == target_) {
        target_ = nullptr;
        if (state_ == AlienState::Chasing || state_ == AlienState::Shooting) leaveChase();
    }
    WalkingEnemy::onActorRemoved(removed);
    if (removed == loopGuard_) loopGuard_ = nullptr;
}

float Alien::think() {
    stepStart_ = position();
    // Health is checked before the switch, so an alien that dies here reaches the Dead case in
    // this same think and is removed at once, without speaking.
    if (state_ != AlienState::Dead && health_.value() < 0.0f) die();
    switch (state_) {
    case AlienState::Idle: search(); break;
    case AlienState::FollowingMarks: followMarks(); break;
    case AlienState::Chasing: chase(); break;
    case AlienState::Shooting: shoot(); break;
    case AlienState::Dead: world_->removeActor(this); break;
    }
    if (state_ != AlienState::Dead) speak();
    // Saves the position from the start of this think. At the next think, position() equal to
    // previous_ means the alien did not move during this think.
    previous_ = stepStart_;
    // The tracker counts only changes since the last think; speak has already read them.
    tracker_.netChange = 0.0f;
    tracker_.ignoredDamage = 0.0f;
    return 0.0f;
}

void Alien::followMarks() {
    if (!currentMark_) {
        state_ = AlienState::Idle;
    } else {
        locomotion_->update(world_->stepDuration());
        Actor* next = successorOf(currentMark_);
        // Idle means the last leg has ended, so the alien moves on to the successor, or stands
        // when the chain ends.
        switch (locomotion_->state()) {
        case LocomotionState::Idle:
            currentMark_ = next;
            if (next) locomotion_->goTo(positionOf(*next));
            else state_ = AlienState::Idle;
            break;
        // loopGuard_ holds the first mark skipped; any other locomotion state clears it. With a
        // chain A, B, C back to A and the locomotion staying Blocked, loopGuard_ becomes B, the
        // skips pass C and A, and reaching B again leaves the alien Idle.
        case LocomotionState::Blocked:
            // Blocked marks are skipped until the chain comes round to the first of them.
            if (next == loopGuard_) {
                state_ = AlienState::Idle;
            } else {
                if (!loopGuard_) loopGuard_ = next;
                currentMark_ = next;
            }
            break;
        default: loopGuard_ = nullptr; break;
        }
    }
    // Runs after every mark step, even one that has just turned Idle, so a target can interrupt
    // the walk.
    search();
}

void Alien::search() {
    if (now() <= lastSearchTime_ + searchInterval_) return;
    if (lastSearchTime_ != 0.0f) {
        target_ = visibleTarget(alienSearchRadius);
        if (target_) {
            const Vec2 targetPos = positionOf(*target_);
            state_ = AlienState::Chasing;
            // The alien runs to a spot near the target rather than onto it. The target's position
            // and the time are saved for replanCheck.
            locomotion_->goTo(spotNear(position(), targetPos));
            lastKnownTarget_ = targetPos;
            lastReplanTime_ = now();
        }
    }
    lastSearchTime_ = now();
}

// The target is checked first, so the code below and replanCheck may dereference target_.
void Alien::chase() {
    if (!target_ || isDead(*target_)) {
        leaveChase();
        return;
    }
    locomotion_->update(world_->stepDuration());
    const Vec2 targetPos = positionOf(*target_);
    // Idle means the alien has arrived. With the target in sight it fires. Otherwise it gives up
    // once within 10 of the last known position, or walks there. A blocked path ends the chase.
    switch (locomotion_->state()) {
    case LocomotionState::Idle:
        if (!sightFilter_.blocksSegment(position(), targetPos)) {
            startBurst();
            return;
        }
        if (distance(position(), lastKnownTarget_) < 10.0f) leaveChase();
        else locomotion_->goTo(lastKnownTarget_);
        break;
    case LocomotionState::Blocked: leaveChase(); break;
    default: break;
    }
    // The state is checked again because leaveChase above may have sent the alien back to its
    // marks; replanning runs at most once a second.
    if (state_ == AlienState::Chasing && now() > lastReplanTime_ + 1.0f) replanCheck(targetPos);
}

// Acts only while the target is in sight; lastKnownTarget_ is refreshed only then.
void Alien::replanCheck(Vec2 targetPos) {
    if (!sightFilter_.blocksSegment(position(), targetPos)) {
        const float toTarget = distance(targetPos, position());
        const bool stood = distance(position(), previous_) == 0.0f;
        // An alien that stood still through the last think, less than 120 from the target, starts
        // a burst.
        if (toTarget < 120.0f && stood) {
            startBurst();
            return;
        }
        // Within 200 a new spot is chosen only if the alien stood still. Beyond 200 the target
        // moving more than 50 also does it. For example, a target 250 away that moved 60 gets a
        // new spot even while the alien walks.
        const bool targetMoved = distance(targetPos, lastKnownTarget_) > 50.0f;
        if ((toTarget <= 200.0f && stood) || (toTarget > 200.0f && (stood || targetMoved)))
            locomotion_->goTo(spotNear(position(), targetPos));
        lastKnownTarget_ = targetPos;
    }
    // A soldier target in deep water ends the chase whether or not it is in sight.
    if (target_->kind() == ActorKind::Soldier && soldierInDeepWater(*target_)) leaveChase();
    lastReplanTime_ = now();
}

Vec2 Alien::spotNear(Vec2 from, Vec2 to) const {
    for (int attempt = 0; attempt < 32; ++attempt) {
        const float r = 50.0f + 70.0f * randomUnit();
        const float a = 2.0f * std::numbers::pi_v<float> * randomUnit();
        // The radius is from 50 to 120 and the angle covers a full turn, so every spot lies in a
        // ring around the target.
        const Vec2 spot = to + Vec2{std::sin(a), std::cos(a)} * r;
        if (!sightFilter_.blocksSegment(from, spot) && !sightFilter_.blocksSegment(spot, to)) return spot;
    }
    return to;
}

void Alien::leaveChase() {
    if (currentMark_) {
        state_ = AlienState::FollowingMarks;
        locomotion_->goTo(positionOf(*currentMark_));
    } else {
        state_ = AlienState::Idle;
    }
}

void Alien::shoot() {
    if (!target_) {
        leaveChase();
        return;
    }
    // Shots leave 0.55 s after the burst began and then every 0.25 s; it ends 0.45 s after the last.
    const float firstShot = burstStart_ + 0.55f;
    // For example, with 3 shots and a burst starting at 10, shots leave after 10.55, 10.8 and
    // 11.05, and the burst ends after 11.5. At most one shot leaves per think.
    if (now() > firstShot + 0.25f * float(burstShots_ - 1) + 0.45f) {
        leaveChase();
    } else if (shotsFired_ < burstShots_ && now() > firstShot + 0.25f * float(shotsFired_)) {
        fire();
        ++shotsFired_;
    }
}

void Alien::startBurst() {
    burstStart_ = now();
    state_ = AlienState::Shooting;
    // The burst has 2, 3 or 4 shots.
    burstShots_ = 2 + std::int32_t(xorshift128() % 3u);
    shotsFired_ = 0;
}

void Alien::fire() {
    if (!target_) return;
    const Vec2 aim = jitterPoint(positionOf(*target_), aimJitter);
    auto shot = std::make_unique<AlienShot>(*world_, this, pointTowards(position(), aim, muzzleDistance),
                                            pointBeyond(position(), aim, muzzleDistance), burnHole);
    // AlienShot leaves registering and adding to the creator, so the body is registered before the
    // world takes ownership.
    shot->registerBody();
    world_->addActor(std::move(shot));
    static constexpr SoundId shots[] = {1051, 1052, 1053};
    soundsOf(shots).playAt(position(), 1.0f);
}

// The corpse sprite, debris and subject go to fall; the Dead state makes the next switch remove
// the alien.
void Alien::die() {
    fall(alienCorpse, &alienDebris, debrisCount_, alienSubject);
    state_ = AlienState::Dead;
}

void Alien::speak() {
    static constexpr auto pain = soundRange<945, 17>();
    static constexpr auto chatter = soundRange<962, 39>();
    // A voice still playing blocks any new one.
    if (SoundLayer::isPlaying(voice_)) return;
    if (tracker_.netChange < 0.0f) {
        // When hurt since the last think, there is a 40% chance of pain. Otherwise, when not
        // shooting, there is a 1 in 1000 chance per think of a chatter.
        if (randomUnit() < 0.4f) voice_ = soundsOf(pain).startAt(position(), 1.0f, false);
    } else if (state_ != AlienState::Shooting && xorshift128() % 1000u == 0) {
        voice_ = soundsOf(chatter).startAt(position(), 1.0f, false);
    }
}

// Dead aliens draw nothing.
void Alien::draw(SpriteSet& sprites) {
    if (state_ == AlienState::Dead) return;
    const Vec2 at = position();
    const bool moved = at != previous_;
    const bool aiming = target_ && state_ == AlienState::Shooting && !moved;
    // The alien faces the target only while it aims without moving; otherwise it faces its last
    // step, and a standing alien faces 0.
    const float facing = facingOf(aiming ? positionOf(*target_) - at : at - previous_);
    const Animation& animation = unitAnimations[moved ? UnitAnimation::alienWalk : UnitAnimation::alienIdle];
    // An animation without directions gets 0 frames per second and so stays on one frame. The
    // random phase keeps aliens from walking in step.
    const float framesPerSecond = animation.directions.empty() ? 0.0f : float(animation.directions[0].framesPerSecond);
    sprites.drawSizedSprite(world_->viewTransform, at, sprites.alienShadow, 1.0f, 1.0f, 12);
    sprites.drawDirectional(world_->viewTransform, at, animation, facing, (now() + animationPhase_) * framesPerSecond,
                            16, 1.0f);
}
