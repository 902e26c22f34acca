/*
 * Builds and searches a waypoint graph. build places nodes on a row-major lattice, then links each
 * node to the first node along each of eight directions when the segment between them is clear.
 * findPath runs A* from a start node, such as the one nearestNode returns, and takes each step's
 * neighbours from usableNeighbours, which caches per node whether its point is blocked for a
 * filter. Search state lives on the nodes and is stamped with a search number instead of being
 * reset.
 */
#include "game/world/core/nav_graph.h"

#include <algorithm>
#include <array>

#include "engine/random.h"
#include "game/world/core/geometry.h"
#include "game/world/core/layer_filter.h"

namespace {

enum : std::uint8_t { NoList, OpenList, ClosedList };

// Links are one-way and kept unique. The lifetime is set on the first link a node gains, so a node
// that never gains one keeps zero and re-tests whenever the clock moves.
void linkTo(NavNode& from, NavNode* to) {
    if (std::find(from.links.begin(), from.links.end(), to) != from.links.end()) return;
    from.links.push_back(to);
    // Spread the cache lifetimes so the nodes do not all expire together.
    if (from.checkLifetime == 0.0f) from.checkLifetime = 100.0f + 20.0f * randomUnit();
}

}  // namespace

NavNode* NavGraph::nodeAt(std::int32_t column, std::int32_t row) const {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return nullptr;
    return lattice_[std::size_t(column) + std::size_t(columns_) * std::size_t(row)].get();
}

void NavGraph::build(std::int32_t columns, std::int32_t rows, float spacing, const LayerFilter& filter) {
    columns_ = std::max(columns, 0);
    rows_ = std::max(rows, 0);
    lattice_.clear();
    nodes_.clear();
    // Clearing lattice_ destroys the old nodes, so pointers taken from an earlier build no longer
    // point at live nodes.
    lattice_.resize(std::size_t(columns_) * std::size_t(rows_));
    for (std::int32_t i = 0; i < rows_; ++i) {
        for (std::int32_t j = 0; j < columns_; ++j) {
            const Vec2 p{float(j) * spacing, float(i) * spacing};
            // With spacing 30 the blocking radius is 48: a free point 40 from an obstacle gets a
            // node, and one 60 away does not.
            if (filter.blocksCircle(p, 0.0f) || !filter.blocksCircle(p, 1.6f * spacing)) continue;
            auto& slot = lattice_[std::size_t(j) + std::size_t(columns_) * std::size_t(i)];
            slot = std::make_unique<NavNode>();
            slot->position = p;
            nodes_.push_back(slot.get());
        }
    }
    // Linking waits until every node exists, because a node looks ahead to cells later in row
    // order.
    for (std::int32_t i = 0; i < rows_; ++i)
        for (std::int32_t j = 0; j < columns_; ++j)
            if (NavNode* node = nodeAt(j, i)) linkNeighbours(*node, j, i, filter);
    for (NavNode* node : nodes_) node->built = 1;
}

void NavGraph::linkNeighbours(NavNode& node, std::int32_t column, std::int32_t row, const LayerFilter& filter) {
    static constexpr std::array<std::array<std::int32_t, 2>, 8> directions{
        {{-1, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1}}};
    for (const auto& [dx, dy] : directions) {
        for (std::int32_t c = column + dx, r = row + dy; c >= 0 && r >= 0 && c < columns_ && r < rows_;
             c += dx, r += dy) {
            NavNode* other = nodeAt(c, r);
            if (!other) continue;
            if (!filter.blocksSegment(node.position, other->position)) linkTo(node, other);
            // Only the first node found counts, whether it is linked or not. Going right from
            // (2,2), past an empty (3,2), to a node at (5,2): a blocked segment leaves no link
            // that way, and (6,2) is never tried.
            break;
        }
    }
}

NavNode* NavGraph::nearestNode(Vec2 point, const LayerFilter& filter) const {
    NavNode* best = nullptr;
    float bestDistance = 0.0f;
    for (NavNode* node : nodes_) {
        const float d = distanceSquared(point, node->position);
        // Distance is checked first, so the filter runs only for nodes nearer than the best. A tie
        // fails the strict test and keeps the earlier node.
        if (best && d >= bestDistance) continue;
        if (filter.blocksPoint(node->position)) continue;
        best = node;
        bestDistance = d;
    }
    return best;
}

std::vector<NavNode*> NavGraph::usableNeighbours(NavNode& node, const LayerFilter& filter) const {
    const auto now = static_cast<float>(clock_->now());
    std::vector<NavNode*> usable;
    for (NavNode* q : node.links) {
        // The cache is keyed by the filter's address, not by its contents.
        if (!q->built || q->testedFilter != &filter || now > q->checkTime + q->checkLifetime) {
            q->checkTime = now;
            q->blocked = filter.blocksPoint(q->position);
            q->testedFilter = &filter;
        }
        if (!q->blocked) usable.push_back(q);
    }
    return usable;
}

std::vector<NavNode*> NavGraph::findPath(NavNode* start, NavNode* goal, const LayerFilter& filter) {
    if (!start || !goal) return {};
    // A fresh number makes every node from older searches read as being on no list.
    const std::uint32_t search = ++searchId_;
    const auto listOf = [&](const NavNode* n) { return n->searchId == search ? n->list : std::uint8_t{NoList}; };
    const auto place = [&](NavNode* n, std::uint8_t list) {
        n->searchId = search;
        n->list = list;
    };
    const auto score = [](const NavNode* n) { return n->cost + n->estimate; };

    start->cost = 0.0f;
    start->estimate = distanceSquared(start->position, goal->position);
    start->parent = nullptr;
    std::vector<NavNode*> open{start};
    place(start, OpenList);
    while (!open.empty()) {
        NavNode* current = open.front();
        open.erase(open.begin());
        // The search ends when the goal leaves the open list, not when it is first reached. The
        // walk stops at the start, whose parent is null, so the start is left out and a start
        // equal to the goal gives an empty route.
        if (current == goal) {
            std::vector<NavNode*> route;
            for (NavNode* n = goal; n->parent; n = n->parent) route.push_back(n);
            std::reverse(route.begin(), route.end());
            return route;
        }
        for (NavNode* n : usableNeighbours(*current, filter)) {
            const std::uint8_t list = listOf(n);
            const float g = current->cost + distanceSquared(current->position, n->position);
            // A closed node that gets a strictly lower cost falls through and goes back into the
            // open list.
            if (list != NoList && g >= n->cost) continue;
            n->parent = current;
            n->cost = g;
            n->estimate = distanceSquared(n->position, goal->position);
            if (list == OpenList) continue;  // keeps its place in the open list
            // The open list stays ordered by score, lowest first, and a new node goes ahead of
            // equal scores: 5, 7, 7 plus a new 7 gives 5, new 7, 7, 7.
            const auto at = std::find_if(open.begin(), open.end(),
                                         [&](const NavNode* e) { return score(n) <= score(e); });
            open.insert(at, n);
            place(n, OpenList);
        }
        place(current, ClosedList);
    }
    return {};
}
