// How a unit's speech bubble reaches the screen: the front end's text blocks draw
// it, so the front end installs the painter once at start-up. Without one, headless
// worlds draw no bubbles.
#pragma once

#include <string>
#include <string_view>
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

// The lines of a spoken text, '|' between them.
std::vector<std::string> speechLines(std::string_view text);
// A bubble's opacity at an age: it fades in over 0.12 s and out over the last 0.22 s
// of its duration; 0 before and after.
float speechBubbleAlpha(float age, float duration);
