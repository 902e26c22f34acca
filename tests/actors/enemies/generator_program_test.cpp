/*
 * Tests for parseGeneratorProgram, which turns comma-separated command text into GeneratorCommand
 * records. describe flattens each record to one line of numbers, so expected results can be
 * compared as strings. The tests show which words are accepted, which are dropped, and how dropped
 * statements are reported.
 */
#include <gtest/gtest.h>

#include "game/actors/enemies/generator_program.h"

namespace {

// One line per command: op, type, count, interval, seconds, limit, program, trigger id.
std::string describe(const GeneratorProgram& program) {
    std::string text;
    // The enum value op and the float fields are printed with std::to_string, so floats appear
    // with six decimals, as in "2.000000".
    for (const GeneratorCommand& c : program)
        text += std::to_string(int(c.op)) + " " + std::to_string(c.type) + " " + std::to_string(c.count) + " " +
                std::to_string(c.interval) + " " + std::to_string(c.seconds) + " " + std::to_string(c.limit) + " " +
                std::to_string(c.programIndex) + " " + std::to_string(c.triggerId) + "\n";
    return text;
}

}  // namespace

TEST(GeneratorProgram, ParsesEachCommandWithItsWords) {
    struct Case {
        const char* text;
        const char* commands;
    };
    // From these cases: tabs and runs of spaces separate words, and trailing words are ignored.
    // Lower-case "alien" parses but gives a different type value from "Alien". Leading digits are
    // read from "3x" and "2.5s". "delay soon" gives 0 seconds instead of being dropped.
    for (const Case c : {
             Case{"spawn Alien 3 2", "0 3 3 2.000000 0.000000 0 0 0\n"},
             Case{"spawn Brain 10 4.5", "0 7 10 4.500000 0.000000 0 0 0\n"},
             Case{"spawn\tRobot  1 1 extra words", "0 42 1 1.000000 0.000000 0 0 0\n"},
             Case{"spawn alien 3 2", "0 1 3 2.000000 0.000000 0 0 0\n"},
             Case{"delay 5", "1 1 0 0.000000 5.000000 0 0 0\n"},
             Case{"limit Alien 4", "2 3 0 0.000000 0.000000 4 0 0\n"},
             Case{"trigger 510", "3 1 0 0.000000 0.000000 0 0 510\n"},
             Case{"run 12", "4 1 0 0.000000 0.000000 0 12 0\n"},
             Case{"spawn Alien 3x 2.5s", "0 3 3 2.500000 0.000000 0 0 0\n"},
             Case{"delay soon, run -1", "1 1 0 0.000000 0.000000 0 0 0\n4 1 0 0.000000 0.000000 0 -1 0\n"},
         })
        EXPECT_EQ(describe(parseGeneratorProgram(c.text)), c.commands) << c.text;
}

TEST(GeneratorProgram, DropsStatementsItCannotReadAndKeepsTheRest) {
    std::vector<std::string_view> rejected;
    const GeneratorProgram program =
        parseGeneratorProgram("Spawn Alien 3 2, delay, ,  , spawns Alien 1 1,\tlimit Alien , delay 5,run", &rejected);
    EXPECT_EQ(describe(program), "1 1 0 0.000000 5.000000 0 0 0\n");
    // Rejected statements are reported trimmed and in their original order.
    EXPECT_EQ(rejected, (std::vector<std::string_view>{"Spawn Alien 3 2", "delay", "spawns Alien 1 1",
                                                       "limit Alien", "run"}));
    // Empty text parses to an empty program.
    EXPECT_TRUE(parseGeneratorProgram("").empty());
    EXPECT_EQ(parseGeneratorProgram("spawn Alien 3 2, delay 5, limit Alien 4, run 0").size(), 4u);
}
