// Decoding the game's two generated sound banks, each on its own and both together as
// the game loads them (the mono bank on a worker thread). "realtime" is how many
// seconds of sound one second of decoding yields.
#include "content/sound_table.h"
#include "engine/platform.h"
#include "engine/sound_bank.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

constexpr double sampleRate = 44100.0;

// The generated files lie beside the game, in bin/ next to this program's folder.
std::filesystem::path gameFile(const char* name) { return executableFolder() / ".." / "bin" / name; }

double bankSeconds(std::int32_t bytes, std::int32_t channels) { return bytes / 2.0 / channels / sampleRate; }

void reportRealtime(benchmark::State& state, double seconds) {
    state.counters["realtime"] = benchmark::Counter(seconds, benchmark::Counter::kIsIterationInvariantRate);
}

void decodeBank(benchmark::State& state, const char* file, std::int32_t channels, std::int32_t bytes) {
    MappedFile mapped = mapFile(gameFile(file), 0);
    for (auto _ : state) {
        std::unique_ptr<std::int16_t[]> data;
        if (const char* failure = decodeVorbisBank(mapped, channels, bytes, data)) {
            state.SkipWithError(failure);
        }
        benchmark::DoNotOptimize(data.get());
    }
    unmapFile(mapped);
    reportRealtime(state, bankSeconds(bytes, channels));
}

void decodeMonoBank(benchmark::State& state) { decodeBank(state, "audio_mono.ogg", 1, monoBankBytes); }
void decodeStereoBank(benchmark::State& state) { decodeBank(state, "audio_stereo.ogg", 2, stereoBankBytes); }

void loadBothBanks(benchmark::State& state) {
    const SoundTable table{soundEntries, soundIds, monoBankBytes, stereoBankBytes};
    for (auto _ : state) {
        SoundBank bank;
        bank.load(table, gameFile("audio_mono"), gameFile("audio_stereo"));
        bank.unload();
    }
    reportRealtime(state, bankSeconds(monoBankBytes, 1) + bankSeconds(stereoBankBytes, 2));
}

}  // namespace

BENCHMARK(decodeMonoBank)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(decodeStereoBank)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(loadBothBanks)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
