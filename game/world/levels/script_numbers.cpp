#include "game/world/levels/script_numbers.h"

#include <cstdlib>
#include <string>

// The C readers need a terminated text; a word is a view without one.

std::int32_t leadingInt(std::string_view word) {
    const std::string text(word);
    return static_cast<std::int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

float leadingFloat(std::string_view word) {
    const std::string text(word);
    return std::strtof(text.c_str(), nullptr);
}
