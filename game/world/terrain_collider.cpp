/*
 * A static collision body at a fixed position on one layer, added to the world's spatial index as
 * static, with the shared null health.
 */
#include "game/world/terrain_collider.h"

#include "game/world/health.h"
#include "game/world/world.h"

TerrainCollider::TerrainCollider(World& world, Vec2 position, CollisionLayer layer)
    : world_(&world), body_(this, layer, std::make_unique<StaticMover>(position)) {}

void TerrainCollider::registerBody() { world_->spatialIndex.addStatic(&body_); }

Health* TerrainCollider::health() { return &nullHealth(); }
