// The developers' keys in play with "--debug", and the status line and key help
// they draw over the level.
#pragma once

#include "engine/input.h"

#include <string>

// One key-down (repeats included) in play; Escape is not a debug key.
void handleDebugKey(KeyCode key);
// The level, camera mode, actor count, level state, grenades and line-of-sight variant.
std::string debugStatusLine();
// The status line and the key help in the top-left corner.
void drawDebugStatus();
// Marks the first n level steps of the campaign as won, n clamped to the steps
// there are, in the progress, the save file and the map.
void setCompletedCount(int n);
