/*
 * Calls the SpriteSet draw methods with an identity or camera transform and checks the sprites
 * they append to a SpriteRecorder. Each method turns game values such as direction, animation
 * time, sprite id or list index into a frame, placement, scale, colour, anchor and sort key. Many
 * tests pass values outside the tables to show that they are wrapped, clamped or skipped. The base
 * transform is applied before each sprite's own offset. Some methods add a shadow sprite after the
 * main one, and the HUD counter also writes text into the font's batch.
 */
#include "game/world/drawing/sprite_set.h"

#include "content/animation.h"
#include "content/atlas.h"
#include "engine/bitmap_font.h"
#include "game/world/drawing/sprite_table.h"
#include "game/world/core/terrain_grid.h"
#include "game/world/core/world.h"
#include "tests/support/world/sprite_recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr std::uint8_t topLeft = Anchor::Left | Anchor::Top;
constexpr std::uint8_t centred = Anchor::CentreX | Anchor::CentreY;
// A default-constructed transform, used as the base that moves nothing.
const Transform2D identity;

struct SpriteDraw : ::testing::Test {
    static constexpr float pi = std::numbers::pi_v<float>;
    SpriteRecorder rec;
    SpriteSet& set = rec.set;
    std::vector<Sprite>& sprites = rec.sprites();
};

// Checks the translation and the diagonal scale terms; the rotation terms are not checked.
void expectPlaced(const Sprite& s, Vec2 at, Vec2 scale) {
    EXPECT_FLOAT_EQ(s.transform.tx, at.x);
    EXPECT_FLOAT_EQ(s.transform.ty, at.y);
    EXPECT_FLOAT_EQ(s.transform.a, scale.x);
    EXPECT_FLOAT_EQ(s.transform.d, scale.y);
}

}  // namespace

TEST_F(SpriteDraw, CharacterFrameByDirectionAndAnimationTime) {
    // Walking on dry ground: 8 directions of A B C B A D E D; facing right is direction 2.
    struct Case { float facing; float time; int frame; };
    // At pi / 2 the walk frame changes with time; facings 0, pi and -pi / 4 pick frames of other
    // directions.
    const Case cases[] = {
        {pi / 2, 0.0f, 525},  {pi / 2, 2.9f, 523}, {pi / 2, 3.7f, 524}, {pi / 2, 14.0f, 522},
        {pi / 2, -1.5f, 521},  // a negative time counts back from the end of the cycle
        {0.0f, 1.0f, 514},   {pi, 1.0f, 534},     {-pi / 4, 6.0f, 547},
    };
    for (const Case& c : cases) {
        sprites.clear();
        // The value just before facing is 1 here and 0 in the standing case of the next test.
        set.drawCharacter(identity, {{100, 50}, 0, 0, 0, 1, c.facing, c.time});
        SCOPED_TRACE(c.frame);
        ASSERT_EQ(sprites.size(), 2u);
        EXPECT_EQ(sprites[0].frame, rec.frame(c.frame));
        // The character goes at sort key 16 in opaque white.
        EXPECT_EQ(sprites[0].sortKey, 16);
        EXPECT_EQ(sprites[0].anchor, topLeft);
        EXPECT_EQ(sprites[0].colour, 0xffffffffu);
        // The character is drawn at scale 0.75 at its own position.
        expectPlaced(sprites[0], {100, 50}, {0.75f, 0.75f});
    }
}

TEST_F(SpriteDraw, CharacterPosesAndTheirShadows) {
    set.drawCharacter(identity, {{10, 20}, 0, 0, 0, 0, 0.0f, 0.0f});
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0].frame, rec.frame(515));  // standing on dry ground
    EXPECT_EQ(sprites[1].frame, set.soldierShadow.frame);
    // The shadow goes beneath the character at sort key 12, at twice the character's scale, 1.5.
    EXPECT_EQ(sprites[1].sortKey, 12);
    expectPlaced(sprites[1], {10, 20}, {1.5f, 1.5f});
    sprites.clear();
    // A 1 in the second value after the position picks the wading frames and drops the shadow; a 1
    // in the third value picks swimming.
    set.drawCharacter(identity, {{10, 20}, 0, 1, 0, 1, pi, 2.0f});  // wading: no shadow
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].frame, rec.frame(577));
    sprites.clear();
    set.drawCharacter(identity, {{10, 20}, 0, 0, 1, 1, pi, 2.0f});  // swimming: no shadow
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].frame, rec.frame(592));
    sprites.clear();
    // A 1 in the first value after the position replaces the animation frame with
    // characterStateSprite at scale 0.85, and the shadow is still drawn.
    set.drawCharacter(identity, {{10, 20}, 1, 0, 0, 0, 0.0f, 0.0f});
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0].frame, set.characterStateSprite);
    expectPlaced(sprites[0], {10, 20}, {0.85f, 0.85f});
}

TEST_F(SpriteDraw, BaseTransformIsAppliedFirst) {
    const Transform2D camera = Transform2D::fromTranslation(-300, -200);
    // A prop at (400, 250) under a translation of (-300, -200) lands at (100, 50); alpha 0.5 gives
    // 0.5 * 255 = 127.5, stored as 0x7f.
    set.drawProp(camera, {400, 250}, 108, 9, 1.0f, 0.5f);
    ASSERT_EQ(sprites.size(), 1u);
    expectPlaced(sprites[0], {100, 50}, {1, 1});
    EXPECT_EQ(sprites[0].colour, 0x7fffffffu);
}

TEST_F(SpriteDraw, PropsWithTheirDrawScale) {
    set.drawProp(identity, {0, 0}, 58, 16, 2.0f, 1.0f);
    set.drawProp(identity, {0, 0}, 171, 16, 1.0f, 1.0f);
    set.drawProp(identity, {0, 0}, 57, 16, 1.0f, 1.0f);
    ASSERT_EQ(sprites.size(), 3u);
    EXPECT_EQ(sprites[0].frame, set.propSprites[58]);
    // Prop 58's draw scale of 1.4 times the passed 2.0 gives 2.8.
    EXPECT_FLOAT_EQ(sprites[0].transform.a, 2.8f);
    EXPECT_FLOAT_EQ(sprites[1].transform.a, 0.6f);
    EXPECT_FLOAT_EQ(sprites[2].transform.a, 1.0f);
    // Ids with no picture draw nothing.
    for (int id : {0, 1, 56, 193, 255}) set.drawProp(identity, {0, 0}, SpriteId(id), 16, 1.0f, 1.0f);
    EXPECT_EQ(sprites.size(), 3u);
    // Item 172 draws nothing; item 173 draws its overlay picture 174 at sort key 19, 42 units
    // above the given point.
    set.drawCarriedItem(identity, {50, 100}, 172, 0.0f);
    EXPECT_EQ(sprites.size(), 3u);
    set.drawCarriedItem(identity, {50, 100}, 173, 0.0f);
    ASSERT_EQ(sprites.size(), 4u);
    EXPECT_EQ(sprites[3].frame, set.propSprites[174]);
    EXPECT_EQ(sprites[3].sortKey, 19);
    expectPlaced(sprites[3], {50, 58}, {1, 1});
}

TEST_F(SpriteDraw, IndicesComputedFromWorldValuesStayInsideTheirTables) {
    // List 0 with indices -3 and 99 gives its frames 0 and 9.
    set.drawFromList(identity, {}, 0, -3, 1.0f, 13, 1.0f);
    set.drawFromList(identity, {}, 0, 99, 1.0f, 13, 1.0f);
    set.drawFromList(identity, {}, 15, 0, 1.0f, 13, 1.0f);  // no such list
    // Checkpoint indices wrap modulo the 14 frames: -1 gives 13 and 15 gives 1.
    set.drawCheckpoint(identity, {}, -1);
    set.drawCheckpoint(identity, {}, 15);
    set.drawImpactMark(identity, {}, 3, -7, 1.0f);
    set.drawTeleportPad(identity, {}, 40, 1.0f);
    set.drawFurBall(identity, {}, -2, 1.0f, 0);
    set.drawSaucer(identity, {}, 7, 9);
    set.drawUnitRing(identity, {}, 200, 1.0f);
    set.drawDeathAnimation(identity, {}, 0, -5.0f);
    set.drawDeathAnimation(identity, {}, 1, 100.0f);
    set.drawDeathAnimation(identity, {}, 2, 0.0f);  // no such marker
    set.drawGrenade(identity, {}, 5.0f, 1.0f, -0.2f);
    set.drawIndexedIcon(identity, {}, 7, 1.0f);  // no insignia from 7
    ASSERT_EQ(sprites.size(), 15u);
    EXPECT_EQ(sprites[0].frame, set.debrisLists[0].frames[0]);
    EXPECT_EQ(sprites[1].frame, set.debrisLists[0].frames[9]);
    EXPECT_EQ(sprites[2].frame, set.checkpointFrames[13]);
    EXPECT_EQ(sprites[3].frame, set.checkpointFrames[1]);
    EXPECT_EQ(sprites[4].frame, set.impactMarkFrames[5]);
    EXPECT_EQ(sprites[5].frame, set.teleportFrames[12]);
    EXPECT_EQ(sprites[6].frame, set.furBallFrames[0]);
    EXPECT_EQ(sprites[7].frame, set.saucerSprites[1][1]);
    EXPECT_EQ(sprites[8].frame, set.unitRingSprites[1]);
    // The out-of-range ring index 200 gives ring 1 at scale 0.9.
    EXPECT_FLOAT_EQ(sprites[8].transform.a, 0.9f);
    // The first death marker at time -5 gives its frame 0, and the second at time 100 gives its
    // frame 8; they sit at sprites 9 and 11.
    EXPECT_EQ(sprites[9].frame, unitAnimations[UnitAnimation::deadSoldierMarker0].directions[0].frames[0].frame);
    EXPECT_EQ(sprites[11].frame, unitAnimations[UnitAnimation::deadSoldierMarker1].directions[0].frames[8].frame);
    // Grenade age -0.2 in flight: frame -3 counts back from the end of 25.
    EXPECT_EQ(sprites[13].frame, objectAnimations[ObjectAnimation::grenadeSpin].directions[0].frames[22].frame);
    EXPECT_EQ(sprites[13].sortKey, 20);
    // The grenade is drawn 5 units above its position.
    EXPECT_FLOAT_EQ(sprites[13].transform.ty, -5.0f);
}

TEST_F(SpriteDraw, ShotsAndTheirShadows) {
    // Kind 0 gives a centred bullet and a shadow 40 units below it, at scale 0.75 and alpha 0x9b.
    set.drawBobbingShot(identity, {10, 10}, 0, 0.0f);
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0].frame, set.bulletSprite);
    EXPECT_EQ(sprites[0].anchor, centred);
    expectPlaced(sprites[1], {10, 50}, {0.75f, 0.75f});
    EXPECT_EQ(sprites[1].colour, 0x9bffffffu);
    sprites.clear();
    // Kinds 1 and 2 add only two sprites between them: a shot at scale 1.5 and a shot shadow at
    // 0.6.
    set.drawBobbingShot(identity, {10, 10}, 1, 0.0f);
    set.drawBobbingShot(identity, {10, 10}, 2, 0.0f);
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_FLOAT_EQ(sprites[0].transform.a, 1.5f);
    EXPECT_EQ(sprites[1].frame, set.shotShadow.frame);
    EXPECT_FLOAT_EQ(sprites[1].transform.a, 0.6f);
}

TEST_F(SpriteDraw, CloudsAndTheirShadows) {
    // The two calls give one sprite 125 units left of the point and 200 below it, at scale 13,
    // sort key 27 and alpha 0.2 * 255, and one sprite centred on the point at scale 5 and sort key
    // 31.
    set.drawCloud(identity, {1000, 500}, 179, 0.5f, 0.4f);
    set.drawCloud(identity, {1000, 500}, 177, 0.5f, 0.4f);
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0].frame, &atlasSprites[283]);
    expectPlaced(sprites[0], {875, 700}, {13, 13});
    EXPECT_EQ(sprites[0].sortKey, 27);
    EXPECT_EQ(sprites[0].colour >> 24, std::uint32_t(0.2f * 255.0f));
    EXPECT_EQ(sprites[1].frame, &atlasSprites[282]);
    expectPlaced(sprites[1], {1000, 500}, {5, 5});
    EXPECT_EQ(sprites[1].sortKey, 31);
    EXPECT_EQ(sprites[1].anchor, centred);
    // cloudSprites picks a frame by id and flag, and gives nullptr where there is none, as for 180
    // without the flag.
    EXPECT_EQ(set.cloudSprites(178, true), &atlasSprites[281]);
    EXPECT_EQ(set.cloudSprites(180, false), nullptr);
}

TEST_F(SpriteDraw, RainAndSnowWrapOverTheView) {
    World world;
    world.spatialIndex.worldSize = {2000, 1500};
    world.cameraPosition = {300, 200};
    world.time = 3.0f;
    // Rain: the count argument, 40, is the number of sprites drawn.
    set.drawWeatherParticles(world, true, 40);
    ASSERT_EQ(sprites.size(), 40u);
    for (int i = 0; i < 40; ++i) {
        const Sprite& s = sprites[std::size_t(i)];
        EXPECT_EQ(s.frame, &atlasSprites[498]);
        EXPECT_EQ(s.sortKey, 30);
        // Each drop's y is wrapped into the 600-unit view height.
        EXPECT_LT(s.transform.ty, 600.0f);
        EXPECT_GE(s.transform.ty, 0.0f);
        // Rain falls slanted: x follows the wrapped y.
        const double expectedX = std::fmod(s.transform.ty / -5.0 + 1700.0 + 40.0 * i, 800.0);
        EXPECT_NEAR(s.transform.tx, expectedX, 0.01) << i;
        EXPECT_FLOAT_EQ(s.transform.a, 0.4f);
    }
    sprites.clear();
    // Snow uses another frame, half alpha and a centred anchor.
    set.drawWeatherParticles(world, false, 3);
    ASSERT_EQ(sprites.size(), 3u);
    EXPECT_EQ(sprites[0].frame, &atlasSprites[724]);
    EXPECT_EQ(sprites[0].colour, 0x7fffffffu);
    EXPECT_EQ(sprites[0].anchor, centred);
    // Odd flakes spin the other way.
    EXPECT_LT(sprites[1].transform.c * sprites[2].transform.c, 0.0f);
}

TEST_F(SpriteDraw, TileMapRowsOutermostAndUnknownTilesSkipped) {
    TerrainGrid grid;
    grid.init(&tileTypeTable());
    // A 3 x 2 grid of 256-unit tiles; tile 200 is not in the tile table.
    grid.setMap(3, 2, 256, 256, {0, 4, 9, 61, 200, 1});
    set.drawTileMap(identity, grid, 1);
    // Six cells with one unknown tile give five sprites.
    ASSERT_EQ(sprites.size(), 5u);
    // Row 0 left to right, then row 1 without the skipped middle cell at (256, 256).
    const Vec2 corners[] = {{0, 0}, {256, 0}, {512, 0}, {0, 256}, {512, 256}};
    const int tiles[] = {0, 4, 9, 61, 1};
    for (int i = 0; i < 5; ++i) {
        expectPlaced(sprites[std::size_t(i)], corners[i], {1, 1});
        EXPECT_EQ(sprites[std::size_t(i)].frame, tileTypeTable().find(std::uint32_t(tiles[i]))->picture);
        EXPECT_EQ(sprites[std::size_t(i)].sortKey, 1);
        EXPECT_EQ(sprites[std::size_t(i)].anchor, topLeft);
    }
}

TEST_F(SpriteDraw, HudCounterPanelIconAndText) {
    BitmapFont font;
    font.pixelSize = 50.0f;
    font.fontLineHeight = 50.0f;
    // Every character is unmapped except the ten digits set below.
    font.charMap.fill(0xff);
    static const AtlasSprite glyphFrames[10] = {};
    for (int d = 0; d < 10; ++d) {
        font.glyphs.push_back({'0' + d, 0.0f, 0.0f, 25.0f});
        font.charMap['0' + d] = std::uint8_t(d);
    }
    font.glyphFrames = glyphFrames;
    font.glyphFrameCount = 10;
    // The text goes into the font's own batch, which needs a layer to write to.
    font.batch.layers.emplace_back();
    set.hudFont = &font;
    // 42 needs two glyphs.
    set.drawHudCounter(42);
    const AtlasSprite& icon = atlasSprites[847];
    // The icon is scaled to 22 units high.
    const float s = 22.0f / float(icon.sourceHeight);
    ASSERT_EQ(sprites.size(), 10u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(sprites[std::size_t(i)].frame, set.panelSprites[std::size_t(i)]);
        EXPECT_EQ(sprites[std::size_t(i)].sortKey, 48);
    }
    // The panel's interior holds the icon, 5 units and the text: two digits of 6 units.
    const float inner = float(icon.sourceWidth) * s + 5.0f + 12.0f;
    // Panel sprite 0 starts at (24, 24) and is scaled by inner / 8 across and 22 / 8 down.
    expectPlaced(sprites[0], {24, 24}, {inner / 8.0f, 22.0f / 8.0f});
    // This corner sits 8 units above the panel's interior, at its right edge.
    expectPlaced(sprites[6], {24 + inner, 16}, {1, 1});  // top-right corner
    EXPECT_EQ(sprites[9].frame, &icon);
    EXPECT_EQ(sprites[9].colour, 0xff000000u);
    EXPECT_EQ(sprites[9].sortKey, 49);
    expectPlaced(sprites[9], {24, 24}, {s, s});
    const std::vector<Sprite>& text = font.batch.layers[0].sprites;
    ASSERT_EQ(text.size(), 2u);
    // The character '4' maps through charMap to glyph 4.
    EXPECT_EQ(text[0].frame, &glyphFrames[4]);
    // The text starts 5 units after the icon: 24 + iconWidth * s + 5 = iconWidth * s + 29.
    EXPECT_FLOAT_EQ(text[0].transform.tx, float(icon.sourceWidth) * s + 29.0f);
    EXPECT_FLOAT_EQ(text[0].transform.ty, 24.0f + 5.0f);
    EXPECT_EQ(text[1].colour, 0xff000000u);
    EXPECT_EQ(text[1].sortKey, 49);
}

TEST_F(SpriteDraw, OverlaysInScreenSpace) {
    // A crosshair of size 12 at (400, 300) gives four plain bars. The first is 12 units above the
    // centre at scale (0.2, 1), and the last is 12 units to the right at (1, 0.2).
    set.drawCrosshair(identity, {400, 300}, 12);
    // A 32 x 8 rectangle at (5, 5) under base (10, 10) lands at (15, 15) with scale (2, 0.5) and
    // keeps the given colour.
    set.drawStretched(identity, {10, 10}, {5, 5, 32, 8}, 0x80ff0000u);
    ASSERT_EQ(sprites.size(), 5u);
    const std::uint8_t anchors[] = {20, 24, 33, 34};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sprites[std::size_t(i)].frame, set.plainSprite);
        EXPECT_EQ(sprites[std::size_t(i)].anchor, anchors[i]);
        EXPECT_EQ(sprites[std::size_t(i)].sortKey, 35);
    }
    expectPlaced(sprites[0], {400, 288}, {0.2f, 1});
    expectPlaced(sprites[3], {412, 300}, {1, 0.2f});
    expectPlaced(sprites[4], {15, 15}, {2, 0.5f});
    EXPECT_EQ(sprites[4].colour, 0x80ff0000u);
}
