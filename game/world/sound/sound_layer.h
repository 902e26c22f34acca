// Positional sound on the mixer's "game" bus: the distance from the listener gives
// a sound's level, its horizontal offset the pan. Distances count in units of 120
// world units. Main thread only.
#pragma once

#include "engine/audio_bus.h"
#include "engine/maths.h"

struct SoundPlacement {
    float level = -60.0f;  // dB
    float pan = 0.0f;      // -1 left to 1 right
};

// Within 120 units of the listener a sound plays at volume x 0.7; further away its
// gain falls as 120 / distance. It pans fully only straight beside the listener.
SoundPlacement placeSound(Vec2 position, Vec2 listener, float volume);
// The level of a sound without position.
float centredLevel(float volume);

class SoundLayer {
public:
    // The bus every sound of the layer plays on, with its bank; null plays nothing.
    static void setBus(AudioBus* bus);
    // The world point under the centre of the view, set once per frame of play.
    static void setListener(Vec2 position);
    // For an active voice: the level and pan of the new place as targets; the level
    // then moves at the voice's 60 dB per second, the pan at once.
    static void moveVoice(VoiceHandle handle, Vec2 position, float volume);
    static bool isPlaying(VoiceHandle handle);
    // Stops the voice if it is active and clears the handle in every case.
    static void stop(VoiceHandle& handle);
};
