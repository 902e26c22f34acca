// A rolling ball of fur that rushes at visible squad units within 800 and hurts
// every soldier, vehicle, sheep, alien and brain it rolls over. It speeds up
// gradually and slows near its goal; hits of 0.7 or less do it no harm. At 0 health
// it bursts in a harmless blast.
#pragma once

#include <cstdint>

#include "engine/audio_bus.h"
#include "engine/maths.h"
#include "game/actors/enemies/sphere_points.h"
#include "game/world/core/actor.h"
#include "game/world/core/body.h"
#include "game/world/core/health.h"
#include "game/world/core/layer_filter.h"
#include "game/world/core/locomotion.h"
#include "game/world/core/target_filter.h"

class World;
struct LevelObject;

enum class FurBallState : std::uint32_t { Idle = 0, FollowingMarks = 1, Roaming = 3, Chasing = 4 };

class FurBall final : public Actor {
public:
    FurBall(World& world, const LevelObject& object);
    // Enters the body as a moving one.
    void registerBody();
    // Rolls for the mark; stands without one.
    void setMark(Actor* mark);
    // A change of state restarts the state's clock; the same state keeps it.
    void setState(FurBallState state);
    // Turns the fur as rolled by the displacement.
    void rollFur(Vec2 d);

    void link(const ActorIdMap& ids) override;
    float think() override;
    void draw(SpriteSet& sprites) override;
    ActorKind kind() const override { return ActorKind::FurBall; }
    std::uint8_t remainsType() const override { return 3; }
    Health* health() override { return &health_; }
    Body* body() override { return &body_; }
    LayerFilter* moveFilter() override { return &filter_; }
    void onActorRemoved(Actor* removed) override;

    FurBallState state() const { return state_; }
    float stateTime() const { return stateTime_; }
    Actor* currentMark() const { return currentMark_; }
    Actor* target() const { return target_; }
    Vec2 position() const { return body_.position(); }
    const SpherePoints& fur() const { return fur_; }

private:
    float now() const;
    // Starts a chase when a target is in sight; whether it found one.
    bool search();
    void followMarks();
    void chase();
    void hurtWhatItTouches();
    void die();

    VoiceHandle voice_;
    World* world_;
    Body body_;
    FollowMover* mover_;
    PointChaser* chaser_;
    Health health_;
    LayerFilter filter_;  // blocks both its rolling and its sight
    Vec2 previous_;
    Vec2 stepStart_;
    VisibleFriendlyFilter targetFilter_;
    DirectLocomotion locomotion_;
    FurBallState state_ = FurBallState::Idle;
    float stateTime_ = 0.0f;
    std::int32_t pathMarkId_;
    Actor* currentMark_ = nullptr;
    Actor* target_ = nullptr;
    SpherePoints fur_;
};
