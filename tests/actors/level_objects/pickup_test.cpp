/*
 * Checks the pickups a level places: who may take each kind, and what taking it changes in the
 * World, such as grenades, money, time scale, rank, message text or the carried sprite. Also
 * checks how an input trigger shows a pickup and how a dying carrier drops its portable item. Each
 * test fills a Level, builds a SquadScene, moves a soldier onto a pickup with stepOnto and then
 * reads world state. pickups() lists pickups in world.actors order, and the trigger test relies on
 * that order to tell its three pickups apart.
 */
#include <gtest/gtest.h>

#include "actors/squad_scene.h"
#include "game/actors/level_objects/pickup.h"
#include "game/world/core/actor_queries.h"
#include "game/world/levels/property_key.h"
#include "world/sprite_recorder.h"

namespace {

// The sprite given to portable items. The tests only compare it with a soldier's carried field.
constexpr SpriteId battery = 173;

// The sprite defaults to 0, so only the tests that check carrying pass one.
LevelObject placed(LevelObjectType type, std::uint32_t id, Vec2 at, std::vector<ObjectProperty> properties = {},
                   SpriteId sprite = 0) {
    return {type, id, at.x, at.y, 3, sprite, std::move(properties)};
}

// Lists the pickups still in the world, in world.actors order. Its size shows how many are left
// after some are taken and removed.
std::vector<Pickup*> pickups(const World& world) {
    std::vector<Pickup*> found;
    for (const auto& actor : world.actors)
        if (actor->kind() == ActorKind::Pickup) found.push_back(static_cast<Pickup*>(actor.get()));
    return found;
}

// Puts the unit on the point, standing, and runs one frame.
void stepOnto(SquadScene& scene, Soldier* soldier, Vec2 point) {
    soldier->body()->setPosition(point);
    soldier->moveTo(point);
    scene.frame();
}

// Counts actors of one kind. It is used to watch a TimeScaleRestorer appear and then go away.
std::size_t countOf(const World& world, ActorKind kind) {
    return std::size_t(std::count_if(world.actors.begin(), world.actors.end(),
                                     [&](const auto& actor) { return actor->kind() == kind; }));
}

}  // namespace

TEST(Pickup, AComradeLeavesEverythingButThePortableItem) {
    Level level = squadLevel(2);
    const Vec2 comrade{600, 600};
    // Seven pickup types, given by number, are stacked on one spot, all with the battery sprite.
    for (std::uint32_t type = 26; type <= 32; ++type)
        level.objects.push_back(placed(LevelObjectType(type), 10 + type, comrade, {}, battery));
    SquadScene scene(level);
    // A comrade, not the controlled unit, steps on the stack. Only the portable item is taken, and
    // grenades and time scale stay unchanged.
    stepOnto(scene, scene.squad()[1], comrade);
    EXPECT_EQ(pickups(scene.world).size(), 6u);
    EXPECT_EQ(scene.squad()[1]->carried, battery);
    EXPECT_EQ(scene.world.grenades, 0);
    EXPECT_EQ(scene.world.timeScale, 1.0f);
}

TEST(Pickup, ThePlayerTakesEachWithItsEffect) {
    Level level = squadLevel(2);
    // Each pickup has its own spot 100 apart, and the player visits them in order, one frame per
    // stop.
    level.objects.push_back(placed(LevelObjectType::PickupGrenades, 10, {600, 600}));
    level.objects.push_back(placed(LevelObjectType::PickupMoney, 11, {700, 600}, {{PropertyKey::MoneyAmount, "25"}}));
    level.objects.push_back(placed(LevelObjectType::PickupMoney, 12, {800, 600}));
    level.objects.push_back(placed(LevelObjectType::PickupHint, 13, {900, 600}));
    level.objects.push_back(placed(LevelObjectType::PickupRankBoost, 14, {1000, 600}));
    SquadScene scene(level);
    Soldier* player = scene.controlled();
    stepOnto(scene, player, {600, 600});
    // The grenade pickup gives 3.
    EXPECT_EQ(scene.world.grenades, 3);
    stepOnto(scene, player, {700, 600});
    EXPECT_EQ(scene.world.money, 25);
    stepOnto(scene, player, {800, 600});
    // A money pickup with no MoneyAmount is still visited, but the total stays at 25.
    EXPECT_EQ(scene.world.money, 25) << "no amount adds nothing";
    stepOnto(scene, player, {900, 600});
    // Taking the hint is seen only through its removal, which leaves the rank boost as the last
    // pickup.
    EXPECT_EQ(pickups(scene.world).size(), 1u);
    stepOnto(scene, player, {1000, 600});
    EXPECT_TRUE(pickups(scene.world).empty());
    // The rank boost raises every soldier in the squad, not just the one who took it.
    for (Soldier* soldier : scene.squad()) EXPECT_EQ(soldier->record.rank, 1);
    EXPECT_EQ(scene.world.messageText, "All skills boosted!");
}

TEST(Pickup, ARankBoostAtTheTopOnlySaysSo) {
    Level level = squadLevel(1);
    level.objects.push_back(placed(LevelObjectType::PickupRankBoost, 10, {600, 600}));
    SquadScene scene(level);
    // Rank 6 is treated as the top, so the boost changes nothing and only sets its message.
    scene.controlled()->record.rank = 6;
    stepOnto(scene, scene.controlled(), {600, 600});
    EXPECT_EQ(scene.controlled()->record.rank, 6);
    EXPECT_EQ(scene.world.messageText, "All skills already at max!");
}

TEST(Pickup, ASecondTimePickupReplacesTheFirstAndTimeComesBack) {
    Level level = squadLevel(1);
    level.objects.push_back(placed(LevelObjectType::PickupTimeFast, 10, {600, 600}));
    level.objects.push_back(placed(LevelObjectType::PickupTimeSlow, 11, {700, 600}));
    SquadScene scene(level);
    Soldier* player = scene.controlled();
    stepOnto(scene, player, {600, 600});
    EXPECT_EQ(scene.world.timeScale, 3.0f);
    // After one second of fast time, the slow pickup replaces scale 3 with 0.3 instead of
    // combining the two.
    scene.run(1.0f);
    stepOnto(scene, player, {700, 600});
    EXPECT_EQ(scene.world.timeScale, 0.3f);
    scene.frame();
    // A single restorer exists one frame later, so the second time pickup does not leave two
    // running.
    EXPECT_EQ(countOf(scene.world, ActorKind::TimeScaleRestorer), 1u);
    // The loop ends when the scale is back to 1, or after 60 world seconds so the test cannot
    // hang. The restore is expected about 33.3 world seconds after the slow pickup was taken.
    const float taken = scene.world.time;
    while (scene.world.timeScale != 1.0f && scene.world.time < taken + 60.0f) scene.frame();
    // 600 steps at 1 / (60 x 0.3) world seconds each.
    EXPECT_NEAR(scene.world.time - taken, 10.0f / 0.3f, 0.1f);
    scene.frame();
    // One more frame removes the restorer once its work is done.
    EXPECT_EQ(countOf(scene.world, ActorKind::TimeScaleRestorer), 0u);
}

TEST(Pickup, ShownByItsTriggerAndKeptAfterTaking) {
    Level level = squadLevel(1);
    // Trigger 20 needs 25 money. Object 21 is a plain mark, so the hint that names it is shown at
    // once, while the grenades wait for trigger 20.
    level.objects.push_back(placed(LevelObjectType::TriggerMoney, 20, {50, 50}, {{PropertyKey::MoneyNeeded, "25"}}));
    level.objects.push_back(placed(LevelObjectType::Mark, 21, {50, 50}));
    level.objects.push_back(placed(LevelObjectType::PickupMoney, 10, {600, 600},
                                   {{PropertyKey::MoneyAmount, "25"}, {PropertyKey::KeepWhenTaken, "true"}}));
    level.objects.push_back(
        placed(LevelObjectType::PickupGrenades, 11, {700, 600}, {{PropertyKey::InputTrigger, "20"}}));
    level.objects.push_back(placed(LevelObjectType::PickupHint, 12, {800, 600}, {{PropertyKey::InputTrigger, "21"}}));
    SquadScene scene(level);
    SpriteRecorder recorder;
    const std::vector<Pickup*> all = pickups(scene.world);
    // Relies on pickups() returning them in the order the level lists them.
    Pickup *money = all[0], *grenades = all[1], *hint = all[2];
    EXPECT_TRUE(hint->active) << "an id that names no trigger shows it at once";
    stepOnto(scene, scene.controlled(), {700, 600});
    EXPECT_FALSE(grenades->active);
    EXPECT_EQ(scene.world.grenades, 0) << "unseen pickups cannot be taken";

    stepOnto(scene, scene.controlled(), {600, 600});
    EXPECT_EQ(scene.world.money, 25);
    // takenTime moves off -1 when the pickup is taken, and pickupTakenTime reports that same
    // value.
    EXPECT_NE(money->takenTime, -1.0f);
    EXPECT_EQ(pickupTakenTime(*money), money->takenTime);
    EXPECT_FALSE(money->active);
    scene.frame();
    EXPECT_EQ(scene.world.money, 25) << "a kept pickup is taken once";
    // A kept pickup stays in the world after taking, but it draws no sprite.
    money->draw(recorder.set);
    EXPECT_TRUE(recorder.sprites().empty());

    scene.frame();
    // With money now at 25, trigger 20 holds. After another frame the grenade pickup is shown and
    // can be taken.
    EXPECT_TRUE(grenades->active) << "the money trigger is on now";
    stepOnto(scene, scene.controlled(), {700, 600});
    EXPECT_EQ(scene.world.grenades, 3);
}

TEST(Carrying, ADyingCarrierDropsItsItemForAnother) {
    Level level = squadLevel(2);
    level.objects.push_back(placed(LevelObjectType::PickupPortable, 10, {600, 600}, {}, battery));
    SquadScene scene(level);
    stepOnto(scene, scene.squad()[1], {600, 600});
    Soldier* carrier = scene.squad()[1];
    ASSERT_EQ(carrier->carried, battery);
    EXPECT_TRUE(pickups(scene.world).empty());
    // While the battery is held, carry(nullptr) returns false.
    EXPECT_FALSE(carrier->carry(nullptr));

    const Vec2 at = carrier->body()->position();
    // Damage of 2 kills the carrier. On the next frame its item comes back as an active pickup 40
    // above where it stood, with the same sprite, ready for the controlled soldier to take.
    carrier->health()->damage(2.0f);
    scene.frame();
    EXPECT_EQ(carrier->carried, 0);
    const std::vector<Pickup*> dropped = pickups(scene.world);
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0]->body()->position(), (Vec2{at.x, at.y - 40.0f}));
    EXPECT_EQ(dropped[0]->spriteId, battery);
    EXPECT_TRUE(dropped[0]->active);

    stepOnto(scene, scene.controlled(), dropped[0]->body()->position());
    EXPECT_EQ(scene.controlled()->carried, battery);
    EXPECT_TRUE(pickups(scene.world).empty());
}
