// The stream on a real device thread (SDL's dummy driver when no sound card is there).
#include "engine/audio_output.h"
#include "tests/engine/audio_test_bank.h"
#include "tests/engine/scoped_variable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

TEST(AudioOutputDevice, StreamRendersTheMasterUntilStopped) {
    // The dummy driver gives the test a device thread even where there is no sound card.
    ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
    TestMixer mixer;
    const VoiceHandle voice = mixer.game.play(mixer.sounds.addConstant(100000, 1000), {}, VoiceFlags{1, 0, 0});
    AudioOutput output;
    output.setRoot(&mixer.master);
    ASSERT_TRUE(output.start());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits for at least four 1024-frame buffers, giving up after 10 seconds.
    while (mixer.master.framesMixed.load() < 4 * 1024 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The root is detached before the stream stops.
    output.setRoot(nullptr);
    output.stop();
    EXPECT_GE(mixer.master.framesMixed.load(), 4u * 1024u);
    // The count advances one whole device buffer at a time.
    EXPECT_EQ(mixer.master.framesMixed.load() % 1024, 0u) << "whole 1024-frame buffers";
    EXPECT_TRUE(mixer.game.isVoiceActive(voice));
}

TEST(AudioOutputDevice, WithoutADeviceTheGameRunsSilent) {
    ScopedVariable driver("SDL_AUDIODRIVER", "no-such-driver");
    AudioOutput output;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(output.start());
    const std::string said = testing::internal::GetCapturedStderr();
    // A missing driver makes exactly one line on stderr.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    output.stop();
}

}  // namespace
