// The credits: a picture and a short list of names rising over a black screen,
// starting again from the bottom edge once they have scrolled a whole period.
#pragma once

#include "app/text_block.h"
#include "engine/atlas_sprite.h"
#include "engine/maths.h"

#include <string_view>

class SpriteSet;

// Fourteen lines between '|', the empty ones included.
extern const std::string_view creditsText;

class CreditsScreen {
public:
    float speed = 26.0f;     // units per second
    float height = 1650.0f;  // the scroll wraps to 0 each time it reaches this
    const AtlasSprite* picture = nullptr;  // 512 × 256; set before drawing
    TextBlock lines;
    float startTime = 0.0f;  // frame-clock seconds when the credits were entered

    // The picture, the lines, and the speed and height of the layout "credits" when it has them.
    void build();
    void draw(SpriteSet& sprites, Vec2 screen, float now) const;
};
