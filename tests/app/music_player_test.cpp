#include "app/music_player.h"

#include "tests/app/front_end_sounds.h"

#include <gtest/gtest.h>

namespace {
constexpr float halfVolume = -6.0206f;  // dB of 0.5

class MusicPlayerTest : public testing::Test {
protected:
    MusicPlayer& music = frontEnd.appContext.music;
    AudioBus& bus = frontEnd.appContext.mixer.music;
    FrontEndSounds sounds;

    void ask(std::int32_t id, std::uint8_t loop = 1) {
        music.play({id, 0.5f, loop});
        music.update();
    }
    std::vector<std::uint32_t> playing() const { return FrontEndSounds::playing(bus); }
    float volume() const { return bus.voiceVolume(music.current.voice); }
    Ramp volumeRamp() const {
        for (const Voice& voice : bus.voices)
            if (voice.generation.load() == music.current.voice.generation) return voice.volume.load();
        return {};
    }
};
}  // namespace

TEST(MusicVolume, DecibelsOfALinearVolume) {
    EXPECT_FLOAT_EQ(volumeDb(1.0f), 0.0f);
    EXPECT_NEAR(volumeDb(0.5f), halfVolume, 1e-4f);
    EXPECT_FLOAT_EQ(volumeDb(0.0f), -60.0f);
    EXPECT_FLOAT_EQ(volumeDb(-2.0f), -60.0f);
}

// The very first request starts at once and rises from silence within hundredths of a second.
TEST_F(MusicPlayerTest, TheFirstTrackStartsInTheSameUpdate) {
    ask(1180);
    EXPECT_EQ(playing(), std::vector<std::uint32_t>{FrontEndSounds::indexOf(1180)});
    EXPECT_EQ(music.current.id, 1180);
    EXPECT_EQ(bus.voiceFlag(music.current.voice, VoiceFlag::Loop), 1);
    EXPECT_FLOAT_EQ(volume(), -60.0f);
    FrontEndSounds::render(0.05);
    EXPECT_NEAR(volume(), halfVolume, 1e-3f);
}

// The old track falls at 60 dB a second; the new one starts once it is silent.
TEST_F(MusicPlayerTest, ANewTrackWaitsForTheOldOneToFadeOut) {
    ask(1180);
    FrontEndSounds::render(0.1);
    ask(1179, 0);
    EXPECT_EQ(music.queued.id, 1179);
    FrontEndSounds::render(0.5);
    music.update();
    EXPECT_EQ(playing(), std::vector<std::uint32_t>{FrontEndSounds::indexOf(1180)}) << "still fading";
    EXPECT_NEAR(volume(), halfVolume - 30.0f, 1.5f);
    FrontEndSounds::render(0.5);
    ask(1179, 0);
    EXPECT_EQ(playing(), std::vector<std::uint32_t>{FrontEndSounds::indexOf(1179)});
    EXPECT_EQ(bus.voiceFlag(music.current.voice, VoiceFlag::Loop), 0);
}

// Asked for again while it fades, the old track is queued once more and rises at the fade's speed.
TEST_F(MusicPlayerTest, TheFadingTrackAskedForAgainComesBack) {
    ask(1180);
    FrontEndSounds::render(0.1);
    ask(1179, 0);
    FrontEndSounds::render(0.3);
    ask(1180);
    EXPECT_EQ(music.queued.id, 1180);
    EXPECT_FLOAT_EQ(volumeRamp().target, -60.0f) << "no new fade";
    ask(1180);
    EXPECT_FLOAT_EQ(volumeRamp().target, halfVolume) << "the next request sets the target back";
    EXPECT_FLOAT_EQ(volumeRamp().speed, 60.0f);
    const float low = volume();
    FrontEndSounds::render(0.2);
    EXPECT_NEAR(volume(), low + 12.0f, 1.5f);
    EXPECT_EQ(playing(), std::vector<std::uint32_t>{FrontEndSounds::indexOf(1180)});
}

TEST_F(MusicPlayerTest, OfTwoRequestsDuringTheFadeOnlyTheSecondPlays) {
    ask(1180);
    FrontEndSounds::render(0.1);
    ask(1179, 0);
    ask(1177, 0);
    FrontEndSounds::render(1.0);
    ask(1177, 0);
    EXPECT_EQ(playing(), std::vector<std::uint32_t>{FrontEndSounds::indexOf(1177)});
}

TEST_F(MusicPlayerTest, StopSilencesAtOnceAndTheNextTrackStartsFromTheBeginning) {
    ask(1180);
    music.stop();
    EXPECT_TRUE(playing().empty());
    EXPECT_EQ(music.current.id, -1);
    EXPECT_EQ(music.queued.id, -1);
    ask(1180);
    EXPECT_EQ(playing().size(), 1u);
}

// A track missing from the bank, or asked for at volume 0, plays silent.
TEST_F(MusicPlayerTest, SilentTracks) {
    music.play({4242, 0.5f, 1});
    music.update();
    EXPECT_EQ(music.current.id, 4242);
    EXPECT_EQ(music.current.bankIndex, -1);
    EXPECT_TRUE(playing().empty());

    music.stop();
    music.play({1180, 0.0f, 1});
    music.update();
    EXPECT_FLOAT_EQ(volumeRamp().target, -60.0f);
}

// A track played once that has ended stays current: asking for it again does not restart it.
TEST_F(MusicPlayerTest, ATrackPlayedOnceIsNotRestarted) {
    ask(1178, 0);
    FrontEndSounds::render(3.1);
    bus.collectFinishedVoices();
    ask(1178, 0);
    EXPECT_TRUE(playing().empty());
    EXPECT_EQ(music.current.id, 1178);
}
