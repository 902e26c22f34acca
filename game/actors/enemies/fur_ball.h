// A rolling ball of fur that rushes at visible squad units within 800 and hurts
// every soldier, vehicle, sheep, alien and brain it rolls over. It speeds up
// gradually and slows near its goal; hits of 0.7 or less do it no harm. At 0 health
// it bursts in a harmless blast.
#pragma once

#include <cstdint>

#include "game/actors/enemies/sphere_points.h"
#include "game/actors/enemies/walking_enemy.h"

enum class FurBallState : std::uint32_t { Idle = 0, FollowingMarks = 1, Roaming = 3, Chasing = 4 };

class FurBall final : public WalkingEnemy {
public:
    FurBall(World& world, const LevelObject& object);
    // Rolls for the mark; stands without one.
    void setMark(Actor* mark) override;
    // A change of state restarts the state's clock; the same state keeps it.
    void setState(FurBallState state);
    // Turns the fur as rolled by the displacement.
    void rollFur(Vec2 d);

    float think() override;
    void draw(SpriteSet& sprites) override;
    ActorKind kind() const override { return ActorKind::FurBall; }
    std::uint8_t remainsType() const override { return 3; }
    void onActorRemoved(Actor* removed) override;

    FurBallState state() const { return state_; }
    float stateTime() const { return stateTime_; }
    Actor* target() const { return target_; }
    const SpherePoints& fur() const { return fur_; }

private:
    // Starts a chase when a target is in sight; whether it found one.
    bool search();
    void followMarks();
    void chase();
    void hurtWhatItTouches();
    void die();

    FollowMover* mover_;
    PointChaser* chaser_;
    FurBallState state_ = FurBallState::Idle;
    float stateTime_ = 0.0f;
    Actor* target_ = nullptr;
    SpherePoints fur_;
};
