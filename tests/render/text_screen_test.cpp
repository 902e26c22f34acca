/*
 * Draws text in two fonts with the sdf shader into an offscreen scene and measures where the ink
 * lands. The fixture loads both fonts and sets up their batches. Tests queue text with drawText,
 * and flushFonts has to run inside the frame for any of it to show. inkBox then finds the bounding
 * box of the pixels that a colour predicate picks within a region. The tests compare that box with
 * the anchors, spans and sizes they asked for.
 */
#include "tests/support/render/render_scene.h"

#include "content/font_descriptor.h"
#include "engine/bitmap_font.h"
#include "engine/shaders/shaders.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct Box {
    // Starts inverted, so the first picked pixel sets all four sides. If no pixel is picked, the
    // box stays with right below left.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive
};

// The bounding box of the pixels in a window region that the test predicate picks.
template <class Pick>
Box inkBox(const RenderScene& scene, const std::vector<Rgba>& pixels, int x0, int y0, int x1, int y1, Pick pick) {
    Box b;
    // Scans x0 ≤ x < x1 and y0 ≤ y < y1, so the region's right and bottom edges are left out.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (pick(scene.at(pixels, x, y))) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

// These thresholds tell ink from the black ground. lit takes any bright channel, while reddish and
// yellowish also need blue to be low.
bool lit(Rgba p) { return p.r > 128 || p.g > 128 || p.b > 128; }
bool reddish(Rgba p) { return p.r > 160 && p.g < 90 && p.b < 90; }
bool yellowish(Rgba p) { return p.r > 128 && p.g > 128 && p.b < 90; }

class TextScreen : public testing::Test {
protected:
    TextScreen() : scene(800, 600) {
        din = BitmapFont::load(fontDin, gameDir / "font_din.lz4");
        din.batch.init(sdfShader(), {2000});
        comic = BitmapFont::load(fontComic, gameDir / "font_comic.lz4");
        comic.batch.init(sdfShader(), {2000});
    }
    ~TextScreen() override {
        din.destroy();
        comic.destroy();
    }

    void flushFonts() {
        din.batch.flush(scene.viewSize, Transform2D::identity(), 0);
        comic.batch.flush(scene.viewSize, Transform2D::identity(), 0);
    }

    // Anchor 0 is the default. InkGrowsWithSize shows that text drawn with it reaches no higher
    // than its position.
    static TextDesc text(std::string_view s, Vec2 at, float size, std::uint8_t anchor = 0) {
        TextDesc d;
        d.text = s;
        d.position = at;
        d.size = size;
        d.anchor = anchor;
        return d;
    }

    RenderScene scene;
    BitmapFont din, comic;
};

// Both fonts at several sizes, with spans and anchors: saved for a person to
// read, and measured where the anchors put the ink.
TEST_F(TextScreen, BothFontsSizesSpansAndAnchors) {
    TextDesc centred = text("Centred at 400", {400, 20}, 40, Anchor::CentreX);
    TextDesc right = text("Right edge at 780", {780, 80}, 24, Anchor::Right);
    TextDesc span = text("Squad: ready for orders", {20, 140}, 32);
    // The span (0, 6) colours the first six characters, "Squad:".
    span.spans = {{0, 6, 0xff0000ff}};
    Vec2 centredSize, rightSize;
    const auto pixels = scene.frame([&] {
        centredSize = din.drawText(centred);
        rightSize = din.drawText(right);
        din.drawText(span);
        comic.drawText(text("The quick brown fox jumps over the lazy dog.", {20, 200}, 12));
        comic.drawText(text("The quick brown fox jumps over the lazy dog.", {20, 230}, 20));
        comic.drawText(text("Mission complete!", {20, 270}, 48));
        TextDesc bottom = text("Bottom-anchored at 420", {400, 420}, 30, Anchor::CentreX | Anchor::Bottom);
        bottom.colour = 0xff00ffff;
        comic.drawText(bottom);
        din.drawText(text("0123456789 !?,.:;()+-*/", {20, 460}, 28));
        TextDesc ramp = text("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz", {20, 520}, 18);
        // The two spans colour the 26 capitals and the 26 small letters, skipping the space at
        // index 26.
        ramp.spans = {{0, 26, 0xff00ff00}, {27, 26, 0xffffff00}};
        din.drawText(ramp);
        flushFonts();
    });
    scene.save(pixels, "text");

    const Box c = inkBox(scene, pixels, 0, 0, 800, 70, lit);
    // The ink's midpoint must lie within 4 pixels of the x it was centred on, and its width within
    // 8 of the size drawText returned.
    EXPECT_NEAR((c.left + c.right) / 2.0, 400.0, 4.0);
    EXPECT_NEAR(c.right - c.left, centredSize.x, 8.0);
    const Box r = inkBox(scene, pixels, 0, 70, 800, 120, lit);
    EXPECT_LE(r.right, 780);
    EXPECT_GE(r.right, 772);
    EXPECT_NEAR(r.right - r.left, rightSize.x, 8.0);
    // The span's colour covers "Squad:" only.
    const Box red = inkBox(scene, pixels, 0, 130, 800, 190, reddish);
    const Box all = inkBox(scene, pixels, 0, 130, 800, 190, lit);
    EXPECT_EQ(red.left, all.left);
    // The red ink has to stop before the width measured for "Squad: ", and the rest of the line
    // has to run more than 80 pixels past it.
    EXPECT_LT(red.right, all.left + din.measure(text("Squad: ", {}, 32)));
    EXPECT_GT(all.right, red.right + 80);
    // Bottom anchor: the line, descenders and all, ends at y 420 (give or take
    // the edge's smoothing).
    const Box b = inkBox(scene, pixels, 0, 340, 800, 450, yellowish);
    EXPECT_LE(b.bottom, 421);
    EXPECT_GE(b.bottom, 410);
    // The top may reach no higher than one line height at size 30 above the anchor's y.
    EXPECT_GE(b.top, 420 - int(comic.lineHeight(30)));
}

TEST_F(TextScreen, InkGrowsWithSize) {
    const auto pixels = scene.frame([&] {
        din.drawText(text("H", {100, 100}, 20));
        din.drawText(text("H", {300, 100}, 40));
        din.drawText(text("H", {500, 100}, 80));
        flushFonts();
    });
    const Box small = inkBox(scene, pixels, 50, 50, 250, 300, lit);
    const Box medium = inkBox(scene, pixels, 250, 50, 450, 300, lit);
    const Box large = inkBox(scene, pixels, 450, 50, 700, 300, lit);
    // The heights at sizes 20, 40 and 80 should double and then quadruple, with a few pixels of
    // slack for the smoothed edges.
    const int h1 = small.bottom - small.top, h2 = medium.bottom - medium.top, h4 = large.bottom - large.top;
    EXPECT_NEAR(h2, 2 * h1, 3);
    EXPECT_NEAR(h4, 4 * h1, 5);
    EXPECT_GE(small.top, 100);
}

}  // namespace
