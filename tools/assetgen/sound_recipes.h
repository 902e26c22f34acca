// The game's 274 sounds (ids 939-1212): which recipe makes each one.
#pragma once

#include "tools/assetgen/synth.h"

inline constexpr int firstSoundId = 939;
inline constexpr int lastSoundId = 1212;

bool isStereoSound(int id);
bool isLoopSound(int id);
Sound synthesiseSound(int id);  // the same samples on every run

// music.cpp
Sound composeMusic(int id);      // 1177-1180, stereo
Samples composeSaucerTune(bool gold, Rng& rng);  // 1209, 1210, mono loops
Samples composeFinaleSting(Rng& rng);            // 1025
