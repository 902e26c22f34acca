/*
 * Limits the master mix per channel. A one-pole envelope follows each sample's level relative to
 * the ceiling, rising with the attack coefficient and falling with the release one. A sample is
 * divided by the envelope whenever the envelope exceeds 1.
 */
#include "engine/audio_limiter.h"

#include <cmath>
#include <initializer_list>

namespace {

// The per-sample coefficient that brings an envelope within 1 % of its goal in the given time.
float coefficientFor(float milliseconds, float sampleRate) {
    // At 2 ms and 44100 Hz that is 88.2 samples and 0.01^(1/88.2) ≈ 0.9491; a time of 0 gives 0,
    // so the envelope jumps straight to the level.
    return static_cast<float>(std::pow(0.01, 1.0 / (milliseconds * sampleRate * 0.001)));
}

void limitSample(float& x, PeakLimiter::Channel& channel, float ceiling) {
    const float level = std::fabs(x) / ceiling;
    const float coefficient = channel.envelope < level ? channel.attack : channel.release;
    channel.envelope = level + (channel.envelope - level) * coefficient;
    if (channel.envelope > 1.0f) {
        x /= channel.envelope;
    }
}

}  // namespace

void PeakLimiter::configure(const PeakLimiterSettings& settings) {
    for (Channel* channel : {&left, &right}) {
        // Uses the current sampleRate, so that must be set before configuring.
        channel->attack = coefficientFor(settings.attackMs, sampleRate);
        channel->release = coefficientFor(settings.releaseMs, sampleRate);
        channel->envelope = 0.0f;
    }
    ceiling = settings.ceiling;
}

void PeakLimiter::process(float* interleaved, std::uint64_t frames) {
    for (std::uint64_t i = 0; i < frames; ++i) {
        limitSample(interleaved[2 * i], left, ceiling);
        limitSample(interleaved[2 * i + 1], right, ceiling);
    }
}
