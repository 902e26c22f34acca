// The mixer as start-up sets it up, with a sound bank of its own in place of the
// generated one: three seconds of sound under each id of the interface sounds and
// the music tracks. Voices are heard by rendering the master bus.
#pragma once

#include "app/front_end.h"

#include <array>
#include <cstdint>
#include <vector>

class FrontEndSounds {
public:
    static constexpr std::array<SoundId, 6> ids = {1075, 1076, 1177, 1178, 1179, 1180};

    FrontEndSounds() {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            samples[i].assign(3 * 44100 * 2, 1000);
            entries[i] = {2, samples[i].size(), 0, samples[i].data()};
        }
        SoundBank& bank = *frontEnd.appContext.soundBank;
        bank.entries = entries;
        bank.ids = ids;
        Mixer& mixer = frontEnd.appContext.mixer;
        for (AudioBus* bus : buses()) {
            bus->bank = &bank;
            bus->setVoiceCount(8);
            bus->skip = 0;
        }
        mixer.master.children = {&mixer.ui, &mixer.music, &mixer.game};
        frontEnd.appContext.music = MusicPlayer();
        frontEnd.appContext.music.bus = &mixer.music;
    }
    ~FrontEndSounds() {
        for (AudioBus* bus : buses()) bus->setVoiceCount(0);
        frontEnd.appContext.soundBank->entries = {};
        frontEnd.appContext.soundBank->ids = {};
    }
    FrontEndSounds(const FrontEndSounds&) = delete;
    FrontEndSounds& operator=(const FrontEndSounds&) = delete;

    static std::uint32_t indexOf(SoundId id) { return frontEnd.appContext.soundBank->findSound(id); }

    // The bank indices of the bus's playing voices, in slot order.
    static std::vector<std::uint32_t> playing(const AudioBus& bus) {
        std::vector<std::uint32_t> result;
        for (const Voice& voice : bus.voices)
            if (voice.generation.load() != 0) result.push_back(voice.bankIndex.load());
        return result;
    }

    // Mixes the buses for that long, as the audio thread would.
    static void render(double seconds) {
        std::vector<float> out(2 * 1024);
        MasterBus& master = frontEnd.appContext.mixer.master;
        for (double t = 0.0; t < seconds; t += 1024.0 / 44100.0) master.render(out.data(), 1024);
    }

private:
    static std::array<AudioBus*, 4> buses() {
        Mixer& mixer = frontEnd.appContext.mixer;
        return {&mixer.master, &mixer.ui, &mixer.music, &mixer.game};
    }

    std::array<std::vector<std::int16_t>, ids.size()> samples;
    std::array<SoundEntry, ids.size()> entries{};
};
