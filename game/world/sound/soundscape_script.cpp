/*
 * Compiles soundscape text into instructions: each recognised word becomes one instruction and
 * takes its arguments from the tokens that follow it.
 */
#include "game/world/sound/soundscape_script.h"

#include "game/world/levels/script_numbers.h"
#include "game/world/levels/script_words.h"
#include "game/world/sound/sound_set_names.h"

#include <utility>

namespace {

bool wordOf(std::string_view token, SoundScriptOp& op) {
    static constexpr std::pair<std::string_view, SoundScriptOp> words[] = {
        {"play", SoundScriptOp::Play},       {"loop", SoundScriptOp::Loop},   {"stop", SoundScriptOp::Stop},
        {"wait", SoundScriptOp::Wait},       {"goto", SoundScriptOp::Goto},   {"delay", SoundScriptOp::Delay},
        {"stopall", SoundScriptOp::StopAll}, {"keepalive", SoundScriptOp::KeepAlive},
    };
    // Exact comparison; the first equal word wins.
    for (const auto& [word, value] : words)
        if (token == word) {
            op = value;
            return true;
        }
    return false;
}

}  // namespace

SoundScript compileSoundScript(std::string_view text) {
    SoundScript script;
    ScriptWords tokens(text);
    while (!tokens.done()) {
        SoundScriptInstruction instruction;
        // An unknown word is skipped alone, so its arguments are then read as words and dropped
        // too unless they name an operation.
        if (!wordOf(tokens.next(), instruction.op)) continue;
        switch (instruction.op) {
        case SoundScriptOp::Play:
        case SoundScriptOp::Loop:
            // Example: "loop SaucerBackground2.wav 1" gives Loop with sound 1111 and channel 1; an
            // unknown file gives sound -1.
            instruction.sound = soundIdForFile(tokens.next());
            instruction.intArg = leadingInt(tokens.next());
            break;
        case SoundScriptOp::Stop:
        case SoundScriptOp::Wait:
            instruction.intArg = leadingInt(tokens.next());
            break;
        case SoundScriptOp::Goto:
            tokens.next();  // the target is read and ignored: goto always restarts
            break;
        case SoundScriptOp::Delay:
            instruction.floatArg = leadingFloat(tokens.next());
            break;
        case SoundScriptOp::StopAll:
        case SoundScriptOp::KeepAlive:
            break;
        }
        script.push_back(instruction);
    }
    return script;
}
