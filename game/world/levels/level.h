// The compiled-in level record: a tile grid and the placed objects with their
// numbered text properties. Records are static data; readers never change them.
#pragma once

#include "engine/maths.h"
#include "game/world/levels/level_object_type.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One numbered property of a placed object. The value points into static storage
// and carries no terminating zero.
struct ObjectProperty {
    std::uint32_t key = 0;  // named in property_key.h
    std::string_view value;
};

// Every reader takes the first property with its key, in stored order.
struct LevelObject {
    LevelObjectType type = LevelObjectType::Empty;
    std::uint32_t id = 0;
    float x = 0.0f;
    float y = 0.0f;
    std::uint32_t layer = 0;
    std::uint8_t spriteId = 0;
    std::vector<ObjectProperty> properties;

    Vec2 position() const { return {x, y}; }

    // The leading decimal integer of the text (optional '-', then digits); the
    // default when the key is absent, the text starts otherwise, or it overflows.
    std::int32_t intProperty(std::uint32_t key, std::int32_t fallback = 0) const;
    // The default when the key is absent; otherwise the text as strtof reads it,
    // so a text without a number gives 0.
    float floatProperty(std::uint32_t key, float fallback) const;
    // True only for the texts "1" and "true".
    bool boolProperty(std::uint32_t key) const;
    // The text unchanged; empty when the key is absent.
    std::string_view textProperty(std::uint32_t key) const;

    const ObjectProperty* findProperty(std::uint32_t key) const;
};

struct Level {
    std::string fileName;  // "name.xml": the key of every lookup
    std::string title;
    std::uint8_t mineDetector = 0;
    std::int32_t startGrenades = 0;
    std::int32_t gridWidth = 0;
    std::int32_t gridHeight = 0;
    std::int32_t tileWidth = 0;
    std::int32_t tileHeight = 0;
    float worldWidth = 0.0f;  // the play area; it may be smaller than the grid
    float worldHeight = 0.0f;
    std::vector<std::uint16_t> tiles;  // row-major: column + gridWidth * row
    std::vector<LevelObject> objects;  // in build order
};
