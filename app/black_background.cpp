/*
 * Queues one black plain sprite at sort key 45, centred on the screen and scaled by a tenth of its
 * size on each axis.
 */
#include "app/black_background.h"

#include "app/front_end.h"

void drawBlackBackground(SpriteSet& sprites, Vec2 screen) {
    const Vec2 centre = screen * 0.5f;
    frontEnd.appContext.sprites.add(
        {Transform2D::fromTranslationScale(centre.x, centre.y, screen.x / 10.0f, screen.y / 10.0f),
         sprites.plainSprite, 0xFF000000, 45, Anchor::CentreX | Anchor::CentreY});
}
