// The levels' ambience loops.
#pragma once

#include "tools/assetgen/synth.h"

Samples airport(int variant, Rng& rng);     // headquarters: an airfield
Samples desertWind(int variant, Rng& rng);  // sand levels
Samples meadow(int variant, Rng& rng);      // grass levels, two variants
Samples snowWind(int variant, Rng& rng);    // snow levels
Samples crickets(int variant, Rng& rng);    // grass levels
Samples rain(int variant, Rng& rng);        // rainy levels
