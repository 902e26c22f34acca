// The software mixer: a tree of buses, each with a fixed pool of voices that play
// sounds of the sound bank. The game thread starts, changes and stops voices through
// handles; the audio thread renders the tree (engine/audio_bus_render.cpp).
//
// Between the threads: a voice is published by writing its generation last, and
// everything the game thread changes on a playing voice or a running bus is atomic.
// The audio thread marks the stretch in which it touches a bus's voices (renderPass
// is odd there); the game thread returns a slot to the pool only outside such a
// stretch, so a late write-back from the audio thread never lands in a reused slot.
// Set-up fields (name, bank, children, duck settings, sampleRate, the pool's size)
// are set before the bus is rendered.
#pragma once

#include "engine/audio_filter.h"
#include "engine/audio_limiter.h"
#include "engine/audio_output_tap.h"
#include "engine/audio_ramp.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

struct SoundBank;

inline constexpr std::uint32_t noSound = 0xFFFFFFFFu;

struct VoiceParams {
    Ramp rate{1.0f, 1.0f, 1.0f};
    Ramp volume{0.0f, 0.0f, 60.0f};
    Ramp pan{0.0f, 0.0f, 1.0f};
    Ramp lowPassCutoff{20000.0f, 20000.0f, 10.0f};
    Ramp highPassCutoff{20.0f, 20.0f, 10.0f};
};

struct VoiceFlags {
    std::uint8_t loop = 0;
    std::uint8_t muted = 0;
    std::uint8_t paused = 0;
};

// Valid while its generation is not 0 and equals the generation of the voice in its slot.
struct VoiceHandle {
    std::uint8_t slot = 0;
    std::uint64_t generation = 0;
    friend bool operator==(const VoiceHandle&, const VoiceHandle&) = default;
};

enum class VoiceParam : std::uint8_t { Rate = 0, Pan = 1 };
enum class VoiceFilter : std::uint8_t { LowPass = 0, HighPass = 1 };
enum class VoiceFlag : std::uint8_t { Loop = 0, Muted = 1, Paused = 2 };
enum class VoiceState : std::uint8_t { Invalid = 0, PlayingOnce = 1, Looping = 2, Paused = 3, Muted = 4 };

struct ParamChange {
    float value = 0.0f;
    std::uint8_t ramp = 0;  // 1: glide from the current value; 0: jump
};

// A level in dB, or a filter cutoff in Hz.
struct VolumeChange {
    float target = 0.0f;
    std::uint8_t ramp = 0;
    float speed = 0.0f;  // new ramp speed when above 0
};

struct Voice {
    std::atomic<std::uint64_t> generation{0};  // 0: free or finished
    std::atomic<std::uint32_t> bankIndex{noSound};
    double position = 0.0;  // frames; written by play on a free slot, then by the audio thread
    SharedRamp rate{{1.0f, 1.0f, 1.0f}};
    SharedRamp volume{{0.0f, 0.0f, 60.0f}};
    SharedRamp pan{{0.0f, 0.0f, 1.0f}};
    SharedRamp lowPassCutoff{{20000.0f, 20000.0f, 10.0f}};
    SharedRamp highPassCutoff{{20.0f, 20.0f, 10.0f}};
    std::atomic<std::uint8_t> loop{0};
    std::atomic<std::uint8_t> muted{0};
    std::atomic<std::uint8_t> paused{0};
    ButterworthFilter lowPass = ButterworthFilter::lowPass();
    ButterworthFilter highPass = ButterworthFilter::highPass();
};

struct AudioBus {
    std::string name;
    std::atomic<std::uint8_t> skip{0};   // the parent neither renders nor mixes this bus
    std::atomic<std::uint8_t> muted{0};  // rendered, but contributes nothing
    std::atomic<std::uint64_t> framesMixed{0};
    std::uint64_t sampleRate = 44100;
    const SoundBank* bank = nullptr;
    std::vector<AudioBus*> children;
    std::atomic<std::uint8_t> metering{0};
    std::atomic<float> peakLeft{0.0f};  // since the start of the current output buffer
    std::atomic<float> peakRight{0.0f};
    ButterworthFilter lowPass = ButterworthFilter::lowPass();
    ButterworthFilter highPass = ButterworthFilter::highPass();
    SharedRamp volume{{-6.0f, -6.0f, 6.0f}};
    SharedRamp lowPassCutoff{{20000.0f, 20000.0f, 1.0f}};
    SharedRamp highPassCutoff{{20.0f, 20.0f, 1.0f}};
    AudioBus* duckSource = nullptr;
    float duckDb = 0.0f;
    float duckCutoff = 20000.0f;
    float duckAttack = 0.05f;
    float duckRelease = 0.4f;
    Ramp duckGain{0.0f, 0.0f, 60.0f};               // audio thread only
    Ramp duckLowPass{20000.0f, 20000.0f, 10.0f};    // audio thread only
    std::vector<float> mix;      // interleaved stereo output of the current buffer
    std::vector<float> scratch;  // one voice's samples for one block
    std::uint64_t generationCounter = 0;  // never restarts, so old handles stay invalid
    std::vector<std::uint8_t> freeSlots;
    std::vector<Voice> voices;
    std::atomic<std::uint8_t> mixedVoices{0};
    std::atomic<std::uint64_t> renderPass{0};  // odd while the audio thread is among the voices

    // Game thread.
    void setVoiceCount(std::uint8_t count);
    // Waits until the bank has the sound decoded, so the voice starts at its first frame.
    VoiceHandle play(std::uint32_t bankIndex, const VoiceParams& params, const VoiceFlags& flags);
    bool isVoiceActive(VoiceHandle handle) const;
    bool stopVoice(VoiceHandle handle);
    void setVoiceParam(VoiceHandle handle, VoiceParam which, ParamChange change);
    void setVoiceVolume(VoiceHandle handle, const VolumeChange& change);
    void setVoiceFilter(VoiceHandle handle, VoiceFilter which, const VolumeChange& change);
    float voiceVolume(VoiceHandle handle) const;
    float voiceParam(VoiceHandle handle, VoiceParam which) const;
    float voiceFilterCutoff(VoiceHandle handle, VoiceFilter which) const;
    void setVoiceFlag(VoiceHandle handle, VoiceFlag which, std::uint8_t value);
    std::uint8_t voiceFlag(VoiceHandle handle, VoiceFlag which) const;
    VoiceState voiceState(VoiceHandle handle) const;
    void stopAllVoices();
    void collectFinishedVoices();
    void setMetering(std::uint8_t on);
    std::uint32_t mixedVoiceCount() const;

    // Audio thread.
    void render(std::uint64_t frames);
    void prepare(std::uint64_t frames);
    void renderBlock(std::uint64_t offset, std::uint64_t frames);
    bool isAudible() const;

private:
    Voice* find(VoiceHandle handle);
    const Voice* find(VoiceHandle handle) const;
    void resetPool();
    void waitUntilVoicesReleased() const;
    void updateDuckTargets();
    std::uint8_t renderVoices(float* block, std::uint64_t frames, float dt, bool busSilent);
    bool renderVoice(Voice& voice, float* block, std::uint64_t frames, bool busSilent);
    void mixVoice(Voice& voice, std::uint64_t sourceFrames, std::uint64_t frames, double step, float gain,
                  float* block);
    void renderChildren(std::uint64_t offset, std::uint64_t frames, float* block, bool silent);
};

struct MasterBus : AudioBus {
    PeakLimiter limiter;
    std::atomic<OutputTap*> tap{nullptr};

    // out receives 2 x frames values in the range -1..1.
    void render(float* out, std::uint64_t frames);
    // out receives 2 x frames values on the 16-bit scale.
    void renderI16(std::int16_t* out, std::uint64_t frames);

private:
    void renderMix(std::uint64_t frames);
};
