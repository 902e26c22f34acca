/*
 * Checks how a sheep changes state: it walks a chain of linked marks, is scared by threats, flees
 * or heads for its pen, stays penned, or dies. It also checks how the sheep-in-pen trigger judges
 * it. sheepLevel places one sheep, two chained marks above it, a pen mark and the trigger.
 * SheepScene finds the sheep and trigger after the scene is built, spawns test threats, and
 * evaluates the trigger through world.triggerStates. Sheep properties such as PathMark, PenMark
 * and NeverScared decide which behaviours apply.
 */
#include <gtest/gtest.h>

#include "actors/squad_scene.h"
#include "actors/target_actor.h"
#include "game/actors/level_objects/sheep.h"
#include "game/world/core/geometry.h"
#include "game/world/levels/property_key.h"
#include "game/world/levels/trigger.h"

namespace {

// 180 to the right of the sheep, which keeps the pen inside the distance of 200 that lets a scared
// sheep head for it.
constexpr Vec2 penAt{780, 600};

// The next id is passed as text. Mark 21 names 0 as next, and the walk test expects the sheep to
// stop there.
LevelObject linkedMark(std::uint32_t id, Vec2 at, std::string_view next) {
    return {LevelObjectType::LinkedMark, id, at.x, at.y, 3, 0, {{PropertyKey::NextMark, next}}};
}

// A sheep at (600, 600) with a pen 180 to its right and a chain of two marks up the level.
Level sheepLevel(std::vector<ObjectProperty> sheep, int soldiers = 0) {
    Level level = squadLevel(soldiers);
    level.objects.push_back(linkedMark(20, {600, 500}, "21"));
    level.objects.push_back(linkedMark(21, {600, 400}, "0"));
    level.objects.push_back({LevelObjectType::SheepPenMark, 22, penAt.x, penAt.y, 3, 0, {}});
    level.objects.push_back({LevelObjectType::Sheep, 30, 600, 600, 3, 0, std::move(sheep)});
    level.objects.push_back({LevelObjectType::TriggerSheepInPen, 40, 0, 0, 3, 0, {}});
    return level;
}

// Holds raw pointers into world.actors, which stay valid only while those actors remain in the
// world. inPen keeps the last actor found with a trigger.
struct SheepScene : SquadScene {
    Sheep* sheep = nullptr;
    TriggerInterface* inPen = nullptr;

    explicit SheepScene(const Level& level) : SquadScene(level) {
        for (const auto& actor : world.actors) {
            if (actor->kind() == ActorKind::Sheep) sheep = static_cast<Sheep*>(actor.get());
            if (actor->trigger()) inPen = actor->trigger();
        }
    }
    // Spawns a plain target on the creature layer. Tests vary only its kind to see which kinds
    // scare the sheep.
    TargetActor* threat(ActorKind kind, Vec2 at) {
        return spawn<TargetActor>(world, kind, CollisionLayer::Creature, at);
    }
    Vec2 position() const { return sheep->body()->position(); }
    bool penned() { return world.triggerStates.evaluate(inPen); }
};

}  // namespace

TEST(Sheep, WalksItsChainThenStands) {
    SheepScene scene(sheepLevel({{PropertyKey::PathMark, "20"}, {PropertyKey::PenMark, "22"}}));
    EXPECT_EQ(scene.sheep->state(), SheepState::FollowingMarks);
    scene.run(3.0f);
    // After 3 s at 20 per second the sheep should be at least 60 up, with 1 of slack, so below y
    // 541.
    EXPECT_LT(scene.position().y, 600.0f - 3.0f * 20.0f + 1.0f) << "at its walking pace of 20";
    scene.run(8.0f);
    // Eight more seconds cover the rest of the 200 from y 600 to 400, where it stands on the last
    // mark.
    EXPECT_EQ(scene.position(), (Vec2{600, 400}));
    EXPECT_EQ(scene.sheep->state(), SheepState::Idle);
}

TEST(Sheep, AScaredSheepFleesIntoItsPenAndStays) {
    SheepScene scene(sheepLevel({{PropertyKey::PathMark, "20"}, {PropertyKey::PenMark, "22"}}));
    EXPECT_FALSE(scene.penned());
    // An alien 40 to the left scares the sheep. With the pen within 200, it goes to the pen
    // instead of just fleeing.
    TargetActor* alien = scene.threat(ActorKind::Alien, {560, 600});
    scene.frame();
    EXPECT_EQ(scene.sheep->state(), SheepState::GoingToPen) << "the pen is within 200";
    scene.run(0.5f);
    EXPECT_GT(scene.position().x, 600.0f);
    scene.run(10.0f);
    EXPECT_EQ(scene.sheep->state(), SheepState::Penned);
    EXPECT_LT(distance(scene.position(), penAt), 1.0f);
    // The trigger reads true one frame after the sheep reaches Penned.
    scene.frame();
    EXPECT_TRUE(scene.penned());
    // An alien 20 away for 2 s neither moves a penned sheep nor harms it.
    alien->body()->setPosition(scene.position() + Vec2{20, 0});
    scene.run(2.0f);
    EXPECT_EQ(scene.sheep->state(), SheepState::Penned) << "nothing scares a penned sheep";
    EXPECT_EQ(scene.sheep->health()->value(), 1.0f);
}

TEST(Sheep, FleesAwayFromThreatsAndCalmsDownWithoutAPen) {
    SheepScene scene(sheepLevel({{PropertyKey::PathMark, "20"}}, 1));
    Soldier* soldier = scene.controlled();
    // A soldier 40 away does not scare a sheep that is walking its marks. With no PenMark here, an
    // alien makes it flee instead.
    soldier->body()->setPosition({640, 600});
    soldier->moveTo({640, 600});
    scene.run(0.5f);
    EXPECT_EQ(scene.sheep->state(), SheepState::FollowingMarks) << "a soldier alone does not scare it";

    TargetActor* alien = scene.threat(ActorKind::Alien, scene.position() + Vec2{0, -40});
    scene.run(0.25f);
    EXPECT_EQ(scene.sheep->state(), SheepState::Fleeing);
    scene.world.removeActor(alien);
    const Vec2 fled = scene.position();
    // The alien is gone, so only the soldier, 40 to the left, can keep the sheep running, and it
    // must move right.
    soldier->body()->setPosition(fled + Vec2{-40, 0});
    soldier->moveTo(fled + Vec2{-40, 0});
    scene.run(2.0f);
    EXPECT_EQ(scene.sheep->state(), SheepState::Fleeing) << "a soldier keeps a fleeing sheep on the run";
    EXPECT_GT(scene.position().x, fled.x);
    // With the soldier far away, 6 s covers the five calm seconds the sheep needs before it
    // returns to its marks.
    soldier->body()->setPosition({200, 1100});
    soldier->moveTo({200, 1100});
    scene.run(6.0f);
    EXPECT_EQ(scene.sheep->state(), SheepState::FollowingMarks) << "five calm seconds, its mark in sight";
}

TEST(Sheep, ANeverScaredSheepOnlyWalks) {
    SheepScene scene(
        sheepLevel({{PropertyKey::PathMark, "20"}, {PropertyKey::PenMark, "22"}, {PropertyKey::NeverScared, "1"}}));
    scene.threat(ActorKind::Alien, {560, 600});
    // A blast 40 to the right, on top of an alien 40 to the left, still leaves it walking.
    scene.threat(ActorKind::Blast, {640, 600});
    scene.run(1.0f);
    EXPECT_EQ(scene.sheep->state(), SheepState::FollowingMarks);
}

TEST(Sheep, ThreatsOnBothSidesLeaveItWhereItIs) {
    // With no path or pen and threats 40 away on each side, the sheep counts as fleeing but stays
    // exactly at 600,600.
    SheepScene scene(sheepLevel({}));
    scene.threat(ActorKind::Projectile, {560, 600});
    scene.threat(ActorKind::Robot, {640, 600});
    scene.run(1.0f);
    EXPECT_EQ(scene.sheep->state(), SheepState::Fleeing);
    EXPECT_EQ(scene.position(), (Vec2{600, 600}));
}

TEST(Sheep, DiesLikeAUnitAndIsRemovedAStepLater) {
    SheepScene scene(sheepLevel({{PropertyKey::PathMark, "20"}}));
    // Counts actors of kind None, which the test uses to count the sheep's remains and its debris.
    const auto unowned = [&] {
        return std::count_if(scene.world.actors.begin(), scene.world.actors.end(),
                             [](const auto& a) { return a->kind() == ActorKind::None; });
    };
    scene.frame();
    const auto before = unowned();
    scene.sheep->health()->damage(1.0f);
    scene.frame();
    EXPECT_EQ(scene.sheep->state(), SheepState::Dead);
    // The dead sheep's body leaves the spatial index at once, while the actor itself stays one
    // more frame.
    EXPECT_TRUE(scene.world.spatialIndex.queryPoint(scene.position()).empty());
    EXPECT_EQ(unowned(), before + 1 + scene.sheep->debrisCount) << "its remains and its debris";
    // A dead sheep makes the in-pen trigger true.
    EXPECT_TRUE(scene.penned()) << "no living sheep is left out of the pen";
    scene.frame();
    EXPECT_TRUE(std::none_of(scene.world.actors.begin(), scene.world.actors.end(),
                             [](const auto& a) { return a->kind() == ActorKind::Sheep; }));
}

TEST(Sheep, AnAlienBehindAWallScaresItIntoItsPen) {
    Level level = sheepLevel({{PropertyKey::PathMark, "20"}, {PropertyKey::PenMark, "22"}});
    // The alien stands 55 left of the sheep, and the barrier at x 565, 10 wide and 200 tall, lies
    // between them.
    level.objects.push_back({LevelObjectType::Alien, 50, 545, 600, 3, 0, {}});
    SheepScene scene(level);
    // Out of the alien's sight, so that it scares the sheep without shooting it.
    spawn<TargetActor>(scene.world, ActorKind::None, CollisionLayer::Barrier, Vec2{565, 600}, Vec2{10, 200});
    scene.run(0.3f);
    EXPECT_EQ(scene.sheep->state(), SheepState::GoingToPen);
    scene.run(10.0f);
    EXPECT_EQ(scene.sheep->state(), SheepState::Penned);
    EXPECT_EQ(scene.sheep->health()->value(), 1.0f);
    EXPECT_TRUE(scene.penned());
}
