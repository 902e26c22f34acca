// The replay check that every level gets: a fresh world of the level, stepped from
// the same random seed under the same scripted orders, ends in the same state every
// time, in this process and in a fresh one. A difference points at an uninitialised
// read or at state kept outside the world (a static, a flag that outlives a level).
//
//     #include "content/levels/level_records.h"
//     #include "tests/support/world/replay_check.h"
//
//     TEST(SnowLevels, LittleCreaturesReplays) {
//         expectReproducibleReplay(snowLittleCreaturesLevel, squadPatrol(7));
//     }
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/world/core/world.h"
#include "game/world/levels/level.h"

// One scripted order, given before the world's tick of `step` (counted from 0).
struct ReplayCue {
    int step = 0;
    std::function<void(World&)> order;  // usually through world.controller, as the player's input goes
};

struct ReplayScript {
    std::uint32_t seed = 1;  // for the program-wide generator, through seedRandom
    int steps = 600;
    std::vector<ReplayCue> cues;
};

// One line per actor in list order (its class, position and health, floats in
// hexadecimal so that no digit is lost), a last line with the world's time and
// state, and a hash of all lines.
struct ReplayDigest {
    std::vector<std::string> lines;
    std::uint64_t hash = 0;
};

// The state the digest of a world records.
ReplayDigest digestOf(World& world);

// Seeds the generator, starts the level in a new world and steps it as play does:
// each step hands control over like the front end, gives the step's cues, then ticks.
ReplayDigest replay(const Level& level, const ReplayScript& script);

// Two replays in this process and one in a fresh process must agree. The fresh
// process runs the calling test again from its start, so keep one level per test.
void expectReproducibleReplay(const Level& level, const ReplayScript& script);

// A script for any level: the controlled unit walks a square around where it
// stands at each order, fires in bursts at the square's next corner and throws
// a grenade now and then.
ReplayScript squadPatrol(std::uint32_t seed, int steps = 1200);
