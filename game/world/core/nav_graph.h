// A sparse lattice of waypoints kept only near obstacles, linked between
// neighbours that see each other, with A* routes over it. Costs and estimates are
// squared straight-line lengths.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/maths.h"
#include "game/world/core/world_services.h"

class LayerFilter;

struct NavNode {
    Vec2 position;
    std::vector<NavNode*> links;  // neighbours this node can walk to
    NavNode* parent = nullptr;    // of the last search
    float cost = 0.0f;
    float estimate = 0.0f;
    std::uint8_t built = 0;  // without it the node re-tests its point every time
    // Cached answer to whether the point is blocked for testedFilter, valid for
    // checkLifetime seconds of frame-clock time after checkTime.
    float checkTime = 0.0f;
    std::uint8_t blocked = 0;
    const LayerFilter* testedFilter = nullptr;
    float checkLifetime = 0.0f;
    // Which list of which search the node is on; stands in for searching the lists.
    std::uint32_t searchId = 0;
    std::uint8_t list = 0;
};

class NavGraph {
public:
    // The cache of blocked points runs on this clock.
    explicit NavGraph(const FrameClock* clock = &engineFrameClock()) : clock_(clock) {}

    // Replaces the graph: a node at every lattice point that is free but within
    // 1.6 spacings of an obstacle on the filter's layers, then the links.
    void build(std::int32_t columns, std::int32_t rows, float spacing, const LayerFilter& filter);
    // The nearest node whose point is not blocked for the filter, tested fresh; the
    // first in list order among equal distances. Null when there is none.
    NavNode* nearestNode(Vec2 point, const LayerFilter& filter) const;
    std::vector<NavNode*> usableNeighbours(NavNode& node, const LayerFilter& filter) const;
    // The route without the start and ending with the goal; empty when either is
    // null, they are the same node, or the goal cannot be reached.
    std::vector<NavNode*> findPath(NavNode* start, NavNode* goal, const LayerFilter& filter);

    const std::vector<NavNode*>& nodes() const { return nodes_; }
    // Null outside the lattice or where it has no node.
    NavNode* nodeAt(std::int32_t column, std::int32_t row) const;
    void setClock(const FrameClock* clock) { clock_ = clock; }

private:
    void linkNeighbours(NavNode& node, std::int32_t column, std::int32_t row, const LayerFilter& filter);

    const FrameClock* clock_;
    std::int32_t columns_ = 0;
    std::int32_t rows_ = 0;
    std::vector<std::unique_ptr<NavNode>> lattice_;  // row-major, empty where no node
    std::vector<NavNode*> nodes_;                    // the lattice's nodes in lattice order
    std::uint32_t searchId_ = 0;
};
