/*
 * Checks ground marks: the remains picture chosen for each pair of arguments, and a Remains actor
 * growing in, holding full alpha, fading and leaving at its lifetime. It also checks the lifetime
 * and frame ranges of each ImpactMark variant.
 */
#include <gtest/gtest.h>

#include "game/actors/explosions/impact_mark.h"
#include "game/actors/explosions/remains.h"
#include "tests/support/actors/target_actor.h"

TEST(GroundMarks, RemainsDecalPictures) {
    EXPECT_EQ(remainsDecal(1, 0), 87);
    EXPECT_EQ(remainsDecal(2, 1), 85);
    EXPECT_EQ(remainsDecal(3, 1), 93);
    // Arguments outside the table give picture 0.
    EXPECT_EQ(remainsDecal(0, 0), 0);
    EXPECT_EQ(remainsDecal(4, 0), 0);
}

TEST(GroundMarks, RemainsGrowInFadeOutAndLeave) {
    World world;
    auto* remains = static_cast<Remains*>(world.addActor(std::make_unique<Remains>(world, Vec2{5, 5}, 87)));
    EXPECT_GE(remains->lifetime(), 20.0f);
    EXPECT_LE(remains->lifetime(), 25.0f);
    EXPECT_GE(remains->fadeTime(), 2.0f);
    EXPECT_LE(remains->fadeTime(), 4.0f);
    world.time += 0.0375f;
    // 0.0375 s after spawning, the remains are drawn at half scale.
    EXPECT_NEAR(remains->scale(), 0.5f, 1e-4f);
    world.time += 16.0f;
    EXPECT_EQ(remains->alpha(), 1.0f);
    // Halfway through the fade window the alpha is 0.5.
    world.time = remains->lifetime() - remains->fadeTime() / 2.0f;
    EXPECT_NEAR(remains->alpha(), 0.5f, 1e-3f);
    world.time = remains->lifetime() - 0.05f;
    // A tick 0.05 s before the lifetime keeps the remains; the tick at the lifetime removes them.
    world.tick();
    EXPECT_EQ(world.actors.size(), 1u);
    world.time = remains->lifetime();
    world.tick();
    EXPECT_TRUE(world.actors.empty());
}

TEST(GroundMarks, ImpactMarkLifetimesByVariant) {
    World world;
    // Lifetimes and frames are random, so each variant is sampled 20 times.
    for (int i = 0; i < 20; ++i) {
        ImpactMark none(world, 0, {});
        EXPECT_EQ(none.lifetime(), 0.0f);
        ImpactMark brief(world, 2, {});
        EXPECT_GE(brief.lifetime(), 0.1f);
        EXPECT_LE(brief.lifetime(), 1.1f);
        ImpactMark shot(world, 3, {});
        EXPECT_GE(shot.lifetime(), 6.0f);
        EXPECT_LE(shot.lifetime(), 10.0f);
        EXPECT_GE(shot.frame(), 0);
        EXPECT_LT(shot.frame(), 6);
        EXPECT_EQ(ImpactMark(world, 1, {}).frame(), 0);
    }
}

TEST(GroundMarks, VariantZeroLeavesAtItsFirstThink) {
    World world;
    // Variant 0 has a lifetime of 0, so the first tick removes it.
    world.addActor(std::make_unique<ImpactMark>(world, 0, Vec2{}));
    world.tick();
    EXPECT_TRUE(world.actors.empty());
}
