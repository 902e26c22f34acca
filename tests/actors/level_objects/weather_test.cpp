/*
 * Checks the weather actors that createWeatherActor builds: clouds moved by a Wind object and
 * wrapped around the world edges, a thunderstorm whose claps are gated by its input trigger, and
 * the drawing of rain, snow and a rainbow. WeatherTest gives the world a size of 2000 by 1000 and
 * adds each object to both the world and the id map. link() must run after all objects are added,
 * so clouds find the wind and storms find their trigger.
 */
#include <gtest/gtest.h>

#include "actors/target_actor.h"
#include "game/actors/level_objects/weather.h"
#include "game/world/core/actor_id_map.h"
#include "game/world/levels/level.h"
#include "game/world/levels/property_key.h"
#include "world/sound_test_bus.h"
#include "world/sprite_recorder.h"

namespace {

struct WeatherTest : ::testing::Test {
    World world;
    ActorIdMap ids;

    // The wrap edges and the rainbow's sway below are worked out from this 2000 by 1000 size.
    WeatherTest() { world.spatialIndex.worldSize = {2000, 1000}; }

    template <class T = Actor>
    T* add(LevelObjectType type, std::uint32_t id, std::vector<ObjectProperty> properties, Vec2 at = {},
           SpriteId sprite = 0) {
        const LevelObject object{type, id, at.x, at.y, 3, sprite, std::move(properties)};
        Actor* actor = world.addActor(createWeatherActor(world, object));
        ids.set(std::int32_t(id), actor);
        return static_cast<T*>(actor);
    }
    void link() {
        for (Actor* actor : ids.actors()) actor->link(ids);
    }
    std::size_t count(ActorKind kind) const {
        return std::size_t(std::count_if(world.actors.begin(), world.actors.end(),
                                         [&](const auto& a) { return a->kind() == kind; }));
    }
};

// What the cloud and its shadow reach beyond the cloud's position, from their frames.
Vec2 marginOf(SpriteId id, float height) {
    // Height only adds to the shadow terms. For the same sprite, a cloud at height 0.5 gets up to
    // 125 more in x and 200 more in y than one at height 0.
    const AtlasSprite* cloud = SpriteSet::cloudSprites(id, false);
    const AtlasSprite* shadow = SpriteSet::cloudSprites(id, true);
    return {std::max(shadow->sourceWidth * 13.0f + 250.0f * height, cloud->sourceWidth * 5.0f),
            std::max(shadow->sourceHeight * 13.0f + 400.0f * height, cloud->sourceHeight * 5.0f)};
}

}  // namespace

TEST_F(WeatherTest, CloudsDriftWithTheWindAndWrapAroundTheEdges) {
    add(LevelObjectType::Wind, 1, {{PropertyKey::WindX, "120"}, {PropertyKey::WindY, "-60"}});
    const Vec2 margin = marginOf(178, 0.5f);
    auto* cloud =
        add<Cloud>(LevelObjectType::Cloud, 2, {{PropertyKey::CloudHeight, "0.5"}}, {2000 + margin.x - 1.0f, 300}, 178);
    // Placed 0.5 inside the top wrap edge. Wind y of -60 moves it 1 up per tick, so it re-enters
    // at the bottom, at 1000 plus its own margin.
    auto* still = add<Cloud>(LevelObjectType::Cloud, 3, {}, {500, -margin.y + 0.5f}, 179);
    link();
    EXPECT_EQ(cloud->wrapMargin, margin);
    world.tick();
    EXPECT_FLOAT_EQ(cloud->body()->position().x, -margin.x) << "gone off the right edge: back in on the left";
    EXPECT_FLOAT_EQ(cloud->body()->position().y, 299.0f);
    EXPECT_FLOAT_EQ(still->body()->position().y, marginOf(179, 0.0f).y + 1000.0f) << "off the top: in at the bottom";
    world.tick();
    // After wrapping, the cloud keeps moving 2 per tick from the new left edge.
    EXPECT_FLOAT_EQ(cloud->body()->position().x, -margin.x + 2.0f);
}

TEST_F(WeatherTest, CloudsWithoutWindHoldStill) {
    auto* cloud = add<Cloud>(LevelObjectType::Cloud, 2, {}, {400, 300}, 178);
    link();
    // Without a Wind object, think returns -1 and the cloud does not move.
    EXPECT_EQ(cloud->think(), -1.0f);
    EXPECT_EQ(cloud->body()->position(), (Vec2{400, 300}));
}

TEST_F(WeatherTest, ThunderFollowsTheFlashWhileTheStormsTriggerIsOn) {
    SoundTestBus sounds;
    sounds.ids = {1110, 1111, 1207, 1208};
    auto* storm = add<Thunderstorm>(LevelObjectType::Thunderstorm, 2,
                                    {{PropertyKey::ClapInterval, "0.05"}, {PropertyKey::InputTrigger, "7"}});
    // Id 7 names a mark rather than a trigger, so after link the storm holds no trigger and claps
    // freely.
    TargetActor notATrigger(ActorKind::Mark, CollisionLayer::Mark, {});
    ids.set(7, &notATrigger);
    link();
    EXPECT_EQ(storm->trigger_, nullptr) << "an object that is no trigger holds nothing back";
    // Three steps' interval: a clap comes at a draw of 0 mod 3.
    while (count(ActorKind::ThunderClap) == 0) world.tick();
    auto clap = std::find_if(world.actors.begin(), world.actors.end(),
                             [](const auto& a) { return a->kind() == ActorKind::ThunderClap; });
    const auto* thunder = static_cast<ThunderClap*>(clap->get());
    // A clap lasts 1 to 2 s and adds a Flash effect at once. Its sound starts only later, within
    // 2.1 s of startTime.
    EXPECT_GE(thunder->duration, 1.0f);
    EXPECT_LE(thunder->duration, 2.0f);
    ASSERT_FALSE(world.effects.effects.empty());
    EXPECT_EQ(world.effects.effects.back().type, EffectType::Flash);
    const float flash = thunder->startTime;
    const std::uint64_t before = sounds.starts();
    world.tick();
    EXPECT_EQ(sounds.starts(), before) << "no thunder with the flash";
    while (world.time < flash + 2.1f) world.tick();
    EXPECT_GT(sounds.starts(), before);
}

TEST_F(WeatherTest, AStormOfTooShortAnIntervalNeverClaps) {
    // The test expects an interval of 0.01, shorter than a 1/60 s tick, to give no claps over 300
    // ticks.
    add(LevelObjectType::Thunderstorm, 2, {{PropertyKey::ClapInterval, "0.01"}});
    link();
    for (int i = 0; i < 300; ++i) world.tick();
    EXPECT_EQ(count(ActorKind::ThunderClap), 0u);
}

TEST_F(WeatherTest, RainAndSnowFallAndTheRainbowSways) {
    SpriteRecorder recorder;
    add(LevelObjectType::WeatherEffectRain, 1, {});
    add(LevelObjectType::WeatherEffectSnow, 2, {});
    add(LevelObjectType::Rainbow, 3, {});
    // Sets world.time directly and redraws, so positions at 1.0 and 1.01 can be compared without
    // ticking the world.
    const auto drawnAt = [&](float time) {
        world.time = time;
        recorder.sprites().clear();
        world.drawActors(recorder.set);
        return recorder.sprites();
    };
    const std::vector<Sprite> first = drawnAt(1.0f);
    const std::vector<Sprite> later = drawnAt(1.01f);
    // Sprites 0 to 39 are rain, 40 to 79 are snow, and 80 is the rainbow.
    ASSERT_EQ(first.size(), 81u) << "40 drops, 40 flakes and the rainbow";
    EXPECT_GT(later[0].transform.ty, first[0].transform.ty) << "rain falls";
    EXPECT_GT(later[40].transform.ty, first[40].transform.ty) << "snow falls";
    // 0.5 W sin(t / (W / 200)) + 0.5 W.
    EXPECT_FLOAT_EQ(first[80].transform.tx, 1000.0f * std::sin(0.1f) + 1000.0f);
    // With no world size, the rainbow is drawn at x 0 whatever the time.
    world.spatialIndex.worldSize = {};
    EXPECT_EQ(drawnAt(5.0f)[80].transform.tx, 0.0f);
}
