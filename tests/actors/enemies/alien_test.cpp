/*
 * Drives Alien actors through EnemyScene levels and checks their state changes: following linked
 * marks, standing idle, chasing a unit in sight, shooting a burst, and dying. AlienScene adds
 * alien() for the first alien and trace() for a timed record of state changes. Tests tick the
 * world or run the scene for set times, then read the alien's state, target, mark, shot counts and
 * what it leaves behind.
 */
#include <gtest/gtest.h>

#include "actors/enemy_scene.h"
#include "actors/target_actor.h"
#include "game/actors/enemies/alien.h"
#include "game/actors/enemies/alien_shot.h"
#include "game/actors/explosions/debris.h"
#include "game/actors/explosions/impact_mark.h"
#include "game/actors/explosions/remains.h"
#include "game/world/core/geometry.h"
#include "game/world/levels/property_key.h"

namespace {

constexpr std::uint32_t alienId = 1;

// An empty pathMark leaves the property off, so the alien starts with no marks.
LevelObject alienAt(Vec2 at, std::string_view pathMark = {}) {
    std::vector<ObjectProperty> properties;
    if (!pathMark.empty()) properties.push_back({PropertyKey::PathMark, pathMark});
    return placed(LevelObjectType::Alien, alienId, at, std::move(properties));
}

struct AlienScene : EnemyScene {
    using EnemyScene::EnemyScene;
    Alien* alien() const { return first<Alien>(ActorKind::Alien); }
    // The first changes of the alien's state within the time, with when they happened.
    std::vector<std::pair<float, AlienState>> trace(float seconds, std::size_t changeCount) {
        std::vector<std::pair<float, AlienState>> changes;
        AlienState last = alien()->state();
        const float end = world.time + seconds;
        // Changes are counted from the state at the call. The loop stops when the time is up, the
        // alien is gone, or changeCount changes have been seen.
        while (world.time < end && alien() && changes.size() < changeCount) {
            world.tick();
            // alien() is checked again because the alien can be removed during the tick; the time
            // recorded is the one after that tick.
            if (alien() && alien()->state() != last) changes.push_back({world.time, last = alien()->state()});
        }
        return changes;
    }
};

}  // namespace

TEST(Alien, WalksItsMarkChainToItsEndAndStands) {
    AlienScene scene(openLevel({linkedMark(10, {300, 300}, "11"), linkedMark(11, {500, 300}, "12"),
                                linkedMark(12, {500, 500}), alienAt({300, 500}, "10")}));
    Alien* alien = scene.alien();
    ASSERT_EQ(alien->state(), AlienState::FollowingMarks);
    std::vector<Vec2> reached;
    Actor* mark = alien->currentMark();
    // Records the alien's position at each tick in which its current mark changes; the 10 s bound
    // ends the loop if the alien never stops.
    while (scene.world.time < 10.0f && alien->state() == AlienState::FollowingMarks) {
        scene.world.tick();
        if (alien->currentMark() != mark) reached.push_back(alien->position()), mark = alien->currentMark();
    }
    // The chain starts at mark 10 at 300, 300, reached from 300, 500, and ends at mark 12, which
    // has no next mark.
    EXPECT_EQ(reached, (std::vector<Vec2>{{300, 300}, {500, 300}, {500, 500}}));
    EXPECT_EQ(alien->state(), AlienState::Idle);
    // Any speed from 100 to 130 is accepted.
    EXPECT_GE(alien->speed(), 100.0f);
    EXPECT_LE(alien->speed(), 130.0f);
}

TEST(Alien, BlockedOnALoopOfMarksItStopsInsteadOfCircling) {
    // Blocked on its way to mark 11, the alien skips round the loop once and then stands.
    AlienScene scene(openLevel({linkedMark(10, {300, 300}, "11"), linkedMark(11, {200, 200}, "10"),
                                alienAt({300, 300}, "10")}));
    // Walls above and left of it: walking up-left to mark 11 it runs into the corner.
    scene.addWall({300, 260}, {100, 20});
    scene.addWall({260, 300}, {20, 100});
    // After 5 s it must be standing, pinned near the corner the two walls form.
    scene.run(5.0f);
    EXPECT_EQ(scene.alien()->state(), AlienState::Idle);
    EXPECT_LT(distance(scene.alien()->position(), {285, 285}), 2.0f) << "stopped in the corner";
}

TEST(Alien, ASpawnedAlienWithAOneMarkPathStandsAndSearches) {
    AlienScene scene(openLevel({placed(LevelObjectType::Mark, 10, {800, 800})}));
    // Built by hand with id 0 and given its mark through setMark rather than a PathMark property;
    // the body is registered before the actor is added.
    auto alien = std::make_unique<Alien>(scene.world, placed(LevelObjectType::Alien, 0, {200, 200}));
    alien->registerBody();
    alien->setMark(scene.first(ActorKind::Mark));
    Alien* raw = static_cast<Alien*>(scene.world.addActor(std::move(alien)));
    EXPECT_EQ(raw->state(), AlienState::FollowingMarks);
    scene.run(3.0f);
    EXPECT_EQ(raw->state(), AlienState::Idle);
    // With a one-mark path the alien goes idle without leaving the point where it was built.
    EXPECT_EQ(raw->position(), (Vec2{200, 200}));
}

TEST(Alien, ChasesAUnitInSightAndFiresABurstThatLeavesImpactMarks) {
    AlienScene scene(openLevel({alienAt({200, 600})}));
    // A sheep of no size cannot be hit, so every shot lands.
    TargetActor* sheep = scene.addUnit(ActorKind::Sheep, {500, 600}, {0, 0});
    // Only the first three state changes within 8 s are checked.
    const std::vector<std::pair<float, AlienState>> changes = scene.trace(8.0f, 3);
    ASSERT_GE(changes.size(), 3u);
    EXPECT_EQ(changes[0].second, AlienState::Chasing);
    EXPECT_EQ(changes[1].second, AlienState::Shooting);
    EXPECT_EQ(changes[2].second, AlienState::Idle) << "without marks it stands after the burst";
    const std::int32_t n = scene.alien()->burstShots();
    EXPECT_GE(n, 2);
    EXPECT_LE(n, 4);
    EXPECT_EQ(scene.alien()->shotsFired(), n);
    // Shooting lasts 0.55 s, plus 0.25 s for each shot after the first, plus 0.45 s. For n = 3
    // that is 0.55 + 0.5 + 0.45 = 1.5 s, allowed to be off by one and a half steps.
    EXPECT_NEAR(changes[2].first - changes[1].first, 0.55f + 0.25f * float(n - 1) + 0.45f,
                1.5f * scene.world.stepDuration());
    // The chase ends with the alien between 49 and 121 from the sheep.
    const float d = distance(scene.alien()->position(), sheep->body()->position());
    EXPECT_GE(d, 49.0f);
    EXPECT_LE(d, 121.0f);
    const std::vector<ImpactMark*> marks = actorsOf<ImpactMark>(scene.world);
    EXPECT_EQ(marks.size(), std::size_t(n));
    for (ImpactMark* mark : marks) {
        EXPECT_EQ(mark->variant(), 1);
        EXPECT_LT(distance(mark->body()->position(), sheep->body()->position()), 22.0f);
    }
}

TEST(Alien, FindsOnlyUnitsItCanSeeWithin600) {
    struct Case {
        Vec2 unit;
        bool wall;
        bool found;
    };
    // A unit counts once its 20 x 20 body reaches into the circle.
    for (const Case c : {Case{{700, 600}, false, true}, Case{{809, 600}, false, true}, Case{{811, 600}, false, false},
                         Case{{500, 600}, true, false}}) {
        AlienScene scene(openLevel({alienAt({200, 600})}));
        // The alien stands at x 200. A sheep at 809 has its near edge at 799, which is 599 away
        // and inside the circle. At 811 the edge is at 801, just past 600. The last case puts a
        // wall at 350 between the alien and a sheep at 500, so the sheep is not seen.
        scene.addUnit(ActorKind::Sheep, c.unit);
        if (c.wall) scene.addWall({350, 600}, {40, 200});
        scene.run(2.0f);
        EXPECT_EQ(scene.alien()->target() != nullptr, c.found) << c.unit.x << " wall " << c.wall;
    }
}

TEST(Alien, DiesOnlyBelowZeroWithDebrisAndItsCorpseUnlessInWater) {
    for (const bool inWater : {false, true}) {
        AlienScene scene(openLevel({alienAt({400, 400})}));
        if (inWater)
            scene.addDeepWater({400, 400}, {200, 200});
        Alien* alien = scene.alien();
        // Health set to exactly 0 must survive a tick; the 0.5 of damage after it pushes the value
        // below zero.
        alien->health()->setValue(0.0f);
        scene.world.tick();
        ASSERT_EQ(scene.alien(), alien) << "exactly 0 is still alive";
        // The debris count is read while the alien still exists, because it is gone after the next
        // tick.
        const std::size_t pieces = std::size_t(alien->debrisCount());
        alien->health()->damage(0.5f);
        scene.world.tick();
        EXPECT_EQ(scene.alien(), nullptr);
        EXPECT_EQ(scene.world.firstTimeCounts[0], 1u) << "the destroyed-enemy event was logged";
        const std::vector<Debris*> debris = actorsOf<Debris>(scene.world);
        EXPECT_EQ(debris.size(), pieces);
        EXPECT_GE(pieces, 2u);
        EXPECT_LE(pieces, 5u);
        for (Debris* piece : debris) EXPECT_EQ(piece->desc().list, 0) << "the alien's own pieces";
        const std::vector<Remains*> remains = actorsOf<Remains>(scene.world);
        if (inWater) {
            EXPECT_TRUE(remains.empty());
        } else {
            ASSERT_EQ(remains.size(), 1u);
            EXPECT_EQ(remains[0]->picture(), 85);
            EXPECT_EQ(remains[0]->body()->position(), (Vec2{400, 400}));
        }
        // Every remaining dynamic body is checked by its owner's kind, so an alien body left in
        // the index would fail the test.
        for (const Body* body : scene.world.spatialIndex.dynamicBodies())
            EXPECT_NE(body->owner->kind(), ActorKind::Alien) << "its body left the index";
    }
}

TEST(Alien, ATargetRemovedMidBurstEndsItButADeadOneIsStillShotAt) {
    for (const bool removeIt : {true, false}) {
        AlienScene scene(openLevel({alienAt({200, 600})}));
        TargetActor* sheep = scene.addUnit(ActorKind::Sheep, {300, 600});
        sheep->health_ = Health(100.0f, 0.0f);
        // Waits for the burst to start and for its first shot. The sheep is then either removed or
        // has its health dropped to -1 before one more tick.
        ASSERT_TRUE(scene.runUntil(5.0f, [&] { return scene.alien()->state() == AlienState::Shooting; }));
        ASSERT_TRUE(scene.runUntil(1.0f, [&] { return scene.alien()->shotsFired() == 1; }));
        if (removeIt) {
            scene.world.spatialIndex.remove(sheep->body());
            scene.world.removeActor(sheep);
        } else {
            sheep->health_.setValue(-1.0f);
        }
        scene.world.tick();
        if (removeIt) {
            // A removed target ends the burst and clears the target within that single tick.
            EXPECT_EQ(scene.alien()->state(), AlienState::Idle);
            EXPECT_EQ(scene.alien()->target(), nullptr);
        } else {
            const std::int32_t n = scene.alien()->burstShots();
            EXPECT_TRUE(scene.runUntil(2.0f, [&] { return scene.alien()->state() != AlienState::Shooting; }));
            // A target that is dead but still present keeps the burst going until shotsFired
            // reaches burstShots.
            EXPECT_EQ(scene.alien()->shotsFired(), n) << "the burst runs to its end";
        }
    }
}

TEST(Alien, GivesUpOnASoldierWhoSwimsIntoDeepWater) {
    Level level = openLevel({alienAt({200, 600}), linkedMark(10, {200, 300})});
    // Relies on the alien being objects[0] of the level that openLevel built.
    level.objects[0].properties.push_back({PropertyKey::PathMark, "10"});
    // The player start mark puts a soldier 450 to the right of the alien, within its sight.
    level.objects.push_back(placed(LevelObjectType::PlayerStartMark, 20, {650, 600}));
    AlienScene scene(level);
    Actor* soldier = scene.first(ActorKind::Soldier);
    ASSERT_NE(soldier, nullptr);
    scene.addDeepWater({1300, 600}, {200, 200});
    ASSERT_TRUE(scene.runUntil(5.0f, [&] { return scene.alien()->state() == AlienState::Chasing; }));
    EXPECT_EQ(scene.alien()->target(), soldier);
    // The soldier is moved into the deep water directly. Within 1.1 s the alien must stop chasing
    // and go back to mark 10.
    soldier->body()->setPosition({1300, 600});
    EXPECT_TRUE(scene.runUntil(1.1f, [&] { return scene.alien()->state() != AlienState::Chasing; }));
    EXPECT_EQ(scene.alien()->state(), AlienState::FollowingMarks) << "back to its marks";
}
