// Flotsam on a river: it drifts with the current of every river and leaves at a
// river's end area, or, when it loops, comes back in at that river's start area.
#pragma once

#include <cstdint>
#include <vector>

#include "game/world/core/actor.h"
#include "game/world/core/body.h"
#include "game/world/core/health.h"
#include "game/world/drawing/sprite_id.h"

class River;
class World;
struct LevelObject;

class FloatingObject final : public Actor {
public:
    World* world;
    Body body_;
    MotionTracker motion;
    SpriteId spriteId;
    float scale;
    bool loop;
    std::vector<River*> rivers;

    FloatingObject(World& world, const LevelObject& object);
    // Enters the body as a moving one.
    void registerBody();

    void link(const ActorIdMap& ids) override;
    float think() override;
    void draw(SpriteSet& sprites) override;
    ActorKind kind() const override { return ActorKind::FloatingObject; }
    Health* health() override { return &nullHealth(); }
    Body* body() override { return &body_; }
    MotionTracker* motionTracker() override { return &motion; }
    void onActorRemoved(Actor* removed) override;

private:
    // True when it reached an end area and looped back or left.
    bool leaveAtEnd(Vec2 p);
};
