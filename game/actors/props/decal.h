// A flat picture on the ground: placed by the level for good, or left by an
// explosion as a scorch mark that fades out after ten minutes. It has no body and
// cannot be hurt.
#pragma once

#include <cstdint>

#include "engine/maths.h"
#include "game/world/core/actor.h"
#include "game/world/drawing/sprite_id.h"

class World;

class Decal final : public Actor {
public:
    // Fades out over 0.5 to 1 s at the end of its lifetime; lifetime 0 lasts forever.
    // The creator adds it to the world.
    Decal(World& world, Vec2 position, SpriteId picture, float opacity, float scale, float lifetime,
          std::uint16_t sortKey);
    Decal(World& world, Vec2 position, SpriteId picture, float opacity, float scale, float lifetime,
          std::uint16_t sortKey, float fadeDuration);

    float think() override;
    void draw(SpriteSet& sprites) override;
    ActorKind kind() const override { return ActorKind::None; }
    Health* health() override { return nullptr; }
    Body* body() override { return nullptr; }

    Vec2 position() const { return position_; }
    SpriteId picture() const { return spriteId_; }
    std::uint16_t sortKey() const { return sortKey_; }
    float scale() const { return scale_; }
    float lifetime() const { return lifetime_; }
    float fadeDuration() const { return fadeDuration_; }
    float alpha() const;

private:
    World* world_;
    Vec2 position_;
    SpriteId spriteId_;
    std::uint16_t sortKey_;
    float opacity_;
    float scale_;
    float lifetime_;
    float birthTime_;
    float fadeDuration_;
};

// The burn mark an explosion leaves: one of three scorch pictures for ten minutes;
// nothing within 50 units of deep water or shore.
void spawnScorchDecal(World& world, Vec2 position, float scale, float opacity);
