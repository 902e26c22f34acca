/*
 * Checks the ramp step rules and dbToGain against tables of values. Each rule takes a Ramp of
 * value, target and speed plus a time step, and returns the new value, which moves towards the
 * target and stops on it. Speeds that are negative or not a number leave the value where it is.
 */
#include "engine/audio_ramp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct RampCase {
    const char* what;
    RampRule rule;
    Ramp ramp;
    float dt;
    float expected;
};

TEST(RampRules, MoveTowardsTheTargetWithoutOvershooting) {
    // Worked cases: timed at 0.5 s per unit over 0.1 s moves 0.2, from 1 to 1.2; log at 10 octaves
    // per second over 0.1 s moves one octave, from 8000 to 4000; the value 5 is first raised to 20
    // and then goes up 0.05 octave.
    const RampCase cases[] = {
        {"linear, dB per second", stepLinear, {0.0f, -60.0f, 60.0f}, 0.01f, -0.6f},
        {"linear, upwards", stepLinear, {-10.0f, 0.0f, 60.0f}, 0.1f, -4.0f},
        {"linear, arrives exactly", stepLinear, {-1.0f, 0.0f, 60.0f}, 0.1f, 0.0f},
        {"timed, seconds per unit", stepTimed, {1.0f, 2.0f, 0.5f}, 0.1f, 1.2f},
        {"timed, speed 0 jumps", stepTimed, {-1.0f, 1.0f, 0.0f}, 0.001f, 1.0f},
        {"timed, arrives exactly", stepTimed, {0.9f, 1.0f, 1.0f}, 0.5f, 1.0f},
        {"log, one octave down", stepLogFrequency, {8000.0f, 1000.0f, 10.0f}, 0.1f, 4000.0f},
        {"log, arrives exactly", stepLogFrequency, {1100.0f, 1000.0f, 10.0f}, 0.1f, 1000.0f},
        {"log, clamps the target", stepLogFrequency, {20000.0f, 50000.0f, 10.0f}, 0.1f, 20000.0f},
        {"log, clamps the value", stepLogFrequency, {5.0f, 40.0f, 0.5f}, 0.1f, 20.0f * std::exp2(0.05f)},
        {"linear, a negative speed never moves away", stepLinear, {-10.0f, 0.0f, -60.0f}, 0.1f, -10.0f},
        {"linear, a speed that is not a number holds", stepLinear, {-10.0f, 0.0f, NAN}, 0.1f, -10.0f},
        {"log, a negative speed never moves away", stepLogFrequency, {1000.0f, 2000.0f, -10.0f}, 0.1f, 1000.0f},
    };
    for (const RampCase& c : cases) {
        // The tolerance scales with the expected value.
        EXPECT_NEAR(c.rule(c.ramp, c.dt), c.expected, std::fabs(c.expected) * 1e-5f) << c.what;
    }
}

TEST(RampRules, GainOfALevel) {
    EXPECT_EQ(dbToGain(0.0f), 1.0f);
    EXPECT_NEAR(dbToGain(-6.0f), 0.5011872f, 1e-6f);
    EXPECT_NEAR(dbToGain(-59.9f), 0.0010116f, 1e-6f);
    // At -60 dB and below the gain is exactly zero.
    EXPECT_EQ(dbToGain(-60.0f), 0.0f);
    EXPECT_EQ(dbToGain(-200.0f), 0.0f);
    EXPECT_EQ(dbToGain(NAN), 0.0f) << "a level that is not a number is silence";
    // +120 dB is a gain of 10^6.
    EXPECT_NEAR(dbToGain(INFINITY), 1e6f, 1.0f) << "held at +120 dB";
}

}  // namespace
