// The small programs of an enemy generator, written in the level data as
// statements separated by commas, such as "spawn Alien 3 2, delay 5, limit Alien 4,
// run 0": spawn so many enemies at an interval, wait, wait while too many of a kind
// are alive, wait for a trigger, go on with another program.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

class TriggerInterface;

enum class GeneratorOp : std::int32_t { Spawn = 0, Delay = 1, Limit = 2, Trigger = 3, Run = 4 };

// Fields a command does not use stay 0, its type 1.
struct GeneratorCommand {
    GeneratorOp op = GeneratorOp::Spawn;
    std::int32_t type = 1;  // the enemy's level object type: 3 Alien, 7 Brain, 42 Robot, 1 any other word
    std::int32_t count = 0;
    float interval = 0.0f;
    float seconds = 0.0f;
    std::int32_t limit = 0;
    std::int32_t programIndex = 0;
    std::int32_t triggerId = 0;
    TriggerInterface* trigger = nullptr;  // resolved from triggerId when the level links
};

using GeneratorProgram = std::vector<GeneratorCommand>;

// Commands are named exactly, case and all. A statement with another first word or
// too few words is left out of the program and, when `rejected` is given, appended
// to it, trimmed; statements without words are skipped silently. Extra words are ignored,
// and numbers are read from the start of their word, 0 when there is none.
GeneratorProgram parseGeneratorProgram(std::string_view text, std::vector<std::string_view>* rejected = nullptr);
