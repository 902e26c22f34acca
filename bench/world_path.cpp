// Navigation across a 2048 x 2048 level with obstacles: building the graph, and an
// A* route from one corner to the other as PathLocomotion plans it.
#include <benchmark/benchmark.h>

#include "bench/world_level.h"
#include "game/world/core/layer_filter.h"
#include "game/world/core/nav_graph.h"

namespace {

void BM_BuildNavGraph(benchmark::State& state) {
    SpatialIndex index;
    BenchLevel level(index);
    for (auto _ : state) index.rebuildNavGraph();
    state.counters["nodes"] = static_cast<double>(index.navGraph().nodes().size());
}
BENCHMARK(BM_BuildNavGraph)->Unit(benchmark::kMillisecond);

void BM_PathAcrossLevel(benchmark::State& state) {
    SpatialIndex index;
    BenchLevel level(index);
    index.rebuildNavGraph();
    NavGraph& graph = index.navGraph();
    const LayerFilter& filter = index.navFilter();
    std::size_t length = 0;
    for (auto _ : state) {
        NavNode* start = graph.nearestNode({40, 40}, filter);
        NavNode* goal = graph.nearestNode({2000, 2000}, filter);
        const auto route = graph.findPath(start, goal, filter);
        length = route.size();
        benchmark::DoNotOptimize(route.data());
    }
    state.counters["route nodes"] = static_cast<double>(length);
}
BENCHMARK(BM_PathAcrossLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
