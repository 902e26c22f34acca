// One music track at a time on the mixer's "music" bus. The frame says every frame
// which track the game state wants; a new track waits until the old one has faded
// to silence, and asking again for the playing track only sets its volume.
#pragma once

#include "engine/audio_bus.h"

#include <cstdint>

struct MusicRequest {
    std::int32_t id = -1;  // a SoundId; -1 for none
    float volume = 1.0f;   // linear, 1 is full
    std::uint8_t loop = 0;
};

struct MusicTrack {
    std::int32_t id = -1;
    float volume = 1.0f;
    std::uint8_t loop = 0;
    std::int32_t bankIndex = -1;  // -1 for none, or an id the bank does not hold
    VoiceHandle voice;
};

// A linear volume in dB; 0 and below is -60, silence.
float volumeDb(float volume);

class MusicPlayer {
public:
    AudioBus* bus = nullptr;  // set at start-up, before any track plays
    MusicTrack current;  // whose voice plays, or played last
    MusicTrack queued;   // asked for last; equal to current once it has started

    // Another track than the queued one is queued and the current one fades out;
    // the queued or current track only takes the request's volume.
    void play(const MusicRequest& request);
    // Silences the music at once; the next request starts from the beginning.
    void stop();
    // Starts the queued track once the current one is silent.
    void update();
};
