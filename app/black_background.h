// The black ground of the screens that show no level: the campaign-complete
// picture and the credits.
#pragma once

#include "engine/maths.h"

class SpriteSet;

// The plain sprite, 16 units wide, scaled by a tenth of the screen covers it 1.6 times over.
void drawBlackBackground(SpriteSet& sprites, Vec2 screen);
