// The sprite set's drawing operations: each turns a position and a few parameters
// into one or a few sprites and queues them into the target batch.
#include "game/world/drawing/sprite_set.h"

#include "content/animation.h"
#include "content/atlas.h"
#include "engine/bitmap_font.h"
#include "engine/sprite_batch.h"
#include "game/world/core/direction.h"
#include "game/world/drawing/sprite_table.h"
#include "game/world/core/terrain_grid.h"
#include "game/world/core/world.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr std::uint8_t topLeft = Anchor::Left | Anchor::Top;
constexpr std::uint8_t centred = Anchor::CentreX | Anchor::CentreY;
// White with alpha byte 0x9b (155 of 255), the tint of the drop shadows.
constexpr std::uint32_t shadowTint = 0x9bffffff;
constexpr std::uint32_t opaqueBlack = 0xff000000;
// Fixed slots in atlasSprites holding the rain and snow particle pictures.
constexpr int rainFrame = 498;
constexpr int snowFrame = 724;

// Alpha is clamped to [0, 1] and truncated: 0.5 gives 127, the same 0x7fffffff that
// drawWeatherParticles uses for snow.
std::uint32_t whiteWithAlpha(float alpha) {
    const float a = std::clamp(alpha, 0.0f, 1.0f);
    return 0x00ffffffu | std::uint32_t(a * 255.0f) << 24;
}

// The truncated value wrapped into [0, n): negative values count back from the end.
std::int32_t wrapIndex(double value, std::int32_t n) {
    if (n <= 0 || !std::isfinite(value)) return 0;
    double r = std::fmod(std::trunc(value), double(n));
    if (r < 0.0) r += n;
    return std::int32_t(r);
}

// Pins an index to the ends of the list; callers check the list is not empty first, as n = 0 would
// give an upper bound of -1.
std::int32_t clampIndex(std::int32_t index, std::size_t n) { return std::clamp(index, 0, std::int32_t(n) - 1); }

Transform2D at(const Transform2D& base, Vec2 position) { return base.translated(position); }

// Only 8- and 16-direction animations turn by facing; any other count uses direction 0.
std::int32_t directionIndex(std::int32_t directionCount, float facing) {
    if (directionCount == 16) return direction16FromRadians(facing);
    if (directionCount == 8) return direction8FromRadians(facing);
    return 0;
}

}  // namespace

void SpriteSet::queue(const Transform2D& transform, const AtlasSprite* frame, std::uint32_t colour,
                      std::uint16_t sortKey, std::uint8_t anchor) {
    // Every drawing operation ends here: a null frame or no batch silently drops the sprite.
    if (!frame || !batch) return;
    batch->add(Sprite{transform, frame, colour, sortKey, anchor});
}

void SpriteSet::drawSprite(const Transform2D& base, Vec2 position, const AtlasSprite* frame, std::uint16_t sortKey,
                           float scale, float alpha, Vec2 localOffset) {
    // Sprites from this helper anchor at the top-left and are white, tinted only by alpha; the
    // scale comes before the local offset in the transform chain.
    queue(at(base, position).scale(scale).translate(localOffset), frame, whiteWithAlpha(alpha), sortKey, topLeft);
}

void SpriteSet::drawSizedSprite(const Transform2D& base, Vec2 position, const ScaledSprite& sprite, float alpha,
                                float factor, std::uint16_t sortKey) {
    queue(at(base, position).scale(sprite.scale.x * factor, sprite.scale.y * factor), sprite.frame,
          whiteWithAlpha(alpha), sortKey, topLeft);
}

void SpriteSet::drawFromList(const Transform2D& base, Vec2 position, std::uint8_t list, std::int32_t index,
                             float factor, std::uint16_t sortKey, float alpha) {
    // Nothing is drawn while listSize reports the list empty; an index past either end shows the
    // first or last frame.
    if (listSize(list) == 0) return;
    const SpriteList& sprites = debrisLists[list];
    drawSprite(base, position, sprites.frames[clampIndex(index, sprites.frames.size())], sortKey,
               sprites.scale * factor, alpha);
}

void SpriteSet::drawProp(const Transform2D& base, Vec2 position, SpriteId id, std::uint16_t sortKey, float scale,
                         float alpha) {
    // An id beyond the prop table draws nothing; the caller's scale is multiplied by the id's own
    // draw scale.
    if (id >= propSprites.size()) return;
    drawSprite(base, position, propSprites[id], sortKey, scale * spriteDrawScale(id), alpha);
}

const AnimationFrame* SpriteSet::animationFrameAt(const Animation& animation, float facing,
                                                  float animationTime) const {
    if (animation.directions.empty()) return nullptr;
    // The direction is wrapped into the directions actually present, so an animation whose
    // directionCount disagrees with its list still indexes in range.
    const std::int32_t direction =
        wrapIndex(directionIndex(animation.directionCount, facing), std::int32_t(animation.directions.size()));
    const std::vector<AnimationFrame>& frames = animation.directions[direction].frames;
    if (frames.empty()) return nullptr;
    // The frame is the truncated time wrapped into the frame count: 5.7 with 4 frames gives frame
    // 1.
    return &frames[wrapIndex(animationTime, std::int32_t(frames.size()))];
}

void SpriteSet::drawDirectional(const Transform2D& base, Vec2 position, const Animation& animation, float facing,
                                float animationTime, std::uint16_t sortKey, float alpha) {
    const AnimationFrame* frame = animationFrameAt(animation, facing, animationTime);
    if (frame) drawSprite(base, position, frame->frame, sortKey, animation.drawScale, alpha);
}

void SpriteSet::drawCharacter(const Transform2D& base, const CharacterPose& pose) {
    // State 1 replaces the animation with one still sprite at 0.85 scale; either way the body uses
    // sort key 16.
    if (pose.state == 1) {
        drawSprite(base, pose.position, characterStateSprite, 16, 0.85f, 1.0f);
    } else {
        const Animation& animation = *characterSpriteTable(pose.slowPose, pose.fixedPose, pose.moving);
        drawDirectional(base, pose.position, animation, pose.facing, pose.animationTime, 16, 1.0f);
    }
    // Only the pose that is neither slow nor fixed casts the soldier shadow, at sort key 12.
    if (!pose.slowPose && !pose.fixedPose) drawSizedSprite(base, pose.position, soldierShadow, 1.0f, 1.0f, 12);
}

void SpriteSet::drawBobbingShot(const Transform2D& base, Vec2 position, std::uint8_t kind, float time) {
    // Kind 0 draws a bullet with its shadow 40 units lower; kind 1 a pulsing shot; other kinds
    // draw nothing.
    if (kind == 0) {
        queue(at(base, position).scale(0.4f), bulletSprite, whiteWithAlpha(1.0f), 20, centred);
        queue(at(base, position).translate(0.0f, 40.0f).scale(0.75f), bulletShadowSprite, shadowTint, 12, centred);
    } else if (kind == 1) {
        // The scale swings between 1.0 and 2.0 with a period of 2pi/30, about 0.21 s.
        queue(at(base, position).scale(1.5f + 0.5f * std::sin(30.0f * time)), shotSprite, whiteWithAlpha(1.0f), 20,
              centred);
        queue(at(base, position).scale(shotShadow.scale.x, shotShadow.scale.y), shotShadow.frame, shadowTint, 12,
              topLeft);
    }
}

void SpriteSet::drawRollingBall(const Transform2D& base, Vec2 position, float time) {
    queue(at(base, position).scale(1.5f + 0.5f * std::sin(30.0f * time)), shotSprite, whiteWithAlpha(1.0f), 20,
          centred);
}

void SpriteSet::drawRobotBlast(const Transform2D& base, Vec2 position, float growth, float alpha) {
    // The growth factor stretches the blast more in x (1.8) than in y (1.4).
    queue(at(base, position).scale(1.8f * growth, 1.4f * growth), robotBlastSprite, whiteWithAlpha(alpha), 11,
          topLeft);
}

void SpriteSet::drawShot(const Transform2D& base, Vec2 position) {
    drawSprite(base, position, brainShotSprite, 20, 0.6f, 1.0f);
    queue(at(base, position).scale(shotShadow.scale.x, shotShadow.scale.y), shotShadow.frame, shadowTint, 12, topLeft);
}

std::int32_t SpriteSet::impactMarkFrameCount(std::uint8_t variant) const {
    // Only variant 3 animates, over the whole impactMarkFrames list; every other variant counts as
    // a single frame.
    return variant == 3 ? std::int32_t(impactMarkFrames.size()) : 1;
}

void SpriteSet::drawImpactMark(const Transform2D& base, Vec2 position, std::uint8_t variant,
                               std::int32_t frameIndex, float alpha) {
    // Variants 1 and 2 share prop 108; variant 3 cycles its frames; any other variant draws
    // nothing.
    if (variant == 1 || variant == 2) {
        drawProp(base, position, 108, 9, 1.0f, alpha);
    } else if (variant == 3 && !impactMarkFrames.empty()) {
        const std::int32_t n = std::int32_t(impactMarkFrames.size());
        drawSprite(base, position, impactMarkFrames[wrapIndex(frameIndex, n)], 9, 1.0f, alpha);
    }
}

void SpriteSet::drawGrenade(const Transform2D& base, Vec2 position, float height, float lift, float age) {
    const std::vector<AnimationFrame>& frames = objectAnimations[ObjectAnimation::grenadeSpin].directions[0].frames;
    const bool flying = height > 0.0f;
    if (!frames.empty()) {
        const std::int32_t n = std::int32_t(frames.size());
        // In flight the spin frame advances 15 times a second and wraps; on the ground frame 0
        // shows at sort key 16 instead of 20.
        const std::int32_t index = flying ? wrapIndex(std::fmod(double(age) * 15.0, n), n) : 0;
        // lift scales how far the height raises the grenade away from its shadow.
        queue(at(base, position).translate(0.0f, -height * lift), frames[index].frame, whiteWithAlpha(1.0f),
              flying ? 20 : 16, centred);
    }
    // The shadow fades as the grenade climbs: height 1 gives alpha 0.5.
    drawSizedSprite(base, position, grenadeShadow, 1.0f - 0.5f * height, 1.0f, 12);
}

void SpriteSet::drawDeathAnimation(const Transform2D& base, Vec2 position, std::uint8_t which, float age) {
    if (which > 1) return;
    const Animation& marker = unitAnimations[UnitAnimation::deadSoldierMarker0 + which];
    const std::vector<AnimationFrame>& frames = marker.directions[0].frames;
    if (frames.empty()) return;
    // The frame advances 15 times a second and holds the last frame once reached: age 0.5 s rounds
    // 7.5 to 8.
    const double step = std::round(double(age) * 15.0);
    const std::int32_t last = std::int32_t(frames.size()) - 1;
    const std::int32_t index = std::isfinite(step) ? std::int32_t(std::clamp(step, 0.0, double(last))) : 0;
    drawSprite(base, position, frames[index].frame, 16, 1.0f, 1.0f);
    drawSizedSprite(base, position, deathMarkerShadow, 1.0f, 1.0f, 12);
}

void SpriteSet::drawSaucer(const Transform2D& base, Vec2 position, std::uint8_t golden, std::uint8_t part) {
    // Both indices are clamped to 0 or 1, picking one of four sprites from the 2 by 2 table.
    drawSprite(base, position, saucerSprites[std::min<std::uint8_t>(golden, 1)][std::min<std::uint8_t>(part, 1)], 16,
               1.0f, 1.0f);
}

void SpriteSet::drawFurBall(const Transform2D& base, Vec2 position, std::int32_t index, float scale,
                            std::uint16_t keyOffset) {
    if (furBallFrames.empty()) return;
    // keyOffset raises the sort key from the base 16, so 2 gives 18.
    queue(at(base, position).scale(scale), furBallFrames[clampIndex(index, furBallFrames.size())],
          whiteWithAlpha(1.0f), std::uint16_t(16 + keyOffset), centred);
}

void SpriteSet::drawPlane(const Transform2D& base, Vec2 position, float size) {
    drawSizedSprite(base, position, plane, 1.0f, size, 27);
}

void SpriteSet::drawCarriedItem(const Transform2D& base, Vec2 position, SpriteId id, float time) {
    // An overlay of 0 means the item has none; otherwise it sits 42 units toward negative y of the
    // carrier, bobbing 2 units either way at 15 radians per second.
    const SpriteId overlay = spriteOverlay(id);
    if (overlay == 0) return;
    drawProp(base, {position.x, position.y - 42.0f + 2.0f * std::sin(15.0f * time)}, overlay, 19, 1.0f, 1.0f);
}

void SpriteSet::drawIndexedIcon(const Transform2D& base, Vec2 position, std::uint32_t index, float scale) {
    // Only indices below 7 that exist in rankInsignia are drawn; the translation after scaling
    // shifts the icon back by half its source width and by 100 in y.
    if (index >= 7 || index >= rankInsignia.size()) return;
    const AtlasSprite* icon = rankInsignia[index];
    queue(at(base, position).scale(0.7f * scale).translate(-0.5f * float(icon->sourceWidth), -100.0f), icon,
          whiteWithAlpha(1.0f), 29, topLeft);
}

void SpriteSet::drawBrain(const Transform2D& base, Vec2 position, float facing, float scale) {
    if (brainFrames.empty()) return;
    const std::int32_t n = std::int32_t(brainFrames.size());
    // The 16-way facing index is wrapped into however many brain frames exist.
    queue(at(base, position).scale(scale), brainFrames[wrapIndex(direction16FromRadians(facing), n)],
          whiteWithAlpha(1.0f), 16, centred);
}

void SpriteSet::drawTeleportPad(const Transform2D& base, Vec2 position, std::int32_t index, float scale) {
    if (teleportFrames.empty()) return;
    // Out-of-range teleport indices pin to the first or last frame, while checkpoint indices below
    // wrap round.
    drawSprite(base, position, teleportFrames[clampIndex(index, teleportFrames.size())], 10, scale, 1.0f);
}

void SpriteSet::drawCheckpoint(const Transform2D& base, Vec2 position, std::int32_t index) {
    if (checkpointFrames.empty()) return;
    drawSprite(base, position, checkpointFrames[wrapIndex(index, std::int32_t(checkpointFrames.size()))], 10, 1.0f,
               1.0f);
}

void SpriteSet::drawUnitRing(const Transform2D& base, Vec2 position, std::uint8_t index, float alpha) {
    // Any index above 1 uses ring 1, which is drawn at 0.9 scale.
    const std::uint8_t ring = std::min<std::uint8_t>(index, 1);
    drawSprite(base, position, unitRingSprites[ring], 12, ring == 1 ? 0.9f : 1.0f, alpha);
}

const AtlasSprite* SpriteSet::cloudSprites(SpriteId id, bool shadow) {
    // Only ids 178 and 179 have cloud pictures, each with a separate shadow sprite; other ids give
    // null.
    if (id == 178) return &atlasSprites[shadow ? 281 : 280];
    if (id == 179) return &atlasSprites[shadow ? 283 : 282];
    return nullptr;
}

void SpriteSet::drawCloud(const Transform2D& base, Vec2 position, SpriteId id, float height, float alpha) {
    if (id != 178 && id != 179) return;
    // The shadow's offset grows with height: height 0.5 puts it at (-125, 200) from the cloud; it
    // is drawn at 13 times scale with half the cloud's alpha.
    const Vec2 shadowAt = position + Vec2{-250.0f * height, 400.0f * height};
    queue(at(base, shadowAt).scale(13.0f), cloudSprites(id, true), whiteWithAlpha(0.5f * alpha), 27, centred);
    queue(at(base, position).scale(5.0f), cloudSprites(id, false), whiteWithAlpha(alpha), 31, centred);
}

void SpriteSet::drawWeatherParticles(const World& world, bool rain, std::int32_t count) {
    const double t = world.time;
    // worldSize minus the camera position shifts every particle opposite to the camera's movement,
    // so the field moves with the world, while the fmod calls keep each particle inside the view;
    // particles are placed in view space with no base transform.
    const Vec2 b = world.spatialIndex.worldSize - world.cameraPosition;
    const double w = viewSize.x, h = viewSize.y;
    for (std::int32_t i = 0; i < count; ++i) {
        // A fixed per-index value in [-1, 1] from sin(i*i/10), spreading the particles' phases and
        // sizes.
        const double wave = std::sin(double(i) * double(i) / 10.0);
        Transform2D transform;
        if (rain) {
            // Rain falls 750 units per second and slants one unit toward negative x for every five
            // it falls; each index starts 40 units further along x.
            const double y = std::fmod(750.0 * t + b.y + 2345.0 * wave + 2345.0, h);
            const double x = std::fmod(y / -5.0 + b.x + 40.0 * i, w);
            transform = Transform2D::fromTranslation(float(x), float(y)).scale(0.4f);
            queue(transform, &atlasSprites[rainFrame], whiteWithAlpha(1.0f), 30, topLeft);
        } else {
            // Snow sways 10 units either way around its column and falls 14 units per second.
            const double x = std::fmod(10.0 * std::sin(double((123 * i) % 10) + t) + b.x + 40.0 * i, w);
            const double y = std::fmod(14.0 * t + b.y + 2345.0 * wave + 2345.0, h);
            // Each flake spins at 0 to 2.6 radians per second set by its index, odd indices
            // turning the other way.
            const double spin = (0.5 + 0.5 * std::sin(double((37 * i) % 23))) * 2.6 * t;
            transform = Transform2D::fromTranslation(float(x), float(y))
                            .scale(float(0.45 * (1.0 + 0.2 * wave)))
                            .rotate(float(i % 2 ? -spin : spin));
            queue(transform, &atlasSprites[snowFrame], 0x7fffffffu, 30, centred);
        }
    }
}

void SpriteSet::drawRainbow(const Transform2D& base, Vec2 position, float size) {
    if (!rainbowSprite || rainbowSprite->sourceHeight == 0) return;
    // Scaled so the rainbow's height equals size: a source height of 200 with size 100 gives 0.5.
    drawSprite(base, position, rainbowSprite, 30, size / float(rainbowSprite->sourceHeight), 1.0f);
}

void SpriteSet::drawCrosshair(const Transform2D& base, Vec2 point, float gap) {
    const std::uint32_t white = whiteWithAlpha(1.0f);
    // Each bar starts gap away from the point and extends outward, anchored on the side facing the
    // point; bars are 0.2 of the plain sprite across.
    queue(at(base, {point.x, point.y - gap}).scale(0.2f, 1.0f), plainSprite, white, 35, Anchor::Bottom | Anchor::CentreX);
    queue(at(base, {point.x, point.y + gap}).scale(0.2f, 1.0f), plainSprite, white, 35, Anchor::Top | Anchor::CentreX);
    queue(at(base, {point.x - gap, point.y}).scale(1.0f, 0.2f), plainSprite, white, 35, Anchor::Right | Anchor::CentreY);
    queue(at(base, {point.x + gap, point.y}).scale(1.0f, 0.2f), plainSprite, white, 35, Anchor::Left | Anchor::CentreY);
}

void SpriteSet::drawHudCounter(std::int32_t value) {
    const AtlasSprite* icon = hudCounterIcon;
    if (!icon || icon->sourceHeight == 0) return;
    // Lays out a panel at (16, 16) whose 8-unit border puts the content at (24, 24): the icon
    // scaled to 22 units high, 5 units of space, then the text, both centred in a height of at
    // least 22.
    const std::string text = std::to_string(value);
    TextDesc desc;
    desc.text = text;
    desc.size = 12.0f;
    desc.anchor = topLeft;
    desc.colour = opaqueBlack;
    desc.sortKey = 49;
    // Without a font the text width and line height count as 0, so the panel and icon still draw
    // and only the text is skipped.
    const float width = hudFont ? hudFont->measure(desc) : 0.0f;
    const float lineHeight = hudFont ? hudFont->lineHeight(12.0f) : 0.0f;
    const float h = std::max(lineHeight, 22.0f);
    // For an icon 44 units high, s = 0.5 and the drawn icon width is half its source width.
    const float s = 22.0f / float(icon->sourceHeight);
    const float iconWidth = float(icon->sourceWidth) * s;
    const Transform2D identity;
    drawPanel(identity, {16.0f, 16.0f}, {iconWidth + 5.0f + width, h}, 1.0f, 1.0f);
    queue(Transform2D::fromTranslation(24.0f, 24.0f + (h - 22.0f) / 2.0f).scale(s), icon, opaqueBlack, 49, topLeft);
    if (!hudFont) return;
    // The text starts at the icon's right edge plus 5: 24 + iconWidth + 5.
    desc.position = {iconWidth + 29.0f, 24.0f + (h - lineHeight) / 2.0f};
    hudFont->drawText(desc);
}

void SpriteSet::drawStretched(const Transform2D& base, Vec2 position, const Rect& rect, std::uint32_t colour) {
    // The plain sprite is stretched by the rectangle's size over 16, placed at position plus the
    // rectangle's corner.
    queue(at(base, position + Vec2{rect.x, rect.y}).scale(rect.w / 16.0f, rect.h / 16.0f), plainSprite, colour, 35,
          topLeft);
}

void SpriteSet::drawTileMap(const Transform2D& base, const TerrainGrid& grid, std::uint16_t sortKey) {
    // Without tile types there is nothing to draw; cells whose type is unknown or has no picture
    // are skipped.
    if (!grid.types) return;
    const std::uint32_t white = whiteWithAlpha(1.0f);
    for (std::int32_t r = 0; r < grid.rows; ++r)
        for (std::int32_t c = 0; c < grid.columns; ++c) {
            const TileType* type = grid.types->find(grid.tileAt(grid.indexOf(c, r)));
            if (!type || !type->picture) continue;
            // Each tile is placed by its column and row times the tile size: column 3 of 32-wide
            // tiles starts at x = 96.
            const Vec2 corner{float(c * grid.tileWidth), float(r * grid.tileHeight)};
            queue(at(base, corner), type->picture, white, sortKey, topLeft);
        }
}

void SpriteSet::drawPanel(const Transform2D& base, Vec2 position, Vec2 size, float scale, float alpha) {
    // A nine-piece panel: the border is 8 units times scale, corners draw at that scale, and edges
    // and centre stretch over the content size w by h.
    const float border = 8.0f * scale;
    const float w = size.x * scale, h = size.y * scale;
    // For position (16, 16), scale 1 and width 50, the columns start at 16, 24 and 74.
    const float left = position.x, middle = position.x + border, right = position.x + border + w;
    const float top = position.y, centre = position.y + border, bottom = position.y + border + h;
    struct Piece {
        float x, y, sx, sy;
    };
    // In the order of panelSprites.
    const Piece pieces[9] = {
        {middle, centre, w / 8.0f, h / 8.0f}, {middle, bottom, w / 8.0f, scale}, {left, bottom, scale, scale},
        {left, centre, scale, h / 4.0f},      {left, top, scale, scale},         {middle, top, w / 8.0f, scale},
        {right, top, scale, scale},           {right, centre, scale, h / 4.0f},  {right, bottom, scale, scale},
    };
    const std::uint32_t colour = whiteWithAlpha(alpha);
    for (int i = 0; i < 9; ++i)
        queue(at(base, {pieces[i].x, pieces[i].y}).scale(pieces[i].sx, pieces[i].sy), panelSprites[i], colour, 48,
              topLeft);
}
