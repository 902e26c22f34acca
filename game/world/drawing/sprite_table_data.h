// The compiled-in picture and collision tables of the SpriteIds.
#pragma once

#include "engine/maths.h"
#include "game/world/drawing/sprite_id.h"

#include <cstdint>

inline constexpr SpriteId firstPictureId = 57;
inline constexpr SpriteId lastPictureId = 192;
inline constexpr int spritePictureCount = lastPictureId - firstPictureId + 1;

// The picture of one SpriteId: its index in the atlas table, the pivot in texels
// (minus the object's place in the untrimmed frame) and the draw scale.
struct SpritePicture {
    std::int16_t frame;
    Vec2 pivot;
    float drawScale;
};

// The collision rectangles of one SpriteId, relative to the object's position;
// the list ends at the first rectangle of width 0.
struct SpriteShapeRow {
    SpriteId id;
    Rect rects[8];
};

inline constexpr int spriteShapeRowCount = 70;

// Indexed by SpriteId - firstPictureId.
extern const SpritePicture spritePictures[spritePictureCount];
// Ascending by id.
extern const SpriteShapeRow spriteShapeRows[spriteShapeRowCount];
