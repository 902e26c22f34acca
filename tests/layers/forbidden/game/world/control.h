#include "content/atlas.h"
#include "game/actors/squad/soldier.h"
#include <imgui.h>
#include <game/world/core/world.h>
#include <game/actors/vehicles/tank.h>
#include <fmt/core.h>
#include <vector>
