// What an alien or a brain cries as it dies: a burst when it is blown apart (health
// below -1), else a fall.
#pragma once

#include "game/actors/squad/sounds_of.h"

inline SoundSet deathCry(float healthValue) {
    static constexpr SoundId burst[] = {1028, 1029, 1030, 1031};
    static constexpr SoundId fall[] = {1032, 1033, 1034, 1035, 1036};
    return healthValue < -1.0f ? soundsOf(burst) : soundsOf(fall);
}
