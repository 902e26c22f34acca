// The briefing before a level of the campaign: a full-screen picture with the
// level's title, its objectives and the squad going in, and a prompt to start.
#pragma once

#include "app/text_block.h"
#include "engine/atlas_sprite.h"
#include "game/world/core/squad_roster.h"

#include <string>
#include <string_view>
#include <vector>

class World;

class BriefingScreen {
public:
    const AtlasSprite* picture = nullptr;  // 800 × 600; none draws no picture
    TextBlock prompt;
    std::vector<std::string> lines;  // one per printed line, the empty ones included

    void setPicture();
    // The objectives are the world's win trigger's; the squad the records its soldiers carry.
    void setup(World& world, std::string_view title, const std::vector<SoldierRecord>& squad);
    void draw(SpriteSet& sprites, Vec2 screen) const;
};
