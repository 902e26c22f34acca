/*
 * Creates and runs the level's static props: each prop's collision body is built from its
 * picture's shapes, and createPropActor enters it in the spatial index as a fixed body before
 * handing the actor back. Barrels blast once and remove themselves, buildings collapse into
 * smoking ruins that keep blocking, and barriers only block. Level decals are made here too, but
 * with no body to enter.
 */
#include "game/actors/props/prop.h"

#include "game/actors/explosions/blast.h"
#include "game/actors/explosions/smoke_emitter.h"
#include "game/actors/props/decal.h"
#include "game/world/core/world.h"
#include "game/world/drawing/sprite_set.h"
#include "game/world/drawing/sprite_table.h"
#include "game/world/levels/level.h"
#include "game/world/levels/property_key.h"

namespace {

// A ruin smokes for the rest of the level.
void addSmoke(World& world, Vec2 position) {
    world.addActor(std::make_unique<SmokeEmitter>(world, position, 0.5f, 1.5f));
}

template <class T>
std::unique_ptr<Actor> fixedProp(World& world, std::unique_ptr<T> prop) {
    world.spatialIndex.addStatic(prop->body());
    return prop;
}

}  // namespace

Prop::Prop(World& world, Vec2 position, SpriteId picture, CollisionLayer layer)
    : world_(&world), body_(this, layer, std::make_unique<StaticMover>(position)), spriteId_(picture) {
    // The body gets one rectangle per shape listed for the picture; a picture with none gives a
    // body with no rectangles.
    for (const Rect& shape : spriteShapes(picture)) body_.addRect(shape);
}

void Prop::drawPicture(SpriteSet& sprites, SpriteId picture) const {
    // Every prop uses sort key 16, above the 5 and 6 that level decals and scorch marks get.
    sprites.drawProp(world_->viewTransform, body_.position(), picture, sortKey_, 1.0f, 1.0f);
}

void Prop::draw(SpriteSet& sprites) { drawPicture(sprites, spriteId_); }

Barrel::Barrel(World& world, Vec2 position, SpriteId picture)
    : Prop(world, position, picture, CollisionLayer::Barrel) {}

// A barrel at exactly 0 holds; the next hit sets it off.
float Barrel::think() {
    if (!exploded_ && health_.value() < 0.0f) {
        // Setting the flag first stops a second blast should think run again before the removal
        // takes effect.
        exploded_ = true;
        const Vec2 position = body_.position();
        spawnBlast(*world_, position, BlastDesc::standard());
        spawnScorchDecal(*world_, position, 0.75f, 0.75f);
        // The body was entered by fixedProp, so it is taken out here before the actor goes,
        // leaving no body of a removed barrel in the index.
        world_->spatialIndex.remove(&body_);
        world_->removeActor(this);
    }
    return 0.2f;
}

Barrier::Barrier(World& world, Vec2 position, SpriteId picture)
    : Prop(world, position, picture, CollisionLayer::Barrier) {}

Building::Building(World& world, Vec2 position, SpriteId picture, float healthValue)
    : Prop(world, position, picture, CollisionLayer::Building), health_(healthValue, 0.7f) {
    if (health_.value() == 0.0f) becomeRuin();
}

// The body keeps its place in the index; only its layer changes.
void Building::becomeRuin() {
    destroyed_ = true;
    body_.layer = CollisionLayer::Barrier;
    addSmoke(*world_, body_.position());
}

float Building::think() {
    // destroyed_ makes the collapse happen once; after it, health no longer matters and the ruin
    // stays.
    if (!destroyed_ && health_.value() <= 0.0f) {
        spawnBlast(*world_, body_.position(), BlastDesc::building());
        becomeRuin();
    }
    return 0.0f;
}

SpriteId Building::shownPicture() const {
    const SpriteId damaged = damagedSprite(spriteId_);
    // Example: at health 0.5 a building with a damaged sprite shows it; a damaged id of 0 counts
    // as none, so the intact picture stays.
    return health_.value() <= 0.5f && damaged != 0 ? damaged : spriteId_;
}

void Building::draw(SpriteSet& sprites) { drawPicture(sprites, shownPicture()); }

std::unique_ptr<Actor> createPropActor(World& world, const LevelObject& object) {
    const Vec2 position = object.position();
    switch (object.type) {
    case LevelObjectType::Barrel: return fixedProp(world, std::make_unique<Barrel>(world, position, object.spriteId));
    case LevelObjectType::Barrier: return fixedProp(world, std::make_unique<Barrier>(world, position, object.spriteId));
    case LevelObjectType::Building: {
        // A building without the StartingHealth property reads 0 and so is built as a ruin.
        const float health = object.floatProperty(PropertyKey::StartingHealth, 0.0f);
        return fixedProp(world, std::make_unique<Building>(world, position, object.spriteId, health));
    }
    case LevelObjectType::Decal: {
        // A level's decal lies for good, under scorch marks and remains.
        const float opacity = object.floatProperty(PropertyKey::Opacity, 1.0f);
        // The explicit 0.5 fade skips the random draw of the shorter constructor; fixedProp is
        // skipped because a decal has no body.
        return std::make_unique<Decal>(world, position, object.spriteId, opacity, 1.0f, 0.0f, 5, 0.5f);
    }
    // Other object types yield an empty pointer and nothing is entered in the index.
    default: return nullptr;
    }
}
