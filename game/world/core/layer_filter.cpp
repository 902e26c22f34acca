/*
 * Keeps a layer set both as an ordered list and as a bit mask. It answers blocking questions by
 * querying the spatial index and keeping only bodies whose layer bit is set. findFreeSpot tries
 * eight offsets around a centre through blocksBodyAt.
 */
#include "game/world/core/layer_filter.h"

#include <algorithm>
#include <array>

#include "game/world/core/body.h"
#include "game/world/core/spatial_index.h"

void LayerFilter::add(CollisionLayer layer) {
    // Keeps the list free of duplicates.
    if (contains(layer)) return;
    layers_.push_back(layer);
    mask_ |= bit(layer);
}

void LayerFilter::remove(CollisionLayer layer) {
    std::erase(layers_, layer);
    mask_ &= ~bit(layer);
}

bool LayerFilter::accepts(const Body* body) const { return contains(body->layer); }

bool LayerFilter::blocksPoint(Vec2 p) const {
    // An empty mask returns false without querying the index.
    return mask_ && index_->anyAtPoint(p, [&](const Body* b) { return accepts(b); });
}

bool LayerFilter::blocksCircle(Vec2 centre, float radius) const {
    return mask_ && index_->anyInRadius(centre, radius, [&](const Body* b) { return accepts(b); });
}

bool LayerFilter::blocksSegment(Vec2 a, Vec2 b) const {
    return mask_ && index_->anyOnSegment(a, b, [&](const Body* body) { return accepts(body); });
}

bool LayerFilter::blocksBodyAt(Vec2 position, const Body& body) const {
    if (!mask_) return false;
    return std::any_of(body.rects.begin(), body.rects.end(), [&](const Rect& r) {
        const Rect placed{r.x + position.x, r.y + position.y, r.w, r.h};
        // Excludes the body itself by address, so a move can be tested without meeting its own
        // rectangles.
        return index_->anyInRect(placed, [&](const Body* other) { return other != &body && accepts(other); });
    });
}

std::vector<Body*> LayerFilter::bodiesAtPoint(Vec2 p) const {
    std::vector<Body*> out = index_->queryPoint(p);
    std::erase_if(out, [&](const Body* b) { return !accepts(b); });
    return out;
}

FreeSpot findFreeSpot(Vec2 centre, float distance, const Body& body, const LayerFilter& filter) {
    static constexpr std::array<Vec2, 8> directions{
        Vec2{0, 1}, Vec2{-1, 1}, Vec2{-1, 0}, Vec2{-1, -1}, Vec2{0, -1}, Vec2{1, -1}, Vec2{1, 0}, Vec2{1, 1}};
    FreeSpot spot;
    for (Vec2 d : directions) {
        // Diagonals are normalised so every candidate lies exactly `distance` away: (-1, 1)
        // becomes about (-0.707, 0.707), so a distance of 10 gives an offset of about (-7.07,
        // 7.07).
        spot.direction = d / length(d);
        spot.point = centre + spot.direction * distance;
        if (!filter.blocksBodyAt(spot.point, body)) {
            spot.found = 1;
            return spot;
        }
    }
    return spot;
}
