// The audio thread's side of the mixer: what the bus tree renders.
#include "engine/audio_output.h"
#include "tests/engine/audio_test_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Converts the 16-bit sample scale of the sounds into the float scale of mixer.render.
constexpr float toOutput = 1.0f / 32768.0f;

VoiceParams withPan(float pan) {
    VoiceParams params;
    // Value and target are equal, so the pan holds from the first frame.
    params.pan = {pan, pan, 1.0f};
    return params;
}

VoiceParams withVolume(float db) {
    VoiceParams params;
    params.volume = {db, db, 60.0f};
    return params;
}

TEST(AudioRender, CentredVoiceOnGameReachesTheOutputAtMinusTwelveDb) {
    TestMixer mixer;
    const std::uint32_t sound = mixer.sounds.addConstant(1000, 1000);
    mixer.game.play(sound, {}, {});
    const std::vector<float>& out = mixer.render(256);
    // The default voice and bus levels together give a gain of 0.2511886, which is -12 dB.
    const float expected = 1000.0f * 0.2511886f * toOutput;
    for (std::size_t i = 0; i < out.size(); ++i) {
        ASSERT_NEAR(out[i], expected, 1e-6f) << i;
    }
    EXPECT_EQ(mixer.game.framesMixed.load(), 256u);
}

TEST(AudioRender, PanLawIsLinear) {
    struct Case {
        float pan;
        float left;
        float right;
    };
    // Linear law: the side the pan points to stays at 1 and the other falls to 1 - |pan|, so -0.5
    // leaves the right at 0.5 and -3 is held at full left.
    const Case cases[] = {{0.0f, 1.0f, 1.0f}, {1.0f, 0.0f, 1.0f}, {-0.5f, 1.0f, 0.5f}, {0.25f, 0.75f, 1.0f},
                          {-3.0f, 1.0f, 0.0f}};
    for (const Case& c : cases) {
        TestBus fixture;
        fixture.bus.play(fixture.sounds.addConstant(200, 1000), withPan(c.pan), {});
        fixture.bus.render(64);
        EXPECT_FLOAT_EQ(fixture.left(10), 1000.0f * c.left) << "pan " << c.pan;
        EXPECT_FLOAT_EQ(fixture.right(10), 1000.0f * c.right) << "pan " << c.pan;
    }
}

TEST(AudioRender, StereoSoundKeepsItsChannels) {
    TestBus fixture;
    // Interleaved left and right samples, three frames. Pan -0.5 halves the right, so frame 1
    // reads 300 and -400 × 0.5 = -200.
    const std::uint32_t sound = fixture.sounds.add({100, -200, 300, -400, 500, -600}, 2);
    fixture.bus.play(sound, withPan(-0.5f), {});
    fixture.bus.render(8);
    EXPECT_FLOAT_EQ(fixture.left(1), 300.0f);
    EXPECT_FLOAT_EQ(fixture.right(1), -200.0f);
    EXPECT_FLOAT_EQ(fixture.left(3), 0.0f) << "a three-frame sound has ended";
}

TEST(AudioRender, SoundShorterThanABlockEndsInsideIt) {
    TestBus fixture;
    const VoiceHandle handle = fixture.bus.play(fixture.sounds.addConstant(100, 1000), {}, {});
    fixture.bus.render(128);
    // Frames 0 to 99 play, and frame 100 is already silent.
    EXPECT_EQ(fixture.left(99), 1000.0f);
    EXPECT_EQ(fixture.left(100), 0.0f);
    EXPECT_FALSE(fixture.bus.isVoiceActive(handle));
    // The position stops at the end of the sound, and the voice still counts as mixed in this
    // block.
    EXPECT_EQ(fixture.bus.voices[handle.slot].position, 100.0);
    EXPECT_EQ(fixture.bus.mixedVoices.load(), 1);
}

TEST(AudioRender, LoopWrapsToTheFirstFrame) {
    TestBus fixture;
    // Each sample of a counting sound equals its frame index, which shows which frame played.
    const VoiceHandle handle = fixture.bus.play(fixture.sounds.addCounting(100), {}, VoiceFlags{1, 0, 0});
    fixture.bus.render(128);
    EXPECT_EQ(fixture.left(99), 99.0f);
    EXPECT_EQ(fixture.left(100), 0.0f);
    // Playback wraps at 100, so frame 127 plays sample 27 and the next position is 28.
    EXPECT_EQ(fixture.left(127), 27.0f);
    EXPECT_EQ(fixture.bus.voices[handle.slot].position, 28.0);
    EXPECT_TRUE(fixture.bus.isVoiceActive(handle));
}

TEST(AudioRender, RatePicksTheSampleAtOrBeforeThePosition) {
    TestBus fixture;
    VoiceParams params;
    params.rate = {1.5f, 1.5f, 1.0f};
    const VoiceHandle handle = fixture.bus.play(fixture.sounds.addCounting(1000), params, {});
    fixture.bus.render(4);
    // Positions 0, 1.5, 3 and 4.5 read samples 0, 1, 3 and 4, then reach 6.
    EXPECT_EQ(fixture.left(0), 0.0f);
    EXPECT_EQ(fixture.left(1), 1.0f);
    EXPECT_EQ(fixture.left(2), 3.0f);
    EXPECT_EQ(fixture.left(3), 4.0f);
    EXPECT_EQ(fixture.bus.voices[handle.slot].position, 6.0);
}

TEST(AudioRender, FasterSoundEndsWithoutWrappingToItsStart) {
    TestBus fixture;
    VoiceParams params;
    params.rate = {2.0f, 2.0f, 1.0f};
    const VoiceHandle handle = fixture.bus.play(fixture.sounds.addCounting(101), params, {});
    fixture.bus.render(128);
    EXPECT_EQ(fixture.left(49), 98.0f);
    // Frame 50 reads position 100, the last sample; frame 51 would be at 102, past the end, so the
    // voice ends instead of wrapping to 1.
    EXPECT_EQ(fixture.left(50), 100.0f);
    EXPECT_EQ(fixture.left(51), 0.0f);
    EXPECT_FALSE(fixture.bus.isVoiceActive(handle));
}

TEST(AudioRender, OddRatesStayInsideTheSound) {
    const auto withRate = [](float rate) {
        VoiceParams params;
        params.rate = {rate, rate, 1.0f};
        return params;
    };
    {
        // 1e20 is 72 more than a multiple of 100, so frame j of the loop is 72 j modulo 100.
        TestBus fixture;
        const VoiceHandle handle =
            fixture.bus.play(fixture.sounds.addCounting(100), withRate(1e20f), VoiceFlags{1, 0, 0});
        fixture.bus.render(128);
        for (std::uint64_t j = 0; j < 128; ++j) {
            ASSERT_EQ(fixture.left(j), static_cast<float>(72 * j % 100)) << j;
        }
        // 72 × 128 = 9216, which is 16 modulo 100.
        EXPECT_EQ(fixture.bus.voices[handle.slot].position, 16.0);
    }
    {
        TestBus fixture;
        const VoiceHandle handle = fixture.bus.play(fixture.sounds.addCounting(100), withRate(NAN), {});
        fixture.bus.render(128);
        // The voice holds at position 0 of a counting sound, so it plays sample 0.
        EXPECT_EQ(fixture.left(5), 0.0f) << "a rate that is not a number holds like rate 0";
        EXPECT_EQ(fixture.bus.voices[handle.slot].position, 0.0);
    }
    {
        // So slow that the frames until the end pass the range of u64.
        TestBus fixture;
        const VoiceHandle handle = fixture.bus.play(fixture.sounds.addConstant(100, 1000), withRate(1e-30f), {});
        fixture.bus.render(128);
        EXPECT_TRUE(fixture.bus.isVoiceActive(handle)) << "a very slow sound still plays";
        EXPECT_EQ(fixture.left(127), 1000.0f);
    }
    {
        TestBus fixture;
        const VoiceHandle handle =
            fixture.bus.play(fixture.sounds.addCounting(100), withRate(INFINITY), VoiceFlags{1, 0, 0});
        fixture.bus.render(128);
        const double position = fixture.bus.voices[handle.slot].position;
        // An infinite rate must leave the position and every mixed value inside the 100-frame
        // sound.
        EXPECT_TRUE(position >= 0.0 && position < 100.0) << position;
        EXPECT_TRUE(std::all_of(fixture.bus.mix.begin(), fixture.bus.mix.end(),
                                [](float x) { return x >= 0.0f && x < 100.0f; }));
    }
}

TEST(AudioRender, PanThatIsNotANumberPlaysCentred) {
    TestBus fixture;
    fixture.bus.play(fixture.sounds.addConstant(200, 1000), withPan(NAN), {});
    fixture.bus.render(64);
    EXPECT_EQ(fixture.left(10), 1000.0f);
    EXPECT_EQ(fixture.right(10), 1000.0f);
}

// One unusable value must neither reach the device nor leave the limiter broken for
// the rest of the run.
TEST(AudioRender, UnusableLevelsNeverReachTheOutput) {
    struct Case {
        const char* what;
        VoiceParams params;
        float busDb;
    };
    const Case cases[] = {
        {"voice at +inf dB", withVolume(INFINITY), -6.0f},
        {"voice at +1000 dB", withVolume(1000.0f), -6.0f},
        {"voice panned at NaN", withPan(NAN), -6.0f},
        {"bus at NaN dB", {}, NAN},
    };
    // The limiter's ceiling, set to 32600 below, in the output scale.
    const float ceiling = 32600.0f * toOutput;
    const auto withinCeiling = [ceiling](const std::vector<float>& out) {
        return std::all_of(out.begin(), out.end(), [ceiling](float x) { return std::fabs(x) <= ceiling; });
    };
    for (const Case& c : cases) {
        TestMixer mixer;
        // The same limiter settings as the limiter test below, whose ceiling is 32600.
        mixer.master.limiter.configure({0.0001f, 10.0f, 32600.0f});
        // Peaks of ±30000 put the unusable gains to a real test.
        const std::uint32_t sound = mixer.sounds.add({0, 30000, -30000, 1000});
        mixer.game.volume.store({c.busDb, c.busDb, 6.0f});
        mixer.game.play(sound, c.params, VoiceFlags{1, 0, 0});
        EXPECT_TRUE(withinCeiling(mixer.render(256))) << c.what;
        // A loud but valid voice at +40 dB is then played; 4096 frames let the limiter settle
        // before the check.
        mixer.master.stopAllVoices();
        mixer.game.volume.store({-6.0f, -6.0f, 6.0f});
        mixer.game.play(sound, withVolume(40.0f), VoiceFlags{1, 0, 0});
        mixer.render(4096);
        EXPECT_TRUE(withinCeiling(mixer.render(256))) << c.what << ": the limiter holds afterwards";
    }
}

TEST(AudioRender, SilentVoicesAdvanceWithoutAddingAnything) {
    struct Case {
        const char* what;
        VoiceParams params;
        VoiceFlags flags;
        bool busMuted;
    };
    const Case cases[] = {
        {"voice at -60 dB", withVolume(-60.0f), {}, false},
        {"muted voice", {}, VoiceFlags{0, 1, 0}, false},
        {"voice on a muted bus", {}, {}, true},
    };
    // Each silent voice still advances one frame per frame, so the 200-frame sound finishes in the
    // second block.
    for (const Case& c : cases) {
        TestBus fixture;
        fixture.bus.muted = c.busMuted;
        const VoiceHandle handle = fixture.bus.play(fixture.sounds.addConstant(200, 1000), c.params, c.flags);
        fixture.bus.render(128);
        EXPECT_EQ(std::accumulate(fixture.bus.mix.begin(), fixture.bus.mix.end(), 0.0f), 0.0f) << c.what;
        EXPECT_EQ(fixture.bus.voices[handle.slot].position, 128.0) << c.what;
        fixture.bus.render(128);
        EXPECT_FALSE(fixture.bus.isVoiceActive(handle)) << c.what << " still finishes";
    }
}

TEST(AudioRender, MutedBusContributesSilenceEvenWithItsFilterRinging) {
    TestMixer mixer;
    // A 500 Hz cutoff on the bus and a loud constant input leave the filter state charged when the
    // bus is muted.
    mixer.game.lowPassCutoff.store({500.0f, 500.0f, 1.0f});
    mixer.game.play(mixer.sounds.addConstant(100000, 20000), {}, VoiceFlags{1, 0, 0});
    mixer.render(256);
    mixer.game.muted = 1;
    const std::vector<float>& out = mixer.render(256);
    // Every sample must be exactly zero, with nothing left from the filter.
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float x) { return x == 0.0f; }));
}

TEST(AudioRender, PausedVoiceHoldsItsPlace) {
    TestBus fixture;
    const VoiceHandle handle = fixture.bus.play(fixture.sounds.addCounting(1000), {}, {});
    fixture.bus.render(100);
    fixture.bus.setVoiceFlag(handle, VoiceFlag::Paused, 1);
    fixture.bus.render(128);
    // A paused voice stays at 100 and is not counted as mixed.
    EXPECT_EQ(fixture.bus.voices[handle.slot].position, 100.0);
    EXPECT_EQ(fixture.bus.mixedVoices.load(), 0);
    EXPECT_EQ(fixture.left(5), 0.0f);
    fixture.bus.setVoiceFlag(handle, VoiceFlag::Paused, 0);
    fixture.bus.render(8);
    // On a counting sound, sample 100 shows the voice went on from frame 100.
    EXPECT_EQ(fixture.left(0), 100.0f) << "resumes where it stopped";
}

TEST(AudioRender, SkippedBusIsNeitherRenderedNorMixed) {
    TestMixer mixer;
    const VoiceHandle handle = mixer.game.play(mixer.sounds.addConstant(1000, 1000), {}, {});
    mixer.game.skip = 1;
    const std::vector<float>& out = mixer.render(128);
    EXPECT_EQ(out[0], 0.0f);
    // A skipped bus renders nothing: it mixes no frames and its voice does not advance.
    EXPECT_EQ(mixer.game.framesMixed.load(), 0u);
    EXPECT_EQ(mixer.game.voices[handle.slot].position, 0.0);
    mixer.game.skip = 0;
    EXPECT_GT(mixer.render(128)[0], 0.0f);
}

TEST(AudioRender, BusVolumeRampsInDbPerSecond) {
    TestBus fixture;
    fixture.bus.play(fixture.sounds.addConstant(100000, 1000), {}, VoiceFlags{1, 0, 0});
    fixture.bus.volume.store({0.0f, -20.0f, 6.0f});
    // 4410 frames is 0.1 s, and at 6 dB per second the level falls to -0.6 dB.
    fixture.bus.render(4410);
    // The gain is read after each block's step, so the last block plays at the reached level.
    EXPECT_NEAR(fixture.bus.volume.current(), -0.6f, 1e-4f);
    EXPECT_NEAR(fixture.left(4409), 1000.0f * dbToGain(-0.6f), 0.01f);
}

TEST(AudioRender, LowPassFilterPassesLowsAndStopsHighs) {
    TestBus fixture;
    std::vector<std::int16_t> alternating(4096);
    for (std::size_t i = 0; i < alternating.size(); ++i) {
        // Signs that alternate each frame are the highest frequency there is, which the 1000 Hz
        // low-pass must stop.
        alternating[i] = i % 2 == 0 ? 10000 : -10000;  // the highest frequency there is
    }
    const VoiceHandle high = fixture.bus.play(fixture.sounds.add(alternating), {}, {});
    fixture.bus.setVoiceFilter(high, VoiceFilter::LowPass, {1000.0f, 0, 0.0f});
    fixture.bus.render(1024);
    EXPECT_LT(std::fabs(fixture.left(1000)), 10.0f);

    TestBus steady;
    const VoiceHandle low = steady.bus.play(steady.sounds.addConstant(4096, 10000), {}, {});
    steady.bus.setVoiceFilter(low, VoiceFilter::LowPass, {1000.0f, 0, 0.0f});
    steady.bus.render(1024);
    // A constant signal passes the low-pass almost unchanged, and the high-pass below stops it.
    EXPECT_NEAR(steady.left(1000), 10000.0f, 1.0f);

    steady.bus.setVoiceFilter(low, VoiceFilter::HighPass, {1000.0f, 0, 0.0f});
    steady.bus.render(1024);
    EXPECT_LT(std::fabs(steady.left(1000)), 10.0f);
}

TEST(ButterworthFilterBlock, FourPoleResponseAroundTheCutoff) {
    struct Case {
        ButterworthFilter filter;
        float hz;
        float gain;
    };
    // At the cutoff a Butterworth filter passes 0.7071, which is 1/√2; two octaves away the four
    // poles leave almost nothing.
    const Case cases[] = {
        {ButterworthFilter::lowPass(), 250.0f, 1.0f},     {ButterworthFilter::lowPass(), 1000.0f, 0.7071f},
        {ButterworthFilter::lowPass(), 4000.0f, 0.0035f}, {ButterworthFilter::highPass(), 250.0f, 0.0039f},
        {ButterworthFilter::highPass(), 1000.0f, 0.7071f}, {ButterworthFilter::highPass(), 4000.0f, 1.0f},
    };
    for (Case c : cases) {
        c.filter.cutoff = 1000.0f;
        std::vector<float> sine(44100);
        for (std::size_t i = 0; i < sine.size(); ++i) {
            sine[i] = static_cast<float>(std::sin(6.283185307179586 * c.hz * static_cast<double>(i) / 44100.0));
        }
        for (std::size_t at = 0; at < sine.size(); at += 128) {
            // One second of sine in 128-frame blocks; the last block holds only the 68 frames left
            // over from 44100.
            c.filter.processMono(sine.data() + at, std::min<std::size_t>(128, sine.size() - at), 44100.0f);
        }
        float peak = 0.0f;
        // The peak is taken over the second half only, after the filter has settled.
        for (std::size_t i = sine.size() / 2; i < sine.size(); ++i) {
            peak = std::max(peak, std::fabs(sine[i]));
        }
        EXPECT_NEAR(peak, c.gain, 0.001f) << "mode " << c.filter.mode << " at " << c.hz << " Hz";
    }
}

TEST(ButterworthFilterBlock, CrossFadesIntoAndOutOfBypass) {
    ButterworthFilter filter = ButterworthFilter::lowPass();
    std::vector<float> block(128, 1000.0f);
    // A fresh low-pass is bypassed and leaves the block as it is.
    filter.processMono(block.data(), block.size(), 44100.0f);
    EXPECT_EQ(block, std::vector<float>(128, 1000.0f)) << "bypassed: untouched";

    filter.cutoff = 100.0f;
    filter.processMono(block.data(), block.size(), 44100.0f);
    // Lowering the cutoff fades from dry to filtered over one block, and after it mix reads 0.
    EXPECT_NEAR(block[0], 1000.0f, 10.0f) << "the first value is still nearly dry";
    EXPECT_EQ(filter.mix, 0.0f);

    filter.cutoff = 20000.0f;
    std::vector<float> back(128, 1000.0f);
    filter.processMono(back.data(), back.size(), 44100.0f);
    // Raising the cutoff back fades to dry; mix reads 1 and the last value equals the input.
    EXPECT_FLOAT_EQ(back.back(), 1000.0f) << "the fade ends exactly on the dry signal";
    EXPECT_EQ(filter.mix, 1.0f);
}

TEST(AudioRender, DuckingFollowsTheSourceBus) {
    TestMixer mixer;
    AudioBus music;
    music.bank = &mixer.sounds.bank;
    music.setVoiceCount(8);
    music.volume.store({0.0f, 0.0f, 6.0f});
    music.duckSource = &mixer.game;
    music.duckDb = -20.0f;
    music.duckAttack = 0.0f;
    // Music is ducked by 20 dB at once whenever the game bus is audible, and its low-pass moves to
    // 1000 Hz.
    music.duckCutoff = 1000.0f;
    music.play(mixer.sounds.addConstant(100000, 1000), {}, VoiceFlags{1, 0, 0});

    music.render(128);
    EXPECT_EQ(music.mix[0], 1000.0f) << "nothing plays on the source";

    // The sound's samples are 0, yet the voice makes game audible: audibility follows the voices,
    // not the signal level.
    const VoiceHandle speech = mixer.game.play(mixer.sounds.addConstant(100000, 0), {}, {});
    music.render(128);
    EXPECT_EQ(music.duckGain.value, -20.0f) << "attack 0 ducks at once";
    EXPECT_EQ(music.lowPass.cutoff, 1000.0f);

    mixer.game.setVoiceFlag(speech, VoiceFlag::Muted, 1);
    music.render(128);
    // Release covers 20 dB in 0.4 s, 50 dB per second, which is about 0.145 dB over a 128-frame
    // block.
    const float releaseStep = 20.0f / 0.4f * 128.0f / 44100.0f;
    EXPECT_NEAR(music.duckGain.value, -20.0f + releaseStep, 1e-4f) << "a muted voice is not heard";
    // Index 2 × 127 is the left sample of the block's last frame.
    EXPECT_NEAR(music.mix[2 * 127], 1000.0f * dbToGain(-20.0f + releaseStep), 20.0f);

    mixer.game.setVoiceFlag(speech, VoiceFlag::Muted, 0);
    mixer.game.skip = 1;
    EXPECT_FALSE(mixer.game.isAudible()) << "a skipped bus counts as silent";
    mixer.game.skip = 0;
    mixer.game.setVoiceFlag(speech, VoiceFlag::Paused, 1);
    // A paused voice does not count as audible.
    EXPECT_FALSE(mixer.master.isAudible());
    mixer.game.setVoiceFlag(speech, VoiceFlag::Paused, 0);
    EXPECT_TRUE(mixer.master.isAudible()) << "a child's voice makes its parent audible";
}

TEST(AudioRender, MeteringKeepsThePeaksOfTheBuffer) {
    TestMixer mixer;
    mixer.master.setMetering(1);
    mixer.game.volume.store({0.0f, 0.0f, 6.0f});
    // Pan -1 sends everything to the left. The peak is the absolute value, so -3000 reads as 3000.
    mixer.game.play(mixer.sounds.add({100, -3000, 200}), withPan(-1.0f), {});
    mixer.render(256);
    EXPECT_EQ(mixer.game.peakLeft.load(), 3000.0f);
    EXPECT_EQ(mixer.game.peakRight.load(), 0.0f);
    mixer.render(256);
    // The three-frame sound has ended, so the new buffer peaks at 0.
    EXPECT_EQ(mixer.game.peakLeft.load(), 0.0f) << "peaks restart with each buffer";
}

TEST(PeakLimiterTest, InstantAttackHoldsTheCeilingThenReleases) {
    PeakLimiter limiter;
    limiter.configure({0.0001f, 10.0f, 32600.0f});
    // The very short attack becomes 0, which is instant; release is a per-frame coefficient.
    EXPECT_EQ(limiter.left.attack, 0.0f);
    EXPECT_NEAR(limiter.left.release, 0.9896117f, 1e-6f);
    // Two interleaved stereo frames: 40000 is over the ceiling, and the next frame is quiet.
    float frames[] = {40000.0f, -40000.0f, 1000.0f, 10.0f};
    limiter.process(frames, 2);
    EXPECT_FLOAT_EQ(frames[0], 32600.0f);
    EXPECT_FLOAT_EQ(frames[1], -32600.0f);
    const float level = 1000.0f / 32600.0f;
    // The envelope moves from its held level towards the new level by the release coefficient, and
    // the sample is divided by it.
    const float envelope = level + (40000.0f / 32600.0f - level) * limiter.left.release;
    EXPECT_FLOAT_EQ(frames[2], 1000.0f / envelope) << "the envelope releases, not drops";
    EXPECT_FLOAT_EQ(frames[3], 10.0f / (10.0f / 32600.0f + (40000.0f / 32600.0f - 10.0f / 32600.0f) * limiter.right.release));
}

TEST(AudioRender, MasterLimitsConvertsAndFeedsTheTap) {
    TestMixer mixer;
    mixer.master.limiter.configure({0.0001f, 10.0f, 32600.0f});
    mixer.master.volume.store({0.0f, 0.0f, 6.0f});
    mixer.game.volume.store({6.0f, 6.0f, 6.0f});
    // A +6 dB bus on a 32000 sample goes past the ceiling, so the limiter holds it at 32600.
    mixer.game.play(mixer.sounds.addConstant(1000, 32000), {}, {});
    OutputTap tap;
    tap.reset(100);
    mixer.master.tap = &tap;
    const std::vector<float>& out = mixer.render(128);
    EXPECT_FLOAT_EQ(out[0], 32600.0f * toOutput);

    std::vector<StereoFrame> heard(128);
    // A 100-frame tap keeps 100 of the 128 frames and counts the other 28 as dropped.
    EXPECT_EQ(tap.read(heard.data(), 128), 100u);
    EXPECT_FLOAT_EQ(heard[0].left, 32600.0f);
    EXPECT_EQ(tap.dropped.load(), 28u);

    std::vector<std::int16_t> samples(256);
    // A ceiling of 40000 lets samples past the 16-bit range through to the conversion, which
    // saturates.
    mixer.master.limiter.configure({0.0001f, 10.0f, 40000.0f});
    mixer.master.renderI16(samples.data(), 128);
    EXPECT_EQ(samples[0], 32767) << "clamped, not wrapped";
}

TEST(OutputTapRing, WrapsAndCountsWhatDidNotFit) {
    OutputTap tap;
    tap.reset(4);
    const float first[] = {1, -1, 2, -2, 3, -3};
    // Three frames in, two read out, leaves one.
    tap.write(first, 3);
    StereoFrame frames[4];
    EXPECT_EQ(tap.read(frames, 2), 2u);
    const float second[] = {4, -4, 5, -5, 6, -6, 7, -7};
    tap.write(second, 4);
    // Four more frames meet three free places, so one frame is not written.
    EXPECT_EQ(tap.dropped.load(), 1u);
    EXPECT_EQ(tap.read(frames, 4), 4u);
    // The dropped frame is the last one written, so the reads end with 6 and the 7 is lost.
    EXPECT_EQ(frames[0].left, 3.0f);
    EXPECT_EQ(frames[3].right, -6.0f);
    // A tap that was never reset holds nothing, and writes to it are lost.
    OutputTap empty;
    empty.write(first, 3);
    EXPECT_EQ(empty.read(frames, 1), 0u);
}

TEST(AudioOutputRender, SilenceWithoutARootOrWhenMuted) {
    TestMixer mixer;
    mixer.game.play(mixer.sounds.addConstant(1000, 1000), {}, VoiceFlags{1, 0, 0});
    AudioOutput output;
    // The buffer is filled with 5 first, so the test can see that every sample was overwritten.
    std::vector<float> buffer(256, 5.0f);
    output.render(buffer.data(), 128);
    EXPECT_EQ(buffer, std::vector<float>(256, 0.0f));
    output.setRoot(&mixer.master);
    output.render(buffer.data(), 128);
    EXPECT_GT(buffer[0], 0.0f);
    // Muting writes silence even with a root set.
    output.setMuted(1);
    output.render(buffer.data(), 128);
    EXPECT_EQ(buffer, std::vector<float>(256, 0.0f));
}

}  // namespace
