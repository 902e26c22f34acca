// Runs a compiled soundscape script one instruction per world step, playing its
// sounds on numbered channels through the positional sound layer.
#pragma once

#include "engine/audio_bus.h"
#include "engine/maths.h"
#include "game/world/sound/soundscape_script.h"

#include <cstdint>
#include <vector>

struct SoundChannel {
    std::int32_t channel = 0;
    VoiceHandle handle;
};

class SoundScriptRunner {
public:
    SoundScript script;
    std::vector<SoundChannel> channels;  // in order of first use
    std::int32_t pc = 0;                 // next instruction
    float resumeTime = 0.0f;             // world time a delay ends; 0 when none
    std::int32_t waitChannel = -1;       // -1 when not waiting
    std::uint8_t keepAlive = 0;

    // Executes one instruction; true once the script has ended.
    bool step(float time, Vec2 position);
    // A delay or a wait holds the script; otherwise one step. True when the actor
    // may retire: the script ended, or is delayed, after "keepalive".
    bool update(float time, Vec2 position);
    // Nothing for sound -1; otherwise the channel's sound is replaced.
    void startOnChannel(std::int32_t sound, std::int32_t channel, bool loop, Vec2 position);
    void stopChannel(std::int32_t channel);
    void stopAllChannels();
    void moveAllChannels(Vec2 position);
    // The first channel with that number, or null.
    SoundChannel* findChannel(std::int32_t channel);
};
