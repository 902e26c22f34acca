// Smoothed mixer parameters. A ramp moves its value towards its target once per
// rendered block, never overshooting; the rule depends on what the ramp carries.
#pragma once

#include <atomic>

struct Ramp {
    float value = 0.0f;
    float target = 0.0f;
    float speed = 0.0f;
};

// Levels in dB and the duck gain: at most dt x speed (units per second).
float stepLinear(Ramp r, float dt);
// Rate and pan: at most dt / speed (speed in seconds per unit; 0 or less moves at once).
float stepTimed(Ramp r, float dt);
// Filter cutoffs in Hz, clamped to 20..20000: at most dt x speed octaves.
float stepLogFrequency(Ramp r, float dt);
// The linear gain of a level in dB; -60 dB and below is silence, +120 dB the most.
float dbToGain(float db);

using RampRule = float (*)(Ramp, float);

// A ramp shared by the game thread, which sets it, and the audio thread, which steps
// it. A step that races with a new value from the game thread is dropped, so the
// game's value always wins and is stepped from in the next block.
struct SharedRamp {
    std::atomic<float> value;
    std::atomic<float> target;
    std::atomic<float> speed;

    explicit SharedRamp(Ramp r = {}) : value(r.value), target(r.target), speed(r.speed) {}
    Ramp load() const {
        return {value.load(std::memory_order_relaxed), target.load(std::memory_order_relaxed),
                speed.load(std::memory_order_relaxed)};
    }
    void store(Ramp r) {
        value.store(r.value, std::memory_order_relaxed);
        target.store(r.target, std::memory_order_relaxed);
        speed.store(r.speed, std::memory_order_relaxed);
    }
    float current() const { return value.load(std::memory_order_relaxed); }
    void step(RampRule rule, float dt) {
        Ramp r = load();
        value.compare_exchange_strong(r.value, rule(r, dt), std::memory_order_relaxed);
    }
};
