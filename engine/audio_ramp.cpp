#include "engine/audio_ramp.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float lowestCutoff = 20.0f;
constexpr float highestCutoff = 20000.0f;
constexpr float silenceDb = -60.0f;

float moveTowards(float value, float target, float maxStep) {
    if (value < target) {
        return std::min(value + maxStep, target);
    }
    return std::max(value - maxStep, target);
}

}  // namespace

float stepLinear(Ramp r, float dt) { return moveTowards(r.value, r.target, dt * r.speed); }

float stepTimed(Ramp r, float dt) {
    if (r.speed <= 0.0f) {
        return r.target;
    }
    return moveTowards(r.value, r.target, dt / r.speed);
}

float stepLogFrequency(Ramp r, float dt) {
    const float value = std::clamp(r.value, lowestCutoff, highestCutoff);
    const float target = std::clamp(r.target, lowestCutoff, highestCutoff);
    if (value == target) {
        return target;
    }
    const float from = std::log2(value);
    const float to = std::log2(target);
    const float moved = moveTowards(from, to, dt * r.speed);
    return moved == to ? target : std::exp2(moved);
}

float dbToGain(float db) { return db <= silenceDb ? 0.0f : std::pow(10.0f, db * 0.05f); }
