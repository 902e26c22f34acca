// Screens drawn without a graphics device: the main batch and the fonts' batches
// record what they are given, and both fonts have their real metrics.
#pragma once

#include "app/front_end.h"
#include "content/font_descriptor.h"
#include "engine/shaders/shaders.h"

#include <gtest/gtest.h>

class ScreenDrawing : public testing::Test {
protected:
    // On the fresh record every case starts from.
    void SetUp() override {
        const std::filesystem::path game = BRIMFALL_GAME_DIR;
        AppContext& context = frontEnd.appContext;
        context.comicFont = BitmapFont::load(fontComic, game / "font_comic.lz4");
        context.dinFont = BitmapFont::load(fontDin, game / "font_din.lz4");
        frontEnd.spriteSet.assignNamedSprites();
        frontEnd.spriteSet.batch = &context.sprites;
        context.sprites.init(spriteShader(), {100});
        for (BitmapFont* font : {&context.comicFont, &context.dinFont}) font->batch.init(sdfShader(), {100});
    }
    static std::vector<Sprite> sprites(std::uint16_t sortKey) {
        std::vector<Sprite> result;
        for (const Sprite& s : frontEnd.appContext.sprites.layers[0].sprites)
            if (s.sortKey == sortKey) result.push_back(s);
        return result;
    }
    static const std::vector<Sprite>& glyphs() { return frontEnd.appContext.comicFont.batch.layers[0].sprites; }
    static const std::vector<Sprite>& dinGlyphs() { return frontEnd.appContext.dinFont.batch.layers[0].sprites; }
    static float textWidth(std::string_view text) {
        TextDesc desc;
        desc.text = text;
        desc.size = 12.0f;
        return frontEnd.appContext.comicFont.measure(desc);
    }
};
