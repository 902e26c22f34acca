// What a SpriteId means for drawing and collision: its atlas frame and pivot, its
// collision rectangles, its draw scale, and the ids of a damaged building's picture
// and of the overlay above a carried item. Fixed tables; ids without a picture
// have no frame, no pivot, no rectangles and draw scale 1.
#pragma once

#include "engine/atlas_sprite.h"
#include "engine/maths.h"
#include "game/world/drawing/sprite_id.h"

#include <cstdint>
#include <vector>

// Index of the picture in the atlas table; -1 for ids outside 57-192.
std::int32_t spriteFrameIndex(SpriteId id);
// The picture's record in the atlas table; null for ids outside 57-192.
const AtlasSprite* spriteFrame(SpriteId id);
// (0, 0) for ids outside 57-192.
Vec2 spritePivot(SpriteId id);
// One list per id, built on first use and kept; ids without rectangles share one
// empty list.
const std::vector<Rect>& spriteShapes(SpriteId id);
float spriteDrawScale(SpriteId id);
// 57-65 give their ruins 180-188; every other id 0.
SpriteId damagedSprite(SpriteId id);
// 173 (the portable battery) gives 174; every other id 0.
SpriteId spriteOverlay(SpriteId id);
