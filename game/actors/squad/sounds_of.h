// A sound set over a static list of sound ids.
#pragma once

#include <cstddef>

#include "game/world/sound/sound_set.h"

template <std::size_t n>
SoundSet soundsOf(const SoundId (&ids)[n]) {
    return {ids, n};
}
