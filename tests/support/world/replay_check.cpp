/*
 * Replays a level from a seed and a script of cues, then reduces the world to lines for each
 * actor, its time and state, and a hash. It checks that two runs here and one in a fresh process
 * agree. Each replay builds its world, roster, clock and control anew after seeding the generator,
 * so only state kept outside them can differ between runs. The hash is what crosses to the fresh
 * process: printed to stderr there and matched as text.
 */
#include "tests/support/world/replay_check.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <fmt/format.h>
#include <memory>
#include <typeinfo>

#include "engine/random.h"
#include "game/world/core/body.h"
#include "game/world/core/health.h"
#include "game/world/core/player_control.h"
#include "game/world/levels/level_start.h"
#include <gtest/gtest.h>

#include "tests/fresh_process.h"
#include "tests/support/world/stand_ins.h"

namespace {

std::string className(Actor& actor) {
    int status = 0;
    const char* mangled = typeid(actor).name();
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                         &std::free);
    // The unique_ptr owns the demangled name and releases it with free; on failure the mangled
    // name is used.
    return status == 0 ? readable.get() : mangled;
}

std::string actorLine(Actor& actor) {
    std::string line = className(actor);
    if (const Body* body = actor.body()) line += fmt::format(" at {:a} {:a}", body->position().x, body->position().y);
    if (const Health* health = actor.health()) line += fmt::format(" health {:a}", health->value());
    return line;
}

// FNV-1a over the lines, each ended by a line break.
std::uint64_t hashOf(const std::vector<std::string>& lines) {
    std::uint64_t h = 14695981039346656037ull;
    for (const std::string& line : lines) {
        // Each line is hashed together with its line break, so the lines "ab" and "a", "b" hash
        // differently.
        for (unsigned char c : line + '\n') h = (h ^ c) * 1099511628211ull;
    }
    return h;
}

}  // namespace

ReplayDigest digestOf(World& world) {
    ReplayDigest digest;
    for (const std::unique_ptr<Actor>& actor : world.actors) digest.lines.push_back(actorLine(*actor));
    digest.lines.push_back(fmt::format("time {:a} state {}", world.time, levelStateName(world.state)));
    digest.hash = hashOf(digest.lines);
    return digest;
}

ReplayDigest replay(const Level& level, const ReplayScript& script) {
    seedRandom(script.seed);
    // Records with the same names every time, so no run draws recruit names.
    NumberedRoster roster;
    ManualClock clock;
    PlayerControl control;
    auto world = std::make_unique<World>();
    world->frameClock = &clock;
    startLevel(*world, level, roster);
    for (int step = 0; step < script.steps; ++step) {
        // Control is handed over at the start of every step, before that step's cues run.
        control.handOver(*world, world->controller);
        // Every cue is checked on every step. Cues sharing a step run in script order, and cues
        // set at or past steps never run.
        for (const ReplayCue& cue : script.cues)
            if (cue.step == step) cue.order(*world);
        world->tick();
    }
    return digestOf(*world);
}

void expectReproducibleReplay(const Level& level, const ReplayScript& script) {
    const ReplayDigest first = replay(level, script);
    const ReplayDigest second = replay(level, script);
    EXPECT_EQ(first.lines, second.lines) << "a second run in the same process ends in another state";
    // The fresh process has to print the same hash as 16 lower-case hex digits to match the
    // expected text.
    expectInFreshProcess([&first] { std::fprintf(stderr, "replay digest %016llx\n", (unsigned long long)first.hash); },
                         fmt::format("replay digest {:016x}", first.hash));
}

ReplayScript squadPatrol(std::uint32_t seed, int steps) {
    ReplayScript script{seed, steps, {}};
    const Vec2 corners[] = {{150, 0}, {0, 150}, {-150, 0}, {0, -150}};
    // A leg starts every 90 steps from step 30. For example, k = 0 at step 30 moves 150 right,
    // aims 150 up from there and fires until step 70; k = 2 at step 210 also throws a grenade at
    // step 270.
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
