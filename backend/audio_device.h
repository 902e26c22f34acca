// The audio output device: a stream of interleaved f32 frames pulled by a callback
// that runs on the device's own thread.
#pragma once

#include <cstdint>
#include <string>

using AudioStreamCallback = void (*)(float* buffer, std::int32_t frames, std::int32_t channels, void* userData);

struct AudioDeviceDesc {
    std::int32_t sampleRate = 44100;
    std::int32_t channels = 2;
    std::int32_t bufferFrames = 1024;
    AudioStreamCallback callback = nullptr;
    void* userData = nullptr;
};

// Stays at its address while open: the device thread reaches the callback through it.
struct AudioDevice {
    AudioDeviceDesc desc;
    std::uint32_t id = 0;  // 0: not open
};

// Opens the system's default output in exactly the described format and starts the
// stream. On failure returns false with the reason in error.
bool openAudioDevice(AudioDevice& device, const AudioDeviceDesc& desc, std::string& error);
// Stops the stream; once it returns the callback no longer runs. Does nothing when closed.
void closeAudioDevice(AudioDevice& device);
