// A slow walking enemy that now and then decides to attack a visible squad unit
// within 900: one within 150 it blasts with a ground blast at its own feet, which
// its own armour shrugs off, a farther one it throws a rolling ball at. Hits of 0.7
// or less do it no harm; at 0 health it explodes.
#pragma once

#include <cstdint>

#include "game/actors/enemies/walking_enemy.h"
#include "game/world/sound/sound_set.h"

enum class RobotState : std::uint32_t { Idle = 0, FollowingMarks = 1, Pausing = 2, Blasting = 3, Throwing = 4 };

class Robot final : public WalkingEnemy {
public:
    Robot(World& world, const LevelObject& object);
    void setMark(Actor* mark) override;

    float think() override;
    void draw(SpriteSet& sprites) override;
    ActorKind kind() const override { return ActorKind::Robot; }

    RobotState state() const { return state_; }
    RobotState previousState() const { return previousState_; }
    float attackStart() const { return attackStart_; }
    float decisionInterval() const { return decisionInterval_; }
    Vec2 aimEnd() const { return aimEnd_; }

private:
    void followMarks();
    void pause();
    // Waits, acts once, holds, and goes back to what it did before.
    void attack(float wait, float hold);
    // Looks for a target once the decision interval has passed and may start an attack.
    void decide();
    void act();
    void die();
    // The hum of standing or the tread of walking; silent in the other states.
    void sound();

    RobotState state_ = RobotState::Idle;
    SoundSet voiceSet_;  // what the voice was last started with
    RobotState previousState_ = RobotState::Idle;
    float lastDecision_ = 0.0f;
    float decisionInterval_ = 2.0f;
    float attackStart_ = 0.0f;
    float pauseStart_ = 0.0f;
    std::uint8_t fired_ = 0;
    Vec2 aimStart_;
    Vec2 aimEnd_;
    float facing_ = 0.0f;
    float animationPhase_ = 0.0f;
};
