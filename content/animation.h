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

inline constexpr int unitAnimationCount = 13;
inline constexpr int objectAnimationCount = 6;

// 0-1 the alien standing and walking; 2-6 the soldier's poses: 2 standing on dry
// ground, 3 in deep water, 4 walking on the shore, 5 standing on the shore, 6
// walking on dry ground; 7-8 the robot and 9-10 the sheep, standing and walking;
// 11-12 the two dead-soldier markers.
extern std::array<Animation, unitAnimationCount> unitAnimations;
// 0 the grenade; 1 the car of SpriteId 132 and 2 every other car; 3 the tank body,
// 4 its turret and 5 its shell.
extern std::array<Animation, objectAnimationCount> objectAnimations;
