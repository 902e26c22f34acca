// The vehicles' engines: idling loops, starting, stopping and a starter that fails.
#pragma once

#include "tools/assetgen/synth.h"

Samples carIdle(int variant, Rng& rng);        // a petrol engine at low revs, looping
Samples carStart(int variant, Rng& rng);       // starter whirr, then the engine catches
Samples carStop(int variant, Rng& rng);        // revs dying away
Samples failedStarter(int variant, Rng& rng);  // grinding over two or three times, then a click
Samples tankIdle(int variant, Rng& rng);       // a diesel rumble with track clatter, looping
Samples tankStart(int variant, Rng& rng);
Samples tankStop(int variant, Rng& rng);
