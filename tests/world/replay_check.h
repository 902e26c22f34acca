// The replay check that every level gets: a fresh world of the level, stepped from
// the same random seed under the same scripted orders, ends in the same state every
// time, in this process and in a fresh one. A difference points at an uninitialised
// read or at state kept outside the world (a static, a flag that outlives a level).
//
//     #include "content/levels/level_records.h"
//     #include "tests/world/replay_check.h"
//
//     TEST(SnowLevels, LittleCreaturesReplays) {
//         expectReproducibleReplay(snowLittleCreaturesLevel, squadPatrol(7));
//     }
#pragma once

#include <cstdint>
#include <cstdio>
#include <cxxabi.h>
#include <fmt/format.h>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/random.h"
#include "game/world/core/body.h"
#include "game/world/core/health.h"
#include "game/world/core/player_control.h"
#include "game/world/core/squad_roster.h"
#include "game/world/core/world.h"
#include "game/world/core/world_services.h"
#include "game/world/levels/level_start.h"
#include "tests/fresh_process.h"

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

namespace replay_detail {

// Records with the same names every time, so no run draws recruit names.
class FixedRoster final : public SquadRoster {
public:
    std::vector<SoldierRecord> assemble(std::int32_t count) override {
        std::vector<SoldierRecord> records;
        for (std::int32_t k = 1; k <= count; ++k) records.push_back({std::uint64_t(k), fmt::format("r{}", k), 0, 0});
        return records;
    }
};

class StillClock final : public FrameClock {
public:
    double now() const override { return 0.0; }
};

inline std::string className(Actor& actor) {
    int status = 0;
    const char* mangled = typeid(actor).name();
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                         &std::free);
    return status == 0 ? readable.get() : mangled;
}

inline std::string actorLine(Actor& actor) {
    std::string line = className(actor);
    if (const Body* body = actor.body()) line += fmt::format(" at {:a} {:a}", body->position().x, body->position().y);
    if (const Health* health = actor.health()) line += fmt::format(" health {:a}", health->value());
    return line;
}

// FNV-1a over the lines, each ended by a line break.
inline std::uint64_t hashOf(const std::vector<std::string>& lines) {
    std::uint64_t h = 14695981039346656037ull;
    for (const std::string& line : lines) {
        for (unsigned char c : line + '\n') h = (h ^ c) * 1099511628211ull;
    }
    return h;
}

}  // namespace replay_detail

inline ReplayDigest digestOf(World& world) {
    ReplayDigest digest;
    for (const std::unique_ptr<Actor>& actor : world.actors) digest.lines.push_back(replay_detail::actorLine(*actor));
    digest.lines.push_back(fmt::format("time {:a} state {}", world.time, levelStateName(world.state)));
    digest.hash = replay_detail::hashOf(digest.lines);
    return digest;
}

// Seeds the generator, starts the level in a new world and steps it as play does:
// each step hands control over like the front end, gives the step's cues, then ticks.
inline ReplayDigest replay(const Level& level, const ReplayScript& script) {
    seedRandom(script.seed);
    replay_detail::FixedRoster roster;
    replay_detail::StillClock clock;
    PlayerControl control;
    auto world = std::make_unique<World>();
    world->frameClock = &clock;
    startLevel(*world, level, roster);
    for (int step = 0; step < script.steps; ++step) {
        control.handOver(*world, world->controller);
        for (const ReplayCue& cue : script.cues)
            if (cue.step == step) cue.order(*world);
        world->tick();
    }
    return digestOf(*world);
}

// Two replays in this process and one in a fresh process must agree. The fresh
// process runs the calling test again from its start, so keep one level per test.
inline void expectReproducibleReplay(const Level& level, const ReplayScript& script) {
    const ReplayDigest first = replay(level, script);
    const ReplayDigest second = replay(level, script);
    EXPECT_EQ(first.lines, second.lines) << "a second run in the same process ends in another state";
    expectInFreshProcess([&first] { std::fprintf(stderr, "replay digest %016llx\n", (unsigned long long)first.hash); },
                         fmt::format("replay digest {:016x}", first.hash));
}

// A script for any level: the controlled unit walks a square around where it
// stands at each order, fires in bursts at the square's next corner and throws
// a grenade now and then.
inline ReplayScript squadPatrol(std::uint32_t seed, int steps = 1200) {
    ReplayScript script{seed, steps, {}};
    const Vec2 corners[] = {{150, 0}, {0, 150}, {-150, 0}, {0, -150}};
    for (int step = 30, k = 0; step < steps; step += 90, ++k) {
        const Vec2 leg = corners[k % 4];
        const Vec2 aim = corners[(k + 1) % 4];
        script.cues.push_back({step, [leg, aim](World& w) {
                                   Controllable* unit = w.controller.controlled;
                                   if (!unit || !unit->body()) return;
                                   const Vec2 at = unit->body()->position();
                                   w.controller.moveTo(at + leg);
                                   w.controller.aimAt(at + leg + aim);
                                   w.controller.startFiring();
                               }});
        script.cues.push_back({step + 40, [](World& w) { w.controller.stopFiring(); }});
        if (k % 3 == 2) script.cues.push_back({step + 60, [](World& w) { w.controller.throwGrenade(); }});
    }
    return script;
}
