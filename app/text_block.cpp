#include "app/text_block.h"

void TextBlock::setText(std::string_view text) {
    lines.clear();
    for (;;) {
        const std::size_t bar = text.find('|');
        lines.emplace_back(text.substr(0, bar));
        if (bar == std::string_view::npos) return;
        text.remove_prefix(bar + 1);
    }
}

void TextBlock::setLine(std::string line) {
    lines.clear();
    lines.push_back(std::move(line));
}

void TextBlock::clear() { lines.clear(); }
