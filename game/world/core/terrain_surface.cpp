#include "game/world/core/terrain_surface.h"

#include "game/world/core/spatial_index.h"

namespace {

SurfaceClass classify(const std::vector<Body*>& bodies) {
    bool shore = false, deep = false;
    for (const Body* body : bodies) {
        if (body->layer == CollisionLayer::Raft) return 3;
        shore = shore || body->layer == CollisionLayer::Shore;
        deep = deep || body->layer == CollisionLayer::DeepWater;
    }
    return shore ? 2 : deep ? 1 : 0;
}

}  // namespace

SurfaceClass surfaceAt(const SpatialIndex& index, Vec2 point) { return classify(index.queryPoint(point)); }

SurfaceClass surfaceAround(const SpatialIndex& index, Vec2 centre, float radius) {
    return classify(index.queryRadius(centre, radius));
}
