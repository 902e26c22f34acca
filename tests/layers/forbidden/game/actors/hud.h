#include "game/world/core/world.h"
#include "app/app_statics.h"
