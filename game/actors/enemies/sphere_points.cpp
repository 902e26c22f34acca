#include "game/actors/enemies/sphere_points.h"

#include <cmath>

#include "engine/random.h"

namespace {

float lengthSquared(const SpherePoint& p) { return p.x * p.x + p.y * p.y + p.z * p.z; }

}  // namespace

SpherePoint randomOffset() {
    // A braced list is evaluated in order, so the draws go to x, y and z in turn.
    return SpherePoint{randomUnit() - 0.5f, randomUnit() - 0.5f, randomUnit() - 0.5f};
}

SpherePoints::SpherePoints(std::int32_t count, float radius) : radius(radius) {
    for (std::int32_t k = 0; k < count; ++k) {
        const SpherePoint p = randomOffset();
        const float squared = lengthSquared(p);
        if (squared == 0.0f) continue;
        const float s = radius / std::sqrt(squared);
        points.push_back({p.x * s, p.y * s, p.z * s});
    }
}

void SpherePoints::roll(Vec2 d) {
    const float distance = length(d);
    if (distance == 0.0f) return;
    // Rodrigues' rotation about the unit axis k = (kx, ky, 0).
    const float kx = -d.y / distance, ky = d.x / distance;
    const float angle = distance / radius;
    const float c = std::cos(angle), s = std::sin(angle);
    for (SpherePoint& p : points) {
        const float along = (kx * p.x + ky * p.y) * (1.0f - c);
        const SpherePoint cross{ky * p.z, -kx * p.z, kx * p.y - ky * p.x};
        p = {p.x * c + cross.x * s + kx * along, p.y * c + cross.y * s + ky * along, p.z * c + cross.z * s};
    }
}
