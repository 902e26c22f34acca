/*
 * Checks debris pieces: the random ranges and fixed draw lists of each preset, and one piece's
 * flight from its spawn point to its landing spot. It also covers how a piece is drawn in flight,
 * on land and in water, its fade and removal at the end of its lifetime, and spawnDebris throwing
 * several pieces at once. Most tests throw testPiece, whose round numbers let the expected
 * positions, scales and times be worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/actors/explosions/debris.h"
#include "tests/support/actors/target_actor.h"
#include "tests/support/actors/world_census.h"
#include "tests/support/world/sprite_recorder.h"

namespace {

// A piece whose numbers the test chooses.
DebrisDesc testPiece() {
    // Fixed values instead of a preset's random ones. Speed 500 over a 1.2 s flight gives a travel
    // of 600, height 40 over divisor 2 gives a lift of 20 at half flight, and a lifetime of 2 s
    // sets when the piece leaves.
    DebrisDesc desc;
    desc.baseScale = 1.0f;
    desc.liftDivisor = 2.0f;
    desc.speed = 500.0f;
    desc.lifetime = 2.0f;
    desc.height = 40.0f;
    desc.flightTime = 1.2f;
    desc.list = 11;
    desc.restSortKey = 13;
    return desc;
}

Debris* throwPiece(World& world, Vec2 spawn, const DebrisDesc& desc = testPiece()) {
    // addActor hands back the base pointer of the actor it now owns. The cast holds because the
    // actor was just made as a Debris, and the pointer stays valid only until the world removes
    // the piece.
    return static_cast<Debris*>(world.addActor(std::make_unique<Debris>(world, spawn, desc)));
}

struct Range {
    float low, high;
};

}  // namespace

TEST(Debris, PresetsStayInTheirRanges) {
    struct Case {
        const char* name;
        // A plain function pointer. The saucer preset takes a flag, so its rows pass captureless
        // lambdas, which convert to this type.
        DebrisDesc (*preset)();
        Range speed, lifetime, flightTime;
        std::uint8_t list;
        std::uint16_t restSortKey;
    };
    const Case cases[] = {
        {"alien", alienDebris, {250, 300}, {2, 3}, {0.7f, 0.9f}, 0, 13},
        {"brain", brainDebris, {300, 350}, {2, 3}, {0.7f, 0.9f}, 1, 13},
        {"sheep", sheepDebris, {300, 350}, {2, 3}, {0.7f, 0.9f}, 2, 13},
        {"fur ball", furBallDebris, {200, 250}, {2, 3}, {1.4f, 1.6f}, 3, 13},
        {"building", buildingDebris, {500, 550}, {0.7f, 1.2f}, {1.2f, 1.2f}, 4, 16},
        {"car", carDebris, {600, 650}, {2, 3}, {0.7f, 0.9f}, 5, 13},
        {"tank", tankDebris, {400, 450}, {3, 4}, {0.7f, 0.9f}, 6, 13},
        {"robot", robotDebris, {400, 450}, {5, 6}, {1.0f, 1.5f}, 7, 13},
        {"saucer", [] { return saucerDebris(false); }, {600, 650}, {3, 4}, {1.0f, 1.2f}, 8, 16},
        {"golden saucer", [] { return saucerDebris(true); }, {600, 650}, {3, 4}, {1.0f, 1.2f}, 9, 16},
        {"laser turret", laserTurretDebris, {500, 550}, {0.7f, 1.2f}, {1.0f, 1.0f}, 10, 16},
        {"ground", groundDebris, {500, 550}, {0.7f, 1.2f}, {1.2f, 1.2f}, 11, 13},
        {"water", waterDebris, {500, 550}, {0.7f, 1.2f}, {1.2f, 1.2f}, 14, 13},
    };
    for (const Case& c : cases) {
        // Presets draw random values, so each one is sampled 50 times to catch values outside
        // their range.
        for (int i = 0; i < 50; ++i) {
            const DebrisDesc d = c.preset();
            EXPECT_GE(d.speed, c.speed.low) << c.name;
            EXPECT_LE(d.speed, c.speed.high) << c.name;
            EXPECT_GE(d.lifetime, c.lifetime.low) << c.name;
            EXPECT_LE(d.lifetime, c.lifetime.high) << c.name;
            EXPECT_GE(d.flightTime, c.flightTime.low) << c.name;
            EXPECT_LE(d.flightTime, c.flightTime.high) << c.name;
            EXPECT_GT(d.liftDivisor, 0.0f) << c.name;
            EXPECT_EQ(d.list, c.list) << c.name;
            EXPECT_EQ(d.restSortKey, c.restSortKey) << c.name;
        }
    }
}

TEST(Debris, FliesAlongItsDirectionLandsAndLeavesAfterItsLifetime) {
    World world;
    const Vec2 spawn{400, 400};
    Debris* piece = throwPiece(world, spawn);
    const Vec2 dir = piece->direction();
    // Each component of the direction lies within 0.5 either way.
    EXPECT_LE(std::max(std::abs(dir.x), std::abs(dir.y)), 0.5f);
    EXPECT_GE(piece->fadeTime(), 0.1f);
    EXPECT_LE(piece->fadeTime(), 0.3f);
    // 0.6 s is half of the 1.2 s flight, so the piece is still in the air; by 1.25 s it has
    // landed.
    runUntil(world, 0.6f);
    EXPECT_FALSE(piece->landed());
    runUntil(world, 1.25f);
    EXPECT_TRUE(piece->landed());
    // No water lies under this spot; the water test below sees 1 instead.
    EXPECT_EQ(piece->landedSurface(), 0);
    // Speed 500 for 1.2 s: with direction (0.5, -0.5) that is spawn + (-300, 300).
    const Vec2 end = spawn - dir * 600.0f;
    // The piece ends up opposite to its direction: the end point subtracts direction times 600.
    EXPECT_NEAR(piece->position().x, end.x, 1e-2f);
    EXPECT_NEAR(piece->position().y, end.y, 1e-2f);
    EXPECT_EQ(piece->body()->position(), spawn) << "the body marks the spawn point";
    EXPECT_TRUE(world.spatialIndex.dynamicBodies().empty()) << "debris never enters the index";
    // The lifetime is 2 s, so at 1.99 s the piece is still the world's only actor and by 2.05 s it
    // is gone.
    runUntil(world, 1.99f);
    EXPECT_EQ(world.actors.size(), 1u);
    runUntil(world, 2.05f);
    EXPECT_TRUE(world.actors.empty());
}

TEST(Debris, HalfWayThroughItsFlightItIsDrawnHighestAndLargest) {
    SpriteRecorder recorder;
    World world;
    Debris* piece = throwPiece(world, {400, 400});
    // Runs to just before 0.6 s, then sets the clock to exactly 0.6 so draw sees half the flight
    // without another tick moving the piece.
    runUntil(world, 0.6f - 1e-4f);
    world.time = 0.6f;
    piece->draw(recorder.set);
    // The shadow comes first, then the piece itself.
    ASSERT_EQ(recorder.sprites().size(), 2u);
    const Sprite& shadow = recorder.sprites()[0];
    const Sprite& body = recorder.sprites()[1];
    EXPECT_EQ(shadow.sortKey, 12);
    EXPECT_EQ(body.sortKey, 25) << "in flight";
    // The shadow sits on the ground point while the body is lifted above it.
    EXPECT_NEAR(shadow.transform.ty, piece->position().y, 1e-3f);
    // Height 40 and divisor 2: 20 above the ground point, at scale 1 + 0.5.
    EXPECT_NEAR(body.transform.ty, piece->position().y - 20.0f, 1e-2f);
    EXPECT_NEAR(body.transform.a, 1.5f, 1e-4f);
}

TEST(Debris, APieceLandingInWaterLiesUnderEverythingFaintAndWithoutShadow) {
    SpriteRecorder recorder;
    World world;
    // A deep-water target of 2000 by 2000 at the spawn point, so the piece lands in water.
    spawn<TargetActor>(world, ActorKind::None, CollisionLayer::DeepWater, Vec2{400, 400}, Vec2{2000, 2000});
    Debris* piece = throwPiece(world, {400, 400});
    runUntil(world, 1.3f);
    ASSERT_TRUE(piece->landed());
    EXPECT_EQ(piece->landedSurface(), 1);
    piece->draw(recorder.set);
    // Only one sprite is drawn, because a piece in water has no shadow.
    ASSERT_EQ(recorder.sprites().size(), 1u);
    EXPECT_EQ(recorder.sprites()[0].sortKey, 3);
    // The top byte of the colour is the alpha: 0.25 * 255 = 63.75, which the cast truncates to 63.
    EXPECT_EQ(recorder.sprites()[0].colour >> 24, std::uint32_t(0.25f * 255.0f));
}

TEST(Debris, ALandedPieceRestsAtItsKeyAndFadesAtTheEnd) {
    SpriteRecorder recorder;
    World world;
    DebrisDesc desc = testPiece();
    // A key other than the default 13 shows that the resting key comes from the desc.
    desc.restSortKey = 16;
    Debris* piece = throwPiece(world, {400, 400}, desc);
    runUntil(world, 1.3f);
    piece->draw(recorder.set);
    EXPECT_EQ(recorder.sprites().back().sortKey, 16);
    EXPECT_EQ(recorder.sprites().back().colour >> 24, 255u);
    recorder.sprites().clear();
    // Halfway through the fade window at the end of the lifetime, the alpha is about half of 255.
    world.time = desc.lifetime - piece->fadeTime() / 2.0f;
    piece->draw(recorder.set);
    EXPECT_NEAR(float(recorder.sprites().back().colour >> 24), 127.0f, 1.0f);
}

TEST(Debris, AListWithoutFramesDrawsNothing) {
    SpriteRecorder recorder;
    World world;
    DebrisDesc desc = testPiece();
    desc.list = 15;
    // With list 15, draw emits no sprite at all, not even a shadow.
    throwPiece(world, {0, 0}, desc)->draw(recorder.set);
    EXPECT_TRUE(recorder.sprites().empty());
}

TEST(Debris, SpawnDebrisThrowsCountPiecesOfThePreset) {
    World world;
    // Seven pieces of the alien preset, whose list is 0; every body sits at the spawn point.
    spawnDebris(world, {50, 60}, alienDebris, 7);
    ASSERT_EQ(world.actors.size(), 7u);
    for (const auto& actor : world.actors) {
        EXPECT_EQ(static_cast<Debris&>(*actor).desc().list, 0);
        EXPECT_EQ(actor->body()->position(), (Vec2{50, 60}));
    }
}
