/*
 * Finds the parts of a trimmed frame that must be drawn. First it marks every cell within one cell
 * of a visible texel. Then it cuts the rows into equal slices and bounds each slice's marked cells
 * with a tight rectangle. A slice with no marked cells is dropped, and a rectangle is merged into
 * the one above when both share x and width and it starts where that one ends.
 */
#include "tools/assetgen/frame_bands.h"

#include <algorithm>

namespace {

// Which cells of the trimmed frame linear filtering can colour: a sample inside
// cell (x, y) reads texels no further than one cell away.
std::vector<bool> cellsToDraw(const Picture& picture, const AtlasSprite& s) {
    std::vector<bool> draw(std::size_t(s.width) * s.height);
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            // Only texels with nonzero alpha spread marks; the neighbour loops clamp to the frame,
            // so edge cells mark only their in-frame neighbours.
            if (!picture.alpha(s.trimX + x, s.trimY + y)) continue;
            for (int ny = std::max(0, y - 1); ny <= std::min(s.height - 1, y + 1); ++ny)
                for (int nx = std::max(0, x - 1); nx <= std::min(s.width - 1, x + 1); ++nx)
                    draw[std::size_t(ny) * s.width + nx] = true;
        }
    return draw;
}

}  // namespace

std::vector<AtlasBand> coveringBands(const Picture& picture, const AtlasSprite& trimmed) {
    const std::vector<bool> draw = cellsToDraw(picture, trimmed);
    const int w = trimmed.width, h = trimmed.height;
    // Rounding the division up keeps the slice count at or under maxBandsPerFrame; for example h =
    // 59 gives 4 rows a slice and 15 slices, the last ending at row 59.
    const int sliceRows = (h + maxBandsPerFrame - 1) / maxBandsPerFrame;
    std::vector<AtlasBand> bands;
    for (int top = 0; top < h; top += sliceRows) {
        int x0 = w, x1 = -1, y0 = h, y1 = -1;
        for (int y = top; y < std::min(h, top + sliceRows); ++y)
            for (int x = 0; x < w; ++x)
                if (draw[std::size_t(y) * w + x]) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        // x1 still -1 means no marked cell in this slice: it yields no band.
        if (x1 < 0) continue;
        const AtlasBand band{std::int16_t(x0), std::int16_t(y0), std::int16_t(x1 - x0 + 1), std::int16_t(y1 - y0 + 1)};
        AtlasBand* above = bands.empty() ? nullptr : &bands.back();
        // Merging needs the band above to end exactly at this band's first row, so a gap of
        // unmarked rows keeps the bands apart.
        if (above && above->x == band.x && above->width == band.width && above->y + above->height == band.y)
            above->height = std::int16_t(above->height + band.height);
        else
            bands.push_back(band);
    }
    return bands;
}
