// The game thread's side of the mixer: the voice pool, handles and voice parameters.
#include "tests/engine/audio_test_bank.h"

#include <gtest/gtest.h>

namespace {

// A bus with 8 voices and one sound, 1000 frames long at sample value 100.
struct Pool : testing::Test {
    TestBus fixture{8};
    AudioBus& bus = fixture.bus;
    std::uint32_t sound = fixture.sounds.addConstant(1000, 100);

    VoiceHandle play(VoiceFlags flags = {}) { return bus.play(sound, VoiceParams{}, flags); }
};

TEST_F(Pool, HandsOutSlotsFromTheTopAndRefusesWhenFull) {
    for (int i = 0; i < 8; ++i) {
        const VoiceHandle handle = play();
        // Slots are handed out from the highest index down, and the generation rises by one with
        // each play, starting at 1.
        EXPECT_EQ(handle.slot, 7 - i);
        EXPECT_EQ(handle.generation, static_cast<std::uint64_t>(i + 1));
    }
    // A ninth play on the full pool yields the empty handle.
    EXPECT_EQ(play(), VoiceHandle{});

    // Slot 3 was the fifth handed out, so its handle carries generation 5.
    ASSERT_TRUE(bus.stopVoice({3, 5}));
    EXPECT_EQ(play(), VoiceHandle{}) << "a stopped slot waits for collection";
    bus.collectFinishedVoices();
    // The reused slot gets generation 9, the next after the 8 already given out.
    EXPECT_EQ(play(), (VoiceHandle{3, 9}));
}

TEST_F(Pool, RefusesSoundsOutsideTheBank) {
    // One past the last sound in the bank.
    EXPECT_EQ(bus.play(static_cast<std::uint32_t>(fixture.sounds.entries.size()), {}, {}), VoiceHandle{});
    EXPECT_EQ(bus.play(noSound, {}, {}), VoiceHandle{});
    // A bus with voices but no bank refuses every sound.
    AudioBus noBank;
    noBank.setVoiceCount(4);
    EXPECT_EQ(noBank.play(0, {}, {}), VoiceHandle{});
}

TEST_F(Pool, StaleHandlesNeverReachALaterVoice) {
    const VoiceHandle first = play();
    bus.stopVoice(first);
    bus.collectFinishedVoices();
    const VoiceHandle second = play();
    ASSERT_EQ(second.slot, first.slot);
    EXPECT_FALSE(bus.isVoiceActive(first));
    EXPECT_FALSE(bus.stopVoice(first));
    EXPECT_TRUE(bus.isVoiceActive(second));

    // Generations go on after a reset, so a handle from before it stays dead.
    bus.stopAllVoices();
    const VoiceHandle afterReset = play();
    EXPECT_EQ(afterReset.slot, second.slot);
    EXPECT_GT(afterReset.generation, second.generation);
    EXPECT_FALSE(bus.isVoiceActive(second));
    EXPECT_TRUE(bus.isVoiceActive(afterReset));
}

TEST_F(Pool, InvalidHandlesReadAsSilenceAndChangeNothing) {
    // Flags are ordered loop, muted, paused, so this voice loops.
    const VoiceHandle live = play(VoiceFlags{1, 0, 0});
    // The default handle, the live slot with a newer generation, and slot 200, which lies beyond
    // the 8-slot pool.
    for (const VoiceHandle handle : {VoiceHandle{}, VoiceHandle{live.slot, live.generation + 1}, VoiceHandle{200, 1}}) {
        EXPECT_FALSE(bus.isVoiceActive(handle));
        EXPECT_EQ(bus.voiceVolume(handle), -60.0f);
        EXPECT_EQ(bus.voiceParam(handle, VoiceParam::Rate), 0.0f);
        EXPECT_EQ(bus.voiceFilterCutoff(handle, VoiceFilter::LowPass), 20000.0f);
        EXPECT_EQ(bus.voiceFilterCutoff(handle, VoiceFilter::HighPass), 20.0f);
        EXPECT_EQ(bus.voiceFlag(handle, VoiceFlag::Loop), 0);
        EXPECT_EQ(bus.voiceState(handle), VoiceState::Invalid);
        bus.setVoiceVolume(handle, {-30.0f, 0, 0.0f});
        bus.setVoiceFlag(handle, VoiceFlag::Paused, 1);
        EXPECT_FALSE(bus.stopVoice(handle));
    }
    // The live voice still reads 0 dB and Looping, so the writes through bad handles reached
    // nothing.
    EXPECT_EQ(bus.voiceVolume(live), 0.0f);
    EXPECT_EQ(bus.voiceState(live), VoiceState::Looping);
}

TEST_F(Pool, VoiceStateReadsPausedThenMutedThenLoop) {
    struct Case {
        VoiceFlags flags;
        VoiceState state;
    };
    // Paused outranks muted, and muted outranks loop, when all three flags are set.
    const Case cases[] = {
        {{0, 0, 0}, VoiceState::PlayingOnce}, {{1, 0, 0}, VoiceState::Looping},
        {{1, 1, 0}, VoiceState::Muted},       {{1, 1, 1}, VoiceState::Paused},
    };
    for (const Case& c : cases) {
        const VoiceHandle handle = play(c.flags);
        EXPECT_EQ(bus.voiceState(handle), c.state);
        // Stopped slots are not collected here, but five plays fit in 8 slots.
        bus.stopVoice(handle);
    }
    const VoiceHandle handle = play();
    bus.setVoiceFlag(handle, VoiceFlag::Paused, 1);
    EXPECT_EQ(bus.voiceFlag(handle, VoiceFlag::Paused), 1);
    EXPECT_EQ(bus.voiceState(handle), VoiceState::Paused);
}

TEST_F(Pool, ParameterChangesJumpOrGlide) {
    const VoiceHandle handle = play();
    bus.setVoiceParam(handle, VoiceParam::Pan, {0.5f, 0});
    EXPECT_EQ(bus.voiceParam(handle, VoiceParam::Pan), 0.5f);
    // Mode 0 sets the value at once; mode 1 only sets a target, so Rate still reads its default of
    // 1.
    bus.setVoiceParam(handle, VoiceParam::Rate, {2.0f, 1});
    EXPECT_EQ(bus.voiceParam(handle, VoiceParam::Rate), 1.0f) << "a glide leaves the value to the audio thread";
    bus.setVoiceFilter(handle, VoiceFilter::LowPass, {800.0f, 0, 0.0f});
    EXPECT_EQ(bus.voiceFilterCutoff(handle, VoiceFilter::LowPass), 800.0f);

    // A glide with speed 0 keeps the voice's own speed: 60 dB per second.
    bus.setVoiceVolume(handle, {-30.0f, 1, 0.0f});
    EXPECT_EQ(bus.voiceVolume(handle), 0.0f);
    // 441 frames at 44100 Hz is 0.01 s, and 60 dB per second over that time takes the voice down
    // 0.6 dB.
    bus.render(441);
    EXPECT_NEAR(bus.voiceVolume(handle), -0.6f, 1e-4f);
    // At 600 dB per second the next 0.01 s goes 6 dB further: from -0.6 to -6.6.
    bus.setVoiceVolume(handle, {-30.0f, 1, 600.0f});
    bus.render(441);
    EXPECT_NEAR(bus.voiceVolume(handle), -6.6f, 1e-3f);
    // A jump replaces the glide that is still running.
    bus.setVoiceVolume(handle, {-12.0f, 0, 0.0f});
    EXPECT_EQ(bus.voiceVolume(handle), -12.0f);
}

TEST(BusTree, CollectAndStopReachEveryDescendant) {
    TestMixer mixer;
    AudioBus music;
    music.bank = &mixer.sounds.bank;
    music.setVoiceCount(8);
    mixer.master.children.push_back(&music);
    // The 50-frame sound ends inside the first 128-frame block; the other is long and loops.
    const std::uint32_t shortSound = mixer.sounds.addConstant(50, 100);
    const std::uint32_t longSound = mixer.sounds.addConstant(100000, 100);

    const VoiceHandle ending = mixer.game.play(shortSound, {}, {});
    const VoiceHandle looping = music.play(longSound, {}, VoiceFlags{1, 0, 0});
    mixer.render(128);
    EXPECT_FALSE(mixer.game.isVoiceActive(ending)) << "the sound ended on the audio side";
    // The count runs over the whole tree: one voice on game and one on music.
    EXPECT_EQ(mixer.master.mixedVoiceCount(), 2u);
    // The game bus has 64 slots, and the finished voice's slot stays taken until collection.
    EXPECT_EQ(mixer.game.freeSlots.size(), 63u);
    mixer.master.collectFinishedVoices();
    EXPECT_EQ(mixer.game.freeSlots.size(), 64u);
    // Collection also clears the slot's sound index to noSound.
    EXPECT_EQ(mixer.game.voices[ending.slot].bankIndex.load(), noSound);

    // Stopping from the master frees all 8 music slots, and the next block mixes no voice.
    mixer.master.stopAllVoices();
    EXPECT_FALSE(music.isVoiceActive(looping));
    EXPECT_EQ(music.freeSlots.size(), 8u);
    mixer.render(128);
    EXPECT_EQ(mixer.master.mixedVoiceCount(), 0u);
}

}  // namespace
