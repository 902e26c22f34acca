// The decoding of the game's two generated sound banks: each whole file from its start
// on one thread, the start-up's share (loading: checks, room and the background
// thread's start), everything as the game gets it (background thread and requests),
// and the longest sound wanted before any was decoded, the longest wait a request can
// meet. "realtime" is how many seconds of sound one second of decoding yields.
#include "content/sound_table.h"
#include "engine/platform.h"
#include "engine/sound_bank.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

namespace {

constexpr double sampleRate = 44100.0;

// The generated files lie beside the game, in bin/ next to this program's folder.
std::filesystem::path gameFile(const char* name) { return executableFolder() / ".." / "bin" / name; }

const SoundTable table{soundEntries, soundIds, monoBankBytes, stereoBankBytes};

double bankSeconds(std::int32_t bytes, std::int32_t channels) { return bytes / 2.0 / channels / sampleRate; }

void reportRealtime(benchmark::State& state, double seconds) {
    state.counters["realtime"] = benchmark::Counter(seconds, benchmark::Counter::kIsIterationInvariantRate);
}

void loadBank(SoundBank& bank) { bank.load(table, gameFile("audio_mono"), gameFile("audio_stereo")); }

void decodeFile(benchmark::State& state, const char* file, std::int32_t channels, std::int32_t bytes) {
    MappedFile mapped = mapFile(gameFile(file), 0);
    std::vector<std::int16_t> values(static_cast<std::size_t>(bytes / 2));
    for (auto _ : state) {
        VorbisReader reader;
        if (!reader.open(mapped) || !reader.decode(0, values)) state.SkipWithError("the file does not decode");
        benchmark::DoNotOptimize(values.data());
    }
    unmapFile(mapped);
    reportRealtime(state, bankSeconds(bytes, channels));
}

void decodeMonoFile(benchmark::State& state) { decodeFile(state, "audio_mono.ogg", 1, monoBankBytes); }
void decodeStereoFile(benchmark::State& state) { decodeFile(state, "audio_stereo.ogg", 2, stereoBankBytes); }

void loadBothBanks(benchmark::State& state) {
    for (auto _ : state) {
        SoundBank bank;
        loadBank(bank);
        state.PauseTiming();
        bank.unload();
        state.ResumeTiming();
    }
}

void decodeEverySound(benchmark::State& state) {
    for (auto _ : state) {
        SoundBank bank;
        loadBank(bank);
        for (std::uint32_t index = 0; index < bank.entries.size(); ++index) bank.waitForSound(index);
        bank.unload();
    }
    reportRealtime(state, bankSeconds(monoBankBytes, 1) + bankSeconds(stereoBankBytes, 2));
}

void requestTheLongestSoundFirst(benchmark::State& state) {
    const auto longest = std::max_element(soundEntries, soundEntries + soundCount, [](const auto& a, const auto& b) {
        return a.valueCount < b.valueCount;
    });
    for (auto _ : state) {
        state.PauseTiming();
        SoundBank bank;
        bank.decodingThreads = 0;
        loadBank(bank);
        state.ResumeTiming();
        bank.waitForSound(static_cast<std::uint32_t>(longest - soundEntries));
        state.PauseTiming();
        bank.unload();
        state.ResumeTiming();
    }
    reportRealtime(state, static_cast<double>(longest->valueCount) / longest->channels / sampleRate);
}

}  // namespace

BENCHMARK(decodeMonoFile)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(decodeStereoFile)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(loadBothBanks)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(decodeEverySound)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(requestTheLongestSoundFirst)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
