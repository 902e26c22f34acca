/*
 * Builds a signed-distance-field font atlas from a TrueType file with stb_truetype. buildFontAtlas
 * scales the face so the pinned 'A' fills its pinned box and advance, then renders each glyph at
 * eight times the texel resolution into a binary mask. It turns the mask into exact squared
 * distances to the inside and to the outside with a separable lower-envelope transform, and
 * samples a signed distance at each texel centre into an 8-bit field. Pinned glyphs keep the
 * places the style gives them; Packer fits the rest, tallest first, into the free space with a
 * one-texel gap. glyphCodes fixes the glyph order, and characterMap and characterSet are both
 * derived from it, with repeated backslash entries folded onto glyph 88.
 */
#include "tools/assetgen/sdf_font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace {

constexpr int padding = 4;     // texels of field around each glyph
constexpr double spread = 4;   // texels from the outline to the field's ends
constexpr int oversample = 8;  // the outline is rasterised this much finer
constexpr int backslashGlyph = 88;

// Reads the whole file as bytes and throws if it cannot be opened.
std::vector<unsigned char> readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read font ") + path);
    return {std::istreambuf_iterator<char>(in), {}};
}

// One-dimensional squared distance transform (lower envelope of parabolas).
void distance1d(const double* f, double* d, int n, std::vector<int>& v, std::vector<double>& z) {
    // v holds the sample indices whose parabolas form the lower envelope, and z holds the
    // boundaries between them; k is the rightmost parabola. Callers size v to n and z to n+1.
    int k = 0;
    v[0] = 0;
    z[0] = -std::numeric_limits<double>::infinity();
    z[1] = std::numeric_limits<double>::infinity();
    for (int q = 1; q < n; ++q) {
        double s;
        while (true) {
            // s is the x where the parabola rooted at q, (x-q)²+f[q], meets the one rooted at
            // v[k]. Parabolas that the new one hides from there on are popped.
            s = ((f[q] + q * q) - (f[v[k]] + v[k] * v[k])) / (2.0 * q - 2.0 * v[k]);
            if (s > z[k] || k == 0) break;
            --k;
        }
        if (s <= z[k]) {
            v[k] = q;
            z[k + 1] = std::numeric_limits<double>::infinity();
            continue;
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = std::numeric_limits<double>::infinity();
    }
    // Second pass: for each q, it walks to the envelope piece whose interval holds q and evaluates
    // that parabola there. For example, f = {0, 1e12, 1e12} gives d = {0, 1, 4}.
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q) ++k;
        d[q] = (q - v[k]) * (q - v[k]) + f[v[k]];
    }
}

// Squared distance from every pixel to the nearest pixel where `target` holds.
std::vector<double> squaredDistance(const std::vector<std::uint8_t>& mask, int w, int h, bool target) {
    // A large finite value stands for "no target seen". Infinities would give inf-inf in the
    // intersection formula.
    const double far = 1e12;
    std::vector<double> grid(std::size_t(w) * h);
    for (std::size_t i = 0; i < grid.size(); ++i) grid[i] = (mask[i] != 0) == target ? 0 : far;
    // One set of scratch buffers serves both passes, sized for the longer side; z needs one extra
    // slot for its closing boundary.
    const int n = std::max(w, h);
    std::vector<double> f(n), d(n), z(n + 1);
    std::vector<int> v(n);
    // Columns first, then rows over the column results. The two 1-D passes together give the exact
    // 2-D squared Euclidean distance.
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) f[y] = grid[std::size_t(y) * w + x];
        distance1d(f.data(), d.data(), h, v, z);
        for (int y = 0; y < h; ++y) grid[std::size_t(y) * w + x] = d[y];
    }
    for (int y = 0; y < h; ++y) {
        // The row is read in place as f while the result goes to the separate d, then is copied
        // back. distance1d still reads f while it writes d, so the two cannot share storage.
        distance1d(&grid[std::size_t(y) * w], d.data(), w, v, z);
        std::copy(d.begin(), d.begin() + w, grid.begin() + std::size_t(y) * w);
    }
    return grid;
}

// Sizes and offsets are in atlas texels, not oversampled pixels. boxY follows stb's y-down
// convention, so it is negative above the baseline.
struct GlyphImage {
    int width = 0, height = 0;
    int boxX = 0, boxY = 0;  // box's top-left relative to the pen on the baseline
    std::vector<std::uint8_t> field;
};

// Renders a glyph's distance field into a box of the given size (0: its natural size).
GlyphImage renderGlyph(const stbtt_fontinfo& font, int code, double sx, double sy, int forcedW, int forcedH) {
    int hx0, hy0, hx1, hy1;
    // The bitmap box is at the oversampled scale, in pixels relative to the pen on the baseline.
    stbtt_GetCodepointBitmapBox(&font, code, sx * oversample, sy * oversample, &hx0, &hy0, &hx1, &hy1);
    GlyphImage g;
    // Floor on the left and top and ceil on the right and bottom round the box outward to whole
    // texels, then padding is added on every side. For example, hx0 = -13 gives floor(-1.625) - 4
    // = -6.
    g.boxX = int(std::floor(double(hx0) / oversample)) - padding;
    g.boxY = int(std::floor(double(hy0) / oversample)) - padding;
    g.width = int(std::ceil(double(hx1) / oversample)) + padding - g.boxX;
    g.height = int(std::ceil(double(hy1) / oversample)) + padding - g.boxY;
    if (forcedW > 0) {
        // A face whose letter is larger than the fixed box is narrowed to fit it.
        const double fitX = std::min(1.0, double(forcedW - 2 * padding) / (g.width - 2 * padding));
        const double fitY = std::min(1.0, double(forcedH - 2 * padding) / (g.height - 2 * padding));
        if (fitX < 1 || fitY < 1) return renderGlyph(font, code, sx * fitX * 0.98, sy * fitY * 0.98, forcedW, forcedH);
        // Centres the natural box in the fixed one. Integer halving puts an odd spare texel on the
        // right or bottom: a 35-wide glyph in 40 gets 2 texels on the left and 3 on the right.
        g.boxX -= (forcedW - g.width) / 2;
        g.boxY -= (forcedH - g.height) / 2;
        g.width = forcedW;
        g.height = forcedH;
    }
    const int w = g.width * oversample, h = g.height * oversample;
    std::vector<std::uint8_t> mask(std::size_t(w) * h, 0);
    // Where the coverage bitmap's top-left falls inside the padded, oversampled mask.
    const int ox = hx0 - g.boxX * oversample, oy = hy0 - g.boxY * oversample;
    const int bw = hx1 - hx0, bh = hy1 - hy0;
    // A glyph with an empty bitmap leaves the mask all clear. Its distances to the inside stay
    // far, so its field clamps to 0 everywhere.
    if (bw > 0 && bh > 0) {
        std::vector<unsigned char> coverage(std::size_t(bw) * bh);
        stbtt_MakeCodepointBitmap(&font, coverage.data(), bw, bh, bw, sx * oversample, sy * oversample, code);
        for (int y = 0; y < bh; ++y)
            for (int x = 0; x < bw; ++x) {
                int tx = x + ox, ty = y + oy;
                // Coverage of 128 and above counts as inside. Pixels outside the mask are dropped.
                if (tx >= 0 && ty >= 0 && tx < w && ty < h)
                    mask[std::size_t(ty) * w + tx] = coverage[std::size_t(y) * bw + x] >= 128;
            }
    }
    // Inside pixels need the distance to the nearest outside pixel, and outside pixels the
    // distance to the nearest inside one, hence two transforms.
    const std::vector<double> toInside = squaredDistance(mask, w, h, true);
    const std::vector<double> toOutside = squaredDistance(mask, w, h, false);
    g.field.resize(std::size_t(g.width) * g.height);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            // Samples the centre of each texel's 8×8 block of mask pixels.
            std::size_t i = std::size_t(y * oversample + oversample / 2) * w + x * oversample + oversample / 2;
            // Subtracting half a pixel puts the zero level between the two boundary pixels. It is
            // positive inside, so an inside pixel next to the outside gets 0.5.
            double d = mask[i] ? std::sqrt(toOutside[i]) - 0.5 : -(std::sqrt(toInside[i]) - 0.5);
            // Converts to texels and maps ±spread texels onto 0 to 1 with the outline at 0.5. For
            // example, 16 oversampled pixels inside is 2 texels, giving 0.75, which stores as 191.
            double value = 0.5 + d / oversample / (2 * spread);
            g.field[std::size_t(y) * g.width + x] = std::uint8_t(std::lround(std::clamp(value, 0.0, 1.0) * 255));
        }
    return g;
}

// Free-space map of the atlas with bottom-left-first placement.
class Packer {
public:
    // used_ holds one byte per texel. dirty_ marks the summed-area table as stale until the next
    // place.
    explicit Packer(int size) : size_(size), used_(std::size_t(size) * size, 0) {}
    void occupy(int x, int y, int w, int h) {
        // Rectangles that run past the atlas edge are clipped, so a +1 gap at the border simply
        // ends there.
        for (int j = y; j < std::min(y + h, size_); ++j)
            for (int i = x; i < std::min(x + w, size_); ++i) used_[std::size_t(j) * size_ + i] = 1;
        dirty_ = true;
    }
    bool place(int w, int h, int& outX, int& outY) {
        // The table is rebuilt only after an occupy, so a run of placements with no occupy between
        // them costs a single rebuild.
        if (dirty_) summarise();
        // Returns the first free spot in order of increasing y, then x. Each candidate is tested
        // in constant time against the table.
        for (int y = 0; y + h <= size_; ++y)
            for (int x = 0; x + w <= size_; ++x)
                if (usedIn(x, y, w, h) == 0) {
                    outX = x;
                    outY = y;
                    return true;
                }
        return false;
    }

private:
    void summarise() {
        // sum_ is (size+1)² with a zero first row and column. Entry (y+1, x+1) counts the used
        // texels in columns 0..x of rows 0..y.
        sum_.assign(std::size_t(size_ + 1) * (size_ + 1), 0);
        for (int y = 0; y < size_; ++y)
            for (int x = 0; x < size_; ++x)
                sum_[std::size_t(y + 1) * (size_ + 1) + x + 1] = used_[std::size_t(y) * size_ + x] +
                    sum_[std::size_t(y) * (size_ + 1) + x + 1] + sum_[std::size_t(y + 1) * (size_ + 1) + x] -
                    sum_[std::size_t(y) * (size_ + 1) + x];
        dirty_ = false;
    }
    int usedIn(int x, int y, int w, int h) const {
        const int s = size_ + 1;
        // Inclusion and exclusion of four corners give the number of used texels in the w×h
        // rectangle at (x, y); 0 means it is free.
        return sum_[std::size_t(y + h) * s + x + w] - sum_[std::size_t(y) * s + x + w] -
               sum_[std::size_t(y + h) * s + x] + sum_[std::size_t(y) * s + x];
    }
    int size_;
    std::vector<std::uint8_t> used_;
    std::vector<int> sum_;
    bool dirty_ = true;
};

// Linear search through the style's pins. Returns nullptr when the code is not pinned.
const PinnedGlyph* findPinned(const FontStyle& style, int code) {
    for (const PinnedGlyph& p : style.pinned)
        if (p.character == code) return &p;
    return nullptr;
}

}  // namespace

// Indices run as follows: 0 is the space, 1-26 the capitals, 27-52 the lowercase letters, 53-62
// the digits, and 63-96 the listed codes. Together that is 1+26+26+10+34, which must stay equal to
// glyphCount.
std::array<int, glyphCount> glyphCodes() {
    std::array<int, glyphCount> codes{};
    int i = 0;
    codes[i++] = ' ';
    for (int c = 'A'; c <= 'Z'; ++c) codes[i++] = c;
    for (int c = 'a'; c <= 'z'; ++c) codes[i++] = c;
    for (int c = '0'; c <= '9'; ++c) codes[i++] = c;
    for (int c : {33, 64, 35, 36, 37, 94, 38, 42, 40, 41, 45, 61, 95, 43, 91, 93, 123, 125, 59, 39, 96, 126, 92,
                  92, 58, 92, 34, 124, 44, 46, 47, 60, 62, 63})
        codes[i++] = c;
    return codes;
}

std::array<std::uint8_t, 128> characterMap() {
    std::array<std::uint8_t, 128> map{};
    // Codes with no glyph read 0xFF.
    map.fill(0xFF);
    const auto codes = glyphCodes();
    for (int i = 0; i < glyphCount; ++i)
        if (codes[i] != '\\') map[codes[i]] = std::uint8_t(i);
    map['\\'] = backslashGlyph;
    // Code 127 is mapped to glyph 0, the space.
    map[127] = 0;
    return map;
}

std::string characterSet() {
    std::string set;
    for (int code : glyphCodes())
        if (code != '\\' || set.find('\\') == std::string::npos) set += char(code);
    return set;
}

FontAtlas buildFontAtlas(const FontStyle& style) {
    const std::vector<unsigned char> data = readFile(style.fontPath);
    stbtt_fontinfo font;
    if (!stbtt_InitFont(&font, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)))
        throw std::runtime_error(std::string("cannot parse font ") + style.fontPath);

    // Scale so that the pinned 'A' fills its box and advances as the game says.
    const PinnedGlyph& a = *findPinned(style, 'A');
    // The style must pin 'A', because findPinned's result is dereferenced without a check.
    int ax0, ay0, ax1, ay1, aAdvance, aBearing;
    stbtt_GetCodepointBox(&font, 'A', &ax0, &ay0, &ax1, &ay1);
    stbtt_GetCodepointHMetrics(&font, 'A', &aAdvance, &aBearing);
    // Vertical scale is the pinned box's inner height over A's outline height in font units. For
    // example, a 48-texel box and a 1400-unit outline give 40/1400.
    const double sy = double(a.height - 2 * padding) / (ay1 - ay0);
    // Horizontal scale makes A's advance equal the pinned advance, so the two scales can differ.
    // The advance is a float, so this division is not integer division.
    const double sx = a.advance / aAdvance;
    const GlyphImage aImage = renderGlyph(font, 'A', sx, sy, a.width, a.height);
    // This offset is added to every glyph's boxY, so A lands exactly at its pinned yOffset and the
    // others keep their places relative to the same baseline.
    const double baseline = a.yOffset - aImage.boxY;

    FontAtlas atlas;
    atlas.size = style.atlasSize;
    // The style holds the line height as raw float bits; memcpy reinterprets them without breaking
    // aliasing rules.
    std::memcpy(&atlas.lineHeight, &style.lineHeightBits, sizeof(float));
    atlas.charMap = characterMap();
    // Every texel starts white with alpha 0. The fields are written into alpha only.
    atlas.rgba.assign(std::size_t(style.atlasSize) * style.atlasSize * 4, 255);
    for (std::size_t i = 3; i < atlas.rgba.size(); i += 4) atlas.rgba[i] = 0;

    const auto codes = glyphCodes();
    atlas.glyphs.resize(glyphCount);
    atlas.sprites.resize(glyphCount);
    std::vector<GlyphImage> images(glyphCount);
    Packer packer(style.atlasSize);
    // Keeps texel (0,0) out of reach of every glyph.
    packer.occupy(0, 0, 1, 1);
    for (int i = 0; i < glyphCount; ++i) {
        const int code = codes[i];
        atlas.glyphs[i].code = code;
        // The space takes its metrics from the style and gets an all-zero sprite. Its image stays
        // empty, so it is never packed or drawn.
        if (code == ' ') {
            atlas.glyphs[i] = {code, style.space.xOffset, style.space.yOffset, style.space.advance};
            atlas.sprites[i] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
            continue;
        }
        // These entries keep empty images, so the packing and copying below pass over them.
        if (code == '\\' && i != backslashGlyph) continue;  // shares glyph 88's box, filled below
        const PinnedGlyph* pin = findPinned(style, code);
        // A pinned glyph is forced to its pinned box size; an unpinned one gets its natural size.
        images[i] = renderGlyph(font, code, sx, sy, pin ? pin->width : 0, pin ? pin->height : 0);
        int advance, bearing;
        stbtt_GetCodepointHMetrics(&font, code, &advance, &bearing);
        // Metrics measured from the face. For a pinned glyph, the pin's metrics replace them on
        // the next line.
        atlas.glyphs[i] = {code, float(images[i].boxX), float(baseline + images[i].boxY), float(advance * sx)};
        if (pin) {
            atlas.glyphs[i] = {code, pin->xOffset, pin->yOffset, pin->advance};
            atlas.sprites[i] = {pin->width, pin->height, 0, 0, pin->x, pin->y, pin->width, pin->height, 0};
            // The pin's box plus one texel right and below is reserved, giving the same gap that
            // packed glyphs get.
            packer.occupy(pin->x, pin->y, pin->width + 1, pin->height + 1);
        }
    }
    // The rest, tallest first, into the free space around the pinned boxes.
    std::vector<int> order;
    for (int i = 0; i < glyphCount; ++i)
        if (!images[i].field.empty() && !findPinned(style, codes[i])) order.push_back(i);
    // The stable sort keeps glyph order among equal heights, so the layout repeats from run to
    // run.
    std::stable_sort(order.begin(), order.end(), [&](int l, int r) { return images[l].height > images[r].height; });
    for (int i : order) {
        const GlyphImage& g = images[i];
        int x, y;
        // Tries first with the one-texel gap, then without it for a tight fit. If neither fits, it
        // throws.
        if (!packer.place(g.width + 1, g.height + 1, x, y) && !packer.place(g.width, g.height, x, y))
            throw std::runtime_error(std::string("the glyphs do not fit the atlas of font ") + style.name);
        packer.occupy(x, y, g.width + 1, g.height + 1);
        atlas.sprites[i] = {g.width, g.height, 0, 0, x, y, g.width, g.height, 0};
    }
    // Copies each field into the alpha of its sprite's place. Empty images copy nothing, and
    // pinned fields already match their pinned box size.
    for (int i = 0; i < glyphCount; ++i) {
        const GlyphImage& g = images[i];
        const AtlasSprite& s = atlas.sprites[i];
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                atlas.rgba[(std::size_t(s.atlasY + y) * style.atlasSize + s.atlasX + x) * 4 + 3] =
                    g.field[std::size_t(y) * g.width + x];
    }
    // Repeated backslash entries take glyph 88's metrics and sprite, which exist only once the
    // loops above have placed it.
    for (int i = 0; i < glyphCount; ++i)
        if (codes[i] == '\\' && i != backslashGlyph) {
            atlas.glyphs[i] = atlas.glyphs[backslashGlyph];
            atlas.sprites[i] = atlas.sprites[backslashGlyph];
        }
    return atlas;
}
