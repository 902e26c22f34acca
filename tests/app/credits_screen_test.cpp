#include "app/credits_screen.h"

#include "content/atlas.h"
#include "tests/app/screen_drawing.h"

#include <set>

namespace {
class CreditsDrawing : public ScreenDrawing {
protected:
    CreditsDrawing() { credits.build(); }

    // The top of the picture after that many seconds.
    float pictureTop(float seconds) {
        frontEnd.appContext.sprites.layers[0].sprites.clear();
        frontEnd.appContext.dinFont.batch.layers[0].sprites.clear();
        credits.draw(frontEnd.spriteSet, {800, 600}, credits.startTime + seconds);
        return sprites(47).at(0).transform.ty;
    }

    CreditsScreen credits;
};
}  // namespace

TEST_F(CreditsDrawing, TheLayoutAndTheText) {
    EXPECT_FLOAT_EQ(credits.speed, 26.0f);
    EXPECT_FLOAT_EQ(credits.height, 1650.0f);
    EXPECT_EQ(credits.picture, &atlasSprites[376]);
    ASSERT_EQ(credits.lines.lines.size(), 14u);
    EXPECT_EQ(credits.lines.lines[4], "Oren Marwood (marwood.example)");
    EXPECT_EQ(credits.lines.lines[13], "www.pellowgames.example");
    EXPECT_TRUE(credits.lines.lines[11].empty() && credits.lines.lines[12].empty());
}

// The picture enters at the bottom edge, rises 26 units a second and starts again
// after the period of 1650 units.
TEST_F(CreditsDrawing, ThePictureRisesAndWraps) {
    credits.startTime = 100.0f;
    EXPECT_FLOAT_EQ(pictureTop(0.0f), 600.0f);
    EXPECT_FLOAT_EQ(pictureTop(10.0f), 340.0f);
    EXPECT_NEAR(pictureTop(1650.0f / 26.0f + 1.0f), 574.0f, 0.01f);
    EXPECT_FLOAT_EQ(sprites(47).at(0).transform.tx, (800.0f - 512.0f) / 2.0f);
    EXPECT_EQ(sprites(45).size(), 1u) << "the black ground";
}

// Each line 42 units below the last, centred on its own width; empty lines draw nothing.
TEST_F(CreditsDrawing, EveryLineHasItsBand) {
    credits.startTime = 0.0f;
    pictureTop(0.0f);
    const float firstLine = 600.0f + 256.0f + 42.0f;
    std::set<int> bands;
    for (const Sprite& glyph : dinGlyphs()) {
        const int band = static_cast<int>((glyph.transform.ty - firstLine) / 42.0f);
        ASSERT_GE(band, 0);
        bands.insert(band);
    }
    EXPECT_EQ(bands, (std::set<int>{0, 1, 3, 4, 6, 7, 9, 10, 13}));
    float left = 800.0f, right = 0.0f;
    for (const Sprite& glyph : dinGlyphs())
        if (static_cast<int>((glyph.transform.ty - firstLine) / 42.0f) == 13) {
            left = std::min(left, glyph.transform.tx);
            right = std::max(right, glyph.transform.tx);
        }
    EXPECT_NEAR((left + right) / 2.0f, 400.0f, 12.0f) << "the address is centred";
}
