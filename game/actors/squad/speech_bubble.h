// How a unit's speech bubble reaches the screen: the front end's text blocks draw
// it, so the front end installs the painter once at start-up. Without one, headless
// worlds draw no bubbles.
#pragma once

#include <string>
#include <vector>

#include "engine/maths.h"

class SpriteSet;

class SpeechBubblePainter {
public:
    virtual ~SpeechBubblePainter() = default;
    // The lines in a bubble above the point, at the scale and opacity.
    virtual void drawBubble(const std::vector<std::string>& lines, SpriteSet& sprites, const Transform2D& view,
                            Vec2 point, float scale, float alpha) = 0;
};

void setSpeechBubblePainter(SpeechBubblePainter* painter);
SpeechBubblePainter* speechBubblePainter();
