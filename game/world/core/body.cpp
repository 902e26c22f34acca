/*
 * Implements Body, a set of rectangles stored relative to the body's position, with a Mover that
 * holds that position. Each query places the rects at the current position and succeeds when any
 * single rect matches, so a body with no rects matches nothing.
 */
#include "game/world/core/body.h"

#include <algorithm>

#include "game/world/core/geometry.h"

// Bodies built without a mover get a StaticMover.
Body::Body(Actor* owner, CollisionLayer layer) : owner(owner), layer(layer), mover(std::make_unique<StaticMover>()) {}

Body::Body(Actor* owner, CollisionLayer layer, std::unique_ptr<Mover> mover)
    : owner(owner), layer(layer), mover(std::move(mover)) {
    // A given mover starts stopped.
    this->mover->stop();
}

Rect Body::placedRect(const Rect& rect) const {
    const Vec2 p = position();
    return {rect.x + p.x, rect.y + p.y, rect.w, rect.h};
}

// Union of the placed rects, or a default Rect for an empty body. Example: rects (0, 0, 10, 5) and
// (-4, 2, 6, 8) at position (100, 50) give (96, 50, 14, 10).
Rect Body::bounds() const {
    if (rects.empty()) return {};
    Vec2 lo{rects[0].x, rects[0].y};
    Vec2 hi{rects[0].x + rects[0].w, rects[0].y + rects[0].h};
    for (std::size_t i = 1; i < rects.size(); ++i) {
        const Rect& r = rects[i];
        lo = {std::min(lo.x, r.x), std::min(lo.y, r.y)};
        hi = {std::max(hi.x, r.x + r.w), std::max(hi.y, r.y + r.h)};
    }
    const Vec2 p = position();
    return {lo.x + p.x, lo.y + p.y, hi.x - lo.x, hi.y - lo.y};
}

bool Body::containsPoint(Vec2 p) const {
    return std::any_of(rects.begin(), rects.end(), [&](const Rect& r) {
        const Rect w = placedRect(r);
        return pointInRect(p.x, p.y, w.x, w.y, w.w, w.h);
    });
}

bool Body::overlapsRect(const Rect& rect) const {
    return std::any_of(rects.begin(), rects.end(), [&](const Rect& r) {
        const Rect w = placedRect(r);
        return rectsOverlap(w.x, w.y, w.w, w.h, rect.x, rect.y, rect.w, rect.h);
    });
}

bool Body::intersectsSegment(Vec2 a, Vec2 b) const {
    return std::any_of(rects.begin(), rects.end(), [&](const Rect& r) {
        const Rect w = placedRect(r);
        return segmentIntersectsRect(a.x, a.y, b.x, b.y, w.x, w.y, w.x + w.w, w.y + w.h);
    });
}

bool Body::overlapsCircle(Vec2 centre, float radius) const {
    return std::any_of(rects.begin(), rects.end(),
                       [&](const Rect& r) { return circleIntersectsRect(centre.x, centre.y, radius, placedRect(r)); });
}

// Stops the mover and drops every rect, leaving a body with no shape.
void Body::reset() {
    mover->stop();
    rects.clear();
}
