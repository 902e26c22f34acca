// One fixed world step with 500 actors walking about a 2048 x 2048 level.
#include <benchmark/benchmark.h>

#include "bench/world_level.h"
#include "engine/random.h"
#include "game/world/core/locomotion.h"
#include "game/world/core/world.h"

namespace {

// Walks straight to random goals, sliding along walls, and picks a new goal when
// it arrives or is blocked; a soldier's blocking layers.
class Walker final : public Actor {
public:
    // Members are built in declaration order, so body_ and filter_ exist before locomotion_ takes
    // their addresses; declaring locomotion_ above them would pass it unbuilt objects.
    Walker(World& world, Vec2 at)
        : world_(world),
          body_(this, CollisionLayer::Soldier, std::make_unique<SeekMover>(at, 90.0f)),
          filter_(&world.spatialIndex),
          locomotion_(&body_, &filter_) {
        body_.addCenteredBox(14, 14);
        // Soldier is not added, so the walkers' own layer is not among the layers this filter
        // lists.
        for (CollisionLayer layer : {CollisionLayer::Barrier, CollisionLayer::Barrel, CollisionLayer::Building,
                                     CollisionLayer::Turret, CollisionLayer::Vehicle, CollisionLayer::Saucer,
                                     CollisionLayer::Border})
            filter_.add(layer);
    }
    float think() override {
        // Any state but Walking, such as arrival or a block, gets a fresh random goal before the
        // update, so the walker sets off again within the same step.
        if (locomotion_.state() != LocomotionState::Walking) locomotion_.goTo(randomPoint());
        locomotion_.update(world_.stepDuration());
        return 0.0f;
    }
    void draw(SpriteSet&) override {}
    ActorKind kind() const override { return ActorKind::Soldier; }
    Health* health() override { return nullptr; }
    Body* body() override { return &body_; }
    LayerFilter* moveFilter() override { return &filter_; }

    // Scales randomUnit by 2000 and offsets it by 20; a unit value of 0.5 gives 1020.
    static Vec2 randomPoint() { return {20 + randomUnit() * 2000, 20 + randomUnit() * 2000}; }

private:
    World& world_;
    Body body_;
    LayerFilter filter_;
    DirectLocomotion locomotion_;
};

void BM_WorldStep500Walkers(benchmark::State& state) {
    World world;
    BenchLevel level(world.spatialIndex);
    for (int i = 0; i < 500; ++i) {
        // Spawn points are redrawn until the walker's own filter reports no block there, so no
        // walker starts inside a building or border wall. The position is set before addDynamic
        // registers the body.
        Vec2 at = Walker::randomPoint();
        auto walker = std::make_unique<Walker>(world, at);
        while (walker->moveFilter()->blocksBodyAt(at, *walker->body())) at = Walker::randomPoint();
        walker->body()->setPosition(at);
        world.spatialIndex.addDynamic(walker->body());
        world.addActor(std::move(walker));
    }
    // Only tick is timed, and each iteration advances the same world, so walkers carry on from the
    // previous step.
    for (auto _ : state) world.tick();
    state.counters["actors"] = static_cast<double>(world.actors.size());
}
BENCHMARK(BM_WorldStep500Walkers)->Unit(benchmark::kMicrosecond);

}  // namespace
