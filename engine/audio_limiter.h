// The master's peak limiter: an envelope follower per channel that scales down any
// stretch of samples whose level would pass the ceiling (16-bit scale).
#pragma once

#include <cstdint>

struct PeakLimiterSettings {
    float attackMs;
    float releaseMs;
    float ceiling;
};

struct PeakLimiter {
    struct Channel {
        float envelope = 0.0f;
        float attack = 0.9491268f;   // 2 ms at 44100 Hz
        float release = 0.9896117f;  // 10 ms at 44100 Hz
    };

    float sampleRate = 44100.0f;
    float ceiling = 32700.0f;
    Channel left;
    Channel right;

    void configure(const PeakLimiterSettings& settings);
    void process(float* interleaved, std::uint64_t frames);
};
