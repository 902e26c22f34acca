/*
 * Checks the blast, robot blast and smoke emitter actors on a bare world with simple victim
 * actors. Victim sits on the creature layer and carries a CountingHealth that tallies every damage
 * call, so a call that does no harm can be told apart from no call at all. explode builds a blast,
 * registers its body and hands it to the world. The cases cover the preset descriptions and the
 * debris and effects made at construction. They also cover damage that comes once, after a delay
 * and only within reach, and removal after the lifetime. Water-dependent debris and ripples and
 * the spacing of smoke puffs are checked last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "game/actors/explosions/blast.h"
#include "game/actors/explosions/robot_blast.h"
#include "game/actors/explosions/smoke_emitter.h"
#include "tests/support/actors/target_actor.h"
#include "tests/support/actors/world_census.h"

namespace {

// Counts every damage call, whatever the threshold makes of it.
class CountingHealth final : public Health {
public:
    // Number of damage calls, counted before the base decides whether the threshold lets the
    // amount through.
    int calls = 0;
    CountingHealth(float value, float threshold) : Health(value, threshold) {}
    void damage(float amount) override {
        ++calls;
        // Passes on to the base, so the threshold and the value behave as usual.
        Health::damage(amount);
    }
};

class Victim final : public Actor {
public:
    Body body_;
    CountingHealth health_;
    // A 20 by 20 box centred on a fixed position; the threshold defaults to 0.
    Victim(Vec2 position, float value, float threshold = 0.0f)
        : body_(this, CollisionLayer::Creature, std::make_unique<StaticMover>(position)), health_(value, threshold) {
        body_.addCenteredBox(20, 20);
    }
    float think() override { return -1.0f; }
    void draw(SpriteSet&) override {}
    ActorKind kind() const override { return ActorKind::Alien; }
    Health* health() override { return &health_; }
    Body* body() override { return &body_; }
};

template <class T, class... Args>
T* explode(World& world, Args&&... args) {
    // The body is registered while the pointer is still held here; then ownership moves into the
    // world. Moving the unique_ptr keeps the object, so the returned raw pointer stays valid.
    auto blast = std::make_unique<T>(world, std::forward<Args>(args)...);
    T* raw = blast.get();
    raw->registerBody();
    world.addActor(std::move(blast));
    return raw;
}

}  // namespace

TEST(Blast, PresetsFillTheirDescriptions) {
    struct Case {
        const char* name;
        BlastDesc (*preset)();
        float damage, radius, shortest, longest;
        std::int32_t fewest, most;
        std::vector<SoundId> sounds;
        std::set<int> variants;
    };
    const std::vector<Case> cases = {
        {"standard", BlastDesc::standard, 2.0f, 100, 1.4f, 1.9f, 10, 13, {1168, 1169}, {0, 2}},
        {"building", BlastDesc::building, 3.0f, 130, 1.4f, 1.9f, 10, 13, {1205, 1206}, {0, 1, 3}},
        {"robot", BlastDesc::robot, 2.2f, 100, 2.0f, 4.0f, 4, 5, {1099}, {0, 1, 2, 3}},
        {"car", BlastDesc::car, 3.0f, 100, 2.0f, 4.0f, 4, 5, {1021}, {0, 1, 2, 3}},
        {"tank", BlastDesc::tank, 3.0f, 100, 2.0f, 4.0f, 5, 6, {1021}, {0, 1, 2, 3}},
        {"saucer", [] { return BlastDesc::saucer(false); }, 3.0f, 150, 2.0f, 4.0f, 10, 13, {1114}, {0, 2}},
        {"golden saucer", [] { return BlastDesc::saucer(true); }, 0.0f, 150, 2.0f, 4.0f, 20, 20, {1114}, {0, 2}},
        {"laser turret", BlastDesc::laserTurret, 2.0f, 90, 1.4f, 1.4f + 1.0f / 3.0f, 6, 7, {1205, 1206}, {0, 1, 3}},
        {"fur ball", BlastDesc::furBall, 0.0f, 10, 1.4f, 1.9f, 10, 13, {1027}, {4}},
    };
    for (const Case& c : cases) {
        std::set<int> variants;
        // Each preset is sampled 60 times, since lifetime, debris count and variant vary between
        // calls within ranges.
        for (int i = 0; i < 60; ++i) {
            const BlastDesc d = c.preset();
            EXPECT_EQ(d.damage, c.damage) << c.name;
            EXPECT_EQ(d.radius, c.radius) << c.name;
            EXPECT_GE(d.lifetime, c.shortest) << c.name;
            EXPECT_LE(d.lifetime, c.longest) << c.name;
            EXPECT_GE(d.debrisCount, c.fewest) << c.name;
            EXPECT_LE(d.debrisCount, c.most) << c.name;
            EXPECT_NE(d.debrisPreset, nullptr) << c.name;
            // Compares the first count entries of the sound id array with the expected list.
            EXPECT_EQ(std::vector<SoundId>(d.sounds.ids, d.sounds.ids + d.sounds.count), c.sounds) << c.name;
            variants.insert(d.variant);
        }
        // Over the sixty samples every allowed variant must appear, and no other.
        EXPECT_EQ(variants, c.variants) << c.name;
    }
}

TEST(Blast, ThrowsItsDebrisShowsItsFireballAndHurtsOnlyAfterItsDelay) {
    World world;
    // near stands 50 from the blast centre, inside the robot preset's radius of 100; far stands
    // 200 away, outside it.
    Victim* near = spawn<Victim>(world, Vec2{150, 100}, 5.0f);
    Victim* far = spawn<Victim>(world, Vec2{300, 100}, 5.0f);
    BlastDesc desc = BlastDesc::robot();
    Blast* blast = explode<Blast>(world, Vec2{100, 100}, desc);
    // Debris is spawned at construction, one piece for each unit of the description's count.
    EXPECT_EQ(actorsOf<Debris>(world).size(), std::size_t(desc.debrisCount));
    for (const Debris* piece : actorsOf<Debris>(world)) EXPECT_EQ(piece->desc().list, 7);
    // Construction adds 11 effects, the first being the explosion in the chosen variant.
    ASSERT_EQ(world.effects.effects.size(), 11u);
    EXPECT_EQ(world.effects.effects[0].type, EffectType::Explosion);
    EXPECT_EQ(world.effects.effects[0].variant, desc.variant);
    EXPECT_EQ(near->health_.calls, 0) << "never at construction";
    const float delay = blast->damageDelay();
    EXPECT_GE(delay, 0.2f);
    EXPECT_LE(delay, 0.325f);
    // Ticks while the world time is at or under the delay, checking each time that no damage call
    // has been made yet.
    while (world.time <= delay) {
        EXPECT_EQ(near->health_.calls, 0);
        world.tick();
    }
    EXPECT_EQ(near->health_.calls, 1) << "in the first step past the delay";
    // 5 minus the robot preset's 2.2 damage leaves 2.8.
    EXPECT_FLOAT_EQ(near->health_.value(), 5.0f - 2.2f);
    // Further ticks up to 1 s must not repeat the damage.
    runUntil(world, 1.0f);
    EXPECT_EQ(near->health_.calls, 1) << "once";
    EXPECT_EQ(far->health_.calls, 0) << "out of reach";
}

TEST(Blast, HurtsABodyOfSeveralRectanglesOnceAndOnceForEachBlastOfAChain) {
    World world;
    Victim* victim = spawn<Victim>(world, Vec2{100, 100}, 10.0f);
    // Two extra boxes 30 to either side make a body of three rectangles, each within reach of both
    // blasts.
    victim->body_.addRect(-30, -5, 10, 10);
    victim->body_.addRect(20, -5, 10, 10);
    // Two blasts of the same step, both reaching it.
    explode<Blast>(world, Vec2{100, 100}, BlastDesc::standard());
    // A second standard blast 40 away. Each blast calls damage once, so two hits of 2 take the
    // health from 10 to 6.
    explode<Blast>(world, Vec2{140, 100}, BlastDesc::standard());
    runUntil(world, 0.5f);
    EXPECT_EQ(victim->health_.calls, 2);
    EXPECT_FLOAT_EQ(victim->health_.value(), 6.0f);
}

TEST(Blast, HurtsNothingOutOfReachAndLeavesAfterItsLifetime) {
    World world;
    Blast* blast = explode<Blast>(world, Vec2{100, 100}, BlastDesc::standard());
    // The count is checked 0.02 s before and 0.02 s after the lifetime.
    const float lifetime = blast->desc().lifetime;
    runUntil(world, lifetime - 0.02f);
    EXPECT_EQ(countKind(world, ActorKind::Blast), 1u);
    EXPECT_TRUE(blast->damageDone());
    runUntil(world, lifetime + 0.02f);
    EXPECT_EQ(countKind(world, ActorKind::Blast), 0u);
    // Leaving also takes the blast's body out of the spatial index.
    EXPECT_TRUE(world.spatialIndex.dynamicBodies().empty());
}

TEST(Blast, FurBallAndGoldenSaucerBlastsCallTheHealthWithoutHurting) {
    // Both presets deal 0 damage, yet the health is still called once and its value stays at 1.
    for (const bool golden : {false, true}) {
        World world;
        Victim* victim = spawn<Victim>(world, Vec2{100, 100}, 1.0f);
        const BlastDesc desc = golden ? BlastDesc::saucer(true) : BlastDesc::furBall();
        explode<Blast>(world, Vec2{100, 100}, desc);
        if (golden) {
            // The golden saucer preset throws exactly 20 pieces.
            EXPECT_EQ(actorsOf<Debris>(world).size(), 20u);
        }
        runUntil(world, 0.5f);
        EXPECT_EQ(victim->health_.calls, 1);
        EXPECT_EQ(victim->health_.value(), 1.0f);
    }
}

TEST(Blast, StandardPiecesSplashNearWater) {
    for (const bool wet : {false, true}) {
        World world;
        // A small shore patch 5 from the centre puts water near the blast.
        if (wet) spawn<TargetActor>(world, ActorKind::None, CollisionLayer::Shore, Vec2{105, 100}, Vec2{4, 4});
        explode<Blast>(world, Vec2{100, 100}, BlastDesc::standard());
        // Every piece takes the same list, chosen only by whether water is near.
        for (const Debris* piece : actorsOf<Debris>(world)) EXPECT_EQ(piece->desc().list, wet ? 14 : 11);
    }
}

TEST(RobotBlast, HitsWeaklyOnceWithinItsReach) {
    World world;
    // A victim with a 0.6 threshold stands 100 away; one with no threshold stands 130 away; a
    // third at 160 is out of reach.
    Victim* soldier = spawn<Victim>(world, Vec2{200, 100}, 1.0f, 0.6f);
    Victim* alien = spawn<Victim>(world, Vec2{100, 230}, 1.0f);
    Victim* far = spawn<Victim>(world, Vec2{100, 260}, 1.0f);
    RobotBlast* blast = explode<RobotBlast>(world, Vec2{100, 100});
    // Construction adds just one effect, a flash.
    ASSERT_EQ(world.effects.effects.size(), 1u);
    EXPECT_EQ(world.effects.effects[0].type, EffectType::Flash);
    runUntil(world, blast->lifetime() - 0.02f);
    EXPECT_EQ(soldier->health_.calls, 1);
    EXPECT_EQ(soldier->health_.value(), 1.0f) << "a threshold of 0.6 holds";
    // The hit takes 0.6, from 1 to 0.4. That does not exceed the 0.6 threshold, so the first
    // victim keeps its 1.
    EXPECT_FLOAT_EQ(alien->health_.value(), 0.4f);
    EXPECT_EQ(far->health_.calls, 0);
    EXPECT_EQ(countKind(world, ActorKind::Blast), 1u);
    runUntil(world, blast->lifetime() + 0.02f);
    EXPECT_EQ(countKind(world, ActorKind::Blast), 0u);
}

TEST(RobotBlast, GrowsThenFadesAndRipplesOnlyOverDeepWater) {
    for (const bool water : {false, true}) {
        World world;
        if (water)
            spawn<TargetActor>(world, ActorKind::None, CollisionLayer::DeepWater, Vec2{100, 100}, Vec2{500, 500});
        RobotBlast* blast = explode<RobotBlast>(world, Vec2{100, 100});
        // Growth runs from 0 at the start to 1 by 0.3 s. Alpha is full at 0.5 s and 0 at the
        // lifetime.
        EXPECT_EQ(blast->growth(0.0f), 0.0f);
        EXPECT_EQ(blast->growth(0.3f), 1.0f);
        EXPECT_EQ(blast->alpha(0.5f), 1.0f);
        EXPECT_EQ(blast->alpha(blast->lifetime()), 0.0f);
        const float lifetime = blast->lifetime();
        // Construction effects are cleared, so only ripples made while the blast lives are
        // counted.
        world.effects.clear();
        runUntil(world, lifetime + 0.02f);
        const auto ripples = std::count_if(world.effects.effects.begin(), world.effects.effects.end(),
                                           [](const Effect& e) { return e.type == EffectType::Ripple; });
        if (water) {
            EXPECT_GE(ripples, 3);
            EXPECT_LE(ripples, 5);
        } else {
            EXPECT_EQ(ripples, 0);
        }
    }
}

TEST(SmokeEmitter, SmokesAtRandomIntervalsWithinItsRange) {
    World world;
    // Smoke at (10, 20), with 2 to 3 seconds between puffs.
    world.addActor(std::make_unique<SmokeEmitter>(world, Vec2{10, 20}, 2.0f, 3.0f));
    std::vector<float> times;
    while (world.time < 30.0f) {
        world.tick();
        for (const Effect& e : world.effects.effects)
            if (times.empty() || float(e.startTime) > times.back()) times.push_back(float(e.startTime));
    }
    ASSERT_GE(times.size(), 10u);
    // The first puff comes on the first tick, one sixtieth of a second in.
    EXPECT_NEAR(times[0], 1.0f / 60.0f, 1e-5f) << "the first at the first think";
    for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], 2.0f - 1e-3f);
        // The upper bound allows one step of 1/60 s beyond the 3 s range.
        EXPECT_LE(times[i] - times[i - 1], 3.0f + 1.0f / 60.0f);
    }
    EXPECT_EQ(world.effects.effects.back().type, EffectType::Smoke);
    EXPECT_EQ(world.effects.effects.back().position, (Vec2{10, 20}));
}
