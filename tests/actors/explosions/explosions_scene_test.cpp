// Squads meeting mines, barrels and buildings on small flat levels, with the
// game's own actor classes.
#include <gtest/gtest.h>

#include "game/actors/explosions/blast.h"
#include "game/actors/explosions/mine.h"
#include "game/actors/explosions/smoke_emitter.h"
#include "game/actors/props/decal.h"
#include "game/actors/props/prop.h"
#include "game/world/drawing/sprite_table.h"
#include "tests/support/actors/laid_mine.h"
#include "tests/support/actors/squad_scene.h"
#include "tests/support/actors/world_census.h"
#include "game/world/levels/property_key.h"

namespace {

// Picture numbers handed to the level objects; the ruin's picture is derived from hutPicture by
// damagedSprite.
constexpr SpriteId barrelPicture = 175;
constexpr SpriteId hutPicture = 58;

LevelObject prop(LevelObjectType type, SpriteId picture, Vec2 position, std::vector<ObjectProperty> properties = {}) {
    // Shared across calls, so each prop gets its own id, starting at 101.
    static std::uint32_t id = 100;
    return {type, ++id, position.x, position.y, 3, picture, std::move(properties)};
}

void shootAt(SquadScene& scene, Vec2 point) {
    // Aims first so firing starts toward the point; the squad keeps firing until stopFiring.
    scene.world.controller.aimAt(point);
    scene.world.controller.startFiring();
}

std::size_t livingSoldiers(const World& world) {
    std::size_t n = 0;
    // The comparison adds 1 for each soldier whose health is above zero.
    for (Soldier* soldier : actorsOf<Soldier>(world)) n += soldier->health()->value() > 0.0f;
    return n;
}

}  // namespace

TEST(ExplosionsScene, AMineGoesOffUnderTheSoldierWhoStepsOnIt) {
    SquadScene scene(squadLevel(1));
    // The walk to 600, 300 takes the squad over the mine.
    layMine(scene.world, {400, 300});
    scene.world.controller.moveTo({600, 300});
    scene.run(4.0f);
    EXPECT_TRUE(placesOf<Mine>(scene.world).empty());
    EXPECT_EQ(livingSoldiers(scene.world), 0u) << "a blast of 2 at its feet";
    ASSERT_EQ(actorsOf<Decal>(scene.world).size(), 1u);
    // The scorch mark lies exactly on the mine's spot.
    EXPECT_EQ(actorsOf<Decal>(scene.world)[0]->position(), (Vec2{400, 300}));
}

TEST(ExplosionsScene, ShotMinesGoOffInAChainOutOfTheShootersReach) {
    SquadScene scene(squadLevel(1));
    // Within the rifle's reach of 185, beyond the blast's of 100.
    for (const Vec2 at : {Vec2{350, 300}, Vec2{430, 300}, Vec2{510, 300}, Vec2{350, 700}}) layMine(scene.world, at);
    // Only the first mine is shot. The other two in the row, 80 apart, go off from the blasts,
    // while the fourth, 400 below, is out of every blast's reach.
    shootAt(scene, {350, 300});
    scene.run(4.0f);
    // Firing stops before the extra 2 s, so the rest of the chain finishes without further shots.
    scene.world.controller.stopFiring();
    scene.run(2.0f);
    EXPECT_EQ(placesOf<Mine>(scene.world), (std::vector<Vec2>{{350, 700}}));
    // One decal for each mine that went off.
    EXPECT_EQ(actorsOf<Decal>(scene.world).size(), 3u);
    EXPECT_EQ(livingSoldiers(scene.world), 1u);
}

TEST(ExplosionsScene, BarrelsPlacedByTheLevelChainWhenOneIsShot) {
    Level level = squadLevel(1);
    for (const float x : {350.0f, 430.0f, 510.0f, 590.0f})
        level.objects.push_back(prop(LevelObjectType::Barrel, barrelPicture, {x, 300}));
    SquadScene scene(level);
    ASSERT_EQ(actorsOf<Barrel>(scene.world).size(), 4u);
    shootAt(scene, {350, 300});
    scene.run(2.0f);
    scene.world.controller.stopFiring();
    scene.run(3.0f);
    EXPECT_TRUE(actorsOf<Barrel>(scene.world).empty());
    EXPECT_EQ(actorsOf<Decal>(scene.world).size(), 4u) << "one scorch mark each";
    EXPECT_EQ(livingSoldiers(scene.world), 1u);
}

TEST(ExplosionsScene, GrenadesBurnABuildingDownToItsRuinWhichStillBlocks) {
    Level level = squadLevel(1);
    level.objects.push_back(
        prop(LevelObjectType::Building, hutPicture, {620, 300}, {{PropertyKey::StartingHealth, "3"}}));
    level.objects[0].x = 380.0f;  // grenades land at least 130 away, out of their own blast
    level.startGrenades = 5;
    SquadScene scene(level);
    Building* hut = actorsOf<Building>(scene.world).at(0);
    // Up to four throws, stopping once the hut is destroyed; each throw gets 3 s to land and go
    // off.
    for (int i = 0; i < 4 && !hut->destroyed(); ++i) {
        scene.world.controller.aimAt({560, 300});
        scene.world.controller.throwGrenade();
        scene.run(3.0f);
    }
    ASSERT_TRUE(hut->destroyed());
    // A destroyed building shows its damaged picture, keeps a Barrier body and leaves one smoke
    // emitter.
    EXPECT_EQ(hut->shownPicture(), damagedSprite(hutPicture));
    EXPECT_EQ(hut->body()->layer, CollisionLayer::Barrier);
    EXPECT_EQ(actorsOf<SmokeEmitter>(scene.world).size(), 1u);
    EXPECT_FALSE(actorsOf<Decal>(scene.world).empty()) << "scorch marks where the grenades went off";
    ASSERT_EQ(livingSoldiers(scene.world), 1u);
    // Walking straight at the ruin ends at its wall, 66 before its position.
    scene.world.controller.moveTo({800, 300});
    scene.run(4.0f);
    // 620 - 66 = 554, and the soldier must stop short of that x.
    EXPECT_LT(scene.squad()[0]->body()->position().x, 620.0f - 66.0f);
}
