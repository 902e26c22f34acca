// A sound set over a static list of sound ids.
#pragma once

#include <array>
#include <cstddef>

#include "game/world/sound/sound_set.h"

template <std::size_t n>
SoundSet soundsOf(const SoundId (&ids)[n]) {
    return {ids, n};
}

template <std::size_t n>
SoundSet soundsOf(const std::array<SoundId, n>& ids) {
    return {ids.data(), n};
}

// Consecutive sound ids first, first + 1, ...
template <SoundId first, std::size_t n>
constexpr std::array<SoundId, n> soundRange() {
    std::array<SoundId, n> ids{};
    for (std::size_t k = 0; k < n; ++k) ids[k] = first + SoundId(k);
    return ids;
}
