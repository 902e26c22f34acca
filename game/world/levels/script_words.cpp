/*
 * Takes the next word by skipping separators, then advancing to the next separator or the end.
 */
#include "game/world/levels/script_words.h"

std::string_view ScriptWords::next() {
    skipSeparators();
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !isSeparator(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
}
