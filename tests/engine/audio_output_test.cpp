// The stream on a real device thread (SDL's dummy driver when no sound card is there).
#include "engine/audio_output.h"
#include "tests/engine/audio_test_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

namespace {

TEST(AudioOutputDevice, StreamRendersTheMasterUntilStopped) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    TestMixer mixer;
    const VoiceHandle voice = mixer.game.play(mixer.sounds.addConstant(100000, 1000), {}, VoiceFlags{1, 0, 0});
    AudioOutput output;
    output.setRoot(&mixer.master);
    ASSERT_TRUE(output.start());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (mixer.master.framesMixed.load() < 4 * 1024 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    output.setRoot(nullptr);
    output.stop();
    EXPECT_GE(mixer.master.framesMixed.load(), 4u * 1024u);
    EXPECT_EQ(mixer.master.framesMixed.load() % 1024, 0u) << "whole 1024-frame buffers";
    EXPECT_TRUE(mixer.game.isVoiceActive(voice));
}

TEST(AudioOutputDevice, WithoutADeviceTheGameRunsSilent) {
    const char* chosen = std::getenv("SDL_AUDIODRIVER");
    const std::optional<std::string> previous = chosen != nullptr ? std::optional<std::string>(chosen) : std::nullopt;
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioOutput output;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(output.start());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    output.stop();
    if (previous) {
        setenv("SDL_AUDIODRIVER", previous->c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

}  // namespace
