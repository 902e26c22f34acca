// The level records, one per file of this folder; the registry orders them.
#pragma once

#include "game/world/levels/level.h"

extern const Level snowLittleCreaturesLevel;
extern const Level testFieldLevel;
