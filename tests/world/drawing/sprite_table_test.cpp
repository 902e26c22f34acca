/*
 * Checks the sprite table lookups by SpriteId: frame index, pivot, draw scale, collision shapes,
 * damaged picture and overlay. Ids with no picture give neutral values instead of failing, and
 * shape lists come back by reference to lists that stay in place.
 */
#include "game/world/drawing/sprite_table.h"

#include <gtest/gtest.h>

TEST(SpriteTable, IdsWithoutPictureHaveNoFrameNoPivotAndScaleOne) {
    for (int id : {0, 1, 56, 193, 200, 255}) {
        SCOPED_TRACE(id);
        // -1 means no frame.
        EXPECT_EQ(spriteFrameIndex(SpriteId(id)), -1);
        EXPECT_EQ(spritePivot(SpriteId(id)), Vec2{});
        EXPECT_EQ(spriteDrawScale(SpriteId(id)), 1.0f);
        EXPECT_TRUE(spriteShapes(SpriteId(id)).empty());
    }
}

TEST(SpriteTable, TellingFramesAndPivots) {
    struct Case { SpriteId id; int frame; Vec2 pivot; };
    // Pivots are mostly negative offsets and can be half units, as in id 87's -8.5.
    const Case cases[] = {
        {57, 408, {-256, -224}}, {58, 359, {-128, -80}}, {66, 653, {-288, -160}}, {67, 652, {-232, 32}},
        {69, 650, {-207, 16}},   {70, 829, {0, 0}},      {87, 167, {-8, -8.5f}},  {108, 369, {-9, -9}},
        {132, 247, {-27, -32}},  {133, 754, {-28, -24}}, {174, 241, {-24, -25}},  {178, 280, {-90, -80}},
        {180, 409, {-192, -37}}, {191, 297, {-30, -288}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.id));
        EXPECT_EQ(spriteFrameIndex(c.id), c.frame);
        EXPECT_EQ(spritePivot(c.id), c.pivot);
    }
}

// A caller may keep the list it was given while other ids are looked up: the list
// stays where it is and keeps its rectangles.
TEST(SpriteTable, ShapesAreSharedListsWithTheTableRectangles) {
    const std::vector<Rect>& manor = spriteShapes(57);
    // Ids without shapes share one empty list.
    EXPECT_EQ(&spriteShapes(192), &spriteShapes(0));
    ASSERT_EQ(spriteShapes(191).size(), 1u);
    EXPECT_EQ(spriteShapes(191)[0], (Rect{-16, -48, 32, 64}));
    EXPECT_EQ(spriteShapes(64).size(), 8u);
    // Rectangles can hold fractional values such as -640 / 7.
    EXPECT_EQ(spriteShapes(58)[0].x, -640.0f / 7.0f);
    EXPECT_TRUE(spriteShapes(172).empty());
    EXPECT_TRUE(spriteShapes(174).empty());
    int withShapes = 0;
    for (int id = 0; id < 256; ++id) withShapes += !spriteShapes(SpriteId(id)).empty();
    // Exactly 70 of the 256 ids have shapes.
    EXPECT_EQ(withShapes, 70);
    EXPECT_EQ(manor, (std::vector<Rect>{{-105, -32, 224, 48}, {-106, 16, 197, 32}, {-80, 48, 144, 32}}));
    // After many other lookups, the reference taken first still points at the same list.
    EXPECT_EQ(&spriteShapes(57), &manor);
}

TEST(SpriteTable, DrawScales) {
    struct Case { SpriteId id; float scale; };
    const Case cases[] = {{95, 2.0f},  {98, 1.8f},  {99, 1.7f},  {192, 1.5f}, {58, 1.4f}, {181, 1.4f},
                          {187, 1.3f}, {101, 1.2f}, {190, 0.8f}, {173, 0.7f}, {171, 0.6f}, {57, 1.0f}};
    for (const Case& c : cases) EXPECT_EQ(spriteDrawScale(c.id), c.scale) << int(c.id);
}

TEST(SpriteTable, DamagedPicturesAndOverlay) {
    // 57 has damaged picture 180 and 65 has 188; 66 and 56 have none, shown as 0.
    EXPECT_EQ(damagedSprite(57), 180);
    EXPECT_EQ(damagedSprite(65), 188);
    EXPECT_EQ(damagedSprite(66), 0);
    EXPECT_EQ(damagedSprite(56), 0);
    // 173 has overlay 174, which has none.
    EXPECT_EQ(spriteOverlay(173), 174);
    EXPECT_EQ(spriteOverlay(174), 0);
}
