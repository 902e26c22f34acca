// A small sound bank made in memory for the mixer's tests, and a bus tree shaped like
// the game's: "master" with the child "game".
#pragma once

#include "engine/audio_bus.h"
#include "engine/sound_bank.h"

#include <cstdint>
#include <vector>

struct TestBank {
    std::vector<std::vector<std::int16_t>> sounds;
    std::vector<SoundEntry> entries;
    SoundBank bank;

    // values are interleaved for a stereo sound; returns the new sound's bank index.
    std::uint32_t add(std::vector<std::int16_t> values, std::uint8_t channels = 1) {
        sounds.push_back(std::move(values));
        entries.push_back({channels, sounds.back().size(), 0, sounds.back().data()});
        bank.entries = entries;
        return static_cast<std::uint32_t>(entries.size() - 1);
    }
    std::uint32_t addConstant(std::uint64_t frames, std::int16_t value) {
        return add(std::vector<std::int16_t>(frames, value));
    }
    // Each sample is its own frame number, so the output shows which frame was played.
    std::uint32_t addCounting(std::uint64_t frames) {
        std::vector<std::int16_t> values(frames);
        for (std::uint64_t i = 0; i < frames; ++i) {
            values[i] = static_cast<std::int16_t>(i);
        }
        return add(std::move(values));
    }
};

struct TestMixer {
    TestBank sounds;
    MasterBus master;
    AudioBus game;
    std::vector<float> out;

    TestMixer() {
        master.name = "master";
        game.name = "game";
        master.bank = &sounds.bank;
        game.bank = &sounds.bank;
        master.setVoiceCount(8);
        game.setVoiceCount(64);
        master.children = {&game};
    }
    // Renders frames through the master; returns the output, -1..1.
    const std::vector<float>& render(std::uint64_t frames) {
        out.assign(2 * frames, 0.0f);
        master.render(out.data(), frames);
        return out;
    }
};

// A bus on its own at 0 dB, so its mix shows the voices' values unscaled.
struct TestBus {
    TestBank sounds;
    AudioBus bus;

    explicit TestBus(std::uint8_t voices = 8) {
        bus.bank = &sounds.bank;
        bus.setVoiceCount(voices);
        bus.volume.store({0.0f, 0.0f, 6.0f});
    }
    float left(std::uint64_t frame) const { return bus.mix[2 * frame]; }
    float right(std::uint64_t frame) const { return bus.mix[2 * frame + 1]; }
};
