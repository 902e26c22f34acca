/*
 * Builds the 19 animations that the header declares out of atlas frame indices. Pose tables give
 * five atlas frames for each facing direction. The builders expand them into idle directions (pose
 * A only), walk cycles (eight frames), turning sets (one frame for each of 16 directions) or
 * one-direction sequences. Every frame points into atlasSprites and carries the pivot offset
 * passed in for its whole direction. The globals are filled during dynamic initialisation, and
 * animationTable lists their addresses in the header's order.
 */
#include "content/animations.h"

#include "content/atlas.h"

#include <initializer_list>

namespace {
// Atlas frames of the five poses A-E of each direction: A stands, a walk plays A B C B A D E D.
using Poses = std::array<int, 5>;
// N is the number of facing directions; each row holds the five poses of one direction in
// direction order.
template <std::size_t N>
using PoseTable = std::array<Poses, N>;

// The sixteen directions of the creatures, row k for direction k.
constexpr PoseTable<16> alienPoses = {{
    {139, 78, 96, 113, 131}, {140, 79, 97, 114, 132}, {63, 80, 98, 115, 133}, {64, 81, 99, 116, 134},
    {65, 82, 100, 118, 135}, {66, 83, 101, 119, 136}, {67, 85, 102, 120, 137}, {68, 86, 103, 121, 138},
    {61, 69, 87, 104, 122},  {62, 70, 88, 105, 123},  {73, 71, 89, 107, 124},  {84, 72, 90, 108, 125},
    {95, 74, 91, 109, 126},  {106, 75, 92, 110, 127}, {117, 76, 93, 111, 129}, {128, 77, 94, 112, 130},
}};
constexpr PoseTable<8> soldierWalkPoses = {{
    {515, 514, 513, 511, 512}, {520, 519, 518, 516, 517}, {525, 524, 523, 521, 522}, {530, 529, 528, 526, 527},
    {535, 534, 533, 531, 532}, {540, 539, 538, 536, 537}, {545, 544, 543, 541, 542}, {550, 549, 548, 546, 547},
}};
constexpr PoseTable<8> soldierWadePoses = {{
    {559, 558, 557, 555, 556}, {564, 563, 562, 560, 561}, {569, 568, 567, 565, 566}, {574, 573, 572, 570, 571},
    {579, 578, 577, 575, 576}, {584, 583, 582, 580, 581}, {600, 599, 598, 596, 597}, {605, 604, 603, 601, 602},
}};

// Robots and sheep keep their five poses in consecutive frames, direction by direction.
constexpr PoseTable<8> consecutivePoses(int first) {
    // Example: with first 870, direction 2 pose 3 is 870 + 10 + 3 = 883, so the robots use 870 to
    // 909 and the sheep 670 to 709.
    PoseTable<8> poses{};
    for (int d = 0; d < 8; ++d)
        for (int k = 0; k < 5; ++k) poses[d][k] = first + 5 * d + k;
    return poses;
}
constexpr PoseTable<8> robotPoses = consecutivePoses(870);
constexpr PoseTable<8> sheepPoses = consecutivePoses(670);

AnimationDirection directionOf(std::initializer_list<int> atlasIndices, Vec2 offset, int fps, int loop) {
    AnimationDirection direction{{}, fps, loop};
    // Each index must be below atlasSpriteCount (911), since it is used directly as an index into
    // atlasSprites.
    for (const int index : atlasIndices) direction.frames.push_back({&atlasSprites[index], offset});
    return direction;
}

template <std::size_t N>
Animation idleOf(const PoseTable<N>& poses, Vec2 offset, int fps, float scale) {
    // directionCount comes from the table size: 16 for the creatures, 8 for soldiers, robots and
    // sheep.
    Animation animation{static_cast<std::int32_t>(N), scale, {}};
    for (const Poses& p : poses) animation.directions.push_back(directionOf({p[0]}, offset, fps, 1));
    return animation;
}

template <std::size_t N>
Animation walkOf(const PoseTable<N>& poses, Vec2 offset, int fps, float scale) {
    Animation animation{static_cast<std::int32_t>(N), scale, {}};
    // At 10 fps the eight-frame soldier walk lasts 0.8 s; at 15 fps the creature walk lasts about
    // 0.53 s.
    for (const Poses& p : poses)
        animation.directions.push_back(directionOf({p[0], p[1], p[2], p[1], p[0], p[3], p[4], p[3]}, offset, fps, 1));
    return animation;
}

// One frame per direction, from first on; direction 0 may carry a pivot of its own.
Animation turningOf(int first, Vec2 firstOffset, Vec2 offset) {
    // Direction d shows atlas frame first + d, at fps 1 with no loop; tankHull, for example, uses
    // frames 754 to 769.
    Animation animation{16, 1.0f, {}};
    for (int d = 0; d < 16; ++d)
        animation.directions.push_back(directionOf({first + d}, d == 0 ? firstOffset : offset, 1, 0));
    return animation;
}

Animation sequenceOf(std::initializer_list<int> atlasIndices, Vec2 offset) {
    // One direction at 10 fps without looping, so deadSoldierMarker0's ten frames span one second.
    return {1, 1.0f, {directionOf(atlasIndices, offset, 10, 0)}};
}

Animation swimOf() {
    // Eight directions of one frame each, atlas frames 588 to 595, sharing their own pivot and a
    // 0.75 scale.
    Animation animation{8, 0.75f, {}};
    for (int d = 0; d < 8; ++d) animation.directions.push_back(directionOf({588 + d}, {-18, -16}, 10, 1));
    return animation;
}

constexpr Vec2 alienOffset{-18, -17};
constexpr Vec2 soldierOffset{-32, -32};
constexpr Vec2 robotOffset{-28, -28};
constexpr Vec2 sheepOffset{-24, -24};
}  // namespace

// The first thirteen, then the last six, as two groups in table order.
Animation alienIdle = idleOf(alienPoses, alienOffset, 15, 0.75f);
Animation alienWalk = walkOf(alienPoses, alienOffset, 15, 0.75f);
Animation soldierIdle = idleOf(soldierWalkPoses, soldierOffset, 10, 0.75f);
Animation soldierSwim = swimOf();
// Wading uses 5 fps, half the walking rate, so one wade cycle lasts 1.6 s.
Animation soldierWade = walkOf(soldierWadePoses, soldierOffset, 5, 0.75f);
Animation soldierWadeIdle = idleOf(soldierWadePoses, soldierOffset, 10, 0.75f);
Animation soldierWalk = walkOf(soldierWalkPoses, soldierOffset, 10, 0.75f);
Animation robotIdle = idleOf(robotPoses, robotOffset, 8, 1.0f);
Animation robotWalk = walkOf(robotPoses, robotOffset, 8, 1.0f);
Animation sheepIdle = idleOf(sheepPoses, sheepOffset, 8, 1.0f);
Animation sheepWalk = walkOf(sheepPoses, sheepOffset, 8, 1.0f);
Animation deadSoldierMarker0 = sequenceOf({798, 799, 810, 811, 812, 813, 814, 815, 816, 817}, {-26, -54});
Animation deadSoldierMarker1 = sequenceOf({800, 801, 802, 803, 804, 805, 806, 807, 808}, {-26, -54});

Animation grenadeSpin = sequenceOf({331, 332, 343, 349, 350, 351, 352, 353, 354, 355, 333, 334, 335,
                                    336, 337, 338, 339, 340, 341, 342, 344, 345, 346, 347, 348},
                                   {0, 0});
// Direction 0 of the cars and the hull is also a SpriteId picture and keeps that pivot;
// the other directions are square frames turned about their centre.
Animation carBody132 = turningOf(247, {-27, -32}, {-32, -32});
Animation carBody = turningOf(263, {-27, -32}, {-32, -32});
Animation tankHull = turningOf(754, {-28, -24}, {-48, -48});
Animation tankTurret = turningOf(738, {-32, -32}, {-32, -32});
Animation tankShell = turningOf(848, {-8, -8}, {-8, -8});

// Positions 0 to 12 match the UnitAnimation slots and 13 to 18 the ObjectAnimation slots, so
// reordering the globals here shifts every lookup.
const std::array<Animation*, 19> animationTable = {
    &alienIdle,      &alienWalk,   &soldierIdle, &soldierSwim, &soldierWade,        &soldierWadeIdle,    &soldierWalk,
    &robotIdle,      &robotWalk,   &sheepIdle,   &sheepWalk,   &deadSoldierMarker0, &deadSoldierMarker1, &grenadeSpin,
    &carBody132,     &carBody,     &tankHull,    &tankTurret,  &tankShell,
};
