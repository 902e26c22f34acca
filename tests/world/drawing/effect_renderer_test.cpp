/*
 * Draws effect records through EffectList::draw into a SpriteRecorder and checks each sprite's
 * frame, sort key, alpha, scale and placement at chosen times. The fixture gives an 800 x 600 view
 * and a default camera. drawAt clears the recorded sprites first, so each check sees one frame
 * only. Records come either from the list's add methods, then trimmed with resize, or from add,
 * which pushes them directly to reach values the add methods never produce.
 */
#include "game/world/drawing/effect_list.h"

#include "engine/camera2d.h"
#include "engine/virtual_screen.h"
#include "tests/support/world/sprite_recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

struct EffectDraw : ::testing::Test {
    static constexpr float pi = std::numbers::pi_v<float>;
    SpriteRecorder rec;
    VirtualScreen screen;
    Camera2D camera;
    EffectList list;
    // A reference into the recorder's own vector, so clearing it here clears what draw appends to.
    std::vector<Sprite>& sprites = rec.sprites();

    EffectDraw() { screen.viewSize = {800, 600}; }
    void drawAt(double now) {
        sprites.clear();
        list.draw(rec.set, now, screen, camera, rec.batch);
    }
    void add(EffectType type, double start, Vec2 p) {
        Effect e;
        e.type = type;
        e.startTime = start;
        e.position = p;
        list.effects.push_back(e);
    }
};

// Alpha is the top byte of the packed colour.
std::uint32_t alphaOf(const Sprite& s) { return s.colour >> 24; }
// The length of the transform's first column gives the scale whatever the rotation.
float scaleOf(const Sprite& s) { return std::hypot(s.transform.a, s.transform.c); }

}  // namespace

TEST_F(EffectDraw, EffectsStartingLaterWaitForTheirTime) {
    add(EffectType::Ripple, 10.3, {50, 60});
    drawAt(10.0);
    EXPECT_TRUE(sprites.empty());
    // At exactly its start time a ripple shows at alpha 45 and scale 0.06.
    drawAt(10.3);
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].frame, rec.set.splashSprite);
    EXPECT_EQ(sprites[0].sortKey, 12);
    EXPECT_EQ(alphaOf(sprites[0]), 45u);
    EXPECT_FLOAT_EQ(scaleOf(sprites[0]), 0.06f);
}

TEST_F(EffectDraw, ExplosionGrowsFadesAndFlashesTheView) {
    list.addBlast(0.0, {200.5f, 100.0f}, 2);
    // Keeps only the explosion record and drops the ten smoke records.
    list.effects.resize(1);
    drawAt(0.2);
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0].frame, rec.set.blastSprites[2]);
    EXPECT_FLOAT_EQ(scaleOf(sprites[0]), 0.765625f);
    // 0.125 * 255 = 31.875, truncated to 31.
    EXPECT_EQ(alphaOf(sprites[0]), std::uint32_t(0.125f * 255.0f));
    EXPECT_EQ(sprites[0].sortKey, 28);
    // The flash covers the view in screen space.
    EXPECT_EQ(sprites[1].frame, rec.set.plainSprite);
    EXPECT_EQ(sprites[1].sortKey, 32);
    // The flash's x is half the 800-unit view width, not the blast's world x.
    EXPECT_FLOAT_EQ(sprites[1].transform.tx, 400.0f);
    EXPECT_FLOAT_EQ(sprites[1].transform.a, 80.0f);
    EXPECT_EQ(alphaOf(sprites[1]), std::uint32_t(0.05f * 255.0f));
    // By 1.4 s the explosion has reached scale 1.2, and both sprites are fully transparent.
    drawAt(1.4);
    EXPECT_FLOAT_EQ(scaleOf(sprites[0]), 1.2f);
    EXPECT_EQ(alphaOf(sprites[0]), 0u);
    EXPECT_EQ(alphaOf(sprites[1]), 0u);
}

TEST_F(EffectDraw, BlastSmokeFliesOutRoundACircleByItsYFraction) {
    list.addBlast(0.0, {300.0f, 100.0f}, 0);
    // The explosion and the view flash come first, so the ten smoke sprites start at index 2.
    drawAt(1.5);
    const float d = 150.0f * (1.0f - std::exp2(-10.0f));
    for (int k = 0; k < 10; ++k) {
        const Sprite& s = sprites[std::size_t(2 + k)];
        // Smoke k sits at angle -pi + 0.2 * pi * k, so the ten puffs are 36 degrees apart round a
        // full circle.
        const float theta = -pi + 0.2f * pi * float(k);
        EXPECT_NEAR(s.transform.tx, 300.0f + d * std::cos(theta), 0.05f) << k;
        EXPECT_NEAR(s.transform.ty, 100.0f + 0.1f * k + d * std::sin(theta), 0.05f) << k;
        EXPECT_EQ(s.frame, rec.set.smokeSprite);
    }
}

TEST_F(EffectDraw, SpraysTakeTheGroundOrBloodColour) {
    list.addImpact(0.0, {100, 100}, 3);
    // Keeps only the ground spray; the blood call then adds two more records.
    list.effects.resize(1);
    list.addBloodSpray(0.0, {200, 200}, {0, 1}, {0, 6}, 16, 2, 0);
    drawAt(0.0);
    ASSERT_EQ(sprites.size(), 3u);
    EXPECT_EQ(sprites[0].colour, 0xff00825au);
    // Drawn 10 units below its position and anchored at its bottom centre.
    EXPECT_FLOAT_EQ(sprites[0].transform.ty, 110.0f);
    EXPECT_EQ(sprites[0].anchor, Anchor::Bottom | Anchor::CentreX);
    EXPECT_FLOAT_EQ(scaleOf(sprites[0]), 0.25f);
    EXPECT_EQ(sprites[1].colour, 0xff30af8au);
    // A spray flying down is turned half round.
    EXPECT_NEAR(sprites[2].transform.a, -0.25f, 1e-6f);
    // At 0.75 s the spray has tripled in scale, from 0.25 to 0.75, and has faded out.
    drawAt(0.75);
    EXPECT_EQ(alphaOf(sprites[0]), 0u);
    EXPECT_FLOAT_EQ(scaleOf(sprites[0]), 0.75f);
}

TEST_F(EffectDraw, SmokeRisesAndGrows) {
    list.addSmoke(1.0, {40, 500});
    drawAt(3.0);
    ASSERT_EQ(sprites.size(), 1u);
    // At age 2 s the smoke has scale 2.5 and has risen 65 units, from y 500 to 435.
    EXPECT_FLOAT_EQ(scaleOf(sprites[0]), 2.5f);
    EXPECT_FLOAT_EQ(sprites[0].transform.ty, 435.0f);
}

TEST_F(EffectDraw, WorldEffectsGoThroughTheCamera) {
    camera.translation = {-100, -50};
    list.addSplash(0.0, {150, 80});
    list.addFlash(0.0);
    drawAt(0.0);
    ASSERT_EQ(sprites.size(), 2u);
    // World point (150, 80) plus the camera translation (-100, -50) gives (50, 30).
    EXPECT_FLOAT_EQ(sprites[0].transform.tx, 50.0f);
    EXPECT_FLOAT_EQ(sprites[0].transform.ty, 30.0f);
    EXPECT_EQ(alphaOf(sprites[0]), 127u);
    EXPECT_EQ(sprites[1].frame, rec.set.plainSprite);  // a flash is only the view flash
    // The flash starts at alpha 102 and the splash at alpha 127.
    EXPECT_EQ(alphaOf(sprites[1]), 102u);
}

TEST_F(EffectDraw, FrameChoicesStayInsideTheirLists) {
    // Extreme start times and positions must still pick a frame inside each list.
    add(EffectType::BloodPool, -3.7, {-1234.5f, 10.0f});
    add(EffectType::Dust, 1e12, {5.0f, 5.0f});
    Effect blast;
    blast.type = EffectType::Explosion;
    blast.variant = 200;
    list.effects.push_back(blast);
    add(EffectType::Spark, 0.0, {});  // no picture: nothing
    // The dust started at 1e12 s, so at 1e12 + 0.1 its age is about 0.1.
    drawAt(1e12 + 0.1);
    ASSERT_EQ(sprites.size(), 4u);
    EXPECT_NE(std::find(rec.set.poolFrames.begin(), rec.set.poolFrames.begin() + 4, sprites[0].frame),
              rec.set.poolFrames.begin() + 4);
    EXPECT_NE(std::find(rec.set.dustFrames.begin(), rec.set.dustFrames.end(), sprites[1].frame),
              rec.set.dustFrames.end());
    // Variant 200 is mapped to blastSprites[4].
    EXPECT_EQ(sprites[2].frame, rec.set.blastSprites[4]);
}
