/*
 * Drives a soundscape actor built from a level object with a sound script, one think at a time,
 * setting the world's time before each think, and checks which voices the SoundTestBus sees start,
 * loop and stop. A think that returns 0 keeps the actor going, and one that returns -1 retires it,
 * which also puts it on the world's pending removals. link binds linked actors through an
 * ActorIdMap. The soundscape follows a linked actor in draw and watches it for death in think and
 * onActorRemoved.
 */
#include "game/world/sound/soundscape_actor.h"

#include "game/world/core/actor_id_map.h"
#include "game/world/core/body.h"
#include "game/world/core/health.h"
#include "game/world/levels/level.h"
#include "game/world/drawing/sprite_set.h"
#include "game/world/core/world.h"
#include "game/world/levels/property_key.h"
#include "world/sound_test_bus.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A linked actor with a health and a body, as a saucer is.
struct Target : Actor {
    // Starts alive at 1. Tests set 0 or below to reach the soundscape's death checks.
    Health hp{1.0f, 0.0f};
    Body b{this, CollisionLayer::None};
    float think() override { return -1.0f; }
    void draw(SpriteSet&) override {}
    ActorKind kind() const override { return ActorKind::Saucer; }
    Health* health() override { return &hp; }
    Body* body() override { return &b; }
};

struct Soundscape : ::testing::Test {
    SoundTestBus test;
    World world;
    std::unique_ptr<SoundScapePlaybackActor> actor;

    // Every actor built here stands at (100, 50). Extra properties go after the script and the
    // position.
    void build(std::string_view script, std::vector<ObjectProperty> more = {}) {
        LevelObject object;
        object.type = LevelObjectType::SoundScapePlaybackActor;
        object.properties = {{PropertyKey::SoundScript, script}, {PropertyKey::X, "100"}, {PropertyKey::Y, "50"}};
        object.properties.insert(object.properties.end(), more.begin(), more.end());
        actor = std::make_unique<SoundScapePlaybackActor>(&world, object);
    }
    // think reads world.time, so the time is set before each call. Repeated calls at the same time
    // still advance the script.
    float thinkAt(float time) {
        world.time = time;
        return actor->think();
    }
    // Retirement shows only as the actor's presence in pendingRemovals.
    bool retired() const {
        return std::find(world.pendingRemovals.begin(), world.pendingRemovals.end(), actor.get()) !=
               world.pendingRemovals.end();
    }
    // Channels carry the numbers the script gives them, and a channel never opened gives the empty
    // handle.
    VoiceHandle channel(std::int32_t n) {
        const SoundChannel* c = actor->runner.findChannel(n);
        return c ? c->handle : VoiceHandle{};
    }
};

}  // namespace

TEST_F(Soundscape, KeepaliveRetiresAtTheEndLeavingTheLoopPlaying) {
    build("loop SaucerBackground1.wav 1, keepalive");
    // The first think runs only the loop instruction and returns 0. Each later think runs one more
    // instruction.
    EXPECT_EQ(thinkAt(1.0f), 0.0f);
    const VoiceHandle loop = channel(1);
    ASSERT_TRUE(test.bus.isVoiceActive(loop));
    EXPECT_EQ(test.voice(loop).loop.load(), 1);
    EXPECT_EQ(thinkAt(1.1f), 0.0f);
    EXPECT_EQ(actor->runner.keepAlive, 1);
    EXPECT_FALSE(retired());
    // keepalive has run and the script has ended, so the third think returns -1 and retires the
    // actor, yet the loop is left playing.
    EXPECT_EQ(thinkAt(1.2f), -1.0f);
    EXPECT_TRUE(retired());
    EXPECT_TRUE(test.bus.isVoiceActive(loop));
}

TEST_F(Soundscape, WaitHoldsUntilTheChannelEndsThenGotoRestarts) {
    build("play cricket.wav 2, wait 2, goto 1");
    thinkAt(1.0f);
    const VoiceHandle first = channel(2);
    ASSERT_TRUE(test.bus.isVoiceActive(first));
    thinkAt(1.1f);  // wait
    // While the wait holds, pc already points at the goto (index 2) and no sound starts again.
    thinkAt(1.2f);
    thinkAt(1.3f);
    EXPECT_EQ(test.starts(), 1u);
    EXPECT_EQ(actor->runner.pc, 2);
    test.bus.stopVoice(first);  // the sound ends
    thinkAt(1.4f);              // goto
    // goto counts from 1, so goto 1 sets pc to 0. The play itself runs on the next think.
    EXPECT_EQ(actor->runner.pc, 0);
    EXPECT_EQ(test.starts(), 1u);
    thinkAt(1.5f);
    EXPECT_EQ(test.starts(), 2u);
    EXPECT_FALSE(retired());
}

TEST_F(Soundscape, ALoopWithoutWaitingRunsOneInstructionPerStep) {
    build("play cricket.wav 1, goto 1");
    // Ten thinks alternate play and goto, one instruction each, so play runs five times.
    for (int i = 0; i < 10; ++i) thinkAt(1.0f);
    EXPECT_EQ(test.starts(), 5u);
    // Each new start on the channel replaced the previous sound.
    int active = 0;
    for (const Voice& v : test.bus.voices) active += v.generation.load() != 0;
    EXPECT_EQ(active, 1);
}

TEST_F(Soundscape, DelayHoldsUntilAThinkAfterItsEnd) {
    build("delay 2.5, play cricket.wav 1");
    // The delay begins at time 10 and ends at 12.5. A think at exactly 12.5 still holds, and only
    // a later one moves on.
    thinkAt(10.0f);
    thinkAt(12.5f);
    EXPECT_EQ(test.starts(), 0u);
    thinkAt(12.51f);
    EXPECT_EQ(test.starts(), 1u);
    // The script has ended; without keepalive the soundscape idles.
    EXPECT_EQ(thinkAt(13.0f), 0.0f);
    EXPECT_FALSE(retired());
}

TEST_F(Soundscape, UnknownSoundDoesNothingAndStopFindsNoChannel) {
    build("play nosuch.wav 3, stop 3, stopall");
    // Four thinks run all three instructions. The unknown file opens no channel, so stop 3 and
    // stopall have nothing to act on.
    for (int i = 0; i < 4; ++i) thinkAt(1.0f);
    EXPECT_EQ(test.starts(), 0u);
    EXPECT_TRUE(actor->runner.channels.empty());
}

TEST_F(Soundscape, WaitsForItsTriggerThenFollowsTheLinkedActor) {
    build("loop SaucerBackground2.wav 1", {{PropertyKey::LinkedActor, "5"}});
    Target saucer;
    saucer.b.setPosition({700, 50});
    ActorIdMap ids;
    ids.set(5, &saucer);
    actor->link(ids);
    SoundLayer::setListener({100, 50});
    // The soundscape plays at the linked actor's place. The saucer is 600 right of the listener,
    // so the hum starts fully right.
    thinkAt(1.0f);
    const VoiceHandle hum = channel(1);
    EXPECT_EQ(test.voice(hum).pan.current(), 1.0f);
    saucer.b.setPosition({100, 50});
    SpriteSet sprites;
    // draw, not think, moves the voice after the linked actor. With the saucer now on the
    // listener, the pan target becomes 0.
    actor->draw(sprites);
    EXPECT_EQ(test.voice(hum).pan.target.load(), 0.0f);
    // A health of exactly 0 is not yet dead for the soundscape.
    saucer.hp.setValue(0.0f);
    EXPECT_EQ(thinkAt(1.1f), 0.0f);
    EXPECT_TRUE(test.bus.isVoiceActive(hum));
}

TEST_F(Soundscape, ADeadLinkedActorTakesItsLoopsWithIt) {
    build("loop SaucerBackground2.wav 1", {{PropertyKey::LinkedActor, "5"}});
    Target saucer;
    ActorIdMap ids;
    ids.set(5, &saucer);
    actor->link(ids);
    thinkAt(1.0f);
    const VoiceHandle hum = channel(1);
    ASSERT_TRUE(test.bus.isVoiceActive(hum));
    // A negative health ends the soundscape at its next think, which also stops the loop it
    // started.
    saucer.hp.setValue(-0.5f);
    EXPECT_EQ(thinkAt(1.1f), -1.0f);
    EXPECT_TRUE(retired());
    EXPECT_FALSE(test.bus.isVoiceActive(hum));
}

TEST_F(Soundscape, ALinkedActorRemovedDeadStopsTheSoundsAndRetires) {
    build("loop SaucerBackground2.wav 1, delay 20, goto 1", {{PropertyKey::LinkedActor, "5"}});
    Target saucer;
    saucer.b.setPosition({300, 400});
    ActorIdMap ids;
    ids.set(5, &saucer);
    actor->link(ids);
    thinkAt(1.0f);
    const VoiceHandle hum = channel(1);
    ASSERT_TRUE(test.bus.isVoiceActive(hum));
    saucer.hp.setValue(0.0f);
    // On removal a health of 0 already counts as dead. The link is cleared, the last position kept
    // and the loop stopped at once, and the next think retires the actor.
    actor->onActorRemoved(&saucer);
    EXPECT_EQ(actor->linked, nullptr);
    EXPECT_EQ(actor->position, (Vec2{300, 400}));
    EXPECT_FALSE(test.bus.isVoiceActive(hum));
    EXPECT_EQ(thinkAt(1.1f), -1.0f);
    EXPECT_TRUE(retired());
}

TEST_F(Soundscape, ALinkedActorRemovedAliveLeavesTheSoundAtItsLastPlace) {
    build("loop SaucerBackground2.wav 1", {{PropertyKey::LinkedActor, "5"}});
    Target carried;
    carried.b.setPosition({300, 400});
    ActorIdMap ids;
    ids.set(5, &carried);
    actor->link(ids);
    thinkAt(1.0f);
    // Removed with health left, the soundscape keeps the actor's last position and the loop goes
    // on. The think after that still returns 0.
    actor->onActorRemoved(&carried);
    EXPECT_EQ(actor->position, (Vec2{300, 400}));
    EXPECT_TRUE(test.bus.isVoiceActive(channel(1)));
    EXPECT_EQ(thinkAt(1.1f), 0.0f);
}

TEST_F(Soundscape, ConstructionReadsItsProperties) {
    // LinkedActor "4x" is read as 4.
    build("keepalive", {{PropertyKey::InputTrigger, "9"}, {PropertyKey::LinkedActor, "4x"}});
    EXPECT_EQ(actor->position, (Vec2{100, 50}));
    EXPECT_EQ(actor->triggerId, 9);
    EXPECT_EQ(actor->linkedId, 4);
    // A soundscape has no health of its own and returns the shared nullHealth.
    EXPECT_EQ(actor->health(), &nullHealth());
    EXPECT_EQ(actor->kind(), ActorKind::SoundScapePlayback);
    ActorIdMap ids;
    actor->link(ids);  // absent ids link nothing
    EXPECT_EQ(actor->trigger, nullptr);
    EXPECT_EQ(thinkAt(1.0f), 0.0f);  // no trigger: starts at once
    EXPECT_EQ(actor->started, 1);
}
