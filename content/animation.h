// Directional picture sets: per facing direction a list of atlas frames with their
// offsets, a frame rate and a loop flag. At start-up the application points every
// frame at the sprite set's registered copy (SpriteSet::registerSprite).
#pragma once

#include "engine/atlas_sprite.h"

#include <array>
#include <cstdint>
#include <vector>

struct AnimationFrame {
    const AtlasSprite* frame;
    float dx;  // offset in texels: minus the position's place in the frame
    float dy;
};

struct AnimationDirection {
    std::vector<AnimationFrame> frames;
    std::int32_t framesPerSecond;  // callers use the first direction's
    std::int32_t loop;
};

struct Animation {
    std::int32_t directionCount;  // 16, 8 or 1
    float drawScale;              // every frame is drawn at this scale
    std::vector<AnimationDirection> directions;
};

// The slots of unitAnimations: the figures of the creatures and the soldiers,
// standing (Idle) and walking.
namespace UnitAnimation {
inline constexpr int alienIdle = 0;
inline constexpr int alienWalk = 1;
inline constexpr int soldierIdle = 2;  // on dry ground or a raft
inline constexpr int soldierSwim = 3;  // in deep water, moving or not
inline constexpr int soldierWade = 4;  // in the shore band
inline constexpr int soldierWadeIdle = 5;
inline constexpr int soldierWalk = 6;
inline constexpr int robotIdle = 7;
inline constexpr int robotWalk = 8;
inline constexpr int sheepIdle = 9;
inline constexpr int sheepWalk = 10;
inline constexpr int deadSoldierMarker0 = 11;  // the dead-soldier marker's two variants
inline constexpr int deadSoldierMarker1 = 12;
}  // namespace UnitAnimation

// The slots of objectAnimations.
namespace ObjectAnimation {
inline constexpr int grenadeSpin = 0;
inline constexpr int carBody132 = 1;  // the car of SpriteId 132
inline constexpr int carBody = 2;     // every other car
inline constexpr int tankHull = 3;
inline constexpr int tankTurret = 4;
inline constexpr int tankShell = 5;
}  // namespace ObjectAnimation

inline constexpr int unitAnimationCount = 13;
inline constexpr int objectAnimationCount = 6;

extern std::array<Animation, unitAnimationCount> unitAnimations;
extern std::array<Animation, objectAnimationCount> objectAnimations;
