// A "game" bus that is never rendered, over a bank of a few sounds without samples:
// voices start, change and stop as on the real bus, and the test reads them back.
#pragma once

#include "engine/audio_bus.h"
#include "engine/sound_bank.h"
#include "game/world/sound/sound_layer.h"

#include <array>

struct SoundTestBus {
    std::array<SoundEntry, 4> entries{};
    std::array<SoundId, 4> ids;  // ascending, as the generated table
    SoundBank bank;
    AudioBus bus;

    explicit SoundTestBus(std::array<SoundId, 4> soundIds = {1110, 1111, 1122, 1167}) : ids(soundIds) {
        bank.entries = entries;
        bank.ids = ids;
        bus.name = "game";
        bus.bank = &bank;
        bus.setVoiceCount(32);
        SoundLayer::setBus(&bus);
        SoundLayer::setListener({});
    }
    ~SoundTestBus() { SoundLayer::setBus(nullptr); }
    SoundTestBus(const SoundTestBus&) = delete;
    SoundTestBus& operator=(const SoundTestBus&) = delete;

    const Voice& voice(VoiceHandle h) const { return bus.voices[h.slot]; }
    // The id of the sound a voice plays; 0 for a voice that is not playing.
    SoundId playing(VoiceHandle h) const {
        return SoundLayer::isPlaying(h) ? ids[voice(h).bankIndex.load()] : 0;
    }
    // Voices started so far.
    std::uint64_t starts() const { return bus.generationCounter; }
};
