// Shots that fly in a straight line and hit the first body they may hit: the base
// of the gun's bullet and of the enemies' shots. Only the end point of each step is
// tested, never the swept segment.
#pragma once

#include <cstdint>

#include "engine/maths.h"
#include "game/world/core/actor.h"
#include "game/world/core/body.h"
#include "game/world/core/layer_filter.h"
#include "game/world/sound/sound_set.h"

class World;

struct ProjectileParams {
    float damage = 0.0f;
    float range = 0.0f;
    float speed = 0.0f;            // world units per second of world time
    std::uint8_t fullRange = 0;    // fly the whole range whatever the target distance
};

// The ground type at a point of the terrain grid; 0 off the grid.
std::uint8_t groundTypeAt(const World& world, Vec2 point);

class Projectile : public Actor {
public:
    Projectile(World& world, Actor* owner, Vec2 start, Vec2 target, const ProjectileParams& params);

    // Enters the body in the index's moving list, so that it can leave it at the end.
    void registerBody();

    float think() override;
    ActorKind kind() const override { return ActorKind::Projectile; }
    Health* health() override;
    Body* body() override { return &body_; }
    LayerFilter* moveFilter() override { return &hitFilter_; }
    void onActorRemoved(Actor* removed) override;

    // The rule of teams: soldiers spare soldiers, robots robots, aliens and brains each other.
    virtual bool canHit(Actor* target) const;
    virtual void onHitActor(Body* hit, float distance);
    virtual void onHitGround(Vec2 point);
    // What a hit on a body of the layer sounds like, and a landing; none by default.
    virtual SoundSet impactSounds(CollisionLayer layer);
    virtual SoundSet missSounds();

    const ProjectileParams& params() const { return params_; }
    float endTime() const { return endTime_; }
    bool done() const { return done_ != 0; }
    Actor* owner() const { return owner_; }

protected:
    World* world_;
    Body body_;
    LayerFilter hitFilter_;
    Actor* owner_;
    std::uint8_t team_;
    ProjectileParams params_;
    Vec2 direction_;
    float startTime_;
    float endTime_;
    std::uint8_t done_ = 0;

private:
    // The first body at the point this shot may hit, or null.
    Body* findVictim(Vec2 point) const;
    void bleed(Actor& victim);
    // A splat near the hit, three hits in four, unless water or a raft is near.
    void leaveRemains(std::uint8_t remainsType);
    void finish();
};
