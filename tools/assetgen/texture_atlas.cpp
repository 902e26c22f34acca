/*
 * Packs frame and effect pictures into a layered RGBA atlas. buildTextureAtlas trims each picture
 * to its visible box, or keeps it whole when its spec is extruded, and records bands for banded
 * frames. It then shelf-packs the rectangles across layers, copies the texels in, bleeds colour
 * into transparent texels and repeats the edges of extruded pieces, and finally checks and flags
 * black frames. Items point into the caller's specs and pictures and into the atlas's own sprite
 * vectors, so those vectors are sized before any item is built. Packing throws when the layers run
 * out.
 */
#include "tools/assetgen/texture_atlas.h"

#include "tools/assetgen/frame_bands.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace {

// Each packed rectangle takes its size plus 2 * gap, so the visible areas of neighbours lie at
// least 4 texels apart; bleedColours and extrudeEdges fill exactly this margin.
constexpr int gap = 2;  // texels of margin on every side of a packed rectangle

// Ties a spec and a picture to the sprite record it fills; effect only decides packing order.
struct Item {
    const FrameSpec* spec;
    const Picture* picture;
    AtlasSprite* sprite;
    bool effect;
};

// The trimmed rectangle: the bounding box of visible texels.
void trim(const FrameSpec& spec, const Picture& picture, AtlasSprite& s) {
    s.sourceWidth = picture.width;
    s.sourceHeight = picture.height;
    if (spec.extruded) {
        s.trimX = s.trimY = 0;
        s.width = picture.width;
        s.height = picture.height;
        return;
    }
    // The box starts inverted, so the first visible texel sets all four bounds.
    int x0 = picture.width, y0 = picture.height, x1 = -1, y1 = -1;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.alpha(x, y)) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    // A fully transparent picture keeps the single texel (0, 0), width and height 1.
    if (x1 < 0) x0 = y0 = x1 = y1 = 0;
    // A spec with trimX >= 0 pins the top-left corner; the far bounds are kept at least at the
    // pin. With visible columns 10..20 and trimX 4, width becomes 17.
    if (spec.trimX >= 0) {
        x0 = spec.trimX;
        y0 = spec.trimY;
        x1 = std::max(x1, x0);
        y1 = std::max(y1, y0);
    }
    s.trimX = x0;
    s.trimY = y0;
    s.width = x1 - x0 + 1;
    s.height = y1 - y0 + 1;
}

// Shelf packing, tallest first; effect frames go first so they land on layer 0.
void pack(std::vector<Item>& items) {
    // Within each group the tallest come first, so the first rectangle on a shelf sets its height;
    // stable_sort keeps the input order among equal heights.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.effect != b.effect) return a.effect;
        return a.sprite->height > b.sprite->height;
    });
    int layer = 0, x = 0, y = 0, shelf = 0;
    for (Item& item : items) {
        AtlasSprite& s = *item.sprite;
        const int w = s.width + 2 * gap, h = s.height + 2 * gap;
        // The rectangle would overrun the right edge: a new shelf starts below the tallest
        // rectangle of the current one.
        if (x + w > atlasSize) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        // The shelf would overrun the bottom: packing moves to the top-left of the next layer.
        if (y + h > atlasSize) {
            ++layer;
            x = y = shelf = 0;
        }
        if (layer >= atlasLayers) throw std::runtime_error("the frames do not fit into the texture atlas");
        s.atlasX = x + gap;
        s.atlasY = y + gap;
        s.layer = layer;
        x += w;
        shelf = std::max(shelf, h);
    }
}

std::uint8_t* texel(std::vector<std::uint8_t>& texels, int layer, int x, int y) {
    // Layers follow one another, each stored row by row, with 4 bytes per texel.
    return &texels[((std::size_t(layer) * atlasSize + y) * atlasSize + x) * 4];
}

void copyPicture(std::vector<std::uint8_t>& texels, const Picture& picture, const AtlasSprite& s) {
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            // Reads start at the trimmed corner, so only the trimmed rectangle is copied.
            const std::uint8_t* from = &picture.rgba[(std::size_t(y + s.trimY) * picture.width + x + s.trimX) * 4];
            std::copy(from, from + 4, texel(texels, s.layer, s.atlasX + x, s.atlasY + y));
        }
}

// Opaque and stretched pictures: repeat the edge texels outward, so that neither
// neighbours nor the transparent margin bleed in where pieces join.
void extrudeEdges(std::vector<std::uint8_t>& texels, const AtlasSprite& s) {
    for (int y = -gap; y < s.height + gap; ++y)
        for (int x = -gap; x < s.width + gap; ++x) {
            // Clamping maps each margin texel to its nearest edge texel; corner margins take the
            // corner texel, and interior texels are skipped.
            int cx = std::clamp(x, 0, s.width - 1), cy = std::clamp(y, 0, s.height - 1);
            if (cx == x && cy == y) continue;
            const std::uint8_t* from = texel(texels, s.layer, s.atlasX + cx, s.atlasY + cy);
            std::copy(from, from + 4, texel(texels, s.layer, s.atlasX + x, s.atlasY + y));
        }
}

// Transparent texels take the colour of their visible neighbours (alpha stays 0).
void bleedColours(std::vector<std::uint8_t>& texels, const AtlasSprite& s) {
    const int x0 = s.atlasX - gap, y0 = s.atlasY - gap;
    const int w = s.width + 2 * gap, h = s.height + 2 * gap;
    // The padded area is copied out first; a pass reads only texels known before it began, and
    // those it never rewrites, so scan order does not matter.
    std::vector<std::uint8_t> area(std::size_t(w) * h * 4);
    std::vector<std::uint8_t> known(std::size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* t = texel(texels, s.layer, x0 + x, y0 + y);
            std::copy(t, t + 4, &area[(std::size_t(y) * w + x) * 4]);
            known[std::size_t(y) * w + x] = t[3] != 0;
        }
    // Each pass grows the coloured region by one ring, so gap passes reach the margin's outer
    // edge. A texel with known neighbours (200, 0, 0) and (100, 0, 0) gets (150, 0, 0).
    for (int pass = 0; pass < gap; ++pass) {
        std::vector<std::uint8_t> next = known;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (known[std::size_t(y) * w + x]) continue;
                int sum[3] = {0, 0, 0}, n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h || !known[std::size_t(ny) * w + nx]) continue;
                        const std::uint8_t* c = &area[(std::size_t(ny) * w + nx) * 4];
                        for (int k = 0; k < 3; ++k) sum[k] += c[k];
                        ++n;
                    }
                if (n == 0) continue;
                std::uint8_t* c = &area[(std::size_t(y) * w + x) * 4];
                for (int k = 0; k < 3; ++k) c[k] = std::uint8_t(sum[k] / n);
                next[std::size_t(y) * w + x] = 1;
            }
        known.swap(next);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* c = &area[(std::size_t(y) * w + x) * 4];
            // Only RGB goes back, so the alpha copied from the picture stays as it was.
            std::copy(c, c + 3, texel(texels, s.layer, x0 + x, y0 + y));
        }
}

// Marks a frame black after checking that every texel linear filtering can read
// for it, its trimmed rectangle and the ring around it, has no colour.
void markBlack(std::vector<std::uint8_t>& texels, AtlasSprite& s) {
    // The trimmed rectangle plus a one-texel ring, clipped to the atlas.
    for (int y = std::max(0, s.atlasY - 1); y < std::min(atlasSize, s.atlasY + s.height + 1); ++y)
        for (int x = std::max(0, s.atlasX - 1); x < std::min(atlasSize, s.atlasX + s.width + 1); ++x) {
            const std::uint8_t* c = texel(texels, s.layer, x, y);
            if (c[0] || c[1] || c[2])
                throw std::runtime_error(fmt::format("a frame marked black has colour at ({}, {}) of layer {}", x, y, s.layer));
        }
    s.black = true;
}

}  // namespace

TextureAtlas buildTextureAtlas(const std::vector<FrameSpec>& frameSpecs, const std::vector<Picture>& frames,
                               const std::vector<FrameSpec>& effectSpecs, const std::vector<Picture>& effects) {
    TextureAtlas atlas;
    atlas.frames.resize(frames.size());
    atlas.effects.resize(effects.size());
    std::vector<Item> items;
    for (std::size_t i = 0; i < effects.size(); ++i)
        items.push_back({&effectSpecs[i], &effects[i], &atlas.effects[i], true});
    for (std::size_t i = 0; i < frames.size(); ++i)
        items.push_back({&frameSpecs[i], &frames[i], &atlas.frames[i], false});
    for (Item& item : items) trim(*item.spec, *item.picture, *item.sprite);
    atlas.frameBands.resize(frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (frameSpecs[i].banded) atlas.frameBands[i] = coveringBands(frames[i], atlas.frames[i]);
    pack(items);

    // Zeroing leaves every unused texel and margin transparent black.
    atlas.texels.assign(std::size_t(atlasLayers) * atlasSize * atlasSize * 4, 0);
    for (const Item& item : items) copyPicture(atlas.texels, *item.picture, *item.sprite);
    // Stretched pieces have transparent texels too, which linear filtering reads
    // beside their visible ones: they are bled before their edges are repeated.
    for (const Item& item : items) {
        bleedColours(atlas.texels, *item.sprite);
        if (item.spec->extruded) extrudeEdges(atlas.texels, *item.sprite);
    }
    // The check runs after bleeding and extrusion, so colour they spread into the ring makes it
    // fail.
    for (const Item& item : items)
        if (item.spec->black) markBlack(atlas.texels, *item.sprite);
    return atlas;
}
