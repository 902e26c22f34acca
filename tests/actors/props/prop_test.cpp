/*
 * Checks the props a level places (barrels, barriers, buildings and decals) and the scorch decal,
 * built through createPropActor or spawn helpers and then run in a World. place builds the
 * LevelObject and adds the actor only when the factory returned one, so a test can see a null for
 * a type the factory does not build. inIndexAt asks the spatial index for the bodies covering a
 * point to tell whether a prop's body is registered there. Damage is dealt through health() or by
 * spawned blasts, the world is stepped with tick or runFor, and what is left is counted with
 * actorsOf.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "game/actors/explosions/blast.h"
#include "game/actors/explosions/smoke_emitter.h"
#include "game/actors/props/decal.h"
#include "game/actors/props/prop.h"
#include "game/world/drawing/sprite_table.h"
#include "game/world/levels/level.h"
#include "actors/target_actor.h"
#include "actors/world_census.h"
#include "game/world/levels/property_key.h"
#include "world/sprite_recorder.h"

namespace {

constexpr SpriteId barrelPicture = 175;
constexpr SpriteId hutPicture = 58;
constexpr SpriteId ruinedHutPicture = 181;

// Returns nullptr without touching the world when createPropActor builds nothing for the type;
// otherwise ownership moves into the world and the pointer addActor returns is handed back.
Actor* place(World& world, LevelObjectType type, SpriteId picture, Vec2 position,
             std::vector<ObjectProperty> properties = {}) {
    const LevelObject object{type, 1, position.x, position.y, 3, picture, std::move(properties)};
    std::unique_ptr<Actor> actor = createPropActor(world, object);
    return actor ? world.addActor(std::move(actor)) : nullptr;
}

// True only if some body the index returns for the point is owned by this actor, so bodies of
// other actors at the same spot never count.
bool inIndexAt(const World& world, const Actor* actor, Vec2 point) {
    for (const Body* body : world.spatialIndex.queryPoint(point))
        if (body->owner == actor) return true;
    return false;
}

}  // namespace

TEST(Props, TheFactoryBuildsBarrelsBarriersBuildingsAndDecals) {
    World world;
    const Vec2 at{300, 300};
    struct Case {
        LevelObjectType type;
        CollisionLayer layer;
    };
    for (const Case c : {Case{LevelObjectType::Barrel, CollisionLayer::Barrel},
                         Case{LevelObjectType::Barrier, CollisionLayer::Barrier},
                         Case{LevelObjectType::Building, CollisionLayer::Building}}) {
        // The body's rects are compared with spriteShapes of this same picture, so buildings must
        // use the hut picture and the others the barrel picture.
        const SpriteId picture = c.type == LevelObjectType::Building ? hutPicture : barrelPicture;
        // A starting health is given so that the building case is built whole; without one a
        // building starts as a ruin.
        Actor* prop = place(world, c.type, picture, at, {{PropertyKey::StartingHealth, "3"}});
        ASSERT_NE(prop, nullptr);
        EXPECT_EQ(prop->kind(), ActorKind::None);
        EXPECT_EQ(prop->body()->layer, c.layer);
        EXPECT_EQ(prop->body()->rects, spriteShapes(picture));
        // The point lies 10 units below the placement point, inside the prop's shape.
        EXPECT_TRUE(inIndexAt(world, prop, at + Vec2{0, 10})) << "entered as a fixed body";
        // Every case is placed at the same point, so the body is taken out of the index before the
        // next prop goes there.
        world.spatialIndex.remove(prop->body());
    }
    // An Alien is not a prop, so the factory gives nothing and place adds nothing.
    EXPECT_EQ(place(world, LevelObjectType::Alien, hutPicture, at), nullptr);
    // The decal gets no body and no health, and the test expects sort key 5 with the Opacity
    // property as its alpha.
    auto* decal = static_cast<Decal*>(place(world, LevelObjectType::Decal, 112, at, {{PropertyKey::Opacity, "0.5"}}));
    ASSERT_NE(decal, nullptr);
    EXPECT_EQ(decal->body(), nullptr);
    EXPECT_EQ(decal->health(), nullptr);
    EXPECT_EQ(decal->sortKey(), 5);
    // 1000 s is far past the 600 s a scorch mark lives, yet a decal placed by the level stays.
    runFor(world, 1000.0f);
    EXPECT_EQ(actorsOf<Decal>(world).size(), 1u) << "a level's decal lasts";
    EXPECT_EQ(decal->alpha(), 0.5f);
}

TEST(Props, ABarrelAtExactlyZeroHoldsAndTheNextHitBlowsItUp) {
    World world;
    auto* barrel = static_cast<Barrel*>(place(world, LevelObjectType::Barrel, barrelPicture, {300, 300}));
    // With no StartingHealth property, a damage of 1.0 leaves the barrel at exactly zero, which is
    // not enough to set it off.
    barrel->health()->damage(1.0f);
    runFor(world, 0.5f);
    EXPECT_FALSE(barrel->exploded());
    // Any further damage takes it below zero.
    barrel->health()->damage(0.1f);
    world.tick();
    const float hitAt = world.time;
    while (!actorsOf<Barrel>(world).empty()) world.tick();
    // The barrel goes within 0.2 s of the hit; one step is allowed on top because the tick that
    // removes it can land past the delay.
    EXPECT_LE(world.time - hitAt, 0.2f + world.stepDuration());
    EXPECT_EQ(actorsOf<Blast>(world).size(), 1u);
    ASSERT_EQ(actorsOf<Decal>(world).size(), 1u);
    EXPECT_EQ(actorsOf<Decal>(world)[0]->scale(), 0.75f);
    // This queries 10 below the barrel's position, the same offset the other tests use to find a
    // prop's body.
    for (const Body* body : world.spatialIndex.queryPoint({300, 310}))
        EXPECT_NE(body->layer, CollisionLayer::Barrel) << "its body leaves the index";
}

// The barrels stand 80 units apart and only the first is damaged; within 3 s all are gone, each
// leaving its own decal.
TEST(Props, BarrelsChain) {
    World world;
    Actor* first = place(world, LevelObjectType::Barrel, barrelPicture, {300, 300});
    place(world, LevelObjectType::Barrel, barrelPicture, {380, 300});
    place(world, LevelObjectType::Barrel, barrelPicture, {460, 300});
    first->health()->damage(2.0f);
    runFor(world, 3.0f);
    EXPECT_TRUE(actorsOf<Barrel>(world).empty());
    EXPECT_EQ(actorsOf<Decal>(world).size(), 3u);
}

// With no StartingHealth the building is destroyed at creation: a barrier body, the ruined
// picture, one smoke emitter at its position and no blast.
TEST(Props, ABuildingWithoutHealthIsASmokingRuinFromTheStart) {
    World world;
    auto* ruin = static_cast<Building*>(place(world, LevelObjectType::Building, hutPicture, {300, 300}));
    EXPECT_TRUE(ruin->destroyed());
    EXPECT_EQ(ruin->body()->layer, CollisionLayer::Barrier);
    EXPECT_EQ(ruin->shownPicture(), ruinedHutPicture);
    ASSERT_EQ(actorsOf<SmokeEmitter>(world).size(), 1u);
    EXPECT_EQ(actorsOf<SmokeEmitter>(world)[0]->position(), (Vec2{300, 300}));
    runFor(world, 1.0f);
    EXPECT_TRUE(actorsOf<Blast>(world).empty()) << "no blast for a ruin";
}

TEST(Props, ABuildingShrugsOffBulletsAndBurnsDownUnderBlasts) {
    SpriteRecorder recorder;
    World world;
    auto* hut = static_cast<Building*>(
        place(world, LevelObjectType::Building, hutPicture, {300, 300}, {{PropertyKey::StartingHealth, "5"}}));
    // Twenty hits of 0.7, 14 in all, leave health at 5, so damage of that size does not count on a
    // building.
    for (int i = 0; i < 20; ++i) hut->health()->damage(0.7f);
    EXPECT_EQ(hut->health()->value(), 5.0f);
    // Two standard blasts 50 units below the hut take it from 5 to 1, that is 2 each.
    spawnBlast(world, {300, 350}, BlastDesc::standard());
    spawnBlast(world, {300, 350}, BlastDesc::standard());
    runFor(world, 0.5f);
    EXPECT_EQ(hut->health()->value(), 1.0f);
    EXPECT_FALSE(hut->destroyed());
    // At health 1 the hut is drawn whole, since the picture changes only at 0.5 or below.
    hut->draw(recorder.set);
    EXPECT_EQ(recorder.sprites().back().frame, recorder.set.propSprites[hutPicture]) << "still whole above 0.5";
    // A third blast takes health from 1 to -1 and destroys it.
    spawnBlast(world, {300, 350}, BlastDesc::standard());
    runFor(world, 0.5f);
    EXPECT_TRUE(hut->destroyed());
    EXPECT_EQ(hut->body()->layer, CollisionLayer::Barrier);
    EXPECT_TRUE(inIndexAt(world, hut, {300, 310})) << "the ruin still blocks";
    const std::vector<Blast*> blasts = actorsOf<Blast>(world);
    // Of the blasts now alive, the one with radius 130 is the building's own.
    EXPECT_TRUE(std::any_of(blasts.begin(), blasts.end(), [](Blast* b) { return b->desc().radius == 130.0f; }))
        << "the building's own blast";
    EXPECT_EQ(actorsOf<SmokeEmitter>(world).size(), 1u);
    // Cleared so that back() is the frame of this draw alone.
    recorder.sprites().clear();
    hut->draw(recorder.set);
    EXPECT_EQ(recorder.sprites().back().frame, recorder.set.propSprites[ruinedHutPicture]);
}

TEST(Props, AScorchMarkLastsTenMinutesAwayFromWater) {
    World world;
    // A 20 by 20 shore target at the origin, whose edge lies 10 from its centre.
    spawn<TargetActor>(world, ActorKind::None, CollisionLayer::Shore, Vec2{0, 0}, Vec2{20, 20});
    // At x 55 the edge is 45 away, under 50, so no decal appears; at x 70 it is 60 away and the
    // decal is made.
    spawnScorchDecal(world, {55, 0}, 1.0f, 1.0f);
    EXPECT_TRUE(actorsOf<Decal>(world).empty()) << "within 50 of the shore";
    spawnScorchDecal(world, {70, 0}, 0.5f, 0.8f);
    ASSERT_EQ(actorsOf<Decal>(world).size(), 1u);
    Decal* scorch = actorsOf<Decal>(world)[0];
    EXPECT_GE(scorch->picture(), 109);
    EXPECT_LE(scorch->picture(), 111);
    EXPECT_EQ(scorch->sortKey(), 6);
    EXPECT_EQ(scorch->lifetime(), 600.0f);
    EXPECT_GE(scorch->fadeDuration(), 0.5f);
    EXPECT_LE(scorch->fadeDuration(), 1.0f);
    EXPECT_FLOAT_EQ(scorch->alpha(), 0.8f);
    // Halfway through the fade before its 600 s end, alpha has fallen from 0.8 to 0.4, so the fade
    // is linear.
    world.time = 600.0f - scorch->fadeDuration() / 2.0f;
    EXPECT_NEAR(scorch->alpha(), 0.4f, 1e-3f);
    // Ticking at time 0 shows that the decal sleeps until its end; ticking at 600 removes it.
    world.time = 0.0f;
    world.tick();
    EXPECT_NEAR(scorch->nextThink, 600.0f, 1e-3f) << "sleeps until it ends";
    world.time = 600.0f;
    world.tick();
    EXPECT_TRUE(actorsOf<Decal>(world).empty());
}

// Built by hand without the world, a barrier's health is the shared nullHealth object and think
// returns -1.
TEST(Props, ABarrierCannotBeHurtAndNeverThinks) {
    World world;
    Barrier wreck(world, {10, 10}, 67);
    EXPECT_EQ(wreck.health(), &nullHealth());
    EXPECT_EQ(wreck.think(), -1.0f);
    EXPECT_EQ(wreck.body()->layer, CollisionLayer::Barrier);
}
