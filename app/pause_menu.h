// The question over a paused level, "ABORT MISSION?" with its answer keys, and
// under it a table of the game's controls.
#pragma once

#include "app/text_block.h"
#include "engine/maths.h"

#include <array>
#include <cstdint>
#include <string_view>

class SpriteSet;

struct ControlHelp {
    std::string_view key;
    std::string_view action;
};

class PauseMenu {
public:
    static const std::array<ControlHelp, 7> controlsHelp;  // in display order

    TextBlock question;  // empty until first opened; an empty menu draws nothing

    void open();
    // 1 abort when yes is set, else 2 go on when no is set, else 0.
    std::int32_t answer(bool yes, bool no) const;
    // The question panel above the middle of the screen, the help panel 16 units under it.
    void draw(SpriteSet& sprites, Vec2 screen) const;
    // The help panel centred across at y; the actions in a column 12 units right of the widest key.
    void drawControlsHelp(SpriteSet& sprites, float screenWidth, float y) const;
};
