// The 19 compiled-in sprite animations: per facing direction a list of atlas frames
// with their pivot offsets. Start-up points every frame at the sprite set's
// registered copy of its sprite; after that they are only read.
#pragma once

#include "engine/atlas_sprite.h"
#include "engine/maths.h"

#include <array>
#include <cstdint>
#include <vector>

struct AnimationFrame {
    const AtlasSprite* sprite = nullptr;
    Vec2 offset;  // pivot offset in atlas pixels
};

struct AnimationDirection {
    std::vector<AnimationFrame> frames;  // never empty
    std::int32_t fps = 0;
    std::int32_t loop = 0;  // read by no draw
};

// Direction k of N faces k * 360 / N degrees clockwise from screen-up.
struct Animation {
    std::int32_t directionCount = 0;  // 16, 8 or 1
    float scale = 1.0f;
    std::vector<AnimationDirection> directions;
};

extern Animation alienIdle;
extern Animation alienWalk;
extern Animation soldierIdle;
extern Animation soldierSwim;
extern Animation soldierWade;
extern Animation soldierWadeIdle;
extern Animation soldierWalk;
extern Animation robotIdle;
extern Animation robotWalk;
extern Animation sheepIdle;
extern Animation sheepWalk;
extern Animation deadSoldierMarker0;
extern Animation deadSoldierMarker1;
extern Animation grenadeSpin;
extern Animation carBody132;
extern Animation carBody;
extern Animation tankHull;
extern Animation tankTurret;
extern Animation tankShell;

// All 19 in table order.
extern const std::array<Animation*, 19> animationTable;
