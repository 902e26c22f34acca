/*
 * Checks the sound-name lookup and the script compiler. Names map to sound ids only on an exact,
 * case-sensitive match. A script compiles to one instruction per known word, with its sound id, an
 * integer argument in intArg and a delay in floatArg. Words may be split by commas, spaces or
 * both, and empty pieces add nothing.
 */
#include "game/world/sound/soundscape_script.h"

#include "game/world/sound/sound_set_names.h"

#include <gtest/gtest.h>

namespace {

using Op = SoundScriptOp;

void expectInstruction(const SoundScriptInstruction& i, Op op, std::int32_t sound, std::int32_t intArg, float floatArg) {
    EXPECT_EQ(i.op, op);
    EXPECT_EQ(i.sound, sound);
    EXPECT_EQ(i.intArg, intArg);
    EXPECT_EQ(i.floatArg, floatArg);
}

}  // namespace

TEST(SoundNames, ExactCaseSensitiveNames) {
    EXPECT_EQ(soundIdForFile("cricket.wav"), 1167);
    // A lookup returns -1 for a different case, a missing extension or an empty name.
    EXPECT_EQ(soundIdForFile("Cricket.wav"), -1);
    EXPECT_EQ(soundIdForFile("cricket"), -1);
    EXPECT_EQ(soundIdForFile("AirportTraffic.wav"), 944);
    EXPECT_EQ(soundIdForFile("tuckaSilver.wav"), 1210);
    EXPECT_EQ(soundIdForFile(""), -1);
}

TEST(SoundScriptCompile, EveryWordWithItsArguments) {
    const SoundScript s = compileSoundScript(
        "loop SaucerBackground2.wav 1, delay 12.5, play SaucerNoise8.wav 2,,  stop 2 stopall wait 3 keepalive goto 1");
    // The doubled comma and the extra spaces add no instruction, and goto 1 is stored as 0 because
    // the script counts from 1.
    ASSERT_EQ(s.size(), 8u);
    expectInstruction(s[0], Op::Loop, 1111, 1, 0);
    expectInstruction(s[1], Op::Delay, -1, 0, 12.5f);
    expectInstruction(s[2], Op::Play, 1122, 2, 0);
    expectInstruction(s[3], Op::Stop, -1, 2, 0);
    expectInstruction(s[4], Op::StopAll, -1, 0, 0);
    expectInstruction(s[5], Op::Wait, -1, 3, 0);
    expectInstruction(s[6], Op::KeepAlive, -1, 0, 0);
    expectInstruction(s[7], Op::Goto, -1, 0, 0);
}

TEST(SoundScriptCompile, UnknownWordsAndBadArgumentsAreDroppedOrZero) {
    // A capitalised word is no word: it, its file name and its channel are skipped.
    EXPECT_TRUE(compileSoundScript("Play cricket.wav 2").empty());
    const SoundScript s = compileSoundScript("play nosuch.wav 3, stop x, delay soon, goto 7, wait 4b, play");
    ASSERT_EQ(s.size(), 6u);
    // An unknown file keeps its channel but gets sound -1. Arguments that are not numbers compile
    // to 0, and goto 7 also compiles to 0. wait 4b keeps its leading 4, and a bare play gets sound
    // -1 and channel 0.
    expectInstruction(s[0], Op::Play, -1, 3, 0);
    expectInstruction(s[1], Op::Stop, -1, 0, 0);
    expectInstruction(s[2], Op::Delay, -1, 0, 0);
    expectInstruction(s[3], Op::Goto, -1, 0, 0);
    expectInstruction(s[4], Op::Wait, -1, 4, 0);
    expectInstruction(s[5], Op::Play, -1, 0, 0);
    EXPECT_TRUE(compileSoundScript("").empty());
    EXPECT_TRUE(compileSoundScript(" ,, ").empty());
}
