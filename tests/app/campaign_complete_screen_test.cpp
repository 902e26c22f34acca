/*
 * Tests the campaign-complete screen's drawing. With no picture set only the background is queued;
 * with one, a black plain sprite covers the screen from its centre, and the title picture stands
 * centred across at 1/2.6 of the height.
 */
#include "app/campaign_complete_screen.h"

#include "content/atlas.h"
#include "tests/app/screen_drawing.h"

using CampaignCompleteDrawing = ScreenDrawing;

TEST_F(CampaignCompleteDrawing, BlackScreenAndTheTitleAboveTheMiddle) {
    CampaignCompleteScreen screen;
    screen.draw(frontEnd.spriteSet, {800, 600});
    ASSERT_EQ(frontEnd.appContext.sprites.layers[0].sprites.size(), 1u);  // no picture set: the background alone
    screen.setPicture();
    frontEnd.appContext.sprites.layers[0].sprites.clear();
    screen.draw(frontEnd.spriteSet, {1000, 500});
    const std::vector<Sprite> background = sprites(45), title = sprites(47);
    ASSERT_EQ(background.size(), 1u);
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(background[0].frame, frontEnd.spriteSet.plainSprite);
    EXPECT_EQ(background[0].colour, 0xFF000000u);
    // For a 1000 × 500 window the background sits at the centre, (500, 250), with scale (100, 50).
    EXPECT_EQ(background[0].transform, Transform2D::fromTranslationScale(500, 250, 100, 50));
    EXPECT_EQ(background[0].anchor, Anchor::CentreX | Anchor::CentreY);
    EXPECT_EQ(title[0].frame, &atlasSprites[375]);
    EXPECT_EQ(title[0].transform, Transform2D::fromTranslation(500, 500 / 2.6f));
    EXPECT_EQ(title[0].anchor, Anchor::CentreX | Anchor::CentreY);
}
