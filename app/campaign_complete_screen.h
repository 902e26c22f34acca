// The black screen with the campaign-complete title, shown when the campaign's
// last level has been won.
#pragma once

#include "engine/atlas_sprite.h"
#include "engine/maths.h"

class SpriteSet;

class CampaignCompleteScreen {
public:
    const AtlasSprite* picture = nullptr;  // 168 × 33; none draws no title
    float openedAt = 0.0f;  // frame-clock seconds when the screen was entered

    void setPicture();
    void draw(SpriteSet& sprites, Vec2 screen) const;
};
