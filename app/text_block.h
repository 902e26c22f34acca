// The game's displayed multi-line text: lines set from one text with '|' between
// them, measured and drawn with the comic font at size 12 on a panel or in a
// speech bubble.
#pragma once

#include "engine/maths.h"
#include "game/actors/squad/speech_bubble.h"
#include "game/world/core/world_services.h"

#include <string>
#include <string_view>
#include <vector>

class SpriteSet;

class TextBlock final : public TextLines {
public:
    std::vector<std::string> lines;  // the first on top; empty shows nothing

    // Replaces the lines by the pieces of the text split at every '|', empty pieces
    // included: k bars give k + 1 lines, an empty text one empty line.
    void setText(std::string_view text) override;
    // One line, '|' included.
    void setLine(std::string line);
    void clear() override;
    bool empty() const { return lines.empty(); }

    // The outer size of the panel at scale 1: the widest line and the lines' height,
    // each plus a margin of 8 on both sides; (0, 0) when empty.
    Vec2 measure() const;
    // The panel's left-top outer corner at the position.
    void drawPanel(SpriteSet& sprites, const Transform2D& transform, Vec2 position, float scale, float alpha) const;
    // A bubble above and to the right of the point, its tail pointing down at it.
    void drawBubble(SpriteSet& sprites, const Transform2D& transform, Vec2 point, float scale, float alpha) const;

};

// The pieces of a text between separators, empty ones included: k separators give k + 1 pieces.
std::vector<std::string> splitText(std::string_view text, char separator);

// Steps between the lines of a text block: 1.2 line heights of the comic font at size 12.
float textBlockLineStep();
// Draws the soldiers' speech bubbles as text blocks do; start-up installs it.
SpeechBubblePainter& textBlockBubblePainter();
