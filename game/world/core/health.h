// An actor's damageable value. Damage at or below the threshold changes nothing
// and is only reported to the trackers. An actor counts as alive while its value is
// above 0 and as dead once it is below 0.
#pragma once

#include <vector>

// Watches one health: the sum of its applied changes and of its ignored damage,
// and the value of `source` (0 when null) at its changes.
struct HealthTracker {
    float netChange = 0.0f;
    float ignoredDamage = 0.0f;
    float valueAtChange = 0.0f;
    float valueAtLastLoss = 0.0f;
    float valueAtLastGain = 0.0f;
    const float* source = nullptr;

    void record(float change);
};

class Health {
public:
    std::vector<HealthTracker*> trackers;  // not owned
    float damageThreshold = 0.0f;

    Health() = default;
    Health(float value, float damageThreshold) : damageThreshold(damageThreshold), value_(value) {}
    virtual ~Health() = default;

    // Above the threshold the amount is subtracted (a negative one heals).
    virtual void damage(float amount);
    virtual void setValue(float v) { value_ = v; }
    virtual float value() const { return value_; }
    // Returns -1: plain health does not change by itself.
    virtual float update(const float* worldTime);

protected:
    float value_ = 1.0f;
};

// Regains `regenStep` once a second, up to `maximum`, after 4 s without a change.
class RegeneratingHealth final : public Health {
public:
    float regenStep = 0.0f;
    float lastValue = 0.0f;
    float lastChangeTime = 0.0f;
    float lastRegenTime = 0.0f;  // 0 when none since the last change
    float maximum = 1.0f;

    RegeneratingHealth(float value, float damageThreshold, float regenStep, float maximum)
        : Health(value, damageThreshold), regenStep(regenStep), maximum(maximum) {}
    float update(const float* worldTime) override;
};

// The shared health of everything that cannot be hurt: always 1.0.
class NullHealth final : public Health {
public:
    void damage(float) override {}
    void setValue(float) override {}
    float value() const override { return 1.0f; }
};

Health& nullHealth();
