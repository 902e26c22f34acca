// A slow walking enemy that now and then decides to attack a visible squad unit
// within 900: one within 150 it blasts with a ground blast at its own feet, which
// its own armour shrugs off, a farther one it throws a rolling ball at. Hits of 0.7
// or less do it no harm; at 0 health it explodes.
#pragma once

#include <cstdint>

#include "engine/audio_bus.h"
#include "engine/maths.h"
#include "game/world/core/actor.h"
#include "game/world/core/body.h"
#include "game/world/core/health.h"
#include "game/world/core/layer_filter.h"
#include "game/world/core/locomotion.h"
#include "game/world/core/target_filter.h"
#include "game/world/sound/sound_set.h"

class World;
struct LevelObject;

enum class RobotState : std::uint32_t { Idle = 0, FollowingMarks = 1, Pausing = 2, Blasting = 3, Throwing = 4 };

class Robot final : public Actor {
public:
    Robot(World& world, const LevelObject& object);
    // Enters the body as a moving one.
    void registerBody();
    // The path of a spawned robot; standing without one.
    void setMark(Actor* mark);

    void link(const ActorIdMap& ids) override;
    float think() override;
    void draw(SpriteSet& sprites) override;
    ActorKind kind() const override { return ActorKind::Robot; }
    Health* health() override { return &health_; }
    Body* body() override { return &body_; }
    LayerFilter* moveFilter() override { return &moveFilter_; }
    void onActorRemoved(Actor* removed) override;

    RobotState state() const { return state_; }
    RobotState previousState() const { return previousState_; }
    Actor* currentMark() const { return currentMark_; }
    Vec2 position() const { return body_.position(); }
    float attackStart() const { return attackStart_; }
    float decisionInterval() const { return decisionInterval_; }
    Vec2 aimEnd() const { return aimEnd_; }

private:
    float now() const;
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

    World* world_;
    Body body_;
    Health health_;
    LayerFilter moveFilter_;
    LayerFilter sightFilter_;
    VisibleFriendlyFilter targetFilter_;
    CheckedLocomotion locomotion_;
    Vec2 previous_;
    Vec2 stepStart_;
    RobotState state_ = RobotState::Idle;
    VoiceHandle voice_;
    SoundSet voiceSet_;  // what the voice was last started with
    RobotState previousState_ = RobotState::Idle;
    std::int32_t pathMarkId_;
    Actor* currentMark_ = nullptr;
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
