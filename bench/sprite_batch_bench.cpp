// The processor's side of a main-batch flush: sorting 10000 sprites by key and
// screen y and building their quads.
#include "engine/sprite_batch.h"

#include <benchmark/benchmark.h>

namespace {

constexpr AtlasSprite frames[4] = {{64, 102, 6, 6, 0, 0, 45, 86, 0},
                                   {32, 32, 0, 0, 64, 0, 32, 32, 1},
                                   {128, 64, 10, 2, 128, 0, 100, 60, 2},
                                   {16, 16, 1, 1, 256, 0, 14, 14, 3}};

// A frame's worth of sprites in the order a world adds them: keys from a small
// set, positions all over the screen, some rotated and scaled.
std::vector<Sprite> frameOfSprites(int count) {
    static constexpr std::uint16_t keys[] = {1, 8, 9, 12, 16, 16, 16, 20, 26, 28};
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        return seed;
    };
    std::vector<Sprite> sprites(static_cast<std::size_t>(count));
    for (Sprite& s : sprites) {
        s.transform = Transform2D::identity()
                          .translated(float(next() % 800), float(next() % 600))
                          .scaled(0.5f + float(next() % 100) / 100.0f)
                          .rotated(float(next() % 628) / 100.0f);
        s.frame = &frames[next() % 4];
        s.colour = 0xffffffff;
        s.sortKey = keys[next() % 10];
        s.anchor = std::uint8_t(next() % 2 ? 0 : Anchor::CentreX | Anchor::CentreY);
    }
    return sprites;
}

void BM_MainBatchFlush(benchmark::State& state) {
    const std::vector<Sprite> sprites = frameOfSprites(int(state.range(0)));
    std::vector<std::uint64_t> order;
    std::vector<SpriteVertex> vertices;
    std::vector<SpriteRun> runs;
    order.reserve(sprites.size());
    vertices.reserve(sprites.size() * 4);
    for (auto _ : state) {
        buildSpriteVertices(sprites, order, vertices, runs, 1);
        benchmark::DoNotOptimize(vertices.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MainBatchFlush)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
