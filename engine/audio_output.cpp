/*
 * Opens the stereo device stream. On each device callback it fills the buffer from the master bus
 * attached through root, or with silence when none is attached or output is muted.
 */
#include "engine/audio_output.h"

#include <algorithm>
#include <fmt/core.h>
#include <string>

namespace {

// The channel count is not consulted: the stream is always opened as stereo.
void streamCallback(float* buffer, std::int32_t frames, std::int32_t, void* userData) {
    static_cast<AudioOutput*>(userData)->render(buffer, static_cast<std::uint64_t>(frames));
}

}  // namespace

void AudioOutput::setRoot(MasterBus* master) { root.store(master); }

bool AudioOutput::start() {
    // The object itself is the callback's user data, so it must stay alive until stop closes the
    // device.
    const AudioDeviceDesc desc{sampleRate, channels, bufferFrames, streamCallback, this};
    std::string error;
    if (!openAudioDevice(device, desc, error)) {
        fmt::print(stderr, "No audio output ({}); the game runs without sound.\n", error);
        return false;
    }
    return true;
}

void AudioOutput::stop() { closeAudioDevice(device); }

void AudioOutput::setMuted(std::uint8_t value) { muted.store(value, std::memory_order_relaxed); }

void AudioOutput::render(float* out, std::uint64_t frames) {
    MasterBus* master = root.load();
    if (master != nullptr && muted.load(std::memory_order_relaxed) == 0) {
        master->render(out, frames);
    } else {
        // Two values per frame, matching the stereo stream.
        std::fill(out, out + 2 * frames, 0.0f);
    }
}
