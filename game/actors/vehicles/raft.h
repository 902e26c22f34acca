// A wooden deck on a river: it drifts with the current of every river, keeps part
// of its speed from step to step, is pushed by the recoil of soldiers firing from
// it, and carries the units standing on it.
#pragma once

#include <memory>
#include <vector>

#include "engine/maths.h"
#include "game/world/core/actor.h"
#include "game/world/core/body.h"
#include "game/world/core/health.h"
#include "game/world/core/layer_filter.h"
#include "game/world/core/locomotion.h"

class River;
class World;
struct LevelObject;

class Raft final : public Actor {
public:
    World* world;
    Body body_;
    LayerFilter filter;  // what stops it
    Vec2 previousPosition;
    Vec2 currentPosition;
    std::unique_ptr<DirectLocomotion> locomotion;
    std::vector<Actor*> passengers;  // without duplicates, in joining order
    std::vector<Vec2> impulses;      // recoil of this step, emptied every step
    std::vector<River*> rivers;

    Raft(World& world, const LevelObject& object);
    // Enters the body as a moving one.
    void registerBody();

    void link(const ActorIdMap& ids) override;
    float think() override;
    void draw(SpriteSet& sprites) override;
    ActorKind kind() const override { return ActorKind::Raft; }
    Health* health() override { return &nullHealth(); }
    Body* body() override { return &body_; }
    void onActorRemoved(Actor* removed) override;

    // Appends the actor unless it is already aboard.
    void addPassenger(Actor* actor);
    // Erases the actor's first entry.
    void removePassenger(Actor* actor);
    // Moves every passenger by the raft's displacement of the step and tells its
    // motion tracker that it was carried.
    void carryPassengers(Vec2 delta);
};
