/*
 * Checks the generated texture atlas and its record tables: each compressed layer file must decode
 * to exactly its size, and each sprite and effect-frame record must lie inside its layer with a
 * two-texel gap to the others. The remaining tests read texels through texel() to check the atlas
 * content: edge colour under filtering, opaque tiles, empty unreached frames, river zones,
 * seamless yet varied ground families, colourless black frames and band coverage. Two tests gather
 * atlasSprites and then effectFrames into one list, so a combined index i past atlasSpriteCount
 * names effect frame i - atlasSpriteCount.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <array>
#include <set>

#include "content/level_registry.h"
#include "tests/assetgen/asset_files.h"

// Each byte count is width × height × 4 bytes per texel × layers. That gives 2048 × 2048 × 4 × 4 =
// 67108864 for the four texture layers, 320 × 320 × 4 = 409600 and 576 × 576 × 4 = 1327104 for the
// one-layer font atlases, the sizes the font tests read back.
TEST(AssetFiles, LayerFilesDecodeToTheirExactSizes) {
    const struct {
        const char* name;
        int bytes;
    } files[] = {{"textures.lz4", 67108864}, {"font_din.lz4", 409600}, {"font_comic.lz4", 1327104}};
    for (const auto& f : files) {
        std::vector<std::uint8_t> out;
        EXPECT_EQ(decodeLz4(readFile(gameFile(f.name)), out, f.bytes), f.bytes) << f.name;
        // A limit one byte short must make decodeLz4 report failure with a negative result, so the
        // stream holds exactly f.bytes and no more.
        EXPECT_LT(decodeLz4(readFile(gameFile(f.name)), out, f.bytes - 1), 0) << f.name << " must not fit a smaller buffer";
    }
}

TEST(AtlasTable, RecordsLieInsideTheirLayersWithoutOverlapping) {
    EXPECT_EQ(atlasInfo.layers, 4);
    EXPECT_EQ(atlasInfo.width, 2048);
    EXPECT_EQ(atlasInfo.height, 2048);
    // Sprite frames come first and effect frames after, so the pair check below also catches
    // overlaps between the two tables.
    std::vector<AtlasSprite> all(atlasSprites, atlasSprites + atlasSpriteCount);
    all.insert(all.end(), effectFrames, effectFrames + effectFrameCount);
    for (const AtlasSprite& s : all) {
        // ASSERT ends the test at a record with a bad layer, since its bounds below would be
        // checked against a layer that does not exist.
        ASSERT_GE(s.layer, 0);
        ASSERT_LT(s.layer, 4);
        // Every rectangle keeps two texels of margin from each side of its layer: at atlasX 2 the
        // widest allowed width is 2048 - 2 - 2 = 2044.
        EXPECT_GE(s.atlasX, 2);
        EXPECT_GE(s.atlasY, 2);
        EXPECT_LE(s.atlasX + s.width + 2, 2048);
        EXPECT_LE(s.atlasY + s.height + 2, 2048);
        EXPECT_GE(s.trimX, 0);
        EXPECT_GE(s.trimY, 0);
        // The trimmed rectangle, placed at its trim offset, must fit inside the untrimmed source
        // frame.
        EXPECT_LE(s.trimX + s.width, s.sourceWidth);
        EXPECT_LE(s.trimY + s.height, s.sourceHeight);
        EXPECT_GT(s.width, 0);
        EXPECT_GT(s.height, 0);
    }
    // At least two texels between any two rectangles of a layer.
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const AtlasSprite &a = all[i], &b = all[j];
            // Rectangles on different layers never conflict, so only same-layer pairs are
            // compared, each unordered pair once.
            if (a.layer != b.layer) continue;
            // A pair passes when one ends at least two texels before the other starts on either
            // axis: a at x 10 with width 20 and b at x 32 pass (10 + 20 + 2 = 32), while b at x 31
            // fails.
            const bool apart = a.atlasX + a.width + 2 <= b.atlasX || b.atlasX + b.width + 2 <= a.atlasX ||
                               a.atlasY + a.height + 2 <= b.atlasY || b.atlasY + b.height + 2 <= a.atlasY;
            EXPECT_TRUE(apart) << "records " << i << " and " << j << " touch";
        }
}

// Linear filtering mixes every visible texel with its transparent neighbours, in
// stretched pieces as in the rest: those must carry the colour of the visible
// texels around them, or a dark fringe shows along every edge.
TEST(AtlasTable, TransparentTexelsBesideVisibleOnesTakeTheirColour) {
    std::vector<AtlasSprite> all(atlasSprites, atlasSprites + atlasSpriteCount);
    all.insert(all.end(), effectFrames, effectFrames + effectFrameCount);
    // For each fully transparent texel, the per-channel minimum and maximum of its visible 3 × 3
    // neighbours are gathered, and its own colour must lie within that range.
    for (std::size_t i = 0; i < all.size(); ++i) {
        const AtlasSprite& s = all[i];
        int wrong = 0;
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) {
                const std::uint8_t* t = texel(s, x, y);
                // Only fully transparent texels are held to the rule; partly visible ones show
                // their own colour.
                if (t[3] != 0) continue;
                std::array<int, 3> low{255, 255, 255}, high{0, 0, 0};
                bool besideVisible = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        // Neighbours outside the trimmed rectangle are skipped, so the margin ring
                        // plays no part here.
                        if (x + dx < 0 || y + dy < 0 || x + dx >= s.width || y + dy >= s.height) continue;
                        const std::uint8_t* n = texel(s, x + dx, y + dy);
                        if (n[3] == 0) continue;
                        besideVisible = true;
                        for (std::size_t k = 0; k < 3; ++k) low[k] = std::min<int>(low[k], n[k]), high[k] = std::max<int>(high[k], n[k]);
                    }
                // Each channel outside the neighbours' range adds one. A transparent texel with
                // red 0 beside visible reds 120 and 180 adds one, and one with no visible
                // neighbour adds nothing.
                for (std::size_t k = 0; k < 3 && besideVisible; ++k) wrong += t[k] < low[k] || t[k] > high[k];
            }
        // The message turns the combined index back into a frame number of its own table.
        EXPECT_EQ(wrong, 0) << (i < std::size_t(atlasSpriteCount) ? "frame " : "effect frame ")
                            << (i < std::size_t(atlasSpriteCount) ? i : i - atlasSpriteCount);
    }
}

TEST(AtlasTable, EffectFramesSitOnLayerZeroAndThePointersCoverTheFirstSeventeen) {
    for (int i = 0; i < effectFrameCount; ++i) {
        const AtlasSprite& s = effectFrames[i];
        EXPECT_EQ(s.layer, 0);
        // Effect frames 8, 9, 10, 16 and 22 must be 1 × 1 records; every other effect frame must
        // have a source larger than one texel.
        const bool drawn = !(i >= 8 && i <= 10) && i != 16 && i != 22;
        EXPECT_EQ(s.sourceWidth * s.sourceHeight > 1, drawn) << "effect frame " << i;
    }
    // effectFramePointers[i] must address effectFrames[i] for each of its entries, which may be
    // fewer than effectFrameCount.
    for (int i = 0; i < effectFramePointerCount; ++i) EXPECT_EQ(effectFramePointers[i], &effectFrames[i]);
}

TEST(AtlasTable, FixedSourceSizesAreExact) {
    // Each entry is {sprite index, sourceWidth, sourceHeight}, and both sizes must match exactly.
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
    // Frames 281 and 283, the two black frames checked below, have only their source width fixed;
    // frame 408 has its trim offset fixed.
    EXPECT_EQ(atlasSprites[281].sourceWidth, 102);
    EXPECT_EQ(atlasSprites[283].sourceWidth, 102);
    EXPECT_EQ(atlasSprites[408].trimX, 3);
    EXPECT_EQ(atlasSprites[408].trimY, 6);
}

TEST(AtlasTable, TilesAndOpaquePicturesAreUntrimmedAndOpaque) {
    std::vector<int> opaque = {910, 374, 418, 633, 634};
    // This adds the sixty tiles: t below 40 gives frames 0 to 39, and the rest give 40 + 573 = 613
    // through 59 + 573 = 632.
    for (int t = 0; t < 60; ++t) opaque.push_back(t < 40 ? t : t + 573);
    for (int index : opaque) {
        const AtlasSprite& s = atlasSprites[index];
        EXPECT_EQ(s.trimX, 0) << index;
        EXPECT_EQ(s.trimY, 0) << index;
        EXPECT_EQ(s.width, s.sourceWidth) << index;
        EXPECT_EQ(s.height, s.sourceHeight) << index;
        // Alpha is sampled only on every seventh row and column, and each sample must be fully
        // opaque.
        for (int y = 0; y < s.height; y += 7)
            for (int x = 0; x < s.width; x += 7) ASSERT_EQ(texel(s, x, y)[3], 255) << index;
    }
    // Frame 910 must be pure white in all four channels over its 16 × 16 texels.
    const AtlasSprite& white = atlasSprites[910];
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            for (int k = 0; k < 4; ++k) ASSERT_EQ(texel(white, x, y)[k], 255);
}

TEST(AtlasTable, UnreachedFramesAreEmptyAndEveryOtherFrameHasAPicture) {
    int empty = 0;
    for (int i = 0; i < atlasSpriteCount; ++i) {
        const AtlasSprite& s = atlasSprites[i];
        // Frames for which unreached() holds must be 1 × 1 and transparent, and there must be
        // exactly 96 of them. Every other frame must be larger and show at least one texel.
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
    // Each map row describes one row of 16-texel blocks of the tile: D is deep water, L is land,
    // and S is a shore band left unchecked.
    for (const auto& m : maps) {
        const AtlasSprite& s = atlasSprites[m.tile];
        int checked = 0, wrong = 0;
        for (int by = 0; by < 16; ++by)
            for (int bx = 0; bx < 16; ++bx) {
                const char zone = m.rows[by][bx];
                if (zone == 'S') continue;
                // A block is judged by its centre texel only, at 16 × bx + 8, 16 × by + 8.
                const std::uint8_t* c = texel(s, bx * 16 + 8, by * 16 + 8);
                // A texel counts as water when its blue exceeds its green.
                const bool water = c[2] > c[1];
                ++checked;
                wrong += (zone == 'D') != water;
            }
        // Up to one block in twenty may disagree, since wrong × 20 must not exceed checked. With
        // 200 checked blocks, ten mismatches pass and eleven fail.
        EXPECT_LE(wrong * 20, checked) << "tile " << m.tile << ": " << wrong << " of " << checked << " blocks";
    }
}

namespace {

// Frames of the tiles that the levels lay in any order: the variants of plain
// grass, sand and snow, of the straight grass roads and of the airfield's slabs.
const std::vector<std::vector<int>> groundFamilies = {
    {0, 1, 4, 5}, {32, 33, 34, 35}, {48 + 573, 49 + 573, 50 + 573, 51 + 573}, {8, 10, 12, 14}, {9, 11, 13, 15}, {633, 634}};

// The correlation of the brightness of two pictures over the rectangle from
// (x0, y0) to (x1, y1): near 1 where they show the same texture.
double correlation(const AtlasSprite& a, const AtlasSprite& b, int x0, int y0, int x1, int y1) {
    // Brightness weights red 0.3, green 0.59 and blue 0.11.
    const auto brightness = [](const std::uint8_t* t) { return 0.3 * t[0] + 0.59 * t[1] + 0.11 * t[2]; };
    double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
    // n is the texel count of the half-open rectangle [x0, x1) × [y0, y1).
    const double n = double(x1 - x0) * (y1 - y0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const double p = brightness(texel(a, x, y)), q = brightness(texel(b, x, y));
            sa += p, sb += q, saa += p * p, sbb += q * q, sab += p * q;
        }
    // This is the Pearson correlation built from running sums: covariance divided by the product
    // of the standard deviations. A flat region has zero variance and yields a value that is not a
    // number, which fails any later less-than check.
    const double covariance = sab / n - sa / n * sb / n;
    return covariance / std::sqrt((saa / n - sa / n * sa / n) * (sbb / n - sb / n * sb / n));
}

}  // namespace

// Within a family each tile's right edge flows into any neighbour's left edge and
// its bottom into the next one's top.
TEST(AtlasTable, GroundTilesOfAFamilyJoinWithoutSeams) {
    const auto& families = groundFamilies;
    // This is the mean absolute difference per channel between a's last column and b's first
    // column (across), or between a's last row and b's first row. It reads b with a's height or
    // width.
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
    // The pairs include each tile with itself, so every tile must also wrap onto itself; the mean
    // difference must stay under 10 per channel.
    for (const auto& family : families)
        for (int a : family)
            for (int b : family) {
                EXPECT_LT(edgeDifference(atlasSprites[a], atlasSprites[b], true), 10) << a << " beside " << b;
                EXPECT_LT(edgeDifference(atlasSprites[a], atlasSprites[b], false), 10) << a << " above " << b;
            }
}

// A field of one family's tiles must not show one texture repeating with the
// tiles: only along its edges does a tile share its ground with the others. The
// plain tiles are compared away from their edges, the airfield's inside a slab.
TEST(AtlasTable, EachTileOfAFamilyHasGroundOfItsOwnInside) {
    // Each entry compares only the rectangle [x0, x1) × [y0, y1). The plain families keep 32
    // texels off every edge, where the seam test makes tiles alike, and the two road families are
    // not listed.
    const struct {
        std::vector<int> frames;
        int x0, y0, x1, y1;
    } families[] = {{groundFamilies[0], 32, 32, 224, 224}, {groundFamilies[1], 32, 32, 224, 224},
                    {groundFamilies[2], 32, 32, 224, 224}, {groundFamilies[5], 20, 20, 68, 52}};
    // Every unordered pair within a family must correlate below 0.4.
    for (const auto& f : families)
        for (std::size_t i = 0; i < f.frames.size(); ++i)
            for (std::size_t j = i + 1; j < f.frames.size(); ++j)
                EXPECT_LT(correlation(atlasSprites[f.frames[i]], atlasSprites[f.frames[j]], f.x0, f.y0, f.x1, f.y1), 0.4)
                    << f.frames[i] << " and " << f.frames[j];
}

// A black frame is blended without weighing its colour, which is only right while
// every texel filtering reads for it, the ring around its rectangle included,
// has none.
TEST(AtlasTable, BlackFramesHaveNoColourWhereFilteringReads) {
    std::vector<int> black;
    for (int index = 0; index < atlasSpriteCount; ++index) {
        const AtlasSprite& s = atlasSprites[index];
        // Only frames whose black flag is set are checked.
        if (!s.black) continue;
        black.push_back(index);
        // The loops run from -1 to the width and height inclusive, reading the one-texel ring
        // outside the rectangle that filtering also reads.
        for (int y = -1; y <= s.height; ++y)
            for (int x = -1; x <= s.width; ++x) {
                const std::uint8_t* c = texel(s, x, y);
                ASSERT_TRUE(c[0] == 0 && c[1] == 0 && c[2] == 0) << index << " at " << x << ", " << y;
            }
    }
    // Exactly frames 281 and 283 may carry the flag, in this order.
    EXPECT_EQ(black, (std::vector<int>{281, 283}));  // the clouds' shadows
}

// A banded frame is drawn as its bands alone: they must not overlap (a pixel
// blended twice) and must hold every cell whose linear filtering reads a
// visible texel, the margin included (a pixel lost).
TEST(AtlasTable, BandsHoldEveryCellFilteringShowsOnce) {
    int banded = 0;
    for (int index = 0; index < atlasSpriteCount; ++index) {
        const AtlasSprite& s = atlasSprites[index];
        // Frames with no bands are drawn whole and skipped.
        if (s.bandCount == 0) continue;
        ++banded;
        // covered counts how many bands hold each cell of the trimmed rectangle, in row-major
        // order.
        std::vector<int> covered(std::size_t(s.width) * s.height);
        long area = 0;
        for (int b = 0; b < s.bandCount; ++b) {
            const AtlasBand& band = s.bands[b];
            ASSERT_TRUE(band.x >= 0 && band.y >= 0 && band.width > 0 && band.height > 0) << index;
            ASSERT_TRUE(band.x + band.width <= s.width && band.y + band.height <= s.height) << index;
            area += long(band.width) * band.height;
            for (int y = band.y; y < band.y + band.height; ++y)
                for (int x = band.x; x < band.x + band.width; ++x) ++covered[std::size_t(y) * s.width + x];
        }
        // Bands whose total area reaches the whole rectangle save nothing: two 10 × 4 bands in a
        // 10 × 8 frame fail.
        EXPECT_LT(area, long(s.width) * s.height) << index << ": bands that save nothing";
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) {
                bool shows = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) shows = shows || texel(s, x + dx, y + dy)[3] > 0;
                const int count = covered[std::size_t(y) * s.width + x];
                // No cell may be covered twice, and a cell that shows must be covered exactly
                // once.
                ASSERT_LE(count, 1) << index << " at " << x << ", " << y;
                ASSERT_TRUE(count == 1 || !shows) << index << " at " << x << ", " << y;
            }
    }
    // The menu's row strips.
    EXPECT_EQ(banded, 4);
}
