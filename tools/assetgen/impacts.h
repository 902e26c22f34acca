// What a player hears most in a fight: footsteps, rifle shots and bullets striking.
// Each is layered, a sharp start, a body and a tail, and each variant draws its
// own timing and tone, so that a run of them never repeats like a machine.
#pragma once

#include "tools/assetgen/synth.h"

Samples footstep(int variant, Rng& rng);     // boots on grass and earth
Samples wadeStep(int variant, Rng& rng);     // a step in shallow water
Samples rifle(int variant, Rng& rng);        // a soldier's shot
Samples fleshHit(int variant, Rng& rng);     // a bullet striking a body
Samples masonryThud(int variant, Rng& rng);  // a bullet striking stone or a turret
Samples clang(int variant, Rng& rng);        // a bullet striking a saucer's hull
Samples ricochet(int variant, Rng& rng);     // a bullet glancing off metal
