// A fixed body of the terrain: one zone list of a tile (deep water, shore, land) or
// one of the four walls around the play area. It never thinks and draws nothing.
#pragma once

#include "game/world/core/actor.h"
#include "game/world/core/body.h"

class World;

class TerrainCollider final : public Actor {
public:
    TerrainCollider(World& world, Vec2 position, CollisionLayer layer);

    // Enters the body in the index's static cells; add the rectangles first.
    void registerBody();

    float think() override { return -1.0f; }
    void draw(SpriteSet&) override {}
    ActorKind kind() const override { return ActorKind::None; }
    Health* health() override;
    Body* body() override { return &body_; }

private:
    World* world_;
    Body body_;
};
