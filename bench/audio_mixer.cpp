// One stream buffer (1024 frames) rendered through the game's bus tree with 64 voices
// playing on "game". The buffer lasts 23.2 ms; "realtime" is how many times faster
// than that it renders.
#include "engine/audio_bus.h"
#include "engine/sound_bank.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr std::uint64_t bufferFrames = 1024;

// Each value is the top 14 bits of a 32-bit linear congruential step, so samples run from 0 to
// 16383 and are never negative; the seed makes each sound differ.
std::vector<std::int16_t> noise(std::size_t values, std::uint32_t seed) {
    std::vector<std::int16_t> out(values);
    for (std::int16_t& value : out) {
        seed = seed * 1664525u + 1013904223u;
        value = static_cast<std::int16_t>(seed >> 18);
    }
    return out;
}

struct GameMixer {
    std::vector<std::vector<std::int16_t>> sounds;
    std::vector<SoundEntry> entries;
    SoundBank bank;
    MasterBus master;
    AudioBus ui;
    AudioBus music;
    AudioBus game;

    explicit GameMixer(bool filtered) {
        // Sixteen one-second sounds at 44100 Hz: the first 14 mono, the last 2 stereo with twice
        // the values.
        for (std::uint32_t i = 0; i < 16; ++i) {
            const std::uint8_t channels = i < 14 ? 1 : 2;
            sounds.push_back(noise(44100u * channels, i + 1));
            // The entry points into the inner vector's buffer, which stays put when the outer
            // vector grows and moves it.
            entries.push_back({channels, sounds.back().size(), 0, sounds.back().data()});
        }
        bank.entries = entries;
        // The cast gives the braced list one element type so that all four buses share the bank.
        for (AudioBus* bus : {static_cast<AudioBus*>(&master), &ui, &music, &game}) {
            bus->bank = &bank;
        }
        game.setVoiceCount(64);
        ui.setVoiceCount(8);
        music.setVoiceCount(8);
        master.setVoiceCount(8);
        master.limiter.configure({0.0001f, 10.0f, 32600.0f});
        master.children = {&ui, &music, &game};
        // Voice v plays sound v % 16, so each sound plays four times; pan steps by 0.25 from -1 (v
        // % 9 == 0) to 1 (v % 9 == 8).
        for (std::uint32_t v = 0; v < 64; ++v) {
            VoiceParams params;
            const float pan = static_cast<float>(v % 9) / 4.0f - 1.0f;
            params.pan = {pan, pan, 1.0f};
            const float cutoff = filtered ? 2000.0f : 20000.0f;
            params.lowPassCutoff = {cutoff, cutoff, 10.0f};
            game.play(v % 16, params, VoiceFlags{1, 0, 0});
        }
    }
};

void renderBuffer(benchmark::State& state) {
    GameMixer mixer(state.range(0) != 0);
    std::vector<float> out(2 * bufferFrames);
    for (auto _ : state) {
        mixer.master.render(out.data(), bufferFrames);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["voices"] = mixer.master.mixedVoiceCount();
    // Scaled by iterations over elapsed time, 1024 / 44100 = 0.0232 s per buffer becomes seconds
    // of sound rendered per second.
    state.counters["realtime"] = benchmark::Counter(static_cast<double>(bufferFrames) / 44100.0,
                                                    benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

// 0: as the game plays (filters bypassed); 1: every voice low-passed.
BENCHMARK(renderBuffer)->ArgName("filtered")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
