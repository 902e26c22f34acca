// The audio stream: 44100 Hz stereo in buffers of 1024 frames, each filled on the
// device's thread by rendering the master bus.
#pragma once

#include "backend/audio_device.h"
#include "engine/audio_bus.h"

#include <atomic>
#include <cstdint>

struct AudioOutput {
    static constexpr std::int32_t sampleRate = 44100;
    static constexpr std::int32_t channels = 2;
    static constexpr std::int32_t bufferFrames = 1024;

    std::atomic<MasterBus*> root{nullptr};  // null when detached
    std::atomic<std::uint8_t> muted{0};
    AudioDevice device;

    void setRoot(MasterBus* master);
    // Opens the stream. Without an output device the game runs silent: start says so
    // on standard error once and returns false.
    bool start();
    void stop();
    // Muted, the stream is silence and the buses are not rendered: every voice holds.
    void setMuted(std::uint8_t value);
    // Fills 2 x frames interleaved values: the master's output, or silence.
    void render(float* out, std::uint64_t frames);
};
