// Plane maths: points, rectangles and the affine transform that places every sprite.
#pragma once

#include <cmath>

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
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// [a b tx; c d ty] with an implied last row [0 0 1]. Copy operations return a new
// transform; in-place ones change it and return a reference so calls chain. Plain
// operations work in the local frame (M = M * S).
struct Transform2D {
    float a = 1.0f, b = 0.0f, tx = 0.0f;
    float c = 0.0f, d = 1.0f, ty = 0.0f;

    static constexpr Transform2D identity() { return {}; }

    constexpr Vec2 transformPoint(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    constexpr Vec2 translation() const { return {tx, ty}; }
    constexpr Vec2 diagonalScale() const { return {a, d}; }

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
