#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <array>
#include <set>

#include "content/level_registry.h"
#include "tests/assetgen/asset_files.h"

TEST(AssetFiles, LayerFilesDecodeToTheirExactSizes) {
    const struct {
        const char* name;
        int bytes;
    } files[] = {{"textures.lz4", 67108864}, {"font_din.lz4", 409600}, {"font_comic.lz4", 1327104}};
    for (const auto& f : files) {
        std::vector<std::uint8_t> out;
        EXPECT_EQ(decodeLz4(readFile(gameFile(f.name)), out, f.bytes), f.bytes) << f.name;
        EXPECT_LT(decodeLz4(readFile(gameFile(f.name)), out, f.bytes - 1), 0) << f.name << " must not fit a smaller buffer";
    }
}

TEST(AtlasTable, RecordsLieInsideTheirLayersWithoutOverlapping) {
    EXPECT_EQ(atlasInfo.layers, 4);
    EXPECT_EQ(atlasInfo.width, 2048);
    EXPECT_EQ(atlasInfo.height, 2048);
    std::vector<AtlasSprite> all(atlasSprites, atlasSprites + atlasSpriteCount);
    all.insert(all.end(), effectFrames, effectFrames + effectFrameCount);
    for (const AtlasSprite& s : all) {
        ASSERT_GE(s.layer, 0);
        ASSERT_LT(s.layer, 4);
        EXPECT_GE(s.atlasX, 2);
        EXPECT_GE(s.atlasY, 2);
        EXPECT_LE(s.atlasX + s.width + 2, 2048);
        EXPECT_LE(s.atlasY + s.height + 2, 2048);
        EXPECT_GE(s.trimX, 0);
        EXPECT_GE(s.trimY, 0);
        EXPECT_LE(s.trimX + s.width, s.sourceWidth);
        EXPECT_LE(s.trimY + s.height, s.sourceHeight);
        EXPECT_GT(s.width, 0);
        EXPECT_GT(s.height, 0);
    }
    // At least two texels between any two rectangles of a layer.
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const AtlasSprite &a = all[i], &b = all[j];
            if (a.layer != b.layer) continue;
            const bool apart = a.atlasX + a.width + 2 <= b.atlasX || b.atlasX + b.width + 2 <= a.atlasX ||
                               a.atlasY + a.height + 2 <= b.atlasY || b.atlasY + b.height + 2 <= a.atlasY;
            EXPECT_TRUE(apart) << "records " << i << " and " << j << " touch";
        }
}

TEST(AtlasTable, EffectFramesSitOnLayerZeroAndThePointersCoverTheFirstSeventeen) {
    for (int i = 0; i < effectFrameCount; ++i) {
        const AtlasSprite& s = effectFrames[i];
        EXPECT_EQ(s.layer, 0);
        const bool drawn = !(i >= 8 && i <= 10) && i != 16 && i != 22;
        EXPECT_EQ(s.sourceWidth * s.sourceHeight > 1, drawn) << "effect frame " << i;
    }
    for (int i = 0; i < effectFramePointerCount; ++i) EXPECT_EQ(effectFramePointers[i], &effectFrames[i]);
}

TEST(AtlasTable, FixedSourceSizesAreExact) {
    const std::array<int, 3> sizes[] = {
        {410, 16, 21},  {411, 16, 21},  {412, 9, 8},    {413, 86, 93},  {414, 86, 93},  {415, 86, 93},
        {416, 71, 70},  {417, 215, 240}, {418, 800, 600}, {910, 16, 16}, {232, 8, 8},    {233, 8, 8},
        {234, 8, 8},    {235, 8, 8},    {236, 8, 4},    {237, 8, 8},    {238, 8, 8},    {239, 8, 4},
        {240, 8, 8},    {213, 51, 52},  {209, 24, 24},  {208, 8, 24},   {210, 24, 24},  {212, 24, 16},
        {211, 24, 24},  {217, 24, 24},  {215, 24, 24},  {216, 24, 16},  {214, 24, 24},  {360, 512, 91},
        {361, 16, 16},  {362, 162, 38}, {363, 162, 38}, {364, 126, 38}, {365, 126, 38}, {366, 126, 38},
        {367, 126, 38}, {368, 4, 59},   {371, 4, 38},   {372, 4, 59},   {373, 4, 38},   {374, 800, 600},
        {375, 168, 33}, {376, 512, 256}, {633, 176, 144}, {634, 176, 144}};
    for (const auto& [index, w, h] : sizes) {
        EXPECT_EQ(atlasSprites[index].sourceWidth, w) << index;
        EXPECT_EQ(atlasSprites[index].sourceHeight, h) << index;
    }
    EXPECT_EQ(atlasSprites[281].sourceWidth, 102);
    EXPECT_EQ(atlasSprites[283].sourceWidth, 102);
    EXPECT_EQ(atlasSprites[408].trimX, 3);
    EXPECT_EQ(atlasSprites[408].trimY, 6);
}

TEST(AtlasTable, TilesAndOpaquePicturesAreUntrimmedAndOpaque) {
    std::vector<int> opaque = {910, 374, 418, 633, 634};
    for (int t = 0; t < 60; ++t) opaque.push_back(t < 40 ? t : t + 573);
    for (int index : opaque) {
        const AtlasSprite& s = atlasSprites[index];
        EXPECT_EQ(s.trimX, 0) << index;
        EXPECT_EQ(s.trimY, 0) << index;
        EXPECT_EQ(s.width, s.sourceWidth) << index;
        EXPECT_EQ(s.height, s.sourceHeight) << index;
        for (int y = 0; y < s.height; y += 7)
            for (int x = 0; x < s.width; x += 7) ASSERT_EQ(texel(s, x, y)[3], 255) << index;
    }
    const AtlasSprite& white = atlasSprites[910];
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            for (int k = 0; k < 4; ++k) ASSERT_EQ(texel(white, x, y)[k], 255);
}

TEST(AtlasTable, UnreachedFramesAreEmptyAndEveryOtherFrameHasAPicture) {
    int empty = 0;
    for (int i = 0; i < atlasSpriteCount; ++i) {
        const AtlasSprite& s = atlasSprites[i];
        if (unreached(i)) {
            ++empty;
            EXPECT_EQ(s.sourceWidth, 1) << i;
            EXPECT_EQ(s.sourceHeight, 1) << i;
            EXPECT_EQ(texel(s, 0, 0)[3], 0) << i;
            continue;
        }
        EXPECT_GT(s.sourceWidth * s.sourceHeight, 1) << i;
        int visible = 0;
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) visible += texel(s, x, y)[3] > 0;
        EXPECT_GT(visible, 0) << "frame " << i << " has nothing visible";
    }
    EXPECT_EQ(empty, 96);
}

// The river tiles must show the game's zones (the maps of the asset manifest):
// deep water blue, land green.
TEST(AtlasTable, RiverTilesShowTheirWaterAndLandZones) {
    const struct {
        int tile;
        const char* rows[16];
    } maps[] = {
        {16, {"DDDDDDDDSSSSLLLL", "DDDDDDDDSSSSLLLL", "DDDDDDDDSSSSLLLL", "DDDDDDDDSSSSLLLL", "DDDDDDDDSSSSLLLL", "DDDDDDDDSSSLLLLL", "DDDDDDSSSSLLLLLL", "DDDDDDSSSLLLLLLL", "DDDDDDSSSLLLLLLL", "SSSSSSSSLLLLLLLL", "SSSSSSSLLLLLLLLL", "SSLLLLLLLLLLLLLL", "LLLLLLLLLLLLLLLL", "LLLLLLLLLLLLLLLL", "LLLLLLLLLLLLLLLL", "LLLLLLLLLLLLLLLL"}},
        {17, {"LLLLSSSDDDDDDDDD", "LLLLSSSDDDDDDDDD", "LLLLSSSDDDDDDDDD", "LLLLSSSDDDDDDDDD", "LLLLSSSDDDDDDDDD", "LLLLLSSSSDDDDDDD", "LLLLLSSSSDDDDDDD", "LLLLLLSSSDDDDDDD", "LLLLLLLSSSSSSSSS", "LLLLLLLLLSSSSSSS", "LLLLLLLLLLSSSSSS", "LLLLLLLLLLLLSSSS", "LLLLLLLLLLLLLLLL", "LLLLLLLLLLLLLLLL", "LLLLLLLLLLLLLLLL", "LLLLLLLLLLLLLLLL"}},
        {18, {"DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "SSSSSSSSSSSSSSSS", "SSSSSSSSSSSSSSSS", "SSSSSSSSSSSSSSSS", "SSSSSSSSSSSSSSSS", "LLLLLLLLLLLLLLLL", "LLLLLLLLLLLLLLLL", "LLLLLLLLLLLLLLLL", "LLLLLLLLLLLLLLLL"}},
        {20, {"LLLLLLLLLLLLLLLL", "LLLLLLLLLLLLLLLL", "LLLLLLLLLLLLLLLL", "LLLLLLLLLLLLLLLL", "SSSSLLLLLLLLLLLL", "SSSSSSLLLLLLLLLL", "SSSSSSSSLLLLLLLL", "SSSSSSSSSSLLLLLL", "DDDDSSSSSSSLLLLL", "DDDDSSSSSSSLLLLL", "DDDDDDDDSSSLLLLL", "DDDDDDDDSSSLLLLL", "DDDDDDDDSSSLLLLL", "DDDDDDDDSSSSLLLL", "DDDDDDDDSSSSLLLL", "DDDDDDDDSSSSLLLL"}},
        {21, {"LLLLLLLLLLLLLLLL", "LLLLLLLLLLLLLLLL", "LLLLLLLLLLLLLLLL", "LLLLLLLLLLLLLLLL", "LLLLLLLLLSSSSSSS", "LLLLLLLLSSSSSSSS", "LLLLLLLSSSSSSSSS", "LLLLLLSSSSSSSSSS", "LLLLLSSSSDDDDDDD", "LLLLLSSDDDDDDDDD", "LLLLSSSDDDDDDDDD", "LLLSSSSDDDDDDDDD", "LLLSSSSDDDDDDDDD", "LLLSSSSDDDDDDDDD", "LLLSSSSDDDDDDDDD", "LLLSSSSDDDDDDDDD"}},
        {22, {"LLLLLLLLLLLLLLLL", "LLLLLLLLLLLLLLLL", "LLLLLLLLLLLLLLLL", "LLLLLLLLLLLLLLLL", "SSSSSSSSSSSSSSSS", "SSSSSSSSSSSSSSSS", "SSSSSSSSSSSSSSSS", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD"}},
        {24, {"DDDDDDDDDSSSLLLL", "DDDDDDDDDSSSLLLL", "DDDDDDDDDSSSLLLL", "DDDDDDDDDSSSLLLL", "DDDDDDDDDSSSLLLL", "DDDDDDDDDSSSLLLL", "DDDDDDDDDSSSLLLL", "DDDDDDDDDSSSLLLL", "DDDDDDDDDSSSLLLL", "DDDDDDDDDSSSLLLL", "DDDDDDDDDSSSLLLL", "DDDDDDDDDSSSLLLL", "DDDDDDDDDSSSLLLL", "DDDDDDDDDSSSLLLL", "DDDDDDDDDSSSLLLL", "DDDDDDDDDSSSLLLL"}},
        {25, {"LLLLSSSDDDDDDDDD", "LLLLSSSDDDDDDDDD", "LLLLSSSDDDDDDDDD", "LLLLSSSDDDDDDDDD", "LLLLSSSDDDDDDDDD", "LLLLSSSDDDDDDDDD", "LLLLSSSDDDDDDDDD", "LLLLSSSDDDDDDDDD", "LLLLSSSDDDDDDDDD", "LLLLSSSDDDDDDDDD", "LLLLSSSDDDDDDDDD", "LLLLSSSDDDDDDDDD", "LLLLSSSDDDDDDDDD", "LLLLSSSDDDDDDDDD", "LLLLSSSDDDDDDDDD", "LLLLSSSDDDDDDDDD"}},
        {26, {"SSSSSSSSSSSSSDDD", "SSSSSSSSSSSSSDDD", "SSSSSSSSSSSSSDDD", "SSSLLLLLSSSSSDDD", "SSSLLLLLLLLSSDDD", "SSSLLLLLLLLSSDDD", "SSSLLLLLLLLSSDDD", "SSSLLLLLLLLSSDDD", "SSSLLLLLLLLSSDDD", "SSSSSLLLLLLSSDDD", "SSSSSLLLLLLSSDDD", "SSSSSSSSSSSSSDDD", "SSSSSSSSSSSSSDDD", "SSSSSSSSSSSSSDDD", "DDDDDDDDDDDSSDDD", "DDDDDDDDDDDSSDDD"}},
        {28, {"DDDDDDDDSSSSLLLL", "DDDDDDDDSSSSLLLL", "DDDDDDDDSSSSLLLL", "DDDDDDDDSSSSSLLL", "DDDDDDDDSSSSSSSS", "DDDDDDDDDDDSSSSS", "DDDDDDDDDDDSSSSS", "DDDDDDDDDDDSSSSS", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD"}},
        {29, {"LLLLSSSSDDDDDDDD", "LLLLSSSSDDDDDDDD", "LLLLSSSSDDDDDDDD", "LLLSSSSSDDDDDDDD", "SSSSSSSSDDDDDDDD", "SSSSSSSSDDDDDDDD", "SSSSSSDDDDDDDDDD", "SSSSSSDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD"}},
        {30, {"DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDSSSSS", "DDDDDDDDDDDSSSSS", "DDDDDDDDDSSSSSSS", "DDDDDDDDDSSSSLLL", "DDDDDDDDDSSSLLLL", "DDDDDDDDDSSSLLLL", "DDDDDDDDDSSSLLLL"}},
        {31, {"DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "SSSSSSDDDDDDDDDD", "SSSSSSDDDDDDDDDD", "SSSSSSSSDDDDDDDD", "SSSSSSSSDDDDDDDD", "SSSSSSSSDDDDDDDD", "LLLSSSSSDDDDDDDD", "LLLLSSSSDDDDDDDD", "LLLLSSSSDDDDDDDD", "LLLLSSSSDDDDDDDD"}},
    };
    for (const auto& m : maps) {
        const AtlasSprite& s = atlasSprites[m.tile];
        int checked = 0, wrong = 0;
        for (int by = 0; by < 16; ++by)
            for (int bx = 0; bx < 16; ++bx) {
                const char zone = m.rows[by][bx];
                if (zone == 'S') continue;
                const std::uint8_t* c = texel(s, bx * 16 + 8, by * 16 + 8);
                const bool water = c[2] > c[1];
                ++checked;
                wrong += (zone == 'D') != water;
            }
        EXPECT_LE(wrong * 20, checked) << "tile " << m.tile << ": " << wrong << " of " << checked << " blocks";
    }
}

// Ground textures repeat with the tile, so a tile's right edge flows into its
// neighbour's left edge and its bottom into the next one's top.
TEST(AtlasTable, PlainGroundTilesJoinWithoutSeams) {
    const std::vector<std::vector<int>> families = {{0, 1, 4, 5}, {32, 33, 34, 35}, {48 + 573, 49 + 573, 50 + 573, 51 + 573}, {633, 634}};
    auto edgeDifference = [](const AtlasSprite& a, const AtlasSprite& b, bool across) {
        double sum = 0;
        const int n = across ? a.height : a.width;
        for (int i = 0; i < n; ++i) {
            const std::uint8_t* p = across ? texel(a, a.width - 1, i) : texel(a, i, a.height - 1);
            const std::uint8_t* q = across ? texel(b, 0, i) : texel(b, i, 0);
            for (int k = 0; k < 3; ++k) sum += std::abs(int(p[k]) - int(q[k]));
        }
        return sum / (3 * n);
    };
    for (const auto& family : families)
        for (int a : family)
            for (int b : family) {
                EXPECT_LT(edgeDifference(atlasSprites[a], atlasSprites[b], true), 10) << a << " beside " << b;
                EXPECT_LT(edgeDifference(atlasSprites[a], atlasSprites[b], false), 10) << a << " above " << b;
            }
}

namespace {

const AtlasSprite& tileFrame(int tile) { return atlasSprites[tile < 40 ? tile : tile + 573]; }

// The largest mean colour difference (0-255) between the strips 8 texels deep either
// side of the edge where `a` meets `b` (to its right when `across`, else below it),
// over any 8 texels along the edge.
double largestStep(const AtlasSprite& a, const AtlasSprite& b, bool across) {
    const auto at = [across](const AtlasSprite& s, int along, int into) {
        return across ? texel(s, into, along) : texel(s, along, into);
    };
    std::array<double, 256> difference{};
    for (int i = 0; i < 256; ++i)
        for (int depth = 0; depth < 8; ++depth)
            for (int k = 0; k < 3; ++k) difference[std::size_t(i)] += (at(a, i, 255 - depth)[k] - at(b, i, depth)[k]) / 24.0;
    double largest = 0;
    for (std::size_t i = 0; i + 8 <= difference.size(); ++i)
        largest = std::max(largest, std::abs(std::accumulate(&difference[i], &difference[i + 8], 0.0) / 8));
    return largest;
}

}  // namespace

// Where a level lays a river tile beside another tile, the two pictures meet without
// a step. The zones of neighbours may put the deep water's edge 16 texels apart;
// the pictures must not show it.
TEST(AtlasTable, RiverTilesJoinEveryNeighbourTheLevelsGiveThemWithoutAStep) {
    const auto river = [](int tile) { return tile >= 16 && tile <= 31; };
    std::set<std::array<int, 3>> checked;  // first tile, second tile, 1 when side by side
    for (int index = 0; index < levelCount(); ++index) {
        const Level& level = *levelAt(std::uint32_t(index));
        if (level.tileWidth != 256) continue;
        const int w = level.gridWidth, h = int(level.tiles.size()) / std::max(w, 1);
        const auto tileAt = [&](int column, int row) { return int(level.tiles[std::size_t(row * w + column)]); };
        for (int row = 0; row < h; ++row)
            for (int column = 0; column < w; ++column)
                for (const bool across : {true, false}) {
                    if (across ? column + 1 == w : row + 1 == h) continue;
                    const int a = tileAt(column, row), b = across ? tileAt(column + 1, row) : tileAt(column, row + 1);
                    if ((river(a) || river(b)) && checked.insert({a, b, across}).second)
                        EXPECT_LT(largestStep(tileFrame(a), tileFrame(b), across), 18)
                            << a << (across ? " beside " : " above ") << b;
                }
    }
    EXPECT_GT(checked.size(), 20u);
}
