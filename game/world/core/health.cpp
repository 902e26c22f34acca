/*
 * Applies damage above a threshold and tells trackers about it, regenerates health over world
 * time, and hands out one shared health that cannot be hurt.
 */
#include "game/world/core/health.h"

#include <algorithm>

void HealthTracker::record(float change) {
    netChange += change;
    valueAtChange = source ? *source : 0.0f;
    if (change > 0.0f) valueAtLastGain = valueAtChange;
    if (change < 0.0f) valueAtLastLoss = valueAtChange;
}

void Health::damage(float amount) {
    if (amount > damageThreshold) {
        // Trackers record before the value changes.
        for (HealthTracker* t : trackers) t->record(-amount);
        value_ -= amount;
    } else {
        for (HealthTracker* t : trackers) t->ignoredDamage += amount;
    }
}

float Health::update(const float*) { return -1.0f; }

float RegeneratingHealth::update(const float* worldTime) {
    const float now = *worldTime;
    if (value_ > 0.0f) {
        if (value_ != lastValue) {
            lastChangeTime = now;
            lastRegenTime = 0.0f;
        } else if (now > lastChangeTime + 4.0f && (lastRegenTime == 0.0f || now > lastRegenTime + 1.0f)) {
            value_ = std::min(value_ + regenStep, maximum);
            lastRegenTime = now;
        }
    }
    // Taken after regeneration, so the regenerated value is not seen as a change on the next call.
    lastValue = value_;
    return 0.0f;
}

Health& nullHealth() {
    static NullHealth shared;
    return shared;
}
