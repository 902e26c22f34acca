/*
 * Parses generator program text. The text is cut at commas, each piece is split into words on
 * spaces and tabs, and the first word picks the command, whose fields are read from the words
 * after it. Pieces that give no command can be collected for the level check.
 */
#include "game/actors/enemies/generator_program.h"

#include <optional>

#include "game/world/levels/level_object_type.h"
#include "game/world/levels/script_numbers.h"

namespace {

// Splits on spaces and tabs only, skipping runs of them, e.g. " spawn  Alien 3" gives spawn, Alien
// and 3.
std::vector<std::string_view> wordsOf(std::string_view statement) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (true) {
        pos = statement.find_first_not_of(" \t", pos);
        if (pos == std::string_view::npos) return words;
        // For the last word find_first_of gives npos, which min turns into the statement's end.
        const std::size_t end = std::min(statement.find_first_of(" \t", pos), statement.size());
        words.push_back(statement.substr(pos, end - pos));
        pos = end;
    }
}

// Only called for statements that have words, so first is never npos here.
std::string_view trimmed(std::string_view statement) {
    const std::size_t first = statement.find_first_not_of(" \t");
    return statement.substr(first, statement.find_last_not_of(" \t") + 1 - first);
}

// A name that does not match exactly gives Unknown, which buildEnemy refuses, so a spawn of it
// moves on without spawning.
std::int32_t enemyType(std::string_view word) {
    if (word == "Alien") return std::int32_t(LevelObjectType::Alien);
    if (word == "Brain") return std::int32_t(LevelObjectType::Brain);
    if (word == "Robot") return std::int32_t(LevelObjectType::Robot);
    return std::int32_t(LevelObjectType::Unknown);
}

// The command of a statement's words; none for an unknown command or too few words.
std::optional<GeneratorCommand> commandOf(const std::vector<std::string_view>& words) {
    // words is never empty here, because the parser skips empty statements.
    const std::string_view name = words[0];
    const std::size_t n = words.size();
    GeneratorCommand command;
    if (name == "spawn" && n >= 4) {
        command.op = GeneratorOp::Spawn;
        command.type = enemyType(words[1]);
        command.count = leadingInt(words[2]);
        command.interval = leadingFloat(words[3]);
    } else if (name == "delay" && n >= 2) {
        command.op = GeneratorOp::Delay;
        command.seconds = leadingFloat(words[1]);
    } else if (name == "limit" && n >= 3) {
        command.op = GeneratorOp::Limit;
        command.type = enemyType(words[1]);
        command.limit = leadingInt(words[2]);
    } else if (name == "trigger" && n >= 2) {
        command.op = GeneratorOp::Trigger;
        command.triggerId = leadingInt(words[1]);
    } else if (name == "run" && n >= 2) {
        command.op = GeneratorOp::Run;
        command.programIndex = leadingInt(words[1]);
    } else {
        return std::nullopt;
    }
    return command;
}

}  // namespace

GeneratorProgram parseGeneratorProgram(std::string_view text, std::vector<std::string_view>* rejected) {
    GeneratorProgram program;
    std::size_t start = 0;
    // Testing start <= size lets a trailing comma yield one last empty statement. E.g. "delay
    // 5,,run 0," gives "delay 5", "", "run 0" and "", and both empty ones are skipped.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view statement = text.substr(start, comma - start);
        // Moves past the comma; after the last piece this goes beyond the end and ends the loop.
        start = comma + 1;
        const std::vector<std::string_view> words = wordsOf(statement);
        if (words.empty()) continue;
        if (const std::optional<GeneratorCommand> command = commandOf(words)) program.push_back(*command);
        else if (rejected) rejected->push_back(trimmed(statement));
    }
    return program;
}
