// The game's displayed multi-line text: lines set from one text with '|' between
// them, measured and drawn with the comic font on a panel or in a speech bubble.
#pragma once

#include "game/world/world_services.h"

#include <string>
#include <string_view>
#include <vector>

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
};
