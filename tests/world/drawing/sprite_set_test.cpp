/*
 * Tests the SpriteSet registry, which makes pivot-shifted copies of atlas frames, and the frames
 * the shared set picks at set-up. registerSprite copies a frame once and adds the rounded pivot to
 * its trim. Later registrations of the same frame return that copy unchanged, and resolve maps a
 * frame to its copy, or to itself when it has none. The set-up tests check which prop, list and
 * single pictures point at these copies and which keep the atlas frame itself.
 */
#include "game/world/drawing/sprite_set.h"

#include "content/animation.h"
#include "content/atlas.h"
#include "game/world/drawing/sprite_table.h"
#include "world/sprite_recorder.h"

#include <gtest/gtest.h>

TEST(SpriteSetRegistry, FirstRegistrationDecidesTheShift) {
    SpriteSet set;
    // Trim (3, 4) plus pivot (5, 5) gives the copy's trim of (8, 9).
    const AtlasSprite source{64, 64, 3, 4, 0, 0, 10, 10, 0};
    const AtlasSprite* copy = set.registerSprite(&source, {5, 5});
    EXPECT_EQ(copy->trimX, 8);
    EXPECT_EQ(copy->trimY, 9);
    // The second pivot is ignored: the same copy comes back, with trim still 8.
    EXPECT_EQ(set.registerSprite(&source, {9, 9}), copy);
    EXPECT_EQ(copy->trimX, 8);
    EXPECT_EQ(set.resolve(&source), copy);
    EXPECT_EQ(source.trimX, 3);  // the atlas record itself never changes
}

TEST(SpriteSetRegistry, NullAndUnregisteredFramesAndHalfwayRounding) {
    SpriteSet set;
    const AtlasSprite a{}, b{};
    // An unregistered frame resolves to itself.
    EXPECT_EQ(set.resolve(&a), &a);
    EXPECT_EQ(set.registerSprite(nullptr, {1, 1}), nullptr);
    EXPECT_TRUE(set.registered.empty());
    // Halves round away from zero: -7.5 to -8, -13.5 to -14 and 7.5 to 8, while 0.49 rounds to 0.
    EXPECT_EQ(set.registerSprite(&a, {-7.5f, -13.5f})->trimX, -8);
    EXPECT_EQ(set.registerSprite(&a, {})->trimY, -14);
    EXPECT_EQ(set.registerSprite(&b, {7.5f, 0.49f})->trimX, 8);
    EXPECT_EQ(set.resolve(&b)->trimY, 0);
}

TEST(SpriteSetSetUp, PropsArePivotedCopiesExceptClouds) {
    const SpriteSet& set = sharedSpriteSet();
    // Ids 0 to 56 have no picture.
    for (int id = 0; id <= 56; ++id) EXPECT_EQ(set.propSprites[id], nullptr) << id;
    const AtlasSprite* manor = set.propSprites[57];
    ASSERT_NE(manor, &atlasSprites[408]);
    EXPECT_EQ(manor->trimX, atlasSprites[408].trimX - 256);
    EXPECT_EQ(manor->trimY, atlasSprites[408].trimY - 224);
    EXPECT_EQ(manor->trimX, 3 - 256);  // the atlas keeps the manor's trim at (3, 6)
    EXPECT_EQ(manor->trimY, 6 - 224);
    // Cloud props keep the atlas frame itself, with no copy.
    EXPECT_EQ(set.propSprites[178], &atlasSprites[280]);
    EXPECT_EQ(set.propSprites[179], &atlasSprites[282]);
    EXPECT_EQ(set.propSprites[87]->trimY, atlasSprites[167].trimY - 9);  // -8.5 rounds away from zero
}

TEST(SpriteSetSetUp, SharedFramesKeepTheirFirstPivot) {
    const SpriteSet& set = sharedSpriteSet();
    // Shadows, saucers and rings take the pivots of the SpriteIds that name their frames.
    EXPECT_EQ(set.soldierShadow.frame, set.propSprites[97]);
    EXPECT_EQ(set.robotShadow.frame, set.propSprites[95]);
    EXPECT_EQ(set.saucerSprites[0][0], set.propSprites[66]);
    EXPECT_EQ(set.saucerSprites[1][1], set.propSprites[69]);
    EXPECT_EQ(set.unitRingSprites[1], set.propSprites[130]);
    // Debris list 14's frame 840 was first registered by the props with SpriteId 172's pivot.
    EXPECT_EQ(set.debrisLists[14].frames[0], set.propSprites[172]);
    // List 14 holds one frame, list 4 holds eleven, and list 15 does not exist.
    EXPECT_EQ(set.listSize(14), 1);
    EXPECT_EQ(set.listSize(4), 11);
    EXPECT_EQ(set.listSize(15), 0);
    EXPECT_EQ(set.debrisLists[1].scale, 0.3f);
}

TEST(SpriteSetSetUp, ListsAndSinglePicturesCarryTheirShifts) {
    const SpriteSet& set = sharedSpriteSet();
    EXPECT_EQ(set.checkpointFrames.size(), 14u);
    EXPECT_EQ(set.checkpointFrames[2]->trimX, atlasSprites[472].trimX - 16);
    EXPECT_EQ(set.teleportFrames[12]->trimY, atlasSprites[777].trimY - 49);
    EXPECT_EQ(set.boardPictures[10]->trimX, atlasSprites[173].trimX - 25);
    EXPECT_EQ(set.rainbowSprite->trimX, atlasSprites[497].trimX - 96);
    EXPECT_EQ(set.characterStateSprite->trimY, atlasSprites[508].trimY - 31);
    EXPECT_EQ(set.impactMarkFrames[2]->trimX, atlasSprites[45].trimX - 10);
    // Dust is drawn centred: the list keeps the unshifted frames.
    EXPECT_EQ(set.dustFrames[0], &atlasSprites[770]);
    // The dust frame is still registered, so resolve returns a copy.
    EXPECT_NE(set.resolve(&atlasSprites[770]), &atlasSprites[770]);
    // Pickup pictures are only registered, for resolve.
    EXPECT_EQ(set.resolve(&atlasSprites[427])->trimX, atlasSprites[427].trimX - 32);
    // Sparks have no frame.
    EXPECT_EQ(set.sparkSprite, nullptr);
    EXPECT_EQ(set.blastSprites[4], &effectFrames[21]);
    EXPECT_EQ(set.poolFrames.size(), 7u);
    EXPECT_EQ(set.brainFrames[8], &atlasSprites[192]);
}

TEST(SpriteSetSetUp, CharacterTablesByPose) {
    // The second argument picks the swim table whatever the others are. Otherwise the first
    // argument picks a wade table over a soldier one, and the third picks the moving table over
    // the idle one.
    EXPECT_EQ(characterSpriteTable(0, 1, 1), &unitAnimations[UnitAnimation::soldierSwim]);
    EXPECT_EQ(characterSpriteTable(1, 1, 0), &unitAnimations[UnitAnimation::soldierSwim]);
    EXPECT_EQ(characterSpriteTable(1, 0, 1), &unitAnimations[UnitAnimation::soldierWade]);
    EXPECT_EQ(characterSpriteTable(1, 0, 0), &unitAnimations[UnitAnimation::soldierWadeIdle]);
    EXPECT_EQ(characterSpriteTable(0, 0, 1), &unitAnimations[UnitAnimation::soldierWalk]);
    EXPECT_EQ(characterSpriteTable(0, 0, 0), &unitAnimations[UnitAnimation::soldierIdle]);
}
