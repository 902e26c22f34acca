/*
 * Wraps a body on a static mover. Registering enters it in the index's static cells, and its
 * health is the shared null health.
 */
#include "game/world/core/terrain_collider.h"

#include "game/world/core/health.h"
#include "game/world/core/world.h"

TerrainCollider::TerrainCollider(World& world, Vec2 position, CollisionLayer layer)
    : world_(&world), body_(this, layer, std::make_unique<StaticMover>(position)) {}

void TerrainCollider::registerBody() { world_->spatialIndex.addStatic(&body_); }

Health* TerrainCollider::health() { return &nullHealth(); }
