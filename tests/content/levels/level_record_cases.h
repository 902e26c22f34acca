// What a registry slot must hold, for the tests that compare the registry with the
// levels as they are written down.
#pragma once

#include "game/world/levels/level.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

struct LevelRecordCase {
    std::uint32_t index = 0;
    const char* fileName = "";
    const char* title = "";
    std::uint8_t mineDetector = 0;
    std::int32_t gridWidth = 0;
    std::int32_t gridHeight = 0;
    std::int32_t tileWidth = 256;
    std::int32_t tileHeight = 256;
    float worldWidth = 0.0f;
    float worldHeight = 0.0f;
    std::vector<std::uint16_t> tiles;
    std::int32_t squad = 0;  // soldiers the level starts with, one per start mark
    // The win trigger's description, which the briefing lists line by line.
    const char* objectives = "";
    std::size_t objectCount = 0;
    // "TypeName n" for every type the level places, in type order, joined by ", ".
    const char* countsByType = "";
    // The ids in stored order, where the level does not store them ascending.
    std::vector<std::uint32_t> storedOrder = {};
    // The objects that store their keys in another order than ascending: each order
    // with the ids of the objects that keep it.
    std::vector<std::pair<std::vector<std::uint32_t>, std::vector<std::uint32_t>>> keyOrders = {};
    // Each is compared with the level's object of the same id, field by field and
    // property by property.
    std::vector<LevelObject> samples;
};

// Slots 17 to 39: the numbered grass levels from grass-2-17 on and the named ones.
const std::vector<LevelRecordCase>& grassLevelCases17To39();
// Slot 0 and slots 40 to 57: the sand and snow levels, the menu level, two named grass
// levels and the four headquarters stages.
const std::vector<LevelRecordCase>& levelCases0And40To57();
