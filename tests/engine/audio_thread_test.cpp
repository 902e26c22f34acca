// The game thread starting, changing, stopping and collecting voices while another
// thread renders the stream. It must be free of races, and the pool must come out whole.
// Run it under ThreadSanitizer too; the mixer needs nothing beyond its own files:
//   g++ -std=c++20 -O1 -g -fsanitize=thread -I. tests/engine/audio_thread_test.cpp
//       engine/audio_{bus,bus_render,filter,limiter,ramp,output_tap}.cpp
//       -lgtest -lgtest_main -pthread -o /tmp/audio_thread_tsan && /tmp/audio_thread_tsan
#include "tests/engine/audio_test_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <thread>

namespace {

// Renders 1024-frame stereo buffers through the master on its own thread until destroyed, counting
// each finished buffer in buffers for the game loop to read. The thread member is declared last,
// so running and buffers are initialised before the thread starts calling run.
struct StreamThread {
    MasterBus& master;
    std::atomic<bool> running{true};
    std::atomic<int> buffers{0};
    std::thread thread;

    explicit StreamThread(MasterBus& m) : master(m), thread([this] { run(); }) {}
    // Clearing running before the join lets run finish its current buffer and return; the block
    // around the stream ends before the pool checks below, so the master is idle for them.
    ~StreamThread() {
        running = false;
        thread.join();
    }
    void run() {
        std::vector<float> out(2 * 1024);
        while (running) {
            master.render(out.data(), 1024);
            ++buffers;
        }
    }
};

TEST(AudioThreads, GameThreadChangesVoicesWhileTheStreamRenders) {
    TestMixer mixer;
    // Four sounds of differing lengths: 40 and 5000 constant frames, 300 counting frames, and a
    // stereo sound whose six interleaved values make three frames.
    const std::uint32_t sounds[] = {mixer.sounds.addConstant(40, 500), mixer.sounds.addCounting(300),
                                    mixer.sounds.addConstant(5000, -700), mixer.sounds.add({1, 2, 3, 4, 5, 6}, 2)};
    // A fixed seed repeats the game thread's choices, though the renderer's timing still varies
    // between runs.
    std::minstd_rand random(7);
    std::vector<VoiceHandle> live;
    std::vector<VoiceHandle> stopped;
    {
        StreamThread stream(mixer.master);
        // Bounded both ways: enough buffers to overlap many changes, and never endless.
        for (int i = 0; i < 5'000'000 && stream.buffers < 400; ++i) {
            const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
            AudioBus& game = mixer.game;
            // With no live voice, every case below gets a default-constructed handle.
            const VoiceHandle some = live.empty() ? VoiceHandle{} : live[pick(live.size())];
            switch (pick(10)) {
            case 0:
            case 1: {
                const VoiceFlags flags{static_cast<std::uint8_t>(pick(2)), 0, 0};
                const VoiceHandle handle = game.play(sounds[pick(4)], VoiceParams{}, flags);
                // A handle with generation 0 is taken as no voice started and is not tracked.
                if (handle.generation != 0) {
                    live.push_back(handle);
                }
                break;
            }
            case 2:
                if (game.stopVoice(some)) {
                    stopped.push_back(some);
                }
                break;
            case 3: game.setVoiceParam(some, VoiceParam::Pan, {static_cast<float>(pick(3)) - 1.0f, 1}); break;
            // pick(70) gives 0..69, so every volume set lies in -69..0 dB, the range checked in
            // the default case.
            case 4: game.setVoiceVolume(some, {-static_cast<float>(pick(70)), static_cast<std::uint8_t>(pick(2)), 30.0f}); break;
            case 5: game.setVoiceFilter(some, VoiceFilter::LowPass, {500.0f + 1000.0f * pick(20), 1, 0.0f}); break;
            case 6: game.setVoiceFlag(some, static_cast<VoiceFlag>(pick(3)), static_cast<std::uint8_t>(pick(2))); break;
            case 7: game.skip = static_cast<std::uint8_t>(pick(8) == 0); break;
            case 8: mixer.master.collectFinishedVoices(); break;
            default:
                if (pick(200) == 0) {
                    mixer.master.stopAllVoices();
                }
                const float volume = game.voiceVolume(some);
                ASSERT_TRUE(volume >= -69.0f && volume <= 0.0f) << "a level outside every value set: " << volume;
            }
            // Every thousand steps, each stopped handle must stay inactive even after its slot is
            // reused, and live drops handles whose voices ended so it stays small.
            if (i % 1000 == 0) {
                for (const VoiceHandle handle : stopped) {
                    ASSERT_FALSE(game.isVoiceActive(handle)) << "a stale handle reached a newer voice";
                }
                std::erase_if(live, [&](VoiceHandle h) { return !game.isVoiceActive(h); });
            }
        }
    }
    mixer.master.stopAllVoices();
    std::vector<std::uint8_t> slots = mixer.game.freeSlots;
    std::sort(slots.begin(), slots.end());
    // With the stream joined and every voice stopped, the sorted free list must hold 64 distinct
    // slots, the game bus's voice count.
    EXPECT_EQ(std::unique(slots.begin(), slots.end()) - slots.begin(), 64);
    EXPECT_GT(mixer.master.framesMixed.load(), 0u);
}

}  // namespace
