/*
 * Runs the robot as a small state machine that is advanced once per step. think handles death
 * first and then dispatches on state_. FollowingMarks walks the mark chain through locomotion_,
 * and Pausing moves on to the successor mark. decide may switch to Blasting or Throwing, and it
 * saves previousState_ so that attack can return to it once act has spawned the blast or the ball.
 * sound then fits a single voice to the new state, and draw picks the walking or standing
 * animation from the position change since previous_.
 */
#include "game/actors/enemies/robot.h"

#include <cmath>

#include "content/animation.h"
#include "engine/random.h"
#include "game/actors/enemies/enemy_body.h"
#include "game/actors/enemies/rolling_ball.h"
#include "game/actors/explosions/blast.h"
#include "game/actors/explosions/robot_blast.h"
#include "game/actors/level_objects/mark.h"
#include "game/actors/squad/aim.h"
#include "game/actors/squad/sounds_of.h"
#include "game/world/core/geometry.h"
#include "game/world/core/world.h"
#include "game/world/drawing/sprite_set.h"
#include "game/world/levels/level.h"
#include "game/world/sound/sound_layer.h"

namespace {

constexpr float robotSearchRadius = 900.0f;
constexpr float blastReach = 150.0f;
constexpr float muzzleDistance = 25.0f;
constexpr std::uint8_t robotSubject = 2;
constexpr SoundId steps[] = {1101, 1102, 1103};
constexpr Animation& standing = unitAnimations[UnitAnimation::robotIdle];
constexpr Animation& walking = unitAnimations[UnitAnimation::robotWalk];

// This is the first direction's frame rate, or 0 for an animation without directions, which keeps
// the walking time at 0.
float framesPerSecond(const Animation& animation) {
    return animation.directions.empty() ? 0.0f : float(animation.directions[0].framesPerSecond);
}

}  // namespace

// checkedSteps gives CheckedLocomotion, so the robot stops at a blocked step. The random
// animationPhase_ offsets its walk cycle from other robots'.
Robot::Robot(World& world, const LevelObject& object)
    : WalkingEnemy(world, object, std::make_unique<SeekMover>(object.position(), 40.0f),
                   {.layer = CollisionLayer::Robot,
                    .health = 1.0f,
                    .damageThreshold = 0.7f,
                    .keepsToLand = true,
                    .checkedSteps = true}),
      animationPhase_(randomUnit()) {
    addShapesOrBox(body_, object.spriteId, 40.0f);
}

// A null mark leaves the robot standing. Otherwise it starts walking toward the mark at once.
void Robot::setMark(Actor* mark) {
    currentMark_ = mark;
    if (!mark) {
        state_ = RobotState::Idle;
        return;
    }
    locomotion_->goTo(positionOf(*mark));
    state_ = RobotState::FollowingMarks;
}

// stepStart_ is taken before any movement and copied to previous_ at the end. draw therefore
// compares the current position with where this think began. A robot at 0 health or less dies and
// leaves the world, so nothing below runs.
float Robot::think() {
    stepStart_ = position();
    if (health_.value() <= 0.0f) {
        die();
        return 0.0f;
    }
    // Only Idle and FollowingMarks call decide, so previousState_ is always one of those two.
    // Blasting acts after 1 s and returns after 2.2 s; Throwing acts after 0.2 s and returns after
    // 1 s.
    switch (state_) {
    case RobotState::FollowingMarks:
        followMarks();
        decide();
        break;
    case RobotState::Idle: decide(); break;
    case RobotState::Pausing: pause(); break;
    case RobotState::Blasting: attack(1.0f, 1.2f); break;
    case RobotState::Throwing: attack(0.2f, 0.8f); break;
    }
    // This runs after the state switch, so the voice already fits the new state.
    sound();
    previous_ = stepStart_;
    return 0.0f;
}

// A blocked walk drops to Idle but keeps currentMark_. Reaching the mark starts a pause, with one
// step sound.
void Robot::followMarks() {
    locomotion_->update(world_->stepDuration());
    switch (locomotion_->state()) {
    case LocomotionState::Blocked: state_ = RobotState::Idle; break;
    case LocomotionState::Idle:
        pauseStart_ = now();
        state_ = RobotState::Pausing;
        soundsOf(steps).playAt(position(), 1.0f);
        break;
    default: break;
    }
}

// After 0.1 s the robot takes the next mark in the chain, or stands Idle at the chain's end. The
// same-step update starts it moving without a lost step.
void Robot::pause() {
    if (now() <= pauseStart_ + 0.1f) return;
    if (currentMark_) currentMark_ = successorOf(currentMark_);
    if (!currentMark_) {
        state_ = RobotState::Idle;
        return;
    }
    locomotion_->goTo(positionOf(*currentMark_));
    locomotion_->update(world_->stepDuration());
    state_ = RobotState::FollowingMarks;
}

// fired_ makes act run only once per attack. For example, a blast started at t = 10 fires at the
// first think after 11 and returns to the earlier state at the first think after 12.2.
void Robot::attack(float wait, float hold) {
    if (now() > attackStart_ + wait && !fired_) {
        act();
        fired_ = 1;
    }
    if (now() > attackStart_ + wait + hold) {
        state_ = previousState_;
        soundsOf(steps).playAt(position(), 1.0f);
    }
}

// The gate holds until decisionInterval_ has passed since lastDecision_. With no target, the robot
// looks again in 2 s. A target closer than 150 (squared 22500) is blasted, and the next decision
// waits 5 s. A farther target is thrown at only after a second draw of 0.7 or more, then 2.65 s.
// That draw's early return also records nothing.
void Robot::decide() {
    if (now() <= lastDecision_ + decisionInterval_) return;
    Actor* target = visibleTarget(robotSearchRadius);
    if (!target) {
        decisionInterval_ = 2.0f;
    } else {
        // Undecided draws record nothing, so the robot decides again at its next think.
        if (randomUnit() < 0.97f) return;
        const Vec2 targetPos = positionOf(*target);
        RobotState attack = RobotState::Blasting;
        if (distanceSquared(targetPos, position()) < blastReach * blastReach) {
            decisionInterval_ = 5.0f;
        } else {
            if (randomUnit() < 0.7f) return;
            attack = RobotState::Throwing;
            decisionInterval_ = 2.65f;
        }
        // Both aim points derive from the robot's position, a point jittered by 40 around the
        // target, and muzzleDistance. Only the throw uses them.
        const Vec2 aim = jitterPoint(targetPos, 40.0f);
        aimStart_ = pointTowards(position(), aim, muzzleDistance);
        aimEnd_ = pointBeyond(position(), aim, muzzleDistance);
        previousState_ = state_;
        state_ = attack;
        attackStart_ = now();
        fired_ = 0;
    }
    // This is reached when no target is found or when an attack starts.
    lastDecision_ = now();
}

// The blast appears at the robot's own feet. The ball has a range of 450 to 500 and a speed of 500
// to 550, and takes this robot as owner so its burst shots are the robot's.
void Robot::act() {
    if (state_ == RobotState::Blasting) {
        auto blast = std::make_unique<RobotBlast>(*world_, position());
        blast->registerBody();
        world_->addActor(std::move(blast));
        return;
    }
    static constexpr SoundId throws[] = {1051, 1052, 1053};
    const float range = 450.0f + 50.0f * randomUnit();
    const float speed = 500.0f + 50.0f * randomUnit();
    auto ball =
        std::make_unique<RollingBall>(*world_, this, aimStart_, aimEnd_, ProjectileParams{0.65f, range, speed, 0});
    ball->registerBody();
    world_->addActor(std::move(ball));
    soundsOf(throws).playAt(position(), 1.0f);
}

// retire logs the death and takes the body out of the spatial index before the actor leaves the
// world.
void Robot::die() {
    SoundLayer::stop(voice_);
    spawnBlast(*world_, position(), BlastDesc::robot());
    retire(robotSubject);
    world_->removeActor(this);
}

// Comparing ids swaps between hum and tread when the state changes. A voice that has stopped is
// started again. moveVoice keeps the voice at the robot each step.
void Robot::sound() {
    static constexpr SoundId hum[] = {1100};
    static constexpr SoundId tread[] = {1104};
    if (state_ == RobotState::Idle || state_ == RobotState::FollowingMarks) {
        const SoundSet wanted = soundsOf(state_ == RobotState::Idle ? hum : tread);
        if (wanted.ids != voiceSet_.ids) {
            SoundLayer::stop(voice_);
            voiceSet_ = wanted;
        }
        if (!SoundLayer::isPlaying(voice_)) voice_ = wanted.startAt(position(), 1.0f, true);
    } else {
        SoundLayer::stop(voice_);
        voiceSet_ = {};
    }
    SoundLayer::moveVoice(voice_, position(), 1.0f);
}

// Moving straight toward negative y gives facing 0, and moving toward positive x gives π/2. A
// robot that stands keeps its last facing and shows the standing animation at time 0. The shadow
// is drawn first, so it lies under the robot.
void Robot::draw(SpriteSet& sprites) {
    if (health_.value() <= 0.0f) return;
    const Vec2 at = position();
    const Animation* animation = &standing;
    float animationTime = 0.0f;
    if (at != previous_) {
        const Vec2 d = at - previous_;
        facing_ = std::atan2(d.x, -d.y);
        animation = &walking;
        animationTime = (now() + animationPhase_) * framesPerSecond(walking);
    }
    sprites.drawSizedSprite(world_->viewTransform, at, sprites.robotShadow, 1.0f, 1.0f, 12);
    sprites.drawDirectional(world_->viewTransform, at, *animation, facing_, animationTime, 16, 1.0f);
}
