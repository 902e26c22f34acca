// Explosions and the blasts built on them.
#pragma once

#include "tools/assetgen/synth.h"

// A blast of `seconds`: `body` scales its low boom, `crackle` its flying debris.
Samples explosion(Rng& rng, double seconds, double body, double crackle);

Samples blast(int variant, Rng& rng);          // grenades, mines, barrels, shells
Samples vehicleBlast(int variant, Rng& rng);   // a car or tank destroyed
Samples cannon(int variant, Rng& rng);         // the tank firing
Samples saucerBlast(int variant, Rng& rng);    // a saucer destroyed, its machinery dying
Samples robotBlast(int variant, Rng& rng);     // a robot blowing itself up
Samples buildingBlast(int variant, Rng& rng);  // a building or turret destroyed, then collapsing
