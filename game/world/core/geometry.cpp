/*
 * Implements plane tests in f32 on loose coordinates: distances, point and rectangle containment,
 * segment crossing by orientation signs, segments and circles against rectangles, and the straight
 * step that movers use. Strict comparisons make shared edges and tangent circles miss, while
 * touching segment ends still meet.
 */
#include "game/world/core/geometry.h"

#include <algorithm>
#include <cmath>

float distance(Vec2 a, Vec2 b) { return std::sqrt(distanceSquared(a, b)); }

float distanceSquared(Vec2 a, Vec2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

bool withinRadius(Vec2 a, Vec2 b, float r) { return r * r > distanceSquared(a, b); }

bool pointInRect(float x, float y, float rx, float ry, float w, float h) {
    return y >= ry && x >= rx && x < rx + w && y < ry + h;
}

bool rectsOverlap(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2) {
    // Each test rejects a rectangle lying wholly past one side, and >= rejects a shared edge too:
    // (0, 0, 10, 10) against (10, 0, 5, 5) fails at this first test.
    if (x2 >= x1 + w1) return false;
    if (y2 >= y1 + h1) return false;
    if (x1 >= x2 + w2) return false;
    if (y1 >= y2 + h2) return false;
    return true;
}

namespace {

bool outside(float v, float a, float b) { return v < std::min(a, b) || v > std::max(a, b); }

// Side of C and D against the line through A and B: -1 opposite sides, +1 same
// side, 0 touching. D's side is measured from B, which on a line is the same.
int halfTest(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy) {
    // These cross products give the sides of C and of D; their signs are compared below.
    const float o1 = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    const float o2 = (bx - ax) * (dy - by) - (by - ay) * (dx - bx);
    if (o1 != 0.0f && o2 != 0.0f) return ((o1 < 0.0f) != (o2 < 0.0f)) ? -1 : 1;
    if (bx == ax && cx == ax && dx == bx) return (outside(cy, ay, by) && outside(dy, ay, by)) ? 1 : 0;
    if (by == ay && cy == ay && dy == by) return (outside(cx, ax, bx) && outside(dx, ax, bx)) ? 1 : 0;
    // Any other case with a zero product counts as touching.
    return 0;
}

}  // namespace

bool segmentsIntersect(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy) {
    // Each segment's ends must not lie strictly on one side of the other segment's line.
    return halfTest(ax, ay, bx, by, cx, cy, dx, dy) <= 0 && halfTest(cx, cy, dx, dy, ax, ay, bx, by) <= 0;
}

bool segmentIntersectsRect(float ax, float ay, float bx, float by, float x0, float y0, float x1, float y1) {
    if (x0 <= ax && ax < x1 && y0 <= ay && ay < y1) return true;
    if (x0 <= bx && bx < x1 && y0 <= by && by < y1) return true;
    return segmentsIntersect(ax, ay, bx, by, x0, y0, x1, y0) ||  // top
           segmentsIntersect(ax, ay, bx, by, x0, y0, x0, y1) ||  // left
           segmentsIntersect(ax, ay, bx, by, x0, y1, x1, y1);    // bottom
}

bool circleIntersectsRect(float cx, float cy, float r, const Rect& rect) {
    const float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.w, y1 = rect.y + rect.h;
    if (x0 <= cx && cx < x1 && y0 <= cy && cy < y1) return true;
    // When the centre lies between the side edges, a top or bottom edge closer than r reaches it;
    // the corner tests below cover the rest.
    if (x0 < cx && cx < x1 && (r > std::abs(y0 - cy) || r > std::abs(y1 - cy))) return true;
    if (y0 < cy && cy < y1 && (r > std::abs(x0 - cx) || r > std::abs(x1 - cx))) return true;
    const float r2 = r * r;
    const Vec2 c{cx, cy};
    return r2 > distanceSquared(c, {x0, y0}) || r2 > distanceSquared(c, {x1, y0}) ||
           r2 > distanceSquared(c, {x0, y1}) || r2 > distanceSquared(c, {x1, y1});
}

float moveTowards(Vec2& p, Vec2 target, float speed, float dt) {
    const float step = speed * dt;
    const Vec2 v = target - p;
    const float len = length(v);
    const float s = std::min(len, step);
    // Skips the divide when p is already at the target.
    if (len * len > 0.0f) p += (v / len) * s;
    if (s < len) return -1.0f;
    // The time used is the distance covered over the speed: at speed 10 with dt 1 and 4 units to
    // go, it covers 4 and returns 0.4.
    return speed == 0.0f ? 0.0f : s / speed;
}
