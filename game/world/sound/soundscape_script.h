// Soundscape scripts: the small programs by which levels give places their sound,
// such as "loop SaucerBackground2.wav 1, delay 12, play SaucerNoise8.wav 2, goto 1".
// Compiled once into instructions; a runner executes one instruction per step.
#pragma once

#include "engine/maths.h"

#include <cstdint>
#include <string_view>
#include <vector>

enum class SoundScriptOp : std::uint8_t { Play, Loop, Stop, StopAll, Delay, Goto, KeepAlive, Wait };

struct SoundScriptInstruction {
    SoundScriptOp op = SoundScriptOp::Play;
    std::int32_t sound = -1;   // a SoundId, -1 when none
    std::int32_t intArg = 0;   // a channel
    float floatArg = 0.0f;     // seconds
};

using SoundScript = std::vector<SoundScriptInstruction>;

// Words are separated by spaces and commas. Unknown words are dropped; missing
// arguments read as empty and bad numbers as 0; nothing is reported.
SoundScript compileSoundScript(std::string_view text);
