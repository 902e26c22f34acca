// Where every sound lies in the two decoded banks ("audio_mono.ogg",
// "audio_stereo.ogg"), generated together with the bank files.
#pragma once

#include <cstdint>

#include "engine/sound_bank.h"

inline constexpr int soundCount = 274;

extern SoundEntry soundEntries[soundCount];  // samples are set when the bank loads
extern const SoundId soundIds[soundCount];   // ascending: entry k has id 939 + k
extern const std::int32_t monoBankBytes;     // exact decoded sizes of the banks
extern const std::int32_t stereoBankBytes;
