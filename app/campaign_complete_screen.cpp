/*
 * Draws the campaign-complete screen: the black background, then the title picture above it at
 * sort key 47, unscaled, centred across and placed at 1/2.6 of the screen's height.
 */
#include "app/campaign_complete_screen.h"

#include "app/black_background.h"
#include "app/front_end.h"
#include "content/atlas.h"

namespace {
constexpr int campaignCompletePicture = 375;
constexpr std::uint8_t centred = Anchor::CentreX | Anchor::CentreY;
}  // namespace

void CampaignCompleteScreen::setPicture() { picture = &atlasSprites[campaignCompletePicture]; }

void CampaignCompleteScreen::draw(SpriteSet& sprites, Vec2 screen) const {
    drawBlackBackground(sprites, screen);
    if (picture)
        frontEnd.appContext.sprites.add(
            {Transform2D::fromTranslation(screen.x / 2.0f, screen.y / 2.6f), picture, 0xFFFFFFFF, 47, centred});
}
