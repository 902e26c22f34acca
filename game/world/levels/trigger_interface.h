// What every trigger answers: its condition now, its objective text and flag, and
// the level object type it was built from.
#pragma once

#include "game/world/levels/level_object_type.h"

#include <string>

class TriggerInterface {
public:
    virtual ~TriggerInterface() = default;
    // Read through the world's TriggerStateCache, never directly, so that every
    // reader of one step sees the same value.
    virtual bool state() = 0;
    // Objectives separated by '\n'; may be empty.
    virtual std::string description() = 0;
    virtual bool isObjective() = 0;
    virtual LevelObjectType levelType() const = 0;
};
