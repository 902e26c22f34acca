#include "game/world/sound/soundscape_script.h"

#include "game/world/levels/script_numbers.h"
#include "game/world/sound/sound_set_names.h"

namespace {

class Tokens {
public:
    explicit Tokens(std::string_view text) : text_(text) {}

    bool done() {
        skipSeparators();
        return pos_ >= text_.size();
    }
    // The next token; empty at the end of the text.
    std::string_view next() {
        skipSeparators();
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !isSeparator(text_[pos_])) ++pos_;
        return text_.substr(start, pos_ - start);
    }

private:
    static bool isSeparator(char c) { return c == ' ' || c == ','; }
    void skipSeparators() {
        while (pos_ < text_.size() && isSeparator(text_[pos_])) ++pos_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

bool wordOf(std::string_view token, SoundScriptOp& op) {
    static constexpr std::pair<std::string_view, SoundScriptOp> words[] = {
        {"play", SoundScriptOp::Play},       {"loop", SoundScriptOp::Loop},   {"stop", SoundScriptOp::Stop},
        {"wait", SoundScriptOp::Wait},       {"goto", SoundScriptOp::Goto},   {"delay", SoundScriptOp::Delay},
        {"stopall", SoundScriptOp::StopAll}, {"keepalive", SoundScriptOp::KeepAlive},
    };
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
    Tokens tokens(text);
    while (!tokens.done()) {
        SoundScriptInstruction instruction;
        if (!wordOf(tokens.next(), instruction.op)) continue;
        switch (instruction.op) {
        case SoundScriptOp::Play:
        case SoundScriptOp::Loop:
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
