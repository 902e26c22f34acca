// Levels of the tests' own: an open grass field with start marks for the squad
// and, when asked, a win trigger whose objective ("Kill all enemy") is met at once.
#pragma once

#include "game/world/levels/level.h"
#include "game/world/levels/property_key.h"

#include <string>

inline Level smallLevel(std::string fileName, int soldiers, bool wonAtOnce) {
    static constexpr std::string_view slots[] = {"1", "2", "3", "4", "5", "6"};
    Level level;
    level.fileName = std::move(fileName);
    level.title = "Small field";
    level.gridWidth = 4;
    level.gridHeight = 4;
    level.tileWidth = 256;
    level.tileHeight = 256;
    level.worldWidth = 1024.0f;
    level.worldHeight = 1024.0f;
    level.tiles.assign(16, 0);
    for (int i = 0; i < soldiers; ++i)
        level.objects.push_back({LevelObjectType::PlayerStartMark,
                                 static_cast<std::uint32_t>(1 + i),
                                 420.0f + 60.0f * static_cast<float>(i),
                                 500.0f,
                                 3,
                                 0,
                                 {{PropertyKey::SquadSlot, slots[i % 6]}}});
    if (wonAtOnce) {
        level.objects.push_back({LevelObjectType::TriggerKillAllEnemy, 20, 0.0f, 0.0f, 0, 0, {}});
        level.objects.push_back(
            {LevelObjectType::TriggerWin, 21, 0.0f, 0.0f, 0, 0, {{PropertyKey::InputTrigger, "20"}}});
    }
    return level;
}
