/*
 * Checks ambient sounds built from level objects: a looping sound tied to a linked actor, a
 * one-shot waiting for a trigger, the case of a removed linked actor, an unknown file name, and
 * starting without a sound bus. The fixture places a saucer with id 5 far right of the listener.
 * add builds each sound as object 9 and links it through the id map before the first tick, and the
 * tests read voices back from the test bus.
 */
#include <gtest/gtest.h>

#include "actors/target_actor.h"
#include "game/actors/level_objects/ambient_sound.h"
#include "game/world/core/actor_id_map.h"
#include "game/world/levels/level.h"
#include "game/world/levels/property_key.h"
#include "game/world/levels/trigger.h"
#include "world/sound_test_bus.h"
#include "world/sprite_recorder.h"

namespace {

struct AmbientTest : ::testing::Test {
    // Declared before the world, so it is built first and destroyed after the world.
    SoundTestBus sounds;
    World world;
    ActorIdMap ids;
    TargetActor* saucer = nullptr;

    AmbientTest() {
        saucer = spawn<TargetActor>(world, ActorKind::Saucer, CollisionLayer::Saucer, Vec2{700, 50});
        // Id 5 is the value LinkedActor properties name.
        ids.set(5, saucer);
        SoundLayer::setListener({100, 50});
    }
    AmbientSound* add(std::vector<ObjectProperty> properties) {
        // Every sound stands at 100, 50, the listener's spot.
        properties.insert(properties.begin(), {{PropertyKey::X, "100"}, {PropertyKey::Y, "50"}});
        const LevelObject object{LevelObjectType::AmbientSound, 9, 0, 0, 2, 0, std::move(properties)};
        auto* sound = static_cast<AmbientSound*>(world.addActor(std::make_unique<AmbientSound>(world, object)));
        // link resolves the ids in the properties, before any tick.
        sound->link(ids);
        return sound;
    }
    bool gone(const Actor* actor) const {
        // Tells whether the world no longer owns this actor; the pointer is only compared, never
        // read.
        return std::none_of(world.actors.begin(), world.actors.end(), [&](const auto& a) { return a.get() == actor; });
    }
};

}  // namespace

TEST_F(AmbientTest, ALoopFollowsItsActorAndStopsWhenItDies) {
    AmbientSound* hum = add(
        {{PropertyKey::SoundFile, "cricket.wav"}, {PropertyKey::LoopSound, "true"}, {PropertyKey::LinkedActor, "5"}});
    world.tick();
    ASSERT_TRUE(SoundLayer::isPlaying(hum->voice));
    EXPECT_EQ(sounds.voice(hum->voice).pan.current(), 1.0f) << "at the saucer, far right of the listener";
    // Moving the saucer onto the listener and drawing moves the pan target to the centre, so draw
    // updates the pan.
    saucer->body()->setPosition({100, 50});
    SpriteRecorder recorder;
    hum->draw(recorder.set);
    EXPECT_EQ(sounds.voice(hum->voice).pan.target.load(), 0.0f);
    // Health 0 on the linked actor stops the voice and removes the sound on the next tick.
    saucer->health()->setValue(0.0f);
    const VoiceHandle voice = hum->voice;
    world.tick();
    EXPECT_FALSE(sounds.bus.isVoiceActive(voice));
    EXPECT_TRUE(gone(hum));
}

TEST_F(AmbientTest, AOneShotWaitsForItsTriggerAndLeavesWhenItEnds) {
    const LevelObject money{LevelObjectType::TriggerMoney, 7, 0, 0, 3, 0, {{PropertyKey::MoneyNeeded, "25"}}};
    // A money trigger with id 7 that needs 25; the sound names it as its input trigger.
    ids.set(7, world.addActor(createTriggerActor(world, money)));
    AmbientSound* cricket = add({{PropertyKey::SoundFile, "cricket.wav"}, {PropertyKey::InputTrigger, "7"}});
    world.tick();
    world.tick();
    // Two ticks without the money do not start it.
    EXPECT_FALSE(cricket->started);
    world.money = 25;
    world.tick();
    ASSERT_TRUE(SoundLayer::isPlaying(cricket->voice));
    world.tick();
    EXPECT_FALSE(gone(cricket));
    // The sound stays while its voice plays; once the voice is stopped, the next tick removes it.
    sounds.bus.stopVoice(cricket->voice);
    world.tick();
    EXPECT_TRUE(gone(cricket));
}

TEST_F(AmbientTest, ASoundOnARemovedActorPlaysOnWhereItWas) {
    AmbientSound* hum =
        add({{PropertyKey::SoundFile, "cricket.wav"}, {PropertyKey::LoopSound, "1"}, {PropertyKey::LinkedActor, "5"}});
    world.tick();
    world.removeActor(saucer);
    world.tick();
    // The link is dropped and the sound keeps the saucer's last position, still playing.
    EXPECT_EQ(hum->linked, nullptr);
    EXPECT_EQ(hum->position, (Vec2{700, 50}));
    EXPECT_TRUE(SoundLayer::isPlaying(hum->voice));
    EXPECT_FALSE(gone(hum));
}

TEST_F(AmbientTest, AnUnknownNameNeverPlaysAndNeverLeaves) {
    // The name differs from "cricket.wav" only by its capital letter, and no sound starts.
    AmbientSound* nothing = add({{PropertyKey::SoundFile, "Cricket.wav"}});
    world.tick();
    world.tick();
    EXPECT_EQ(sounds.starts(), 0u);
    EXPECT_FALSE(gone(nothing));
    EXPECT_EQ(nothing->nextThink, -1.0f);
}

TEST_F(AmbientTest, ALoopThatCannotStartTriesAgainAndAOneShotGivesUp) {
    // With no bus, no voice can start.
    SoundLayer::setBus(nullptr);
    AmbientSound* loop = add({{PropertyKey::SoundFile, "cricket.wav"}, {PropertyKey::LoopSound, "true"}});
    AmbientSound* once = add({{PropertyKey::SoundFile, "cricket.wav"}});
    world.tick();
    world.tick();
    EXPECT_FALSE(loop->started);
    EXPECT_FALSE(gone(loop));
    // The loop stays to try again, while the one-shot is removed.
    EXPECT_TRUE(gone(once));
}
