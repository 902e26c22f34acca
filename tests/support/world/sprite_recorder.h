// A sprite set built from the generated atlas, drawing into a batch that only
// records the sprites it is given: no window, no GPU.
#pragma once

#include "content/atlas.h"
#include "engine/sprite_batch.h"
#include "game/world/drawing/sprite_set.h"

#include <vector>

// The set of the process, built once, with every animation frame pointed at its
// registered copy as the application's start-up does.
SpriteSet& sharedSpriteSet();

struct SpriteRecorder {
    SpriteSet& set = sharedSpriteSet();
    SpriteBatch batch;

    SpriteRecorder() {
        batch.layers.emplace_back();
        set.batch = &batch;
        set.hudFont = nullptr;
    }
    std::vector<Sprite>& sprites() { return batch.layers[0].sprites; }
    // The registered copy of an atlas frame, or the frame itself.
    const AtlasSprite* frame(int index) const { return set.resolve(&atlasSprites[index]); }
};
