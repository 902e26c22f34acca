/*
 * Checks the mark actors that createMarkActor builds from placed level objects: which object types
 * it accepts, how linked marks turn their NextMark ids into pointers through an ActorIdMap, how
 * player start marks pick a squad slot, and when the controlled unit collects a checkpoint. Tests
 * build marks in a bare World or in a SquadScene. Every actor is registered in the id map before
 * any link call, because link looks each id up in that map.
 */
#include <gtest/gtest.h>

#include "game/actors/level_objects/mark.h"
#include "game/world/core/actor_id_map.h"
#include "game/world/levels/level.h"
#include "actors/squad_scene.h"
#include "actors/target_actor.h"
#include "game/world/levels/property_key.h"

namespace {

// Builds a level object at the given position, 400,400 by default. The two fields after the
// position are fixed, since no test here varies them.
LevelObject placed(LevelObjectType type, std::uint32_t id, std::vector<ObjectProperty> properties = {},
                   Vec2 position = {400, 400}) {
    return LevelObject{type, id, position.x, position.y, 3, 0, std::move(properties)};
}

// Adds the built mark to the world and records it under the object's id so a later link call can
// find it. The cast trusts the caller to name the class that createMarkActor makes for that type.
template <class T>
T* add(World& world, const LevelObject& object, ActorIdMap& ids) {
    Actor* actor = world.addActor(createMarkActor(world, object));
    ids.set(std::int32_t(object.id), actor);
    return static_cast<T*>(actor);
}

}  // namespace

TEST(Marks, FactoryBuildsTheMarkTypesOnly) {
    World world;
    // A type that is not a mark, such as Alien, gives nullptr rather than some generic actor.
    EXPECT_EQ(createMarkActor(world, placed(LevelObjectType::Alien, 1)), nullptr);
    for (auto type : {LevelObjectType::Mark, LevelObjectType::SheepPenMark, LevelObjectType::LinkedMark,
                      LevelObjectType::RiverMark, LevelObjectType::PlayerStartMark}) {
        auto mark = createMarkActor(world, placed(type, 1));
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->kind(), ActorKind::Mark);
        EXPECT_EQ(mark->body()->layer, CollisionLayer::Mark);
        // These marks are never added to the world, so their bodies are taken out of the spatial
        // index by hand before each mark is dropped.
        world.spatialIndex.remove(mark->body());
    }
    // Of the six types built here, only CheckpointMark gets its own actor kind.
    auto checkpoint = createMarkActor(world, placed(LevelObjectType::CheckpointMark, 1));
    EXPECT_EQ(checkpoint->kind(), ActorKind::CheckpointMark);
    world.spatialIndex.remove(checkpoint->body());
}

TEST(Marks, LinkedMarksFollowOnlyMarks) {
    World world;
    ActorIdMap ids;
    // The chain runs from 1 to 2 to 3 to 9. A RiverMark in the middle counts as a mark to follow.
    // Id 9 is never registered, so the third mark ends with no next.
    auto* first = add<LinkedMark>(world, placed(LevelObjectType::LinkedMark, 1, {{PropertyKey::NextMark, "2"}}), ids);
    auto* second = add<LinkedMark>(world, placed(LevelObjectType::RiverMark, 2, {{PropertyKey::NextMark, "3"}}), ids);
    auto* third = add<LinkedMark>(world, placed(LevelObjectType::LinkedMark, 3, {{PropertyKey::NextMark, "9"}}), ids);
    // Id 4 names an alien, so the mark that points at it must leave next empty even though the id
    // resolves.
    auto* enemy = spawn<TargetActor>(world, ActorKind::Alien, CollisionLayer::Creature, Vec2{});
    ids.set(4, enemy);
    auto* toEnemy = add<LinkedMark>(world, placed(LevelObjectType::LinkedMark, 5, {{PropertyKey::NextMark, "4"}}), ids);
    // Linking runs only after every id is set, which lets forward references such as 1 to 2
    // resolve.
    for (Actor* actor : ids.actors()) actor->link(ids);
    EXPECT_EQ(first->next, second);
    EXPECT_EQ(second->next, third);
    EXPECT_EQ(third->next, nullptr);
    EXPECT_EQ(toEnemy->next, nullptr);
    // One tick after the second mark is removed, the first mark's pointer to it must be cleared.
    world.removeActor(second);
    world.tick();
    EXPECT_EQ(first->next, nullptr);
}

// A start mark with no SquadSlot takes the slot one above the mark built before it, as b shows
// against a. SquadSlot sets the slot directly, and Posed turns flag on.
TEST(Marks, StartMarksWithoutASlotCountOn) {
    World world;
    PlayerStartMark a(world, placed(LevelObjectType::PlayerStartMark, 1));
    PlayerStartMark b(world, placed(LevelObjectType::PlayerStartMark, 2, {{PropertyKey::Posed, "true"}}));
    PlayerStartMark c(world, placed(LevelObjectType::PlayerStartMark, 3, {{PropertyKey::SquadSlot, "2"}}));
    EXPECT_EQ(b.slot, a.slot + 1);
    EXPECT_EQ(c.slot, 2);
    EXPECT_FALSE(a.flag);
    EXPECT_TRUE(b.flag);
}

// The soldier first stands 30 from the mark at 400,400, which must not count, and then 29.9 away.
// Collection also needs someone under control. One tick after collection, the mark's body is gone
// from the spatial index.
TEST(Marks, OnlyTheControlledUnitCollectsACheckpointWithinThirty) {
    SquadScene scene(squadLevel(1));
    ActorIdMap ids;
    auto* mark = add<CheckpointMark>(scene.world, placed(LevelObjectType::CheckpointMark, 7), ids);
    mark->link(ids);
    // A checkpoint placed with no properties is not left waiting once it is linked.
    EXPECT_FALSE(mark->waiting);
    Soldier* soldier = scene.controlled();
    soldier->body()->setPosition({370, 400});
    // Moving to its own spot keeps the soldier standing where it was placed instead of walking
    // off.
    soldier->moveTo({370, 400});
    scene.frame();
    EXPECT_FALSE(mark->collected) << "exactly 30 away";
    soldier->body()->setPosition({370.1f, 400});
    soldier->moveTo({370.1f, 400});
    scene.world.controller.setControlled(nullptr);
    scene.world.tick();
    EXPECT_FALSE(mark->collected) << "nobody under control";
    scene.world.controller.setControlled(soldier);
    scene.world.tick();
    EXPECT_TRUE(mark->collected);
    scene.world.tick();
    EXPECT_TRUE(scene.world.spatialIndex.queryPoint({400, 400}).empty());
}
