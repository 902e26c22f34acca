/*
 * Checks the animation table against fixed expectations: the order and shape of every entry, the
 * atlas indices and offsets of chosen frames, and that each sprite is given a single offset
 * wherever it appears. Atlas indices come from pointer arithmetic on atlasSprites, so every
 * frame's sprite is expected to point into that array. The tables of numbers here are the expected
 * contents as written; a change to the animation data has to be mirrored in them.
 */
#include "content/animations.h"

#include "content/atlas.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {
// Index of the frame's sprite in atlasSprites, found by subtracting the array's start from the
// sprite pointer.
int atlasIndexOf(const AnimationFrame& frame) { return static_cast<int>(frame.sprite - atlasSprites); }

// Atlas indices of the first direction's frames, in play order.
std::vector<int> direction0(const Animation& animation) {
    std::vector<int> indices;
    for (const AnimationFrame& frame : animation.directions[0].frames) indices.push_back(atlasIndexOf(frame));
    return indices;
}
}  // namespace

// Each row gives an animation in its table position, with its direction count, frames per
// direction, fps, scale and loop flag.
TEST(Animations, ShapesOfTheTable) {
    struct Row {
        const Animation* animation;
        int directions;
        std::size_t frames;
        int fps;
        float scale;
        int loop;
    };
    const Row rows[] = {
        {&alienIdle, 16, 1, 15, 0.75f, 1},  {&alienWalk, 16, 8, 15, 0.75f, 1},   {&soldierIdle, 8, 1, 10, 0.75f, 1},
        {&soldierSwim, 8, 1, 10, 0.75f, 1}, {&soldierWade, 8, 8, 5, 0.75f, 1},   {&soldierWadeIdle, 8, 1, 10, 0.75f, 1},
        {&soldierWalk, 8, 8, 10, 0.75f, 1}, {&robotIdle, 8, 1, 8, 1.0f, 1},      {&robotWalk, 8, 8, 8, 1.0f, 1},
        {&sheepIdle, 8, 1, 8, 1.0f, 1},     {&sheepWalk, 8, 8, 8, 1.0f, 1},      {&deadSoldierMarker0, 1, 10, 10, 1.0f, 0},
        {&deadSoldierMarker1, 1, 9, 10, 1.0f, 0}, {&grenadeSpin, 1, 25, 10, 1.0f, 0}, {&carBody132, 16, 1, 1, 1.0f, 0},
        {&carBody, 16, 1, 1, 1.0f, 0},      {&tankHull, 16, 1, 1, 1.0f, 0},      {&tankTurret, 16, 1, 1, 1.0f, 0},
        {&tankShell, 16, 1, 1, 1.0f, 0},
    };
    // Checked first, and fatally, so that animationTable[i] below stays in range.
    ASSERT_EQ(std::size(rows), animationTable.size());
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        EXPECT_EQ(animationTable[i], row.animation) << i;
        EXPECT_EQ(row.animation->directionCount, row.directions) << i;
        // ASSERT, because the loop below walks the directions and a wrong count would make its
        // checks meaningless.
        ASSERT_EQ(row.animation->directions.size(), static_cast<std::size_t>(row.directions)) << i;
        EXPECT_EQ(row.animation->scale, row.scale) << i;
        // Every direction of an animation is held to the same frame count, fps and loop flag.
        for (const AnimationDirection& d : row.animation->directions) {
            EXPECT_EQ(d.frames.size(), row.frames) << i;
            EXPECT_EQ(d.fps, row.fps) << i;
            EXPECT_EQ(d.loop, row.loop) << i;
        }
    }
}

TEST(Animations, TellingRows) {
    // Walk cycles return to their first sprite at the fifth frame, as in soldierWalk's 515, 514,
    // 513, 514, 515.
    EXPECT_EQ(direction0(alienWalk), (std::vector<int>{139, 78, 96, 78, 139, 113, 131, 113}));
    EXPECT_EQ(direction0(soldierWalk), (std::vector<int>{515, 514, 513, 514, 515, 511, 512, 511}));
    EXPECT_EQ(direction0(soldierWade), (std::vector<int>{559, 558, 557, 558, 559, 555, 556, 555}));
    EXPECT_EQ(direction0(soldierIdle), std::vector<int>{515});
    EXPECT_EQ(direction0(soldierWadeIdle), std::vector<int>{559});
    EXPECT_EQ(direction0(deadSoldierMarker1), (std::vector<int>{800, 801, 802, 803, 804, 805, 806, 807, 808}));
    const int alienIdleFrames[16] = {139, 140, 63, 64, 65, 66, 67, 68, 61, 62, 73, 84, 95, 106, 117, 128};
    for (int d = 0; d < 16; ++d) EXPECT_EQ(atlasIndexOf(alienIdle.directions[d].frames[0]), alienIdleFrames[d]);
    // soldierSwim's eight directions use the consecutive sprites 588 to 595.
    for (int d = 0; d < 8; ++d) EXPECT_EQ(atlasIndexOf(soldierSwim.directions[d].frames[0]), 588 + d);
    EXPECT_EQ(alienIdle.directions[0].frames[0].offset, (Vec2{-18, -17}));
    EXPECT_EQ(tankHull.directions[0].frames[0].offset, (Vec2{-28, -24}));
    EXPECT_EQ(carBody.directions[0].frames[0].offset, (Vec2{-27, -32}));
}

// Registration gives a sprite its offset once, so every use must agree on it.
TEST(Animations, FrameCountsAndOneOffsetPerSprite) {
    std::size_t frames = 0;
    std::map<const AtlasSprite*, Vec2> offsets;
    for (const Animation* animation : animationTable)
        for (const AnimationDirection& d : animation->directions)
            for (const AnimationFrame& frame : d.frames) {
                ++frames;
                // emplace keeps the first offset seen for a sprite, so each later frame of that
                // sprite is compared with it.
                const auto [it, inserted] = offsets.emplace(frame.sprite, frame.offset);
                EXPECT_EQ(it->second, frame.offset) << atlasIndexOf(frame);
            }
    // 564 frames in all, drawn from 372 distinct sprites.
    EXPECT_EQ(frames, 564u);
    EXPECT_EQ(offsets.size(), 372u);
}
