/*
 * Runs a four-pole Butterworth filter in place on mono or interleaved stereo blocks, as two
 * cascaded state-variable sections per channel. For each block, beginBlock reports the bypass
 * state before and after. A block bypassed at both ends is left untouched; otherwise the output
 * fades between filtered and dry across the block. Integrator state persists between blocks, so
 * each stream needs its own filter.
 */
#include "engine/audio_filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Damping of the two second-order sections of a fourth-order Butterworth response.
constexpr float sectionDamping[2] = {1.847759f, 0.765367f};

// One trapezoidal state-variable section; returns its low-pass and band-pass outputs.
struct SectionOutput {
    float low;
    float band;
};

SectionOutput runSection(float u, float g, float k, float& s1, float& s2) {
    const float c1 = 1.0f / (1.0f + g * (g + k));
    const float c2 = g * c1;
    const float band = c1 * s1 + c2 * (u - s2);
    const float low = s2 + c2 * s1 + g * c2 * (u - s2);
    // Trapezoidal integrator update: each state becomes twice the section's output minus its old
    // value, ready for the next sample.
    s1 = 2.0f * band - s1;
    s2 = 2.0f * low - s2;
    return {low, band};
}

float filterValue(float x, float g, std::int32_t mode, float* channelState) {
    float u = x;
    for (int section = 0; section < 2; ++section) {
        const float k = sectionDamping[section];
        const SectionOutput out = runSection(u, g, k, channelState[2 * section], channelState[2 * section + 1]);
        // Each section feeds the next; for high-pass the output is the input less the damped band
        // and the low part.
        u = mode == ButterworthFilter::lowPassMode ? out.low : u - k * out.band - out.low;
    }
    return u;
}

}  // namespace

bool ButterworthFilter::isBypassed() const {
    return mode == lowPassMode ? cutoff >= 20000.0f : cutoff <= 20.0f;
}

void ButterworthFilter::beginBlock(float& previousMix, float& newMix) {
    previousMix = mix;
    newMix = isBypassed() ? 1.0f : 0.0f;
    mix = newMix;
}

void ButterworthFilter::processMono(float* samples, std::uint64_t count, float sampleRate) {
    process(samples, count, 1, sampleRate);
}

void ButterworthFilter::processStereo(float* interleaved, std::uint64_t frames, float sampleRate) {
    process(interleaved, frames, 2, sampleRate);
}

void ButterworthFilter::process(float* values, std::uint64_t frames, std::uint32_t channels, float sampleRate) {
    float a = 0.0f;
    float d = 0.0f;
    beginBlock(a, d);
    if (a == 1.0f && d == 1.0f) {
        return;
    }
    if (a == 1.0f) {
        // Leaving bypass, stale state from the last filtered stretch is cleared so the filter
        // starts from rest.
        state.fill(0.0f);
    }
    const float highest = 0.49f * sampleRate;
    // Held below 0.49 of the sample rate so the tangent stays finite (21609 Hz at 44100 Hz); a
    // cutoff that is not a number takes that limit.
    const float limited = std::isnan(cutoff) ? highest : std::min(cutoff, highest);
    const float g = std::tan(std::numbers::pi_v<float> * limited / sampleRate);
    for (std::uint64_t i = 0; i < frames; ++i) {
        // The share reaches the new state on the last frame: going from filtering (0) to bypass
        // (1) over 4 frames gives 0.25, 0.5, 0.75, 1.
        const float dryShare = a + (d - a) * static_cast<float>(i + 1) / static_cast<float>(frames);
        for (std::uint32_t c = 0; c < channels; ++c) {
            float& x = values[i * channels + c];
            const float filtered = filterValue(x, g, mode, &state[4 * c]);
            x = filtered + (x - filtered) * dryShare;
        }
    }
}
