// How the small scripts of level data (soundscapes, enemy-generator programs) read
// their numbers: from the start of a word, 0 when it starts otherwise.
#pragma once

#include <cstdint>
#include <string_view>

// The decimal integer at the start of the word; 0 when it starts otherwise.
std::int32_t leadingInt(std::string_view word);
// The floating-point number at the start of the word; 0 when none.
float leadingFloat(std::string_view word);
