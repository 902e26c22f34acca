// A cloud of points on a sphere that turns as it rolls over the ground: the look of
// the robot's rolling ball and of the fur ball. z points at the viewer.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/maths.h"

struct SpherePoint {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// Three successive random floats less 0.5, in the order x, y, z.
SpherePoint randomOffset();

struct SpherePoints {
    std::vector<SpherePoint> points;
    float radius = 0.0f;

    SpherePoints() = default;
    // Up to count random points at the radius; a zero offset is skipped.
    SpherePoints(std::int32_t count, float radius);
    // Turns every point about the axis (-d.y, d.x, 0) by |d| / radius, so that the
    // points facing the viewer move along d. Nothing for a zero d.
    void roll(Vec2 d);
};
