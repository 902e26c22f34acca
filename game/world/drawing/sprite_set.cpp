/*
 * Binds every SpriteSet field to atlas frames and builds the registry of shifted frame copies that
 * drawing later reads. assignNamedSprites runs in numbered steps whose order matters. A frame's
 * first registration fixes its shift for good, so props registered in step 2 keep their pivots
 * even when a later list names the same frame. Step 3 resolves shadows, saucers and rings only
 * after step 2, so they pick up whatever copies the props made.
 */
#include "game/world/drawing/sprite_set.h"

#include "content/animation.h"
#include "content/atlas.h"
#include "game/world/drawing/sprite_table.h"

#include <cmath>
#include <initializer_list>

namespace {

// Returns the entry's address, not a copy. That address is the key the registry uses, so every
// binding of the same index shares one copy.
const AtlasSprite* frame(int index) { return &atlasSprites[index]; }
const AtlasSprite* effect(int index) { return &effectFrames[index]; }

// Keeps the order given, so frames({218, 219, 221, ..., 220}) puts frame 220 last in the list.
std::vector<const AtlasSprite*> frames(std::initializer_list<int> indices) {
    std::vector<const AtlasSprite*> list;
    for (int i : indices) list.push_back(frame(i));
    return list;
}

// Both ends are inclusive: frameRange(51, 60) yields 10 frames.
std::vector<const AtlasSprite*> frameRange(int first, int last) {
    std::vector<const AtlasSprite*> list;
    for (int i = first; i <= last; ++i) list.push_back(frame(i));
    return list;
}

std::vector<const AtlasSprite*> effectRange(int first, int last) {
    std::vector<const AtlasSprite*> list;
    for (int i = first; i <= last; ++i) list.push_back(effect(i));
    return list;
}

// The offsets are only stored here. Step 4 of assignNamedSprites indexes them by frame position,
// so each list needs exactly one offset per frame.
SpriteList debrisList(std::vector<const AtlasSprite*> frames, std::vector<Vec2> offsets, float scale = 1.0f) {
    return {std::move(frames), std::move(offsets), scale};
}

// Fills indices 0 to 14, one per slot of debrisListCount. Only list 1 draws at a scale other than
// 1.0 (0.3).
void assignDebrisLists(std::array<SpriteList, debrisListCount>& lists) {
    lists[0] = debrisList(frameRange(51, 60), {{-10, -9}, {-5, -9}, {-6, -10}, {-9, -9}, {-8, -10}, {-8, -10},
                                               {-7, -11}, {-5, -9}, {-8, -9}, {-7, -8}});
    lists[1] = debrisList(frameRange(183, 191), {{-24, -24}, {-16, -32}, {-35, -13}, {-17, -17}, {-19, -17},
                                                 {-15, -22}, {-15, -18}, {-14, -16}, {-25, -22}},
                          0.3f);
    lists[2] = debrisList(frameRange(658, 665),
                          {{-6, -6}, {-6, -5}, {-7, -7}, {-6, -6}, {-5, -4}, {-4, -5}, {-7, -6}, {-5, -5}});
    lists[3] = debrisList(frameRange(312, 316), {{-18, -38}, {-14, -10}, {-20, -22}, {-49, -25}, {-23, -27}});
    lists[4] = debrisList(frames({218, 219, 221, 222, 223, 224, 225, 226, 227, 228, 220}),
                          {{-9, -28}, {-16, -16}, {-12, -16}, {-36, -14}, {-11, -13}, {-11, -21}, {-17, -15},
                           {-13, -20}, {-13, -22}, {-13, -28}, {-16, -29}});
    lists[5] = debrisList(frameRange(243, 246), {{-12, -12}, {-13, -12}, {-13, -13}, {-12, -20}});
    lists[6] = debrisList(frames({727, 728, 730, 731, 732, 733, 734, 735, 736, 737, 729}),
                          {{-9, -9}, {-8, -8}, {-9, -7}, {-11, -9}, {-8, -7}, {-7, -5}, {-9, -9}, {-7, -10},
                           {-9, -8}, {-9, -10}, {-6, -12}});
    lists[7] = debrisList(frameRange(607, 612), {{-11, -16}, {-9, -16}, {-7, -9}, {-8, -9}, {-10, -12}, {-12, -14}});
    lists[8] = debrisList(frameRange(635, 642), {{-32, -48}, {-28, -39}, {-32, -32}, {-16, -28}, {-26, -32},
                                                 {-28, -23}, {-40, -20}, {-32, -26}});
    lists[9] = debrisList(frameRange(643, 649),
                          {{-26, -51}, {-30, -36}, {-32, -32}, {-20, -27}, {-28, -36}, {-40, -19}, {-31, -27}});
    lists[10] = debrisList(frameRange(377, 384), {{-12, -12}, {-9, -23}, {-9, -18}, {-9, -12}, {-6, -13},
                                                  {-10, -11}, {-12, -19}, {-5, -6}});
    lists[11] = debrisList(frameRange(786, 789), {{-31, -18}, {-24, -22}, {-18, -24}, {-23, -24}});
    lists[12] = debrisList(frameRange(790, 793), {{-16, -16}, {-32, -16}, {-23, -21}, {-16, -18}});
    lists[13] = debrisList(frameRange(794, 797), {{-18, -18}, {-18, -18}, {-27, -18}, {-28, -25}});
    lists[14] = debrisList(frames({840}), {{-60, -53}});
}

}  // namespace

// try_emplace copies *source only when the frame has no copy yet. The offset is added only on that
// first call, and a later call with another offset returns the existing copy unchanged. Example:
// offset {-10.5, -9} rounds through lround to -11 and -9, which are added to trimX and trimY. The
// returned address stays valid because the map's nodes never move.
const AtlasSprite* SpriteSet::registerSprite(const AtlasSprite* source, Vec2 offset) {
    if (!source) return nullptr;
    const auto [it, made] = registered.try_emplace(source, *source);
    if (made) {
        it->second.trimX += static_cast<std::int32_t>(std::lround(offset.x));
        it->second.trimY += static_cast<std::int32_t>(std::lround(offset.y));
    }
    return &it->second;
}

// A frame never registered, null included, comes back as given. registerSprite never stores a null
// key.
const AtlasSprite* SpriteSet::resolve(const AtlasSprite* source) const {
    const auto it = registered.find(source);
    return it == registered.end() ? source : &it->second;
}

// The index is unsigned, so the only out-of-range case is 15 or more, which gives 0.
std::int32_t SpriteSet::listSize(std::uint8_t list) const {
    return list < debrisListCount ? std::int32_t(debrisLists[list].frames.size()) : 0;
}

// Must run once, before anything draws. Calling it again rebinds the fields to raw frames and
// re-registers them. Those frames already have copies, so they regain the same copies with the
// first shifts.
void SpriteSet::assignNamedSprites() {
    // 1. The plain bindings; nothing is registered yet.
    scuffSprite = effect(11);
    puffSprite = effect(7);
    blastSprites = {effect(17), effect(18), effect(19), effect(20), effect(21)};
    smokeSprite = effect(23);
    wheelDustSprite = effect(24);
    plainSprite = frame(910);
    splashSprite = effect(25);
    // Left null. registerSprite and resolve both pass null through, so nothing later has to treat
    // it specially.
    sparkSprite = nullptr;
    shotSprite = frame(370);
    extraSprite = frame(284);
    hudCounterIcon = frame(847);
    bulletSprite = frame(843);
    bulletShadowSprite = frame(844);
    saucerSprites = {{{frame(653), frame(652)}, {frame(651), frame(650)}}};
    unitRingSprites = {frame(841), frame(842)};
    brainFrames = frames({206, 207, 194, 195, 196, 197, 198, 199, 192, 193, 200, 201, 202, 203, 204, 205});
    raftSprite = frame(496);
    laserTurretSprites = {frame(385), frame(386)};
    bulbSprites = {frame(229), frame(230)};
    mineMarkerSprite = frame(424);
    characterStateSprite = frame(508);
    boardSprite = frame(182);
    boardPictures = frames({171, 172, 174, 175, 176, 177, 178, 179, 180, 181, 173});
    teleportFrames = frames({773, 774, 778, 779, 780, 781, 782, 783, 784, 785, 775, 776, 777});
    teleportOffsets = {{-48, -52}, {-48, -52}, {-48, -52}, {-48, -52}, {-48, -52}, {-48, -51}, {-48, -51},
                       {-48, -51}, {-48, -51}, {-48, -51}, {-48, -49}, {-48, -49}, {-48, -49}};
    checkpointFrames = frames({466, 467, 472, 473, 474, 475, 476, 477, 478, 479, 468, 469, 470, 471});
    furBallFrames = frameRange(317, 320);
    muzzleFlashFrames = frameRange(444, 447);
    muzzleFlashOffsets = {{-16, -27}, {-16, -27}, {-15, -27}, {-16, -27}};
    rankInsignia = frameRange(500, 506);
    dustFrames = frameRange(770, 772);
    dustOffsets = {{-20, -19}, {-21, -21}, {-22, -23}};
    robotBlastSprite = frame(726);
    brainShotSprite = frame(40);
    impactMarkFrames = frameRange(43, 48);
    impactMarkOffsets = {{-7, -6}, {-8, -6}, {-10, -9}, {-5, -8}, {-8, -7}, {-7, -6}};
    soldierShadow = {frame(151), {1.5f, 1.5f}};
    alienShadow = {frame(144), {1.2f, 1.1f}};
    sheepShadow = {frame(155), {1.5f, 1.5f}};
    robotShadow = {frame(152), {2.0f, 2.0f}};
    brainShadow = {frame(145), {1.0f, 1.0f}};
    carShadow = {frame(158), {1.8f, 1.9f}};
    tankShadow = {frame(156), {1.7f, 2.6f}};
    tankShellShadow = {frame(153), {1.0f, 1.0f}};
    plane = {frame(150), {1.0f, 1.0f}};
    deathMarkerShadow = {frame(157), {1.5f, 1.5f}};
    grenadeShadow = {frame(148), {1.0f, 1.0f}};
    shotShadow = {frame(149), {0.6f, 0.6f}};
    debrisShadow = {frame(147), {0.7f, 0.9f}};
    assignDebrisLists(debrisLists);
    bubbleSprites = {frame(213), frame(209), frame(208), frame(210), frame(212),
                     frame(211), frame(217), frame(215), frame(216), frame(214)};
    panelSprites = {frame(233), frame(232), frame(234), frame(236), frame(235),
                    frame(240), frame(238), frame(239), frame(237)};
    sprayFrames = effectRange(12, 15);
    poolFrames = effectRange(0, 6);

    // 2. The prop picture of every SpriteId; the clouds stay unregistered (drawn centred).
    for (int id = 0; id < int(propSprites.size()); ++id) {
        // Ids 178 and 179 stay unshifted because clouds draw centred. Every other id goes through
        // registerSprite with its pivot, so a prop frame is shifted before any later step can
        // claim it.
        const AtlasSprite* picture = spriteFrame(SpriteId(id));
        const bool cloud = id == 178 || id == 179;
        propSprites[id] = cloud ? picture : registerSprite(picture, spritePivot(SpriteId(id)));
    }

    // 3. Shadows, saucers and rings take the pivots their SpriteIds gave the frames.
    for (ScaledSprite* shadow : {&soldierShadow, &alienShadow, &sheepShadow, &robotShadow, &brainShadow, &carShadow,
                                 &tankShadow, &tankShellShadow, &plane, &deathMarkerShadow, &grenadeShadow,
                                 &shotShadow, &debrisShadow})
        shadow->frame = resolve(shadow->frame);
    // Each saucer and ring frame becomes its prop copy if step 2 registered it, else it stays the
    // raw frame.
    for (auto& pair : saucerSprites)
        for (const AtlasSprite*& picture : pair) picture = resolve(picture);
    for (const AtlasSprite*& ring : unitRingSprites) ring = resolve(ring);

    // 4-6. Lists with their offsets. The dust puffs are drawn centred, so their list
    // keeps the unshifted frames.
    for (SpriteList& list : debrisLists)
        for (std::size_t i = 0; i < list.frames.size(); ++i) list.frames[i] = registerSprite(list.frames[i], list.offsets[i]);
    // The 13 teleport offsets line up one-to-one with the 13 frames. Changing either list means
    // changing both.
    for (std::size_t i = 0; i < teleportFrames.size(); ++i)
        teleportFrames[i] = registerSprite(teleportFrames[i], teleportOffsets[i]);
    for (std::size_t i = 0; i < muzzleFlashFrames.size(); ++i)
        muzzleFlashFrames[i] = registerSprite(muzzleFlashFrames[i], muzzleFlashOffsets[i]);
    // All 14 checkpoint frames share one shift.
    for (const AtlasSprite*& checkpoint : checkpointFrames) checkpoint = registerSprite(checkpoint, {-16, -16});
    const Vec2 boardShifts[] = {{-43, -36}, {-40, -36}, {-38, -34}, {-32, -32}, {-32, -31}, {-38, -36},
                                {-48, -39}, {-51, -37}, {-48, -33}, {-48, -41}, {-25, -37}};
    // The 11 shifts match the 11 board pictures (boardPictureCount) by position.
    for (std::size_t i = 0; i < boardPictures.size(); ++i) boardPictures[i] = registerSprite(boardPictures[i], boardShifts[i]);
    // The result is discarded, so dustFrames keeps raw frames for centred drawing. Even so,
    // resolve on a dust frame now returns its shifted copy.
    for (std::size_t i = 0; i < dustFrames.size(); ++i) registerSprite(dustFrames[i], dustOffsets[i]);
    for (std::size_t i = 0; i < impactMarkFrames.size(); ++i)
        impactMarkFrames[i] = registerSprite(impactMarkFrames[i], impactMarkOffsets[i]);

    // 7. Single pictures with their shifts.
    robotBlastSprite = registerSprite(robotBlastSprite, {-81, -81});
    // Each single picture gets its own fixed shift. If the frame was already registered, the
    // existing copy comes back and this shift is ignored.
    boardSprite = registerSprite(boardSprite, {-203, -52});
    characterStateSprite = registerSprite(characterStateSprite, {-17, -31});
    laserTurretSprites[0] = registerSprite(laserTurretSprites[0], {-80, -18});
    laserTurretSprites[1] = registerSprite(laserTurretSprites[1], {-80, -12});
    bulbSprites[0] = registerSprite(bulbSprites[0], {-42, -28});
    bulbSprites[1] = registerSprite(bulbSprites[1], {-43, -28});
    raftSprite = registerSprite(raftSprite, {-55, -12});
    mineMarkerSprite = registerSprite(mineMarkerSprite, {-15, -10});
    // rainbowSprite is bound only here, straight from frame 497, rather than in step 1.
    rainbowSprite = registerSprite(frame(497), {-96, 0});
    extraSprite = registerSprite(extraSprite, {-42, -23});

    // 8. Pickup pictures, found later through resolve.
    registerSprite(frame(427), {-32, -16});
    // No field holds these results. Callers reach the pickup copies by passing the raw frame to
    // resolve.
    registerSprite(frame(358), {-34, -21});
    registerSprite(frame(499), {-23, -26});
    // Frames 480 to 483 share one shift.
    for (int i = 480; i <= 483; ++i) registerSprite(frame(i), {-24, -16});
}

// Any nonzero byte counts as set, and fixedPose wins over slowPose. With fixedPose 1 and slowPose
// 1 the result is soldierSwim whatever moving is. With both 0 and moving 2 it is soldierWalk.
const Animation* characterSpriteTable(std::uint8_t slowPose, std::uint8_t fixedPose, std::uint8_t moving) {
    if (fixedPose) return &unitAnimations[UnitAnimation::soldierSwim];
    if (slowPose) return &unitAnimations[moving ? UnitAnimation::soldierWade : UnitAnimation::soldierWadeIdle];
    return &unitAnimations[moving ? UnitAnimation::soldierWalk : UnitAnimation::soldierIdle];
}
