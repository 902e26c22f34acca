// The world's collision index: bodies that never move sit in a hash grid of
// 256-unit cells, bodies that move in one list that every query scans. It also
// holds the world size and the navigation graph with its obstacle filter.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/maths.h"
#include "game/world/core/body.h"
#include "game/world/core/layer_filter.h"
#include "game/world/core/nav_graph.h"

struct CellKey {
    std::int32_t column = 0;
    std::int32_t row = 0;
    friend bool operator==(CellKey, CellKey) = default;
};

struct CellKeyHash {
    std::size_t operator()(CellKey k) const {
        return std::hash<std::uint64_t>{}((std::uint64_t(std::uint32_t(k.column)) << 32) | std::uint32_t(k.row));
    }
};

class SpatialIndex {
public:
    static constexpr float cellSize = 256.0f;

    // Debug: look every cell of a segment walk up with column and row exchanged.
    std::uint8_t swapSegmentCells = 0;
    Vec2 worldSize;

    SpatialIndex();
    SpatialIndex(const SpatialIndex&) = delete;
    SpatialIndex& operator=(const SpatialIndex&) = delete;

    // Registering a body that is already registered is a programming error; a
    // null body (an actor without one) is ignored.
    void addDynamic(Body* body);
    // Enters the body in every cell its bounds cover now; later moves go unseen.
    // A body without rectangles is left out, and so is null.
    void addStatic(Body* body);
    // Null and unregistered bodies are ignored.
    void remove(Body* body);
    void clear();

    // Static bodies of the visited cells first (each once), then dynamic bodies in
    // registration order.
    std::vector<Body*> queryPoint(Vec2 p) const;
    std::vector<Body*> queryRect(Vec2 position, Vec2 size) const;
    std::vector<Body*> querySegment(Vec2 a, Vec2 b) const;
    // The square around the circle, then the exact circle test, each body once.
    std::vector<Body*> queryRadius(Vec2 centre, float radius) const;

    // Whether some body found by the matching query passes `accept`; stops at the
    // first. `accept` runs before the geometric test, so a cheap one saves time.
    template <class Accept> bool anyAtPoint(Vec2 p, Accept&& accept) const;
    template <class Accept> bool anyInRect(const Rect& rect, Accept&& accept) const;
    template <class Accept> bool anyOnSegment(Vec2 a, Vec2 b, Accept&& accept) const;
    template <class Accept> bool anyInRadius(Vec2 centre, float radius, Accept&& accept) const;

    // Rebuilds the graph over the world size against the obstacle filter.
    void rebuildNavGraph();
    NavGraph& navGraph() { return navGraph_; }
    const LayerFilter& navFilter() const { return navFilter_; }
    const std::vector<Body*>& dynamicBodies() const { return dynamicBodies_; }

    static CellKey cellOf(Vec2 p);

private:
    using Cell = std::vector<Body*>;

    const Cell* findCell(CellKey key) const;
    Cell& cellAt(CellKey key);
    // Every cell a rectangle covers, columns outer, rows inner; stops when visit says so.
    template <class Visit> static bool forEachCellOfRect(const Rect& rect, Visit&& visit);
    // The supercover walk from a's cell to b's cell.
    template <class Visit> bool forEachCellOfSegment(Vec2 a, Vec2 b, Visit&& visit) const;
    template <class Test> bool anyBody(const Cell& bodies, Test&& test) const;

    std::vector<Body*> dynamicBodies_;
    std::unordered_map<CellKey, Cell, CellKeyHash> cells_;
    std::unordered_map<const Body*, std::vector<CellKey>> bodyCells_;
    NavGraph navGraph_;
    LayerFilter navFilter_;
};

namespace spatial_detail {
// Truncation toward zero that stays defined for any float (NaN counts as 0).
std::int32_t truncateToCell(float v);
}

template <class Test>
bool SpatialIndex::anyBody(const Cell& bodies, Test&& test) const {
    for (Body* b : bodies)
        if (test(b)) return true;
    return false;
}

template <class Visit>
bool SpatialIndex::forEachCellOfRect(const Rect& rect, Visit&& visit) {
    using spatial_detail::truncateToCell;
    const std::int32_t c0 = truncateToCell(rect.x / cellSize), r0 = truncateToCell(rect.y / cellSize);
    const std::int32_t c1 = truncateToCell(rect.x + rect.w + 255.0f) / 256;
    const std::int32_t r1 = truncateToCell(rect.y + rect.h + 255.0f) / 256;
    for (std::int32_t c = c0; c < c1; ++c)
        for (std::int32_t r = r0; r < r1; ++r)
            if (visit(CellKey{c, r})) return true;
    return false;
}

template <class Visit>
bool SpatialIndex::forEachCellOfSegment(Vec2 a, Vec2 b, Visit&& visit) const {
    const auto look = [&](std::int32_t c, std::int32_t r) {
        return visit(swapSegmentCells ? CellKey{r, c} : CellKey{c, r});
    };
    const CellKey from = cellOf(a), to = cellOf(b);
    std::int32_t cx = from.column, cy = from.row;
    const std::int64_t dx = std::abs(std::int64_t(to.column) - cx), dy = std::abs(std::int64_t(to.row) - cy);
    const std::int32_t sx = to.column < cx ? -1 : 1, sy = to.row < cy ? -1 : 1;
    if (look(cx, cy)) return true;
    if (dx < dy) {
        std::int64_t err = dy;
        for (std::int64_t i = 0; i < dy; ++i) {
            const std::int64_t prev = err;
            err += 2 * dx;
            cy += sy;
            if (err > 2 * dy) {
                err -= 2 * dy;
                const std::int32_t nx = cx + sx;
                if (prev + err < 2 * dy && look(cx, cy)) return true;
                if (prev + err > 2 * dy && look(nx, cy - sy)) return true;
                if (prev + err == 2 * dy && (look(cx, cy) || look(nx, cy - sy))) return true;
                cx = nx;
            }
            if (look(cx, cy)) return true;
        }
    } else {
        std::int64_t err = dx;
        for (std::int64_t i = 0; i < dx; ++i) {
            const std::int64_t prev = err;
            err += 2 * dy;
            cx += sx;
            if (err > 2 * dx) {
                err -= 2 * dx;
                const std::int32_t ny = cy + sy;
                if (prev + err < 2 * dx && look(cx, cy)) return true;
                if (prev + err > 2 * dx && look(cx - sx, ny)) return true;
                if (prev + err == 2 * dx && (look(cx, cy) || look(cx - sx, ny))) return true;
                cy = ny;
            }
            if (look(cx, cy)) return true;
        }
    }
    return false;
}

template <class Accept>
bool SpatialIndex::anyAtPoint(Vec2 p, Accept&& accept) const {
    const auto test = [&](Body* b) { return accept(b) && b->containsPoint(p); };
    const Cell* cell = findCell(cellOf(p));
    return (cell && anyBody(*cell, test)) || anyBody(dynamicBodies_, test);
}

template <class Accept>
bool SpatialIndex::anyInRect(const Rect& rect, Accept&& accept) const {
    const auto test = [&](Body* b) { return accept(b) && b->overlapsRect(rect); };
    const bool inCells = forEachCellOfRect(rect, [&](CellKey key) {
        const Cell* cell = findCell(key);
        return cell && anyBody(*cell, test);
    });
    return inCells || anyBody(dynamicBodies_, test);
}

template <class Accept>
bool SpatialIndex::anyOnSegment(Vec2 a, Vec2 b, Accept&& accept) const {
    const auto test = [&](Body* body) { return accept(body) && body->intersectsSegment(a, b); };
    const bool inCells = forEachCellOfSegment(a, b, [&](CellKey key) {
        const Cell* cell = findCell(key);
        return cell && anyBody(*cell, test);
    });
    return inCells || anyBody(dynamicBodies_, test);
}

template <class Accept>
bool SpatialIndex::anyInRadius(Vec2 centre, float radius, Accept&& accept) const {
    const Rect square{centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius};
    return anyInRect(square, [&](Body* b) { return accept(b) && b->overlapsCircle(centre, radius); });
}
