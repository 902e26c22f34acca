/*
 * Keeps static bodies in a hash grid, each one recorded with the cells it was entered in, so
 * removal touches only those cells. Dynamic bodies sit in a flat list that every query scans after
 * the grid. A query finds candidate cells from a point, from a rectangle's covered cells or from a
 * segment's cell walk, then runs each body's exact test and lists each static body once.
 */
#include "game/world/core/spatial_index.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace spatial_detail {

std::int32_t truncateToCell(float v) {
    // Far beyond any level; keeps the conversion defined and the walks finite.
    constexpr float limit = 16777216.0f;
    if (std::isnan(v)) return 0;
    return static_cast<std::int32_t>(std::clamp(v, -limit, limit));
}

}  // namespace spatial_detail

namespace {

void appendOnce(std::vector<Body*>& out, Body* body) {
    if (std::find(out.begin(), out.end(), body) == out.end()) out.push_back(body);
}

}  // namespace

// The navigation filter is built over this index and covers the five obstacle layers listed.
SpatialIndex::SpatialIndex() : navFilter_(this) {
    for (CollisionLayer layer : {CollisionLayer::Barrier, CollisionLayer::Saucer, CollisionLayer::Building,
                                 CollisionLayer::Turret, CollisionLayer::Barrel})
        navFilter_.add(layer);
}

CellKey SpatialIndex::cellOf(Vec2 p) {
    // The factor is 1/256, one cell per 256 units. The cast truncates toward zero, so x = 300
    // gives column 1, while both x = 100 and x = -100 give column 0.
    return {spatial_detail::truncateToCell(p.x * 0.00390625f), spatial_detail::truncateToCell(p.y * 0.00390625f)};
}

const SpatialIndex::Cell* SpatialIndex::findCell(CellKey key) const {
    const auto it = cells_.find(key);
    return it == cells_.end() ? nullptr : &it->second;
}

SpatialIndex::Cell& SpatialIndex::cellAt(CellKey key) { return cells_[key]; }

void SpatialIndex::addDynamic(Body* body) {
    if (!body) return;
    assert(std::find(dynamicBodies_.begin(), dynamicBodies_.end(), body) == dynamicBodies_.end() &&
           !bodyCells_.contains(body) && "body registered twice");
    dynamicBodies_.push_back(body);
}

void SpatialIndex::addStatic(Body* body) {
    if (!body) return;
    assert(std::find(dynamicBodies_.begin(), dynamicBodies_.end(), body) == dynamicBodies_.end() &&
           !bodyCells_.contains(body) && "body registered twice");
    // A body without rectangles is never recorded, so remove later treats it as unregistered.
    if (body->rects.empty()) return;
    std::vector<CellKey> keys;
    forEachCellOfRect(body->bounds(), [&](CellKey key) {
        appendOnce(cellAt(key), body);
        keys.push_back(key);
        // Returning false keeps the walk going over every covered cell.
        return false;
    });
    // The cell list is kept so that remove finds the body where it was entered, even after it has
    // moved.
    bodyCells_[body] = std::move(keys);
}

void SpatialIndex::remove(Body* body) {
    if (!body) return;
    const auto dynamic = std::find(dynamicBodies_.begin(), dynamicBodies_.end(), body);
    if (dynamic != dynamicBodies_.end()) {
        dynamicBodies_.erase(dynamic);
        return;
    }
    const auto entry = bodyCells_.find(body);
    if (entry == bodyCells_.end()) return;
    // Emptied cells stay in the map.
    for (CellKey key : entry->second) std::erase(cellAt(key), body);
    bodyCells_.erase(entry);
}

void SpatialIndex::clear() {
    dynamicBodies_.clear();
    cells_.clear();
    bodyCells_.clear();
}

std::vector<Body*> SpatialIndex::queryPoint(Vec2 p) const {
    std::vector<Body*> out;
    // A point lies in one cell, so only that cell is searched.
    if (const Cell* cell = findCell(cellOf(p)))
        for (Body* b : *cell)
            if (b->containsPoint(p)) out.push_back(b);
    for (Body* b : dynamicBodies_)
        if (b->containsPoint(p)) out.push_back(b);
    return out;
}

std::vector<Body*> SpatialIndex::queryRect(Vec2 position, Vec2 size) const {
    const Rect rect{position.x, position.y, size.x, size.y};
    std::vector<Body*> out;
    forEachCellOfRect(rect, [&](CellKey key) {
        if (const Cell* cell = findCell(key))
            for (Body* b : *cell)
                if (b->overlapsRect(rect)) appendOnce(out, b);
        return false;
    });
    // Dynamic bodies are appended as they are found, with no check against the static entries.
    for (Body* b : dynamicBodies_)
        if (b->overlapsRect(rect)) out.push_back(b);
    return out;
}

std::vector<Body*> SpatialIndex::querySegment(Vec2 a, Vec2 b) const {
    std::vector<Body*> out;
    forEachCellOfSegment(a, b, [&](CellKey key) {
        if (const Cell* cell = findCell(key))
            for (Body* body : *cell)
                if (body->intersectsSegment(a, b)) appendOnce(out, body);
        return false;
    });
    // The duplicate search starts here, so each dynamic body is compared only with the dynamic
    // bodies already appended.
    const std::size_t staticCount = out.size();
    for (Body* body : dynamicBodies_)
        if (body->intersectsSegment(a, b) &&
            std::find(out.begin() + std::ptrdiff_t(staticCount), out.end(), body) == out.end())
            out.push_back(body);
    return out;
}

std::vector<Body*> SpatialIndex::queryRadius(Vec2 centre, float radius) const {
    std::vector<Body*> out;
    for (Body* b : queryRect(centre - Vec2{radius, radius}, {2.0f * radius, 2.0f * radius}))
        if (b->overlapsCircle(centre, radius)) appendOnce(out, b);
    return out;
}

void SpatialIndex::rebuildNavGraph() {
    // Nodes are placed every 30 units from the origin: a world 1000 wide gives 33 columns, at x =
    // 0 to 960. A NaN size gives none.
    const auto columns = spatial_detail::truncateToCell(worldSize.x / 30.0f);
    const auto rows = spatial_detail::truncateToCell(worldSize.y / 30.0f);
    navGraph_.build(columns, rows, 30.0f, navFilter_);
}
