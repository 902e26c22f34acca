/*
 * Sets up an 800 × 600 window with the front end's drawing prepared, runs one state step per frame
 * and reads the result back. The constructor sizes the screen first, then the post pass from the
 * screen's content size, then loads the atlas and both fonts before the sprite set and the
 * screens' pictures, which use them. frame() feeds the events, runs the step, then draws the post
 * pass into the window pass and returns the presented pixels. mean and differingPixels compare
 * boxes of such pictures.
 */
#include "tests/app_render/front_end_window.h"

#include "app/front_end.h"
#include "content/font_descriptor.h"
#include "engine/shaders/shaders.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Each font gets its own sprite batch, set up with the distance-field shader after loading.
void loadFont(BitmapFont& font, const FontDescriptor& descriptor, const char* file) {
    font = BitmapFont::load(descriptor, gameDir / file);
    font.batch.init(sdfShader(), {2000});
}
}  // namespace

FrontEndWindow::FrontEndWindow() : window(800, 600), width(window.width()), height(window.height()) {
    AppContext& context = frontEnd.appContext;
    // Scale 1 and no bars, so screen units match window pixels.
    context.screen.update({float(width), float(height)}, 1.0f, {});
    context.postPass.init();
    context.postPass.resize(context.screen.contentSize, context.screen.dpiScale, context.screen.bars);
    loadGameAtlas(context.sprites, gameDir);
    loadFont(context.dinFont, fontDin, "font_din.lz4");
    loadFont(context.comicFont, fontComic, "font_comic.lz4");
    SpriteSet& sprites = frontEnd.spriteSet;
    sprites.assignNamedSprites();
    sprites.batch = &context.sprites;
    sprites.hudFont = &context.comicFont;
    sprites.viewSize = context.screen.viewSize;
    frontEnd.screens.campaignMap.setSprites();
    frontEnd.screens.briefingScreen.setPicture();
    frontEnd.screens.campaignCompleteScreen.setPicture();
}

// The record's graphics resources go while the window's context lives.
FrontEndWindow::~FrontEndWindow() {
    AppContext& context = frontEnd.appContext;
    context.sprites.destroy();
    context.dinFont.destroy();
    context.comicFont.destroy();
    context.postPass.destroy();
}

std::vector<Rgba> FrontEndWindow::frame(const std::function<void()>& step, std::vector<InputEvent> events) {
    // The events are gone after the step, so a later frame sees none unless given its own.
    frontEnd.appContext.input.events = std::move(events);
    step();
    frontEnd.appContext.input.events.clear();
    gfx::PassAction action;
    // Any pixel the post pass leaves uncovered reads back blue.
    action.clearColour = {0.0f, 0.0f, 1.0f, 1.0f};
    gfx::beginPass({action, {}, width, height, "window pass"});
    frontEnd.appContext.postPass.draw();
    gfx::endPass();
    return presentedPixels(width, height);
}

// The box needs at least one pixel, since the sums are divided by the count; alpha is always 255.
Rgba FrontEndWindow::mean(const std::vector<Rgba>& pixels, Rect box) const {
    long sum[3] = {}, count = 0;
    for (int y = int(box.y); y < int(box.y + box.h); ++y)
        for (int x = int(box.x); x < int(box.x + box.w); ++x) {
            const Rgba p = at(pixels, x, y);
            sum[0] += p.r;
            sum[1] += p.g;
            sum[2] += p.b;
            ++count;
        }
    return {std::uint8_t(sum[0] / count), std::uint8_t(sum[1] / count), std::uint8_t(sum[2] / count), 255};
}

int FrontEndWindow::differingPixels(const std::vector<Rgba>& a, const std::vector<Rgba>& b, Rect box) const {
    int count = 0;
    for (int y = int(box.y); y < int(box.y + box.h); ++y)
        for (int x = int(box.x); x < int(box.x + box.w); ++x) {
            const Rgba p = at(a, x, y), q = at(b, x, y);
            // Channels are subtracted as ints, so there is no byte wraparound: (100, 100, 100)
            // against (110, 110, 111) sums to 31 and counts, one channel less would not.
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30) ++count;
        }
    return count;
}

