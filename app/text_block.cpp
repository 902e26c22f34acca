/*
 * Lays out and draws TextBlock lines with the comic font. measure and drawPanel size a panel from
 * the widest line and the line count. drawBubble assembles a ten-piece speech bubble from the
 * sprite set's bubble slots. Both hand their text to drawLines, which puts each line one scaled
 * line step below the last. A single static painter gives soldiers' speech the same bubble
 * drawing.
 */
#include "app/text_block.h"

#include "app/front_end.h"
#include "game/world/drawing/sprite_set.h"

#include <algorithm>

namespace {
constexpr float textSize = 12.0f;
constexpr std::uint8_t leftTop = Anchor::Left | Anchor::Top;
constexpr std::uint16_t bubbleSortKey = 33;
constexpr std::uint16_t bubbleTextSortKey = 34;
constexpr std::uint16_t panelTextSortKey = 49;

std::uint32_t alphaByte(float alpha) { return static_cast<std::uint32_t>(static_cast<int>(255.0f * alpha)) << 24; }

struct BubblePiece {
    Vec2 position;
    Vec2 scale;
};

TextDesc lineDesc(std::string_view line) {
    TextDesc desc;
    desc.text = line;
    desc.size = textSize;
    desc.anchor = leftTop;
    desc.colour = 0xFFFFFFFF;
    return desc;
}
}  // namespace

float textBlockLineStep() { return frontEnd.appContext.comicFont.lineHeight(textSize) * 1.2f; }

// Each pass takes the piece before the next separator, or the whole rest when none is left, then
// drops that piece and its separator. For example, "a|b|" gives "a", "b" and "".
std::vector<std::string> splitText(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

void TextBlock::setText(std::string_view text) { lines = splitText(text, '|'); }

void TextBlock::setLine(std::string line) {
    lines.clear();
    lines.push_back(std::move(line));
}

void TextBlock::clear() { lines.clear(); }

namespace {
float widestOf(const std::vector<std::string>& lines) {
    const BitmapFont& font = frontEnd.appContext.comicFont;
    float widest = 0.0f;
    // Measures with the description that drawing uses at size 12, so the width is the unscaled
    // one.
    for (const std::string& line : lines) widest = std::max(widest, font.measure(lineDesc(line)));
    return widest;
}
// Text keeps its size whatever the transform's scale: only its position goes through it.
void drawLines(const std::vector<std::string>& lines, const Transform2D& transform, Vec2 origin, float scale,
               float alpha, std::uint16_t sortKey) {
    // Rows are spaced by the unscaled line step times the scale, and each row's start is mapped
    // through the transform.
    const float step = textBlockLineStep() * scale;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // An empty line draws nothing but keeps its row, so "a||b" leaves a blank row between a
        // and b.
        if (lines[i].empty()) continue;
        TextDesc desc = lineDesc(lines[i]);
        desc.position = transform.transformPoint({origin.x, origin.y + static_cast<float>(i) * step});
        desc.size = textSize * scale;
        desc.colour = alphaByte(alpha);
        desc.sortKey = sortKey;
        frontEnd.appContext.comicFont.drawText(desc);
    }
}

void drawBubbleOf(const std::vector<std::string>& lines, SpriteSet& sprites, const Transform2D& transform, Vec2 point,
                  float scale, float alpha) {
    // Without lines nothing is drawn, not even the frame pieces.
    if (lines.empty()) return;
    const float s = scale;
    // The width is at least 51, because the bottom edge starts 51 units right of the body's left.
    // A narrower bubble would give that edge a negative scale of (w - 51) / 8.
    const float w = std::max(widestOf(lines), 51.0f);
    // The height stays unscaled here, and each use below multiplies it by s.
    const float h = static_cast<float>(lines.size()) * textBlockLineStep();
    const float left = point.x + 14.0f * s;
    const float bottom = point.y - 73.0f * s;
    // Y grows downward. With point (100, 200), s = 1 and h = 30, left is 114, bottom 127, top 97
    // and outerTop 73, which leaves 24 units above the text for the top edge.
    const float top = bottom - h * s;
    const float outerTop = top - 24.0f * s;
    const float right = left + w * s;
    // In the sprite set's bubble slot order: tail, body, bottom edge, bottom-left,
    // left edge, top-left, top edge, top-right, right edge, bottom-right.
    const BubblePiece pieces[10] = {
        {{left, bottom}, {s, s}},
        {{left, top}, {w * s / 24.0f, h * s / 24.0f}},
        {{left + 51.0f * s, bottom}, {(w - 51.0f) * s / 8.0f, s}},
        {{left - 24.0f * s, bottom}, {s, s}},
        {{left - 24.0f * s, top}, {s, h * s / 16.0f}},
        {{left - 24.0f * s, outerTop}, {s, s}},
        {{left, outerTop}, {w * s / 24.0f, s}},
        {{right, outerTop}, {s, s}},
        {{right, top}, {s, h * s / 16.0f}},
        {{right, bottom}, {s, s}},
    };
    // Full white with the given alpha, so alpha 1 gives 0xFFFFFFFF.
    const std::uint32_t colour = alphaByte(alpha) | 0xFFFFFF;
    SpriteBatch& batch = frontEnd.appContext.sprites;
    for (std::size_t i = 0; i < std::size(pieces); ++i) {
        const AtlasSprite* frame = sprites.bubbleSprites[i];
        // A slot the sprite set left null is skipped, and the other pieces still draw.
        if (!frame) continue;
        // The translation comes before the scale, so a piece's corner is placed in the transform's
        // units and the scale only stretches the sprite from its left-top anchor.
        batch.add({transform.translated(pieces[i].position).scaled(pieces[i].scale.x, pieces[i].scale.y), frame,
                   colour, bubbleSortKey, leftTop});
    }
    // The text starts at the body's left-top corner, inside the edge pieces.
    drawLines(lines, transform, {left, top}, s, alpha, bubbleTextSortKey);
}

// Soldiers' speech reaches the screen through the text blocks' bubble.
class TextBlockBubblePainter final : public SpeechBubblePainter {
public:
    void drawBubble(const std::vector<std::string>& lines, SpriteSet& sprites, const Transform2D& view, Vec2 point,
                    float scale, float alpha) override {
        drawBubbleOf(lines, sprites, view, point, scale, alpha);
    }
};
}  // namespace

Vec2 TextBlock::measure() const {
    if (lines.empty()) return {};
    return {widestOf(lines) + 16.0f, static_cast<float>(lines.size()) * textBlockLineStep() + 16.0f};
}

void TextBlock::drawPanel(SpriteSet& sprites, const Transform2D& transform, Vec2 position, float scale,
                          float alpha) const {
    if (lines.empty()) return;
    const Vec2 content{widestOf(lines), static_cast<float>(lines.size()) * textBlockLineStep()};
    // The sprite set draws the panel around the unmargined content size, and the text then starts
    // 8 scaled units in from the outer corner.
    sprites.drawPanel(transform, position, content, scale, alpha);
    drawLines(lines, transform, {position.x + 8.0f * scale, position.y + 8.0f * scale}, scale, alpha, panelTextSortKey);
}


void TextBlock::drawBubble(SpriteSet& sprites, const Transform2D& transform, Vec2 point, float scale,
                           float alpha) const {
    drawBubbleOf(lines, sprites, transform, point, scale, alpha);
}

SpeechBubblePainter& textBlockBubblePainter() {
    // A function-local static is built on the first call and returned on every call, so an
    // installed reference stays valid.
    static TextBlockBubblePainter painter;
    return painter;
}
