#include "content/atlas.h"
#include "game/actors/squad/soldier.h"
#include <imgui.h>
