// The mission summary over the frozen level after a campaign level has ended: the
// outcome, the title, the squad alive and lost, the mission time and what to
// press next.
#pragma once

#include "engine/maths.h"

#include <string>
#include <string_view>
#include <vector>

class SpriteSet;
class World;

struct MissionEndRow {
    std::string label;  // at the left of the row
    std::string value;  // right-aligned
};

class MissionEndScreen {
public:
    bool won = false;
    float openedAt = 0.0f;  // frame-clock seconds
    std::vector<MissionEndRow> rows;  // top to bottom; none draws nothing

    void setup(World& world, bool won, std::string_view title, float now);
    // A key or click counts once 0.4 s have passed, so a key still held from play does not skip the summary.
    bool canContinue(bool key, bool click, float now) const;
    void draw(SpriteSet& sprites, Vec2 screen) const;
};
