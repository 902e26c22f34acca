// One world step of the largest level, "grass-cars-that-go-boom", in the middle of its
// fight: the squad starts on the road among the six Brains that hover there, and the
// measured steps follow five seconds of fighting.
#include <benchmark/benchmark.h>

#include "content/level_registry.h"
#include "game/actors/actor_classes.h"
#include "game/world/core/world.h"
#include "game/world/levels/level_start.h"
#include "game/world/levels/trigger.h"
#include "tests/support/world/stand_ins.h"

namespace {

constexpr std::uint32_t carsThatGoBoom = 27;
constexpr int stepsBeforeMeasuring = 300;

// The level with its start marks moved from the corner onto the road, where Brains
// hover between x 2014 and 2480.
Level levelInTheFight() {
    Level level = *levelAt(carsThatGoBoom);
    for (LevelObject& object : level.objects) {
        if (object.type != LevelObjectType::PlayerStartMark) continue;
        object.x += 2000.0f;
        object.y += 420.0f;
    }
    return level;
}

void BM_CarsThatGoBoomStep(benchmark::State& state) {
    installActorClasses();
    World world;
    NumberedRoster roster{"Bench", 3};
    startLevel(world, levelInTheFight(), roster);
    for (int i = 0; i < stepsBeforeMeasuring; ++i) world.tick();
    for (auto _ : state) world.tick();
    state.counters["actors"] = static_cast<double>(world.actors.size());
    // What is still fighting once the measured steps are over.
    state.counters["soldiers"] = countLiving(world, ActorKind::Soldier);
    state.counters["enemies"] = countLiving(world, ActorKind::Alien) + countLiving(world, ActorKind::Brain) +
                                countLiving(world, ActorKind::Robot) + countLiving(world, ActorKind::FurBall);
}
// Ten seconds of world time after the first five: the fight goes on while it is measured.
BENCHMARK(BM_CarsThatGoBoomStep)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
