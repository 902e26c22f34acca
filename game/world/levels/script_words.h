// The words of the small scripts in level data (soundscapes, board scripts): words
// separated by any run of commas and blanks.
#pragma once

#include <cstddef>
#include <string_view>

class ScriptWords {
public:
    explicit ScriptWords(std::string_view text) : text_(text) {}

    bool done() {
        skipSeparators();
        return pos_ >= text_.size();
    }
    // The next word; empty at the end of the text.
    std::string_view next();

private:
    static bool isSeparator(char c) { return c == ' ' || c == ','; }
    void skipSeparators() {
        while (pos_ < text_.size() && isSeparator(text_[pos_])) ++pos_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};
