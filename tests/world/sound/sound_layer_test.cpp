/*
 * Checks how sounds are placed and started on the game bus: the level and pan worked out from a
 * sound's offset to the listener, the voice parameters a positioned or centred start sets, the
 * random pick within a set and how many draws it takes, and moving and stopping voices by handle.
 * Each test that needs a bus builds a SoundTestBus, and the assertions read its voices back.
 */
#include "game/world/sound/sound_layer.h"

#include "engine/random.h"
#include "game/world/sound/sound_set.h"
#include "tests/support/world/sound_test_bus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

TEST(SoundPlacement, LevelByDistanceAndPanByHorizontalOffset) {
    struct Case { Vec2 at; float volume; float level; float pan; };
    const float near = 20.0f * std::log10(0.7f);
    // The table's numbers fit a level of 0.7 times the volume, divided by the distance in units of
    // 120 but never by less than one unit, and a pan of the horizontal offset over that same
    // distance. For example, 480 up is 4 units, so 0.7 / 4 = 0.175. 60 left is half a unit, which
    // is held at one, so the level stays near and the pan is -0.5. A volume of 0 drops to the -60
    // floor.
    const Case cases[] = {
        {{0, 0}, 1.0f, near, 0.0f},
        {{240, 0}, 1.0f, 20.0f * std::log10(0.35f), 1.0f},
        {{-60, 0}, 1.0f, near, -0.5f},
        {{0, 480}, 1.0f, 20.0f * std::log10(0.175f), 0.0f},
        {{360, 480}, 0.5f, 20.0f * std::log10(0.35f / 5.0f), 0.6f},  // distance 5 units, offset 3
        {{100, 0}, 0.0f, -60.0f, 100.0f / 120.0f},
    };
    for (const Case& c : cases) {
        // Sound and listener are shifted by the same amount, so only their offset counts.
        const SoundPlacement p = placeSound(c.at + Vec2{1000, 1000}, {1000, 1000}, c.volume);
        EXPECT_NEAR(p.level, c.level, 1e-4f) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(p.pan, c.pan, 1e-6f) << c.at.x << "," << c.at.y;
    }
    // centredLevel gives a sound with no position the distance-0 level, and a negative volume
    // falls to the floor.
    EXPECT_NEAR(centredLevel(1.0f), near, 1e-5f);
    EXPECT_EQ(centredLevel(-1.0f), -60.0f);
}

TEST(SoundLayer, StartAtPlaysOnTheGameBusWithTheVoiceParameters) {
    SoundTestBus test;
    SoundLayer::setListener({500, 500});
    const SoundId cricket = 1167;
    // The sound is 240 to the right, which is two units, so the level is 0.7 / 2 = 0.35 and the
    // pan is fully right.
    const VoiceHandle h = SoundSet{&cricket, 1}.startAt({740, 500}, 1.0f, true);
    ASSERT_TRUE(test.bus.isVoiceActive(h));
    const Voice& v = test.voice(h);
    EXPECT_EQ(v.bankIndex.load(), 3u);
    EXPECT_NEAR(v.volume.current(), 20.0f * std::log10(0.35f), 1e-4f);
    // A positioned voice glides its level at 60 per second but jumps its pan (speed 0). The
    // looping flag comes through as 1 or 0.
    EXPECT_EQ(v.volume.speed.load(), 60.0f);
    EXPECT_EQ(v.pan.current(), 1.0f);
    EXPECT_EQ(v.pan.speed.load(), 0.0f);
    EXPECT_EQ(v.rate.current(), 1.0f);
    EXPECT_EQ(v.lowPassCutoff.current(), 20000.0f);
    EXPECT_EQ(v.highPassCutoff.current(), 20.0f);
    EXPECT_EQ(v.loop.load(), 1);
    const VoiceHandle once = SoundSet{&cricket, 1}.startAt({}, 1.0f, false);
    EXPECT_EQ(test.voice(once).loop.load(), 0);
    // play starts a centred voice and returns no handle. That voice is found as the one whose
    // generation equals the bus's count of starts.
    SoundSet{&cricket, 1}.play(1.0f);
    const Voice* last = nullptr;
    for (const Voice& candidate : test.bus.voices)
        if (candidate.generation.load() == test.starts()) last = &candidate;
    ASSERT_NE(last, nullptr);
    // A centred voice sits at pan 0 with pan speed 1 and the distance-0 level.
    EXPECT_EQ(last->pan.current(), 0.0f);
    EXPECT_EQ(last->pan.speed.load(), 1.0f);
    EXPECT_NEAR(last->volume.current(), 20.0f * std::log10(0.7f), 1e-4f);
}

TEST(SoundLayer, RandomPickFromTheSet) {
    SoundTestBus test;
    const SoundId set[] = {1110, 1122, 1167};
    std::set<std::uint32_t> picked;
    // Sixty starts over three ids are expected to reach every bank index, and each voice is
    // stopped and collected before the next start.
    for (int i = 0; i < 60; ++i) {
        VoiceHandle h = SoundSet{set, 3}.startAt({}, 1.0f, false);
        picked.insert(test.voice(h).bankIndex.load());
        SoundLayer::stop(h);
        test.bus.collectFinishedVoices();
    }
    EXPECT_EQ(picked, (std::set<std::uint32_t>{0, 2, 3}));
    // An empty set and a set whose only id the bus does not know both return the empty handle.
    EXPECT_EQ(SoundSet{}.startAt({}, 1.0f, true), VoiceHandle{});
    const SoundId missing = 999;
    EXPECT_EQ((SoundSet{&missing, 1}.startAt({}, 1.0f, true)), VoiceHandle{});
}

TEST(SoundLayer, APickDrawsFromTheRandomSourceEvenWithoutABus) {
    const SoundId set[] = {1110, 1122};
    // Records the second number the generator gives after seed 7, then seeds again.
    seedRandom(7);
    xorshift128();
    const std::uint32_t second = xorshift128();
    seedRandom(7);
    // With no SoundTestBus no voice starts, yet the next draw is that second number, so the pick
    // used exactly one draw.
    EXPECT_EQ((SoundSet{set, 2}.startAt({}, 1.0f, false)), VoiceHandle{});
    EXPECT_EQ(xorshift128(), second);
    seedRandom(7);
    SoundSet{}.play(1.0f);  // an empty set draws nothing
    // No draw was taken, so the next number is the first one after seeding, which must differ from
    // the second.
    EXPECT_NE(xorshift128(), second);
}

TEST(SoundLayer, MoveSetsTargetsAndStopClearsTheHandle) {
    SoundTestBus test;
    const SoundId id = 1111;
    VoiceHandle h = SoundSet{&id, 1}.startAt({}, 1.0f, true);
    const float before = test.voice(h).volume.current();
    // moveVoice only sets targets. 480 to the left is four units, so the target level is 0.7 / 4 =
    // 0.175 and the target pan is -1.
    SoundLayer::moveVoice(h, {-480, 0}, 1.0f);
    EXPECT_EQ(test.voice(h).volume.current(), before);  // the level glides at 60 dB/s
    EXPECT_NEAR(test.voice(h).volume.target.load(), 20.0f * std::log10(0.175f), 1e-4f);
    EXPECT_EQ(test.voice(h).pan.target.load(), -1.0f);
    EXPECT_TRUE(SoundLayer::isPlaying(h));
    // Stopping clears the handle in place.
    SoundLayer::stop(h);
    EXPECT_EQ(h, VoiceHandle{});
    // A handle that names no started voice is cleared the same way and reports not playing.
    VoiceHandle stale{3, 999};
    SoundLayer::stop(stale);
    EXPECT_EQ(stale, VoiceHandle{});
    EXPECT_FALSE(SoundLayer::isPlaying(stale));
    SoundLayer::moveVoice(stale, {}, 1.0f);  // nothing to move
}
