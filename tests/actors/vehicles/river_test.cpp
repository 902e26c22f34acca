/*
 * Tests a river built from a chain of marks, where each segment's current falls off with distance
 * and adds up where segments meet. A chain that loops back stops after one pass, and removing a
 * mark drops its segments. Floating objects and rafts drift with the current, leaving or coming
 * back in at the river's end and start areas. The helpers build a level with three marks, two
 * areas and the river object, then find actors by kind.
 */
#include <gtest/gtest.h>

#include "actors/squad_scene.h"
#include "game/actors/vehicles/floating_object.h"
#include "game/actors/vehicles/raft.h"
#include "game/actors/vehicles/river.h"
#include "game/world/levels/property_key.h"

namespace {

// Each mark names the next mark's id in its NextMark property; the river follows these ids from
// its first mark.
LevelObject riverMark(std::uint32_t id, Vec2 at, std::string_view next) {
    return {LevelObjectType::RiverMark, id, at.x, at.y, 3, 0, {{PropertyKey::NextMark, next}}};
}

// A river flowing right along y 600 from x 100 to 1500, leaving at x 1400 and
// starting again at x 100, and the given objects on it.
Level riverLevel(std::vector<LevelObject> more, int soldiers = 0) {
    // Tests index the objects by position: with no soldiers the marks are 0 to 2, the end and
    // start areas 3 and 4, and the river 5, whose first property is FirstRiverMark.
    Level level = squadLevel(soldiers);
    level.objects.push_back(riverMark(20, {100, 600}, "21"));
    level.objects.push_back(riverMark(21, {800, 600}, "22"));
    level.objects.push_back(riverMark(22, {1500, 600}, "0"));
    // Taking the position as the top-left corner, the end area covers x 1400 to 1600 and y 500 to
    // 700; the start area below spans y 550 to 650, the band the looping test expects.
    level.objects.push_back({LevelObjectType::RiverArea,
                             30,
                             1400,
                             500,
                             3,
                             0,
                             {{PropertyKey::AreaWidth, "200"}, {PropertyKey::AreaHeight, "200"}}});
    level.objects.push_back({LevelObjectType::RiverArea,
                             31,
                             100,
                             550,
                             3,
                             0,
                             {{PropertyKey::AreaWidth, "50"}, {PropertyKey::AreaHeight, "100"}}});
    level.objects.push_back({LevelObjectType::River,
                             40,
                             0,
                             0,
                             3,
                             0,
                             {{PropertyKey::FirstRiverMark, "20"},
                              {PropertyKey::RiverEndArea, "30"},
                              {PropertyKey::RiverStartArea, "31"}}});
    level.objects.insert(level.objects.end(), more.begin(), more.end());
    return level;
}

// Casts without checking, so T must be the type stored for that kind; the tests take the result's
// order to match the order the objects were listed in.
template <class T>
std::vector<T*> all(const World& world, ActorKind kind) {
    std::vector<T*> found;
    for (const auto& actor : world.actors)
        if (actor->kind() == kind) found.push_back(static_cast<T*>(actor.get()));
    return found;
}

// front() on an empty result is undefined, so a level passed here must hold a River object.
River* theRiver(const World& world) { return all<River>(world, ActorKind::River).front(); }

}  // namespace

TEST(River, TheCurrentFallsOffWithDistanceAndAddsUpAtBends) {
    Level level = riverLevel({});
    level.objects[2] = riverMark(22, {800, 1300}, "0");  // the second segment turns down
    SquadScene scene(level);
    // One frame is run before the segments are inspected, as in every test here.
    scene.frame();
    const River& river = *theRiver(scene.world);
    ASSERT_EQ(river.segments.size(), 2u);
    // On the line the current is 50; it falls linearly to 25 at 50 units off and to nothing from
    // 100 units on.
    EXPECT_EQ(river.currentAt({400, 600}), (Vec2{50, 0}));
    EXPECT_EQ(river.currentAt({400, 650}), (Vec2{25, 0}));
    EXPECT_EQ(river.currentAt({400, 700}), (Vec2{}));
    EXPECT_EQ(river.currentAt({400, 900}), (Vec2{}));
    // Inside the bend both segments push, each by its distance.
    const Vec2 bend = river.currentAt({760, 640});
    // (760, 640) is 40 below the first segment and 40 left of the second, so each gives 50 × (1 −
    // 0.4) = 30 along its own direction.
    EXPECT_FLOAT_EQ(bend.x, 50.0f * (1.0f - 40.0f / 100.0f));
    EXPECT_FLOAT_EQ(bend.y, 50.0f * (1.0f - 40.0f / 100.0f));
}

TEST(River, AChainThatLoopsBackAnywhereEnds) {
    Level level = riverLevel({});
    level.objects[2] = riverMark(22, {1500, 600}, "21");  // back to the middle mark
    SquadScene scene(level);
    scene.frame();
    const River& river = *theRiver(scene.world);
    // Three segments: 20 to 21, 21 to 22, then 22 back to 21, after which the chain stops instead
    // of cycling.
    ASSERT_EQ(river.segments.size(), 3u);
    // The closing segment ends at the mark where the second began.
    EXPECT_EQ(river.segments[2].second, river.segments[1].first);
}

TEST(River, RemovingAMarkTakesItsSegmentsAndANonMarkGivesNone) {
    SquadScene scene(riverLevel({}));
    scene.frame();
    River* river = theRiver(scene.world);
    ASSERT_EQ(river->segments.size(), 2u);
    // Removing the last mark drops the segment it ended; the first segment still gives the full 50
    // on its line.
    scene.world.removeActor(river->segments[1].second);
    scene.frame();
    EXPECT_EQ(river->segments.size(), 1u);
    EXPECT_EQ(river->currentAt({400, 600}), (Vec2{50, 0}));

    Level broken = riverLevel({});
    broken.objects[5].properties[0].value = "30";  // an area, not a mark
    SquadScene other(broken);
    other.frame();
    // A first mark that names an area leaves the river with no segments.
    EXPECT_TRUE(theRiver(other.world)->segments.empty());
}

TEST(River, FloatingObjectsFollowItAndLeaveOrLoopAtItsEnd) {
    // Objects 50 and 51 start 100 short of the end area; 52 sits 300 below the river, beyond its
    // 100-unit reach.
    SquadScene scene(
        riverLevel({{LevelObjectType::FloatingObject, 50, 1300, 600, 1, 150, {}},
                    {LevelObjectType::FloatingObject, 51, 1300, 620, 1, 150, {{PropertyKey::LoopThroughRiver, "true"}}},
                    {LevelObjectType::FloatingObject, 52, 500, 900, 1, 150, {}}}));
    const auto floating = all<FloatingObject>(scene.world, ActorKind::FloatingObject);
    FloatingObject *leaving = floating[0], *looping = floating[1], *still = floating[2];
    scene.frame();
    // One 60th of a second at the full 50 a second, with nothing taken off for drag.
    EXPECT_FLOAT_EQ(leaving->body()->position().x, 1300.0f + 50.0f / 60.0f);
    // At 50 a second the objects reach x 1400 after about 2 s, inside the 2.5 s run.
    scene.run(2.5f);
    EXPECT_EQ(all<FloatingObject>(scene.world, ActorKind::FloatingObject).size(), 2u) << "the first left at the end";
    const Vec2 back = looping->body()->position();
    EXPECT_LT(back.x, 200.0f) << "the looping one came back in at the start";
    EXPECT_GE(back.y, 550.0f);
    EXPECT_LT(back.y, 650.0f);
    EXPECT_EQ(still->body()->position(), (Vec2{500, 900})) << "out of every current";
}

TEST(Raft, DriftsWithTheCurrentCarryingItsSoldiers) {
    Level level = riverLevel({{LevelObjectType::Raft, 50, 300, 580, 3, 0, {}}}, 2);
    // Both soldier starts are moved onto the raft, at (300, 600) and (320, 600), so both board it
    // in the first frame.
    level.objects[0].x = level.objects[1].x = 300;
    level.objects[0].y = level.objects[1].y = 600;
    level.objects[1].x = 320;
    SquadScene scene(level);
    Raft* raft = all<Raft>(scene.world, ActorKind::Raft).front();
    scene.frame();
    ASSERT_EQ(raft->passengers.size(), 2u);
    const Vec2 start = raft->body()->position();
    std::vector<Vec2> offsets;
    // Offsets from the raft are taken now and compared after the drift: the controlled soldier
    // keeps its place on the deck.
    for (Soldier* soldier : scene.squad()) offsets.push_back(soldier->body()->position() - start);
    scene.run(5.0f);
    const Vec2 moved = raft->body()->position() - start;
    EXPECT_GT(moved.x, 20.0f) << "downstream";
    // The current runs straight along x, so the raft drifts neither up nor down.
    EXPECT_NEAR(moved.y, 0.0f, 0.01f);
    scene.controlled()->stop();
    for (Soldier* soldier : scene.squad()) EXPECT_EQ(soldier->raft, raft);
    EXPECT_NEAR(scene.controlled()->body()->position().x - raft->body()->position().x, offsets[0].x, 0.01f);
}

TEST(Raft, StillWaterSlowsItAndNothingMakesItFasterThanItsTop) {
    // At y 1000 the raft is 400 below the river, out of every current, so only the drag acts on
    // it.
    SquadScene scene(riverLevel({{LevelObjectType::Raft, 50, 300, 1000, 3, 0, {}}}));
    Raft* raft = all<Raft>(scene.world, ActorKind::Raft).front();
    scene.frame();
    raft->body()->setPosition({310, 1000});  // 10 units in the last step: 600 units a second
    scene.frame();
    const float first = raft->body()->position().x - 310.0f;
    EXPECT_NEAR(first, 75.0f / 1.008f / 60.0f, 1e-4f) << "600 units a second capped at 75, less the drag";
    const Vec2 at = raft->body()->position();
    scene.frame();
    // Each later step keeps the last move divided by the 1.008 drag.
    EXPECT_NEAR(raft->body()->position().x - at.x, first / 1.008f, 1e-4f);
    // Over 30 s the drag divides the speed by 1.008 about 1800 times, leaving well under 0.01
    // units a step.
    scene.run(30.0f);
    const Vec2 later = raft->body()->position();
    scene.frame();
    EXPECT_LT(raft->body()->position().x - later.x, 0.01f);
}
