// The texture atlas as the asset generator wrote it: every frame by index, the
// effect frames, and the array texture's shape.
#pragma once

#include "engine/atlas_sprite.h"

inline constexpr int atlasSpriteCount = 911;
inline constexpr int effectFrameCount = 26;
inline constexpr int effectFramePointerCount = 17;

extern const AtlasSprite atlasSprites[atlasSpriteCount];
extern const AtlasInfo atlasInfo;
extern const AtlasSprite effectFrames[effectFrameCount];
extern const AtlasSprite* const effectFramePointers[effectFramePointerCount];
