#include "engine/audio_ramp.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float lowestCutoff = 20.0f;
constexpr float highestCutoff = 20000.0f;
constexpr float silenceDb = -60.0f;
constexpr float loudestDb = 120.0f;

float moveTowards(float value, float target, float maxStep) {
    // A negative speed would carry the value away from its target for ever.
    if (!(maxStep > 0.0f)) {
        return value;
    }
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

// A level that is not a number is silence. Above +120 dB every sample already passes
// full scale; holding the gain there keeps the mix finite, so the limiter can catch it.
float dbToGain(float db) {
    if (!(db > silenceDb)) {
        return 0.0f;
    }
    return std::pow(10.0f, std::min(db, loudestDb) * 0.05f);
}
