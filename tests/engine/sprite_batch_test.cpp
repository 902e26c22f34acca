#include "engine/sprite_batch.h"

#include <gtest/gtest.h>

namespace {

// Source 64 × 102, trimmed to 45 × 86 at (6, 6), at texel (100, 200) of layer 2.
constexpr AtlasSprite frame{64, 102, 6, 6, 100, 200, 45, 86, 2};

struct AnchorCase {
    std::uint8_t anchor;
    float ox, oy;
};

TEST(SpriteQuad, AnchorPlacesTrimmedRectangle) {
    const AnchorCase cases[] = {
        {0, -58, -96},                                    // taken as Right | Bottom
        {Anchor::Right | Anchor::Bottom, -58, -96},
        {Anchor::CentreX | Anchor::CentreY, -26, -45},
        {Anchor::Top, 0, 6},                              // no x bit: no trim offset in x
        {Anchor::Left | Anchor::Top, 6, 6},
        {Anchor::Left | Anchor::Right | Anchor::Top | Anchor::Bottom, 6, 6},  // Left and Top win
    };
    for (const AnchorCase& c : cases) {
        const Rect q = spriteQuad(frame, c.anchor);
        EXPECT_EQ(q, (Rect{c.ox, c.oy, 45, 86})) << "anchor " << int(c.anchor);
    }
}

TEST(SpriteVertices, QuadCornersTexelsLayerAndColour) {
    Sprite s;
    s.transform = Transform2D::identity().translated(300, 400).scaled(2);
    s.frame = &frame;
    s.colour = 0x80402010;
    s.anchor = Anchor::Left | Anchor::Top;
    std::vector<std::uint64_t> order;
    std::vector<SpriteVertex> v;
    std::vector<SpriteRun> runs;
    buildSpriteVertices({s}, order, v, runs, -1);
    ASSERT_EQ(v.size(), 4u);
    // Bottom-left, bottom-right, top-right, top-left of the trimmed rectangle.
    const float x0 = 300 + 2 * 6, y0 = 400 + 2 * 6, x1 = x0 + 2 * 45, y1 = y0 + 2 * 86;
    const SpriteVertex expected[4] = {{x0, y1, 100, 286, 2, 0x80402010}, {x1, y1, 145, 286, 2, 0x80402010},
                                      {x1, y0, 145, 200, 2, 0x80402010}, {x0, y0, 100, 200, 2, 0x80402010}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(v[i].x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(v[i].y, expected[i].y) << i;
        EXPECT_EQ(v[i].u, expected[i].u) << i;
        EXPECT_EQ(v[i].v, expected[i].v) << i;
        EXPECT_EQ(v[i].layer, 2) << i;
        EXPECT_EQ(v[i].colour, 0x80402010u) << i;
    }
}

// A banded frame gives a quad per band, each where the whole quad would put
// those texels; the next sprite follows its last band.
TEST(SpriteVertices, BandedFrameGivesAQuadPerBand) {
    constexpr AtlasBand bands[] = {{0, 0, 45, 10}, {5, 40, 20, 6}};
    AtlasSprite banded = frame;
    banded.bands = bands;
    banded.bandCount = 2;
    Sprite s;
    s.transform = Transform2D::identity().translated(300, 400).scaled(2);
    s.frame = &banded;
    s.anchor = Anchor::Left | Anchor::Top;
    Sprite after = s;
    after.frame = &frame;
    after.transform.ty += 1;
    std::vector<std::uint64_t> order;
    std::vector<SpriteVertex> v;
    std::vector<SpriteRun> runs;
    buildSpriteVertices({after, s}, order, v, runs, -1);
    ASSERT_EQ(v.size(), 12u);
    // The second band's top-left and bottom-right corners.
    EXPECT_FLOAT_EQ(v[7].x, 300 + 2 * (6 + 5));
    EXPECT_FLOAT_EQ(v[7].y, 400 + 2 * (6 + 40));
    EXPECT_EQ(v[7].u, 100 + 5);
    EXPECT_EQ(v[7].v, 200 + 40);
    EXPECT_FLOAT_EQ(v[5].x, 300 + 2 * (6 + 25));
    EXPECT_FLOAT_EQ(v[5].y, 400 + 2 * (6 + 46));
    EXPECT_EQ(v[5].u, 100 + 25);
    EXPECT_EQ(v[5].v, 200 + 46);
    EXPECT_EQ(v[8].u, 100);  // the unbanded sprite, whole
    EXPECT_EQ(v[9].u, 145);
    EXPECT_EQ(spriteQuadCount(s), 2u);
    EXPECT_EQ(spriteQuadCount(after), 1u);
}

// Sprites told apart by their colour; the vertices show the drawing order.
std::vector<std::uint32_t> drawOrder(const std::vector<Sprite>& sprites) {
    std::vector<std::uint64_t> order;
    std::vector<SpriteVertex> v;
    std::vector<SpriteRun> runs;
    buildSpriteVertices(sprites, order, v, runs, -1);
    std::vector<std::uint32_t> colours;
    for (std::size_t i = 0; i < v.size(); i += 4) colours.push_back(v[i].colour);
    return colours;
}

Sprite keyed(std::uint16_t key, float y, std::uint32_t id) {
    Sprite s;
    s.transform = Transform2D::identity().translated(0, y);
    s.frame = &frame;
    s.colour = id;
    s.sortKey = key;
    return s;
}

TEST(SpriteVertices, SortedByKeyThenScreenY) {
    EXPECT_EQ(drawOrder({keyed(3, 0, 1), keyed(2, 0, 2)}), (std::vector<std::uint32_t>{2, 1}));
    EXPECT_EQ(drawOrder({keyed(5, 100, 1), keyed(5, 50, 2)}), (std::vector<std::uint32_t>{2, 1}));
    // Keys compare unsigned; negative y sorts above positive.
    EXPECT_EQ(drawOrder({keyed(0xffff, 0, 1), keyed(1, 10, 2), keyed(1, -10, 3), keyed(1, -20.5f, 4)}),
              (std::vector<std::uint32_t>{4, 3, 2, 1}));
}

// Many sprites with keys and y spread over every byte the sort looks at.
TEST(SpriteVertices, LargeBatchInPaintersOrder) {
    std::vector<Sprite> sprites;
    std::uint32_t seed = 7;
    for (std::uint32_t i = 0; i < 5000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        sprites.push_back(keyed(std::uint16_t(seed >> 16), float(int(seed % 20001) - 10000) / 7.0f, i));
    }
    const std::vector<std::uint32_t> order = drawOrder(sprites);
    ASSERT_EQ(order.size(), sprites.size());
    for (std::size_t i = 1; i < order.size(); ++i) {
        const Sprite& a = sprites[order[i - 1]];
        const Sprite& b = sprites[order[i]];
        ASSERT_TRUE(a.sortKey < b.sortKey || (a.sortKey == b.sortKey && a.transform.ty <= b.transform.ty)) << i;
    }
}

// Quads that blend alike in painter's order make one run: the opaque key's, and
// black frames' wherever they fall; a banded frame's bands count as its quads.
TEST(SpriteVertices, RunsOfQuadsThatBlendAlike) {
    AtlasSprite black = frame;
    black.black = true;
    constexpr AtlasBand bands[] = {{0, 0, 45, 10}, {5, 40, 20, 6}};
    AtlasSprite banded = frame;
    banded.bands = bands;
    banded.bandCount = 2;
    std::vector<Sprite> sprites = {keyed(27, 5, 0), keyed(1, 0, 0), keyed(0, 0, 0), keyed(27, 9, 0),
                                   keyed(1, 3, 0),  keyed(27, 1, 0), keyed(30, 0, 0), keyed(1, 1, 0)};
    sprites[0].frame = sprites[5].frame = &black;
    sprites[3].frame = &banded;
    std::vector<std::uint64_t> order;
    std::vector<SpriteVertex> v;
    std::vector<SpriteRun> runs;
    buildSpriteVertices(sprites, order, v, runs, 1);
    // Key 0; three of key 1; key 27 at y 1 and 5 (black), then at 9 (banded); key 30.
    const std::vector<SpriteRun> expected = {{SpriteBlend::Blended, 0, 1}, {SpriteBlend::Opaque, 1, 3},
                                             {SpriteBlend::Black, 4, 2},   {SpriteBlend::Blended, 6, 3}};
    EXPECT_EQ(runs, expected);
    buildSpriteVertices(sprites, order, v, runs, -1);
    EXPECT_EQ(runs, (std::vector<SpriteRun>{{SpriteBlend::Blended, 0, 4}, {SpriteBlend::Black, 4, 2},
                                            {SpriteBlend::Blended, 6, 3}}));
}

// Without a graphics device the batch still queues, sorts and empties.
TEST(SpriteBatchQueue, FlushEmptiesLayerAndOverflowIsDroppedOnce) {
    SpriteBatch batch;
    batch.init(gfx::ShaderDesc{}, {100});
    for (std::size_t i = 0; i < maxSpritesPerLayer + 5; ++i) {
        testing::internal::CaptureStderr();
        batch.add(keyed(1, float(i), 0));
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.empty(), i != maxSpritesPerLayer) << i;
    }
    EXPECT_EQ(batch.layers[0].sprites.size(), maxSpritesPerLayer);
    batch.flush({800, 600}, Transform2D::identity(), 0);
    EXPECT_TRUE(batch.layers[0].sprites.empty());
    EXPECT_EQ(batch.layers[0].capacity, maxSpritesPerLayer);
    EXPECT_EQ(batch.layers[0].indices.size(), 6 * maxSpritesPerLayer);
    EXPECT_EQ(batch.layers[0].indices.back(), 4 * maxSpritesPerLayer - 2);
    batch.destroy();
}

}  // namespace
