#include "game/world/levels/script_words.h"

#include <cstdlib>
#include <string>

std::string_view ScriptWords::next() {
    skipSeparators();
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !isSeparator(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
}

std::int32_t leadingInt(std::string_view word) {
    const std::string text(word);
    return static_cast<std::int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

float leadingFloat(std::string_view word) {
    const std::string text(word);
    return std::strtof(text.c_str(), nullptr);
}
