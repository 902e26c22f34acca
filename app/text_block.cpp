#include "app/text_block.h"

#include "app/app_statics.h"

#include <algorithm>

namespace {
constexpr float textSize = 12.0f;
constexpr std::uint8_t leftTop = Anchor::Left | Anchor::Top;

TextDesc lineDesc(std::string_view line) {
    TextDesc desc;
    desc.text = line;
    desc.size = textSize;
    desc.anchor = leftTop;
    desc.colour = 0xFFFFFFFF;
    return desc;
}
}  // namespace

float textBlockLineStep() { return appContext.comicFont.lineHeight(textSize) * 1.2f; }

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

float TextBlock::widestLine() const {
    float widest = 0.0f;
    for (const std::string& line : lines) widest = std::max(widest, appContext.comicFont.measure(lineDesc(line)));
    return widest;
}

Vec2 TextBlock::measure() const {
    if (lines.empty()) return {};
    return {widestLine() + 16.0f, static_cast<float>(lines.size()) * textBlockLineStep() + 16.0f};
}
