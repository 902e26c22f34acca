// A set of interchangeable sounds: each play picks one of them at random.
#pragma once

#include "engine/audio_bus.h"
#include "engine/maths.h"
#include "engine/sound_bank.h"

#include <cstdint>

struct SoundSet {
    const SoundId* ids = nullptr;  // static data of the code that plays them
    std::uint64_t count = 0;

    // A one-shot sound at a world position.
    void playAt(Vec2 position, float volume) const;
    // A one-shot sound without position: centred, at distance 1.
    void play(float volume) const;
    // Like playAt, optionally looping; the all-zero handle when nothing started.
    VoiceHandle startAt(Vec2 position, float volume, bool loop) const;
};
