// The aliens' energy weapons: their shots, the shots striking, and the teleport
// pads' small zap.
#pragma once

#include "tools/assetgen/synth.h"

Samples alienFire(int variant, Rng& rng);    // an energy shot leaving the gun
Samples zapImpact(int variant, Rng& rng);    // an energy shot striking: a sizzling zap
Samples teleportZap(int variant, Rng& rng);  // a shot or grenade sent through a pad
