/*
 * Opens the system's default audio output through SDL and adapts SDL's byte-counted pull callback
 * to the layer's frame-counted one. The AudioDevice record is handed to SDL as userdata, so
 * pullStream reads the description copied into it. That copy is made before the device opens, and
 * the stream is unpaused only after that. closeAudioDevice undoes the subsystem start that a
 * successful open made.
 */
#include "backend/audio_device.h"

#include <SDL.h>

namespace {

void SDLCALL pullStream(void* userData, Uint8* stream, int bytes) {
    const AudioDeviceDesc& desc = static_cast<const AudioDevice*>(userData)->desc;
    // Bytes become frames of interleaved floats: 4096 bytes in stereo are 4096 / (4 * 2) = 512
    // frames.
    const auto frames = static_cast<std::int32_t>(static_cast<std::size_t>(bytes) / (sizeof(float) * desc.channels));
    desc.callback(reinterpret_cast<float*>(stream), frames, desc.channels, desc.userData);
}

}  // namespace

bool openAudioDevice(AudioDevice& device, const AudioDeviceDesc& desc, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    device.desc = desc;
    SDL_AudioSpec wanted{};
    wanted.freq = desc.sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(desc.channels);
    wanted.samples = static_cast<Uint16>(desc.bufferFrames);
    wanted.callback = pullStream;
    wanted.userdata = &device;
    // No format changes allowed: SDL converts to whatever the hardware wants.
    device.id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device.id == 0) {
        error = SDL_GetError();
        // The subsystem start above is undone here, so a failed open leaves nothing running.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens devices paused; unpausing starts calls to pullStream on the audio thread.
    SDL_PauseAudioDevice(device.id, 0);
    return true;
}

void closeAudioDevice(AudioDevice& device) {
    if (device.id == 0) {
        return;
    }
    SDL_CloseAudioDevice(device.id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device.id = 0;
}
