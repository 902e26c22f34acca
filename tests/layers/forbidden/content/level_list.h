#include "game/world/levels/level.h"
#include "game/world/levels/spawner.h"
