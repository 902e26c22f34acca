/*
 * Drives the fur ball. Each think advances its chaser, keeps its rolling sound in step with its
 * movement, and acts by state: idle, following marks, roaming, or chasing a target found by
 * search. It then damages what it touches and rolls its fur by the distance moved. States change
 * only through setState, whose timestamp lets a chase end after 3 s.
 */
#include "game/actors/enemies/fur_ball.h"

#include <cmath>

#include "game/actors/explosions/blast.h"
#include "game/actors/level_objects/mark.h"
#include "game/actors/squad/sounds_of.h"
#include "game/world/core/geometry.h"
#include "game/world/core/world.h"
#include "game/world/drawing/sprite_set.h"
#include "game/world/levels/level.h"
#include "game/world/sound/sound_layer.h"

namespace {

constexpr float furBallSearchRadius = 800.0f;
constexpr float furRadius = 15.0f;
constexpr float touchRadius = 55.0f;
constexpr float touchDamage = 3.0f;
constexpr float longestChase = 3.0f;
constexpr std::uint8_t furBallSubject = 4;
// Kinds outside this mask, such as robots or other fur balls, take no touch damage.
constexpr std::uint64_t touchedKinds = kindBit(ActorKind::Soldier) | kindBit(ActorKind::Vehicle) |
                                       kindBit(ActorKind::Alien) | kindBit(ActorKind::Brain) |
                                       kindBit(ActorKind::Sheep);

// Ten tufts on the sphere; a zero offset stays at the centre.
SpherePoints tufts() {
    SpherePoints fur;
    fur.radius = furRadius;
    for (int k = 0; k < 10; ++k) {
        const SpherePoint p = randomOffset();
        float size = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
        if (size == 0.0f) size = 1.0f;
        // Scales the offset to length 15, e.g. (3, 4, 0) of length 5 becomes (9, 12, 0).
        const float s = furRadius / size;
        fur.points.push_back({p.x * s, p.y * s, p.z * s});
    }
    return fur;
}

}  // namespace

// mover_ and chaser_ are typed views into the mover handed to the base, so the static casts hold
// only while the body keeps that very mover.
FurBall::FurBall(World& world, const LevelObject& object)
    : WalkingEnemy(world, object,
                   std::make_unique<FollowMover>(object.position(), 70.0f, 1.8f,
                                                 std::make_unique<PointChaser>(&world.time, 216.0f, 50.0f)),
                   {.layer = CollisionLayer::Creature,
                    .health = 1.0f,
                    .damageThreshold = 0.7f,
                    .wayBlocksSight = true}),
      mover_(static_cast<FollowMover*>(body_.mover.get())),
      chaser_(static_cast<PointChaser*>(&mover_->chase())),
      fur_(tufts()) {
    body_.addRect(-70.0f, -80.0f, 140.0f, 160.0f);
}

void FurBall::setMark(Actor* mark) {
    currentMark_ = mark;
    if (!mark) {
        setState(FurBallState::Idle);
        return;
    }
    // The mark is kept so that followMarks can step on to its successor.
    locomotion_->goTo(positionOf(*mark));
    setState(FurBallState::FollowingMarks);
}

void FurBall::setState(FurBallState state) {
    if (state == state_) return;
    state_ = state;
    stateTime_ = now();
}

void FurBall::onActorRemoved(Actor* removed) {
    if (removed == target_) target_ = nullptr;
    WalkingEnemy::onActorRemoved(removed);
}

float FurBall::think() {
    stepStart_ = position();
    // The chaser is advanced before the health check, so it also moves on the think in which the
    // ball dies.
    chaser_->update();
    if (health_.value() <= 0.0f) {
        SoundLayer::stop(voice_);
        die();
        return 0.0f;
    }
    static constexpr SoundId rolling[] = {1026};
    // The rolling loop stops when the ball has moved 1 or less since the start of the previous
    // think, and starts again when it rolls on.
    if (distance(position(), previous_) <= 1.0f) SoundLayer::stop(voice_);
    else if (!SoundLayer::isPlaying(voice_)) voice_ = soundsOf(rolling).startAt(position(), 1.0f, true);
    SoundLayer::moveVoice(voice_, position(), 1.0f);
    const float dt = world_->stepDuration();
    switch (state_) {
    case FurBallState::Idle:
        // With no target in sight it keeps moving toward any goal it already has.
        if (!search()) locomotion_->update(dt);
        break;
    case FurBallState::FollowingMarks:
        if (!search()) followMarks();
        break;
    case FurBallState::Roaming:
        // Roaming searches and then moves even if search has just started a chase; if that move is
        // blocked, the new chase drops straight back to roaming.
        search();
        locomotion_->update(dt);
        if (locomotion_->state() == LocomotionState::Blocked && state_ == FurBallState::Chasing)
            setState(FurBallState::Roaming);
        break;
    case FurBallState::Chasing: chase(); break;
    }
    hurtWhatItTouches();
    rollFur(position() - previous_);
    // The position saved is the one from the start of this think, so the next think's movement
    // checks span two steps of motion.
    previous_ = stepStart_;
    return 0.0f;
}

bool FurBall::search() {
    // Called in every state except chasing; each call overwrites target_, with null when nothing
    // is seen.
    target_ = visibleTarget(furBallSearchRadius);
    if (!target_) return false;
    locomotion_->goTo(positionOf(*target_));
    setState(FurBallState::Chasing);
    return true;
}

void FurBall::followMarks() {
    mover_->setMaxSpeed(70.0f);
    locomotion_->update(world_->stepDuration());
    // A blocked path gives up for idle; reaching the goal (locomotion idle) moves on to the mark's
    // successor, and after the last mark the ball stays idle.
    switch (locomotion_->state()) {
    case LocomotionState::Blocked: setState(FurBallState::Idle); break;
    case LocomotionState::Idle:
        currentMark_ = currentMark_ ? successorOf(currentMark_) : nullptr;
        if (currentMark_) locomotion_->goTo(positionOf(*currentMark_));
        else setState(FurBallState::Idle);
        break;
    default: break;
    }
}

void FurBall::chase() {
    // A chase ends after 3 s; the next search starts a new one at the target's new place.
    if (now() - stateTime_ > longestChase) {
        setState(FurBallState::Roaming);
        return;
    }
    // Chasing runs at 120, against 70 when following marks.
    mover_->setMaxSpeed(120.0f);
    locomotion_->update(world_->stepDuration());
    switch (locomotion_->state()) {
    case LocomotionState::Blocked: setState(FurBallState::Roaming); break;
    case LocomotionState::Idle:
        // On reaching its goal it aims again at the target if it is still alive and in sight, so a
        // chase follows the target in hops; otherwise it roams.
        if (target_ && target_->health()->value() > 0.0f &&
            !sightFilter_.blocksSegment(position(), positionOf(*target_)))
            locomotion_->goTo(positionOf(*target_));
        else
            setState(FurBallState::Roaming);
        break;
    default: break;
    }
}

void FurBall::hurtWhatItTouches() {
    // A ball that moved 0.2 or less since the start of the previous think hurts nothing.
    if (distance(position(), previous_) <= 0.2f) return;
    for (Body* touched : world_->spatialIndex.queryRadius(position(), touchRadius)) {
        Actor* victim = touched->owner;
        if (!victim || victim == this || !kindInMask(victim->kind(), touchedKinds)) continue;
        // Each body found within 55 whose actor is of a touched kind gets damage(3) on every think
        // in which the ball moves.
        if (Health* health = victim->health()) health->damage(touchDamage);
    }
}

void FurBall::rollFur(Vec2 d) { fur_.roll(d); }

void FurBall::die() {
    spawnBlast(*world_, position(), BlastDesc::furBall());
    retire(furBallSubject);
    world_->removeActor(this);
}

void FurBall::draw(SpriteSet& sprites) {
    const Vec2 at = position();
    for (const SpherePoint& p : fur_.points) {
        // Tufts on the near half (z > 0) pick sprite 0 to 3 by depth, e.g. z = 10 gives lround(10
        // / 15 * 3) = 2; the far half always uses 0. The scale grows with z, and the last argument
        // runs from 0 to 30 as z + 15 rounded.
        const std::int32_t index = p.z > 0.0f ? std::int32_t(std::lround(p.z / furRadius * 3.0f)) : 0;
        sprites.drawFurBall(world_->viewTransform, {at.x + p.x - furRadius, at.y + p.y - furRadius}, index,
                            1.0f + p.z / 120.0f, std::uint16_t(std::lround(p.z + furRadius)));
    }
}
