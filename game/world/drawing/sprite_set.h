// The world renderer's catalogue of pictures: every picture the world and the front
// end draw, bound to atlas frames once at start-up, the registry of pivoted copies
// of frames, and the drawing operations through which every actor queues its
// sprites into the main batch. Read-only after set-up, except for the target.
#pragma once

#include "engine/atlas_sprite.h"
#include "engine/maths.h"
#include "game/world/drawing/sprite_id.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct Animation;
struct AnimationFrame;
struct BitmapFont;
struct SpriteBatch;
class TerrainGrid;
class World;

struct ScaledSprite {
    const AtlasSprite* frame = nullptr;
    Vec2 scale;
};

struct SpriteList {
    std::vector<const AtlasSprite*> frames;
    std::vector<Vec2> offsets;  // one per frame; used while the set is built
    float scale = 1.0f;
};

// What a soldier or recruit impostor hands to drawCharacter.
struct CharacterPose {
    Vec2 position;
    std::uint8_t state = 0;  // 1 selects the single state sprite
    std::uint8_t slowPose = 0;
    std::uint8_t fixedPose = 0;
    std::uint8_t moving = 0;
    float facing = 0.0f;         // radians
    float animationTime = 0.0f;  // frames: elapsed time times the animation's frames per second
};

inline constexpr int debrisListCount = 15;
inline constexpr std::size_t boardPictureCount = 11;

// The terrain's sort key, below every other picture of the world. Only tiles use
// it, and tile pictures are opaque, so the batch may draw it without blending.
inline constexpr std::uint16_t terrainSortKey = 1;

class SpriteSet {
public:
    ScaledSprite soldierShadow;
    ScaledSprite alienShadow;
    ScaledSprite sheepShadow;
    ScaledSprite robotShadow;
    ScaledSprite brainShadow;
    ScaledSprite carShadow;
    ScaledSprite tankShadow;
    ScaledSprite tankShellShadow;
    ScaledSprite plane;
    ScaledSprite deathMarkerShadow;
    ScaledSprite grenadeShadow;
    ScaledSprite shotShadow;
    ScaledSprite debrisShadow;
    std::array<SpriteList, debrisListCount> debrisLists;
    const AtlasSprite* scuffSprite = nullptr;
    const AtlasSprite* puffSprite = nullptr;
    std::array<const AtlasSprite*, 5> blastSprites{};
    const AtlasSprite* smokeSprite = nullptr;
    const AtlasSprite* wheelDustSprite = nullptr;
    const AtlasSprite* plainSprite = nullptr;  // 16 x 16 plain white
    const AtlasSprite* splashSprite = nullptr;
    const AtlasSprite* sparkSprite = nullptr;  // no picture: sparks draw nothing
    const AtlasSprite* shotSprite = nullptr;
    const AtlasSprite* extraSprite = nullptr;
    const AtlasSprite* hudCounterIcon = nullptr;
    const AtlasSprite* bulletSprite = nullptr;
    const AtlasSprite* bulletShadowSprite = nullptr;
    std::array<std::array<const AtlasSprite*, 2>, 2> saucerSprites{};  // [golden][body, wreck]
    std::array<const AtlasSprite*, 2> unitRingSprites{};
    std::vector<const AtlasSprite*> brainFrames;  // by 16-way direction
    const AtlasSprite* raftSprite = nullptr;
    std::array<const AtlasSprite*, 2> laserTurretSprites{};
    std::array<const AtlasSprite*, 2> bulbSprites{};
    const AtlasSprite* mineMarkerSprite = nullptr;
    const AtlasSprite* rainbowSprite = nullptr;
    const AtlasSprite* characterStateSprite = nullptr;
    const AtlasSprite* boardSprite = nullptr;
    std::vector<const AtlasSprite*> boardPictures;  // boardPictureCount of them
    std::vector<const AtlasSprite*> teleportFrames;
    std::vector<Vec2> teleportOffsets;
    std::vector<const AtlasSprite*> checkpointFrames;
    std::vector<const AtlasSprite*> furBallFrames;
    std::vector<const AtlasSprite*> muzzleFlashFrames;
    std::vector<Vec2> muzzleFlashOffsets;
    std::vector<const AtlasSprite*> rankInsignia;
    std::vector<const AtlasSprite*> dustFrames;
    std::vector<Vec2> dustOffsets;
    const AtlasSprite* robotBlastSprite = nullptr;
    const AtlasSprite* brainShotSprite = nullptr;
    std::vector<const AtlasSprite*> impactMarkFrames;
    std::vector<Vec2> impactMarkOffsets;
    std::array<const AtlasSprite*, 10> bubbleSprites{};
    // Centre, bottom edge, bottom-left, left edge, top-left, top edge, top-right,
    // right edge, bottom-right.
    std::array<const AtlasSprite*, 9> panelSprites{};
    std::vector<const AtlasSprite*> sprayFrames;
    std::vector<const AtlasSprite*> poolFrames;
    // Pivoted copies of atlas frames, by the frame's address. Node-based, so a copy
    // never moves once made.
    std::unordered_map<const AtlasSprite*, AtlasSprite> registered;
    std::array<const AtlasSprite*, 193> propSprites{};  // by SpriteId 0-192

    // Where the drawing operations queue their sprites; set by the front end.
    SpriteBatch* batch = nullptr;
    BitmapFont* hudFont = nullptr;  // the HUD counter's text
    Vec2 viewSize{800.0f, 600.0f};  // the virtual screen's view: screen-space drawing wraps over it

    SpriteSet() { registered.max_load_factor(1.0f); }
    SpriteSet(const SpriteSet&) = delete;
    SpriteSet& operator=(const SpriteSet&) = delete;

    // Binds every field to its frames and builds the registry; once, at start-up.
    void assignNamedSprites();
    // The frame's pivoted copy, made now with the offset (rounded, halves away from
    // zero) if the frame has none; the first registration of a frame decides its
    // shift. Null for null.
    const AtlasSprite* registerSprite(const AtlasSprite* frame, Vec2 offset);
    // The frame's copy if it has one, else the frame itself.
    const AtlasSprite* resolve(const AtlasSprite* frame) const;
    // Frames of a debris list; 0 for a list index of 15 or more.
    std::int32_t listSize(std::uint8_t list) const;

    // Drawing operations. World actors pass the world's draw transform as base,
    // screen overlays the identity. A sprite's transform is the base translated to
    // the position, then scaled, then rotated; its colour white with the alpha.
    // Every index computed from world values is wrapped or clamped into its table.
    void drawSprite(const Transform2D& base, Vec2 position, const AtlasSprite* frame, std::uint16_t sortKey,
                    float scale, float alpha, Vec2 localOffset = {});
    void drawSizedSprite(const Transform2D& base, Vec2 position, const ScaledSprite& sprite, float alpha,
                         float factor, std::uint16_t sortKey);
    // Frame clamp(index, 0, n - 1) of the debris list.
    void drawFromList(const Transform2D& base, Vec2 position, std::uint8_t list, std::int32_t index, float factor,
                      std::uint16_t sortKey, float alpha);
    // The SpriteId's picture at scale times its draw scale.
    void drawProp(const Transform2D& base, Vec2 position, SpriteId id, std::uint16_t sortKey, float scale, float alpha);
    // The frame for a facing (8 or 16 directions, else the first) and a time in frames; null
    // for an animation without frames.
    const AnimationFrame* animationFrameAt(const Animation& animation, float facing, float animationTime) const;
    void drawDirectional(const Transform2D& base, Vec2 position, const Animation& animation, float facing,
                         float animationTime, std::uint16_t sortKey, float alpha);
    void drawCharacter(const Transform2D& base, const CharacterPose& pose);
    // Kind 0 a bullet, 1 an alien shot; other kinds draw nothing.
    void drawBobbingShot(const Transform2D& base, Vec2 position, std::uint8_t kind, float time);
    void drawRollingBall(const Transform2D& base, Vec2 position, float time);
    void drawRobotBlast(const Transform2D& base, Vec2 position, float growth, float alpha);
    void drawShot(const Transform2D& base, Vec2 position);
    std::int32_t impactMarkFrameCount(std::uint8_t variant) const;
    // Variants 1 and 2 the burn hole, 3 a goo splat chosen by the frame index.
    void drawImpactMark(const Transform2D& base, Vec2 position, std::uint8_t variant, std::int32_t frameIndex,
                        float alpha);
    void drawGrenade(const Transform2D& base, Vec2 position, float height, float lift, float age);
    // which 0 or 1: the dead-soldier marker growing for its age; other values draw nothing.
    void drawDeathAnimation(const Transform2D& base, Vec2 position, std::uint8_t which, float age);
    void drawSaucer(const Transform2D& base, Vec2 position, std::uint8_t golden, std::uint8_t part);
    void drawFurBall(const Transform2D& base, Vec2 position, std::int32_t index, float scale,
                     std::uint16_t keyOffset);
    void drawPlane(const Transform2D& base, Vec2 position, float size);
    // The overlay above a carried item, bobbing; nothing for items without one.
    void drawCarriedItem(const Transform2D& base, Vec2 position, SpriteId id, float time);
    // Rank insignia 0-6 above a unit; nothing from 7.
    void drawIndexedIcon(const Transform2D& base, Vec2 position, std::uint32_t index, float scale);
    void drawBrain(const Transform2D& base, Vec2 position, float facing, float scale);
    void drawTeleportPad(const Transform2D& base, Vec2 position, std::int32_t index, float scale);
    void drawCheckpoint(const Transform2D& base, Vec2 position, std::int32_t index);
    // 0 the shore ring, 1 the deep-water ring (at 0.9).
    void drawUnitRing(const Transform2D& base, Vec2 position, std::uint8_t index, float alpha);
    // The cloud or its shadow of SpriteIds 178 and 179; null for other ids.
    static const AtlasSprite* cloudSprites(SpriteId id, bool shadow);
    void drawCloud(const Transform2D& base, Vec2 position, SpriteId id, float height, float alpha);
    // Rain or snow over the whole view, in screen space, moving with the world's
    // time and camera.
    void drawWeatherParticles(const World& world, bool rain, std::int32_t count);
    void drawRainbow(const Transform2D& base, Vec2 position, float size);
    void drawCrosshair(const Transform2D& base, Vec2 point, float gap);
    // The grenade counter in the view's top-left corner, in screen space.
    void drawHudCounter(std::int32_t value);
    void drawStretched(const Transform2D& base, Vec2 position, const Rect& rect, std::uint32_t colour);
    // Every tile of the grid at its cell, rows outermost.
    void drawTileMap(const Transform2D& base, const TerrainGrid& grid, std::uint16_t sortKey);
    // A nine-piece panel whose interior starts 8 x scale inside the position.
    void drawPanel(const Transform2D& base, Vec2 position, Vec2 size, float scale, float alpha);

private:
    void queue(const Transform2D& transform, const AtlasSprite* frame, std::uint32_t colour, std::uint16_t sortKey,
               std::uint8_t anchor);
};

// The soldier's animation for a pose: fixedPose deep water; slowPose the shore,
// walking or standing; otherwise dry ground, walking or standing.
const Animation* characterSpriteTable(std::uint8_t slowPose, std::uint8_t fixedPose, std::uint8_t moving);
