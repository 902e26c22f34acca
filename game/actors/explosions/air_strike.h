// A scripted bombing run: once its trigger turns on, a sweep line crosses the level
// from left to right at 200 units a second, a plane flies in every 200-unit band
// that holds one of its target marks, and each mark the line passes gets a bomb
// that goes off 3 s later.
#pragma once

#include <cstdint>
#include <vector>

#include "game/world/core/actor.h"
#include "game/world/core/body.h"

class World;
struct LevelObject;

struct StrikePlane {
    float y = 0.0f;  // the band's centre
    float drawScale = 0.0f;
    float speedFactor = 0.0f;
    float x = 0.0f;
};

class AirStrike final : public Actor {
public:
    AirStrike(World& world, const LevelObject& object);
    // Starts a waiting strike now, whatever its trigger says.
    void startNow();

    void link(const ActorIdMap& ids) override;
    float think() override;
    void draw(SpriteSet& sprites) override;
    ActorKind kind() const override { return ActorKind::AirStrike; }
    Health* health() override;
    Body* body() override { return nullptr; }
    void onActorRemoved(Actor* removed) override;

    const std::vector<Actor*>& targets() const { return targets_; }
    const std::vector<StrikePlane>& planes() const { return planes_; }
    float startTime() const { return startTime_; }
    bool finished() const { return finished_; }

private:
    // One plane for every band of the level's height that holds a target.
    void buildPlanes();

    World* world_;
    std::int32_t triggerId_;
    TriggerInterface* trigger_ = nullptr;
    std::vector<std::int32_t> targetIds_;
    std::vector<Actor*> targets_;
    std::vector<StrikePlane> planes_;
    float startTime_ = 0.0f;  // 0 while waiting
    bool finished_ = false;
};

// A dropped bomb: it lies unseen for 3 s and then goes off as a standard blast.
class BombMarker final : public Actor {
public:
    // The creator adds it to the world; its body never enters the index.
    BombMarker(World& world, Vec2 point);

    float think() override;
    void draw(SpriteSet&) override {}
    ActorKind kind() const override { return ActorKind::Projectile; }
    Health* health() override;
    Body* body() override { return &body_; }

    float dropTime() const { return dropTime_; }

private:
    World* world_;
    Body body_;
    float dropTime_;
};
