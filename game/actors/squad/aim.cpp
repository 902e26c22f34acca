/*
 * Small vector helpers that offset a shot's start, push its target outward and scatter its aim.
 */
#include "game/actors/squad/aim.h"

#include "engine/random.h"

Vec2 unitOrZero(Vec2 v) {
    const float len = length(v);
    return len > 0.0f ? v / len : v;
}

Vec2 pointTowards(Vec2 from, Vec2 to, float d) {
    if (d == 0.0f) return from;
    return from + unitOrZero(to - from) * d;
}

Vec2 pointBeyond(Vec2 from, Vec2 to, float d) {
    if (d == 0.0f) return from;
    // Example: d 25 with the target 10 away returns the point 26 along the line, one unit past
    // where pointTowards puts the start.
    if (d > length(to - from)) return from + unitOrZero(to - from) * (d + 1.0f);
    return to;
}

Vec2 jitterPoint(Vec2 p, float s) {
    if (s == 0.0f) return p;
    const float u1 = randomUnit();
    const float u2 = randomUnit();
    return p + Vec2{u1 - 0.5f, u2 - 0.5f} * s;
}
