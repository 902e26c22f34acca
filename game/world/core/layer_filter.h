// A set of collision layers over the spatial index: answers whether something on
// those layers lies at a point, within a circle, across a segment or under a body
// placed somewhere. An empty filter blocks nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/maths.h"
#include "game/world/core/collision_layer.h"

class SpatialIndex;
struct Body;

class LayerFilter {
public:
    explicit LayerFilter(const SpatialIndex* index) : index_(index) {}

    void add(CollisionLayer layer);
    void remove(CollisionLayer layer);
    bool contains(CollisionLayer layer) const { return (mask_ & bit(layer)) != 0; }
    // In order of addition, without duplicates.
    const std::vector<CollisionLayer>& layers() const { return layers_; }

    bool blocksPoint(Vec2 p) const;
    bool blocksCircle(Vec2 centre, float radius) const;
    // Line of sight, straight walks and graph links.
    bool blocksSegment(Vec2 a, Vec2 b) const;
    // The body's rectangles placed at `position` (not its own) meet a body other
    // than itself on one of the layers.
    bool blocksBodyAt(Vec2 position, const Body& body) const;
    // The bodies at the point on one of the layers, in query order.
    std::vector<Body*> bodiesAtPoint(Vec2 p) const;

private:
    static std::uint32_t bit(CollisionLayer layer) { return std::uint32_t{1} << static_cast<unsigned>(layer); }
    bool accepts(const Body* body) const;

    const SpatialIndex* index_;
    std::vector<CollisionLayer> layers_;
    std::uint32_t mask_ = 0;  // the same layers as bits, for the hot test
};

struct FreeSpot {
    std::uint8_t found = 0;
    Vec2 point;
    Vec2 direction;
};

// The first of eight places `distance` away from the centre, starting straight
// below and turning clockwise on screen, where the body fits without meeting the
// filter's layers. When none is free: found 0 with the last candidate (down-right).
FreeSpot findFreeSpot(Vec2 centre, float distance, const Body& body, const LayerFilter& filter);
