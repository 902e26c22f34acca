/*
 * Checks surfaceAt and surfaceAround against zones of TerrainCollider actors whose bodies sit in
 * the world's spatial index. Where zones overlap, raft and shore each take precedence over deep
 * water. Land gives 0, and a circle takes the shore value once it reaches the shore zone.
 */
#include "game/world/core/terrain_surface.h"

#include <gtest/gtest.h>

#include "game/world/core/terrain_collider.h"
#include "tests/support/world/level_scene.h"
#include "tests/support/world/stand_ins.h"

namespace {

void addZone(World& world, CollisionLayer layer, Rect rect) {
    auto collider = std::make_unique<TerrainCollider>(world, Vec2{rect.x, rect.y}, layer);
    collider->body()->addRect({0, 0, rect.w, rect.h});
    collider->registerBody();
    world.addActor(std::move(collider));
}

}  // namespace

TEST(TerrainSurface, RaftOverShoreOverDeepWater) {
    ManualClock clock;
    World world;
    world.frameClock = &clock;
    addZone(world, CollisionLayer::DeepWater, {0, 0, 300, 300});
    addZone(world, CollisionLayer::Shore, {200, 0, 100, 300});
    addZone(world, CollisionLayer::Raft, {0, 200, 100, 100});
    addZone(world, CollisionLayer::Land, {300, 0, 100, 300});
    EXPECT_EQ(surfaceAt(world.spatialIndex, {50, 50}), 1);
    EXPECT_EQ(surfaceAt(world.spatialIndex, {250, 50}), 2);
    EXPECT_EQ(surfaceAt(world.spatialIndex, {50, 250}), 3);
    EXPECT_EQ(surfaceAt(world.spatialIndex, {350, 50}), 0);
    // The shore begins at x 200, which is 50 from the centre, so a radius of 70 reaches it and 30
    // does not.
    EXPECT_EQ(surfaceAround(world.spatialIndex, {150, 50}, 70), 2) << "the circle reaches the shore";
    EXPECT_EQ(surfaceAround(world.spatialIndex, {150, 50}, 30), 1);
    // The collider reports full health and asks never to think again.
    EXPECT_EQ(world.actors[0]->health()->value(), 1.0f);
    EXPECT_EQ(world.actors[0]->think(), -1.0f);
}
