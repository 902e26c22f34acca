/*
 * Helpers for building enemy bodies: collision shapes taken from a sprite's rectangles, and
 * filters listing the collision layers that block an enemy's way or its sight.
 */
#include "game/actors/enemies/enemy_body.h"

#include "game/world/core/body.h"
#include "game/world/core/layer_filter.h"
#include "game/world/drawing/sprite_table.h"

void addShapesOrBox(Body& body, SpriteId picture, float side) {
    const std::vector<Rect>& shapes = spriteShapes(picture);
    // The square is added only when the sprite has no rectangles; otherwise the loop adds each
    // rectangle and no box is added.
    if (shapes.empty()) body.addCenteredBox(side, side);
    for (const Rect& rect : shapes) body.addRect(rect);
}

void addObstacleLayers(LayerFilter& filter, bool water) {
    for (CollisionLayer layer : {CollisionLayer::Building, CollisionLayer::Turret, CollisionLayer::Vehicle,
                                 CollisionLayer::Barrier, CollisionLayer::Barrel, CollisionLayer::Saucer,
                                 CollisionLayer::Border})
        filter.add(layer);
    // Water layers are added only for enemies that cannot cross water.
    if (!water) return;
    filter.add(CollisionLayer::DeepWater);
    filter.add(CollisionLayer::Shore);
}

// Unlike the obstacle set, vehicles, the level border and water do not block sight.
void addSightLayers(LayerFilter& filter) {
    for (CollisionLayer layer : {CollisionLayer::Building, CollisionLayer::Barrier, CollisionLayer::Barrel,
                                 CollisionLayer::Saucer, CollisionLayer::Turret})
        filter.add(layer);
}
