// Plane maths: points, rectangles and the affine transform that places every sprite.
#pragma once

#include <cmath>
#include <vector>

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
    friend constexpr Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
    friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
};

constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float length(Vec2 v) { return std::sqrt(dot(v, v)); }

struct Segment {
    Vec2 start;
    Vec2 end;
};

struct Circle {
    Vec2 centre;
    float radius = 0.0f;
};

// A rectangle by its corner with the smallest coordinates and its size.
// Containment is half-open: the right and bottom edges are outside.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    constexpr bool contains(Vec2 p) const { return x <= p.x && y <= p.y && p.x < x + w && p.y < y + h; }
    // Rectangles that only touch do not overlap.
    constexpr bool overlaps(Rect o) const { return o.x < x + w && o.y < y + h && x < o.x + o.w && y < o.y + o.h; }
    // 0 inside; else the gap to the nearer side, or to the nearest corner off both spans.
    float distanceTo(Vec2 p) const;
    // Whether the segment meets the outline; a segment wholly inside meets none of it.
    bool intersectsSegment(const Segment& s) const;
    bool intersectsCircle(Vec2 centre, float radius) const;
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// [a b tx; c d ty] with an implied last row [0 0 1]. Copy operations return a new
// transform; in-place ones change it and return a reference so calls chain. Plain
// operations work in the local frame (M = M * S).
struct Transform2D {
    float a = 1.0f, b = 0.0f, tx = 0.0f;
    float c = 0.0f, d = 1.0f, ty = 0.0f;

    static constexpr Transform2D identity() { return {}; }
    static constexpr Transform2D fromTranslation(float x, float y) { return {1.0f, 0.0f, x, 0.0f, 1.0f, y}; }
    static constexpr Transform2D fromScale(float sx, float sy) { return {sx, 0.0f, 0.0f, 0.0f, sy, 0.0f}; }
    static Transform2D fromRotation(float angle) {
        const float cs = std::cos(angle), sn = std::sin(angle);
        return {cs, -sn, 0.0f, sn, cs, 0.0f};
    }
    static constexpr Transform2D fromShear(float shx, float shy) { return {1.0f, shx, 0.0f, shy, 1.0f, 0.0f}; }
    static constexpr Transform2D fromTranslationScale(float x, float y, float sx, float sy) {
        return {sx, 0.0f, x, 0.0f, sy, y};
    }
    static Transform2D fromTranslationRotationScale(float x, float y, float angle, float sx, float sy) {
        if (angle == 0.0f) return fromTranslationScale(x, y, sx, sy);
        const float cs = std::cos(angle), sn = std::sin(angle);
        return {sx * cs, -sy * sn, x, sx * sn, sy * cs, y};
    }
    // A · B: B applies first to a point.
    static constexpr Transform2D multiply(const Transform2D& A, const Transform2D& B) {
        return {A.a * B.a + A.b * B.c, A.a * B.b + A.b * B.d, A.a * B.tx + A.b * B.ty + A.tx,
                A.c * B.a + A.d * B.c, A.c * B.b + A.d * B.d, A.c * B.tx + A.d * B.ty + A.ty};
    }

    constexpr Vec2 transformPoint(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    constexpr Vec2 translation() const { return {tx, ty}; }
    constexpr Vec2 diagonalScale() const { return {a, d}; }
    constexpr float determinant() const { return a * d - b * c; }
    constexpr bool hasIdentityLinearPart() const { return a == 1.0f && d == 1.0f && b == 0.0f && c == 0.0f; }
    constexpr bool isIdentity() const { return hasIdentityLinearPart() && tx == 0.0f && ty == 0.0f; }
    // The image of the point (1, 1).
    constexpr Vec2 rowSums() const { return {a + b + tx, c + d + ty}; }

    constexpr Transform2D& translate(float x, float y) {
        tx = a * x + b * y + tx;
        ty = c * x + d * y + ty;
        return *this;
    }
    constexpr Transform2D& translate(Vec2 v) { return translate(v.x, v.y); }
    constexpr Transform2D& scale(float s) { return scale(s, s); }
    constexpr Transform2D& scale(float sx, float sy) {
        a *= sx; c *= sx;
        b *= sy; d *= sy;
        return *this;
    }
    // An angle of exactly 0 leaves the transform bit for bit as it was.
    Transform2D& rotate(float angle) {
        if (angle == 0.0f) return *this;
        const float cs = std::cos(angle), sn = std::sin(angle);
        const float na = a * cs + b * sn, nb = b * cs - a * sn;
        const float nc = c * cs + d * sn, nd = d * cs - c * sn;
        a = na; b = nb; c = nc; d = nd;
        return *this;
    }
    constexpr Transform2D& shear(float shx, float shy) {
        const Transform2D o = *this;
        a = o.a + o.b * shy; b = o.b + o.a * shx;
        c = o.c + o.d * shy; d = o.d + o.c * shx;
        return *this;
    }
    constexpr Transform2D& postMultiply(const Transform2D& n) { return *this = multiply(*this, n); }

    // Parent-frame operations: the new step applies last (M = S * M).
    constexpr Transform2D& preTranslate(float x, float y) {
        tx += x;
        ty += y;
        return *this;
    }
    constexpr Transform2D& preScale(float s) { return preScale(s, s); }
    constexpr Transform2D& preScale(float sx, float sy) {
        a *= sx; b *= sx; tx *= sx;
        c *= sy; d *= sy; ty *= sy;
        return *this;
    }
    Transform2D& preRotate(float angle) {
        if (angle == 0.0f) return *this;
        const float cs = std::cos(angle), sn = std::sin(angle);
        const Transform2D o = *this;
        a = cs * o.a - sn * o.c; b = cs * o.b - sn * o.d; tx = cs * o.tx - sn * o.ty;
        c = sn * o.a + cs * o.c; d = sn * o.b + cs * o.d; ty = sn * o.tx + cs * o.ty;
        return *this;
    }
    constexpr Transform2D& preShear(float shx, float shy) {
        const Transform2D o = *this;
        a = o.a + shx * o.c; b = o.b + shx * o.d; tx = o.tx + shx * o.ty;
        c = o.c + shy * o.a; d = o.d + shy * o.b; ty = o.ty + shy * o.tx;
        return *this;
    }
    constexpr Transform2D& preMultiply(const Transform2D& n) { return *this = multiply(n, *this); }

    // No zero-determinant check: callers only invert transforms with a non-zero scale.
    Transform2D& invert() {
        const float k = 1.0f / (a * d - b * c);
        const Transform2D o = *this;
        a = o.d * k;
        b = -o.b * k;
        tx = (o.b * o.ty - o.d * o.tx) * k;
        c = -o.c * k;
        d = o.a * k;
        ty = (o.c * o.tx - o.a * o.ty) * k;
        return *this;
    }

    constexpr Transform2D translated(float x, float y) const { return Transform2D(*this).translate(x, y); }
    constexpr Transform2D translated(Vec2 v) const { return translated(v.x, v.y); }
    constexpr Transform2D scaled(float s) const { return Transform2D(*this).scale(s); }
    constexpr Transform2D scaled(float sx, float sy) const { return Transform2D(*this).scale(sx, sy); }
    Transform2D rotated(float angle) const { return Transform2D(*this).rotate(angle); }
    constexpr Transform2D sheared(float shx, float shy) const { return Transform2D(*this).shear(shx, shy); }
    constexpr Transform2D preTranslated(float x, float y) const { return Transform2D(*this).preTranslate(x, y); }
    constexpr Transform2D preTranslated(Vec2 v) const { return preTranslated(v.x, v.y); }

    friend constexpr bool operator==(const Transform2D&, const Transform2D&) = default;
};

// The point of the segment a-b nearest to p; a and b must differ.
inline Vec2 closestPointOnSegment(Vec2 p, Vec2 a, Vec2 b) {
    float t = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) /
              ((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
    if (t < 0.0f) t = 0.0f;
    if (t > 1.0f) t = 1.0f;
    return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

// Angles in radians. wrapAngle brings any finite angle into [0, 2pi); infinities and NaN give 0.
float wrapAngle(float a);
// The nearest of n equal sectors, counted from 0; a full turn wraps back to sector 0.
int angleSector(float a, int n);
// The signed turn from `from` towards `to` the short way round, at most maxStep either way.
float angleStepToward(float from, float to, float maxStep);
// a - b wrapped into [-pi, pi).
float angleDifference(float a, float b);

struct SegmentHit {
    bool hit = false;
    Vec2 point;
};
// Both segments closed at their ends; parallel segments never hit.
SegmentHit segmentIntersection(const Segment& s, const Segment& t);

struct TriangleArea {
    bool negative = false;
    float area = 0.0f;
};
TriangleArea triangleArea(Vec2 a, Vec2 b, Vec2 c);
// The foot of p on the infinite line through s.
Vec2 projectOntoLine(Vec2 p, const Segment& s);
// Points on an edge are inside; either winding works.
bool pointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c);
Rect boundingBox(const std::vector<Vec2>& points);
// 0 disjoint, 1 collinear with an edge or degenerate triangle, 2 strictly inside,
// 3 touching, 4 crossing the interior.
int segmentTriangleRelation(const Segment& s, Vec2 a, Vec2 b, Vec2 c);
// Overlap of two rectangles whose x, y is their centre.
bool centredRectsOverlap(Rect p, Rect q);
bool segmentTouchesCircle(const Segment& s, const Circle& c);
