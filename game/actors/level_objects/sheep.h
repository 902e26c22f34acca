// A harmless animal the squad protects or herds: it walks a chain of marks, runs
// away from enemies, explosions and shots, and once it runs within 200 of its pen
// it goes in and stays. It bleeds and dies like a unit.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio_bus.h"
#include "engine/maths.h"
#include "game/world/core/actor.h"
#include "game/world/core/body.h"
#include "game/world/core/health.h"
#include "game/world/core/layer_filter.h"
#include "game/world/core/locomotion.h"

class World;
struct LevelObject;

enum class SheepState : std::uint32_t { FollowingMarks = 0, GoingToPen = 1, Penned = 2, Fleeing = 3, Idle = 4, Dead = 5 };

class Sheep final : public Actor {
public:
    World* world;
    Body body_;
    Health health_{1.0f, 0.0f};
    LayerFilter filter;  // what blocks its walking
    std::unique_ptr<Locomotion> locomotion;
    Vec2 previousPosition;
    Vec2 stepStart;
    VoiceHandle bleatVoice;
    VoiceHandle callVoice;
    std::int32_t chainMarkId;
    std::int32_t penId;
    Actor* currentMark = nullptr;
    Actor* pen = nullptr;
    bool flag74;  // read from the level, used by nothing
    bool neverScared;
    SheepState state_ = SheepState::Idle;
    Vec2 fleeVector;
    float lastThreatTime = 0.0f;
    float lastScanTime = 0.0f;
    float lastReaimTime = 0.0f;
    float animationPhase;
    std::int32_t debrisCount;

    Sheep(World& world, const LevelObject& object);
    // Enters the body as a moving one.
    void registerBody();

    void link(const ActorIdMap& ids) override;
    float think() override;
    void draw(SpriteSet& sprites) override;
    ActorKind kind() const override { return ActorKind::Sheep; }
    std::uint8_t remainsType() const override { return 1; }
    Health* health() override { return &health_; }
    Body* body() override { return &body_; }
    LayerFilter* moveFilter() override { return &filter; }
    void onActorRemoved(Actor* removed) override;

    SheepState state() const { return state_; }

private:
    void scan(float now);
    void startFleeing(Vec2 from);
    void calmDown();
    void die();
    void walk(float dt);
    void flee(float dt, float now);
    void walkToPen(float dt);
    void followMarks(float dt);
    void bleatNow();
    // A new stopped straight walker in place of the current one.
    void walkStraight();
};
