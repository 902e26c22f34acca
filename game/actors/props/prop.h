// The level's fixed pictures with a collision shape: barrels that explode, barriers
// and walls, and buildings that can be shot to smoking ruins. A prop's shape is
// that of its picture.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/maths.h"
#include "game/world/core/actor.h"
#include "game/world/core/body.h"
#include "game/world/core/health.h"
#include "game/world/drawing/sprite_id.h"

class World;
struct LevelObject;

// Nothing can hurt a plain prop and it never thinks again; the base of the others.
class Prop : public Actor {
public:
    float think() override { return -1.0f; }
    void draw(SpriteSet& sprites) override;
    ActorKind kind() const override { return ActorKind::None; }
    Health* health() override { return nullptr; }
    Body* body() override { return &body_; }

    SpriteId picture() const { return spriteId_; }

protected:
    Prop(World& world, Vec2 position, SpriteId picture, CollisionLayer layer);
    void drawPicture(SpriteSet& sprites, SpriteId picture) const;

    World* world_;
    Body body_;
    SpriteId spriteId_;
    std::uint16_t sortKey_ = 16;
};

// Blows up as a standard blast once its health falls below 0; it looks every 0.2 s.
class Barrel final : public Prop {
public:
    Barrel(World& world, Vec2 position, SpriteId picture);

    float think() override;
    Health* health() override { return &health_; }

    bool exploded() const { return exploded_; }

private:
    Health health_{1.0f, 0.0f};
    bool exploded_ = false;
};

// A wall, fence or wreck: it blocks and cannot be hurt.
class Barrier final : public Prop {
public:
    // Also the wreck a saucer leaves; its creator registers and adds it.
    Barrier(World& world, Vec2 position, SpriteId picture);

    Health* health() override { return &nullHealth(); }
};

// Only hits above 0.7 hurt it. At 0.5 it shows its damaged picture; at 0 it
// collapses in a blast and lies as a smoking ruin that blocks like a barrier.
class Building final : public Prop {
public:
    // Without health it starts as a ruin, without a blast.
    Building(World& world, Vec2 position, SpriteId picture, float healthValue);

    float think() override;
    void draw(SpriteSet& sprites) override;
    Health* health() override { return &health_; }

    bool destroyed() const { return destroyed_; }
    // The damaged picture from health 0.5 down, when the building has one.
    SpriteId shownPicture() const;

private:
    void becomeRuin();

    Health health_;
    bool destroyed_ = false;
};

// The prop of a placed barrel, barrier, building or decal, its body entered in the
// index as a fixed one; empty for every other type.
std::unique_ptr<Actor> createPropActor(World& world, const LevelObject& object);
