/*
 * Angle wrapping and the plane tests declared beside Vec2, Rect and Segment. The angle functions
 * bring angles into one turn by whole-turn sums, shrinking huge angles in double first. The
 * geometry builds on cross products: segmentIntersection also serves Rect's outline test, and
 * orientation serves the segment-triangle relation.
 */
#include "engine/maths.h"

#include <algorithm>
#include <numbers>

namespace {
// The float counterpart of twoPi, for the float fmod and floor steps.
constexpr float twoPiF = 6.2831855f;
constexpr double twoPi = 2.0 * std::numbers::pi;
constexpr double pi = std::numbers::pi;

// Where p lies against the line u-v: the cross product (v - u) x (p - u).
float orientation(Vec2 u, Vec2 v, Vec2 p) { return cross(v - u, p - u); }

// From 2^24 on, a float cannot follow one turn at a time: adding 2pi crawls or
// leaves it unchanged, so the turn-by-turn loops would not end. Such an angle
// loses its whole turns at once, in double; smaller ones keep the stepwise sums.
float withoutWholeTurns(float a) {
    return std::abs(a) < 16777216.0f ? a : static_cast<float>(std::remainder(static_cast<double>(a), twoPi));
}

// Brings an angle into [0, 2pi] by whole turns, each sum in double stored as float.
float intoOneTurn(float a) {
    a = withoutWholeTurns(a);
    while (a < 0.0f) a = static_cast<float>(a + twoPi);
    while (a > twoPi) a = static_cast<float>(a - twoPi);
    return a;
}
}  // namespace

float wrapAngle(float a) {
    // fmod of an infinity or NaN gives NaN, so such angles are answered with 0 first.
    if (!std::isfinite(a)) return 0.0f;
    // The inner fmod lands in (-2pi, 2pi) and adding a turn makes it positive, e.g. -1 gives -1,
    // then 5.283, then 5.283.
    return std::fmod(std::fmod(a, twoPiF) + twoPiF, twoPiF);
}

int angleSector(float a, int n) {
    const float turn = static_cast<float>(wrapAngle(a) / 6.283185307179586);
    // Rounding can reach n, which the fmod turns into 0: with n = 4, 6.2 rad is 0.987 turn, 3.95
    // sectors, rounds to 4, gives 0.
    const float sector = std::round(turn * static_cast<float>(n));
    return static_cast<int>(std::fmod(sector, static_cast<float>(n)));
}

float angleStepToward(float from, float to, float maxStep) {
    // E.g. from 0.1 to 6.2: d = 6.1, one turn off gives -0.183, a maxStep of 0.1 clamps it to
    // -0.1.
    float d = withoutWholeTurns(to - from);
    while (d < -pi) d = static_cast<float>(d + twoPi);
    while (d > pi) d = static_cast<float>(d - twoPi);
    return std::clamp(d, -maxStep, maxStep);
}

float angleDifference(float a, float b) {
    // Each angle is in [0, 2pi], so e lies in [-pi, 3pi]; dropping the whole turns leaves [0,
    // 2pi), and subtracting pi gives [-pi, pi). E.g. a = 0.1, b = 6.2: e = -2.958, turns = -2pi,
    // result 0.183.
    const double e = static_cast<double>(intoOneTurn(a) - intoOneTurn(b)) + pi;
    const float turns = std::floor(static_cast<float>(e) / twoPiF) * twoPiF;
    return static_cast<float>(e - turns - pi);
}

SegmentHit segmentIntersection(const Segment& s, const Segment& t) {
    const Vec2 r = s.end - s.start, q = t.end - t.start, w = s.start - t.start;
    const float den = r.x * q.y - r.y * q.x;
    // A zero cross product covers parallel and collinear pairs and any zero-length segment.
    if (den == 0.0f) return {};
    // u is the parameter along t and v the parameter along s, from s.start + v r = t.start + u q.
    const float u = (r.x * w.y - r.y * w.x) / den;
    const float v = (q.x * w.y - q.y * w.x) / den;
    if (u < 0.0f || u > 1.0f || v < 0.0f || v > 1.0f) return {};
    return {true, s.start + v * r};
}

TriangleArea triangleArea(Vec2 a, Vec2 b, Vec2 c) {
    // E.g. (0,0), (2,0), (0,2): k = 4, area 2, not negative; swapping b and c makes k = -4.
    const float k = cross(b - a, c - a);
    return {k < 0.0f, std::abs(k) * 0.5f};
}

Vec2 projectOntoLine(Vec2 p, const Segment& s) {
    Vec2 d = s.end - s.start;
    if (dot(d, d) > 0.0f) d = d / length(d);
    const float t = dot(p - s.start, d) / dot(d, d);
    return s.start + t * d;
}

bool pointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    auto side = [p](Vec2 u, Vec2 v) { return (p.x - v.x) * (u.y - v.y) - (u.x - v.x) * (p.y - v.y); };
    const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
    // Zeros pass with either sign, so edge points count as inside.
    return (d1 >= 0.0f && d2 >= 0.0f && d3 >= 0.0f) || (d1 <= 0.0f && d2 <= 0.0f && d3 <= 0.0f);
}

Rect boundingBox(const std::vector<Vec2>& points) {
    if (points.empty()) return {};
    // Starting from the first point avoids any sentinel extremes.
    Vec2 lo = points.front(), hi = points.front();
    for (Vec2 p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

int segmentTriangleRelation(const Segment& s, Vec2 a, Vec2 b, Vec2 c) {
    // Each product with a side value makes the triangle's own side of that edge positive, whatever
    // the winding.
    const float sideAB = orientation(a, b, c), sideBC = orientation(b, c, a), sideCA = orientation(c, a, b);
    const float e0 = orientation(a, b, s.start) * sideAB, e1 = orientation(a, b, s.end) * sideAB;
    const float f0 = orientation(b, c, s.start) * sideBC, f1 = orientation(b, c, s.end) * sideBC;
    const float g0 = orientation(c, a, s.start) * sideCA, g1 = orientation(c, a, s.end) * sideCA;
    // Both ends strictly outside the same edge leave the segment disjoint.
    if ((e0 < 0.0f && e1 < 0.0f) || (f0 < 0.0f && f1 < 0.0f) || (g0 < 0.0f && g1 < 0.0f)) return 0;

    const float k = orientation(s.start, s.end, b);
    // a and c strictly on b's side of the segment's line put the whole triangle off the line.
    const float h0 = orientation(s.start, s.end, a) * k, h1 = orientation(s.start, s.end, c) * k;
    if (h0 > 0.0f && h1 > 0.0f) return 0;

    // A degenerate triangle has a zero side value, which zeroes both products of that edge.
    if ((e0 == 0.0f && e1 == 0.0f) || (f0 == 0.0f && f1 == 0.0f) || (g0 == 0.0f && g1 == 0.0f)) return 1;
    if ((e0 <= 0.0f && e1 <= 0.0f) || (f0 <= 0.0f && f1 <= 0.0f) || (g0 <= 0.0f && g1 <= 0.0f) ||
        (h0 >= 0.0f && h1 >= 0.0f))
        return 3;
    // Both ends strictly inside all three edges.
    if (e0 > 0.0f && e1 > 0.0f && f0 > 0.0f && f1 > 0.0f && g0 > 0.0f && g1 > 0.0f) return 2;
    return 4;
}

bool centredRectsOverlap(Rect p, Rect q) {
    // E.g. centres (0,0) and (2,0), both 2 wide: spans [-1,1) and [1,3) only touch, so false.
    return Rect{p.x - p.w * 0.5f, p.y - p.h * 0.5f, p.w, p.h}.overlaps({q.x - q.w * 0.5f, q.y - q.h * 0.5f, q.w, q.h});
}

bool segmentTouchesCircle(const Segment& s, const Circle& c) {
    const Vec2 d = s.end - s.start;
    // Clamping t to [0, 1] picks an end when the foot of the centre lies beyond it; equal distance
    // counts as touching.
    const float t = std::clamp(dot(c.centre - s.start, d) / dot(d, d), 0.0f, 1.0f);
    const Vec2 gap = s.start + t * d - c.centre;
    return dot(gap, gap) <= c.radius * c.radius;
}

float Rect::distanceTo(Vec2 p) const {
    if (contains(p)) return 0.0f;
    const bool inRows = y <= p.y && p.y < y + h, inColumns = x <= p.x && p.x < x + w;
    // p is outside the rectangle but within its rows, so the gap is horizontal.
    if (inRows) return std::min(std::abs(p.x - x), std::abs(p.x - (x + w)));
    if (inColumns) return std::min(std::abs(p.y - y), std::abs(p.y - (y + h)));
    // E.g. Rect(0,0,2,2) and p (3,3): corner (2,2), distance 1.414.
    const Vec2 corner{p.x < x ? x : x + w, p.y < y ? y : y + h};
    return length(p - corner);
}

bool Rect::intersectsSegment(const Segment& s) const {
    const float r = x + w, q = y + h;
    // Both ends beyond one side means no edge can be met.
    if ((s.start.x < x && s.end.x < x) || (s.start.y < y && s.end.y < y) || (s.start.x >= r && s.end.x > r) ||
        (s.start.y >= q && s.end.y > q))
        return false;
    const Segment edges[] = {{{x, y}, {r, y}}, {{x, y}, {x, q}}, {{r, q}, {x, q}}, {{r, q}, {r, y}}};
    return std::any_of(std::begin(edges), std::end(edges), [&s](const Segment& e) { return segmentIntersection(s, e).hit; });
}

bool Rect::intersectsCircle(Vec2 p, float radius) const {
    const float r = x + w, q = y + h;
    if (!(x <= p.x + radius && y <= p.y + radius && p.x - radius < r && p.y - radius < q)) return false;
    // Past the box test, a centre within the column or row span reaches a side.
    if ((x <= p.x && p.x < r) || (y <= p.y && p.y < q)) return true;
    const Vec2 corners[] = {{x, y}, {x, q}, {r, q}, {r, y}};
    // E.g. Rect(0,0,2,2), centre (3,3), radius 1.5: corner (2,2) is 1.414 away, so true.
    return std::any_of(std::begin(corners), std::end(corners), [&](Vec2 c) { return length(p - c) < radius; });
}
