#include "app/campaign_complete_screen.h"

#include "app/app_statics.h"
#include "content/atlas.h"

namespace {
constexpr int pictureIndex = 375;
constexpr std::uint8_t centred = Anchor::CentreX | Anchor::CentreY;
}  // namespace

void CampaignCompleteScreen::setPicture() { picture = &atlasSprites[pictureIndex]; }

// The plain sprite, 16 units wide, scaled by a tenth of the screen covers it 1.6 times over.
void CampaignCompleteScreen::draw(SpriteSet& sprites, Vec2 screen) const {
    const Vec2 centre = screen * 0.5f;
    appContext.sprites.add({Transform2D::fromTranslationScale(centre.x, centre.y, screen.x / 10.0f, screen.y / 10.0f),
                            sprites.plainSprite, 0xFF000000, 45, centred});
    if (picture)
        appContext.sprites.add(
            {Transform2D::fromTranslation(centre.x, screen.y / 2.6f), picture, 0xFFFFFFFF, 47, centred});
}
