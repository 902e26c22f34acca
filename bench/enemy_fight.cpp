// One fixed world step of a fight: 200 aliens round a squad of 8 among 50 props
// (barrels and barriers among the aliens, buildings further out) on a 2048 x 2048
// level, with a blast going off three times a second besides the barrels' own.
// The level is rebuilt, off the clock, every 3 s of world time, after a second of
// warm-up in which the aliens find the squad.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/random.h"
#include "game/actors/actor_classes.h"
#include "game/actors/explosions/blast.h"
#include "game/actors/squad/soldier.h"
#include "game/world/core/world.h"
#include "game/world/drawing/sprite_id.h"
#include "game/world/levels/level.h"
#include "game/world/levels/level_start.h"
#include "game/world/levels/property_key.h"

namespace {

constexpr float levelSize = 2048.0f;
constexpr Vec2 centre{1024.0f, 1024.0f};

class BenchRoster final : public SquadRoster {
public:
    std::vector<SoldierRecord> assemble(std::int32_t count) override {
        std::vector<SoldierRecord> records;
        for (std::int32_t k = 1; k <= count; ++k) records.push_back({std::uint64_t(k), "recruit", 2, 0});
        return records;
    }
};

class StillClock final : public FrameClock {
public:
    double now() const override { return 0.0; }
};

// A random point between the two distances from the centre.
Vec2 scattered(float nearest, float farthest) {
    const float angle = 6.2831853f * randomUnit();
    return centre + Vec2{std::sin(angle), std::cos(angle)} * (nearest + (farthest - nearest) * randomUnit());
}

Level fightLevel() {
    Level level;
    level.fileName = "fight.xml";
    level.worldWidth = levelSize;
    level.worldHeight = levelSize;
    std::uint32_t id = 1;
    const auto add = [&](LevelObjectType type, Vec2 at, SpriteId picture, std::vector<ObjectProperty> properties) {
        level.objects.push_back({type, id++, at.x, at.y, 0, picture, std::move(properties)});
    };
    for (int k = 0; k < 8; ++k)
        add(LevelObjectType::PlayerStartMark, centre + Vec2{30.0f * float(k % 4), 30.0f * float(k / 4)}, 0, {});
    for (int k = 0; k < 20; ++k)
        add(LevelObjectType::Building, scattered(700.0f, 900.0f), 58, {{PropertyKey::StartingHealth, "6"}});
    for (int k = 0; k < 20; ++k) add(LevelObjectType::Barrel, scattered(200.0f, 550.0f), 175, {});
    for (int k = 0; k < 10; ++k) add(LevelObjectType::Barrier, scattered(200.0f, 550.0f), 144, {});
    for (int k = 0; k < 200; ++k) add(LevelObjectType::Alien, scattered(200.0f, 580.0f), 0, {});
    return level;
}

struct Fight {
    StillClock clock;
    BenchRoster roster;
    World world;
    Level level = fightLevel();

    Fight() { world.frameClock = &clock; }

    void start() {
        startLevel(world, level, roster);
        // The squad holds out for the whole round.
        for (Soldier* soldier : world.soldiers.soldiers()) {
            soldier->health_.maximum = 1000.0f;
            soldier->health_.setValue(1000.0f);
        }
    }
    void step(std::int64_t n) {
        if (n % 20 == 0) {
            auto blast = std::make_unique<Blast>(world, scattered(0.0f, 550.0f), BlastDesc::standard());
            blast->registerBody();
            world.addActor(std::move(blast));
        }
        world.tick();
    }
};

void BM_WorldStepAlienFight(benchmark::State& state) {
    installActorClasses();
    Fight fight;
    constexpr std::int64_t roundSteps = 180, warmUpSteps = 60;
    std::int64_t n = roundSteps;
    std::size_t actors = 0;
    for (auto _ : state) {
        if (n == roundSteps) {
            state.PauseTiming();
            fight.start();
            for (n = 0; n < warmUpSteps; ++n) fight.step(n);
            state.ResumeTiming();
        }
        fight.step(n++);
        actors += fight.world.actors.size();
    }
    state.counters["actors"] = benchmark::Counter(double(actors), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WorldStepAlienFight)->Unit(benchmark::kMicrosecond);

}  // namespace
