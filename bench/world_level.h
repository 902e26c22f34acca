// A 2048 x 2048 level for the world benchmarks: border walls and a regular field
// of buildings with gaps between them.
#pragma once

#include <memory>
#include <vector>

#include "game/world/core/body.h"
#include "game/world/core/spatial_index.h"

// Owns the wall bodies while the index is given raw pointers to them, so the level must stay alive
// as long as its index is used.
struct BenchLevel {
    static constexpr float size = 2048.0f;
    std::vector<std::unique_ptr<Body>> walls;

    explicit BenchLevel(SpatialIndex& index) {
        index.worldSize = {size, size};
        wall(index, CollisionLayer::Border, {-10, -10, size + 20, 20});
        wall(index, CollisionLayer::Border, {-10, size - 10, size + 20, 20});
        wall(index, CollisionLayer::Border, {-10, 10, 20, size - 10});
        wall(index, CollisionLayer::Border, {size - 10, 10, 20, size - 10});
        // Rows and columns start at 150 and repeat every 250 while below 1898, giving 150, 400 …
        // 1650. That makes 7 by 7 = 49 buildings of 120 x 90, with gaps of 130 across and 160
        // down.
        for (float y = 150; y < size - 150; y += 250)
            for (float x = 150; x < size - 150; x += 250) wall(index, CollisionLayer::Building, {x, y, 120, 90});
    }

    // Each wall body has no owner. Its rectangle is added at the body's origin and the body is
    // moved to the rectangle's corner before it is registered as static.
    void wall(SpatialIndex& index, CollisionLayer layer, Rect r) {
        walls.push_back(std::make_unique<Body>(nullptr, layer));
        walls.back()->addRect(0, 0, r.w, r.h);
        walls.back()->setPosition({r.x, r.y});
        index.addStatic(walls.back().get());
    }
};
