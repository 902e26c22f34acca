// The four-pole Butterworth filter that every voice and bus carries twice (low-pass
// and high-pass). At its extreme cutoff it is bypassed and costs nothing; entering or
// leaving the bypass cross-fades over one block so the change never clicks.
#pragma once

#include <array>
#include <cstdint>

struct ButterworthFilter {
    static constexpr std::int32_t lowPassMode = 0;
    static constexpr std::int32_t highPassMode = 1;

    std::int32_t mode = lowPassMode;
    float cutoff = 20000.0f;          // Hz, set before each block
    float mix = 1.0f;                 // bypass at the end of the last block: 1 bypassed, 0 filtering
    std::array<float, 8> state = {};  // two sections x two integrators, left then right

    static ButterworthFilter lowPass() { return {lowPassMode, 20000.0f}; }
    static ButterworthFilter highPass() { return {highPassMode, 20.0f}; }

    bool isBypassed() const;
    // Records the bypass state for this block; previous and next are 1 for bypassed.
    void beginBlock(float& previousMix, float& newMix);
    void processMono(float* samples, std::uint64_t count, float sampleRate);
    void processStereo(float* interleaved, std::uint64_t frames, float sampleRate);

private:
    void process(float* values, std::uint64_t frames, std::uint32_t channels, float sampleRate);
};
