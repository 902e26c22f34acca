#include "game/world/levels/cutscene_playback_actor.h"

#include "content/cutscenes.h"
#include "game/world/core/actor_id_map.h"
#include "game/world/levels/level.h"
#include "game/world/levels/property_key.h"
#include "game/world/levels/trigger_interface.h"
#include "world/cast_actor.h"
#include "world/test_actor.h"

#include <gtest/gtest.h>

namespace {

// A trigger actor whose state the test sets.
class SwitchActor final : public Actor, public TriggerInterface {
public:
    bool on = false;
    float think() override { return -1.0f; }
    void draw(SpriteSet&) override {}
    ActorKind kind() const override { return ActorKind::Trigger; }
    Health* health() override { return nullptr; }
    Body* body() override { return nullptr; }
    TriggerInterface* trigger() override { return this; }
    bool state() override { return on; }
    std::string description() override { return {}; }
    bool isObjective() override { return false; }
    LevelObjectType levelType() const override { return LevelObjectType::TriggerSwitch; }
};

CutsceneShot captionShot(float start, std::string_view text, float seconds) {
    CutsceneShot shot;
    shot.kind = CutsceneShotKind::Caption;
    shot.start = start;
    shot.caption = text;
    shot.captionSeconds = seconds;
    return shot;
}

CutsceneShot holdShot(float start, Vec2 point, std::uint8_t hold = 1) {
    CutsceneShot shot;
    shot.kind = CutsceneShotKind::CameraHold;
    shot.start = start;
    shot.cameraPoint = point;
    shot.holdCamera = hold;
    return shot;
}

CutsceneShot recordingShot(float start, std::string_view name, std::uint32_t castId) {
    CutsceneShot shot;
    shot.kind = CutsceneShotKind::Recording;
    shot.start = start;
    shot.recording = name;
    shot.recordingCastId = castId;
    return shot;
}

CutsceneShot castShot(float start, std::string_view dialogue, std::vector<CastEntry> cast) {
    CutsceneShot shot;
    shot.start = start;
    shot.dialogue = dialogue;
    shot.explicitCast = 1;
    shot.cast = std::move(cast);
    return shot;
}

struct CutsceneTest : ::testing::Test {
    FakeClock clock;
    FakeLines lines;
    World world;
    std::vector<std::string> log;
    std::vector<int> logSteps;  // the step in which each log line was written
    int steps = 0;

    CutsceneTest() {
        world.frameClock = &clock;
        world.messageLines = &lines;
    }
    CutscenePlaybackActor* play(const CutsceneScript* script) {
        return static_cast<CutscenePlaybackActor*>(
            world.addActor(std::make_unique<CutscenePlaybackActor>(&world, script)));
    }
    CutscenePlaybackActor* play(const char* name) { return play(findCutscene(name)); }
    CutscenePlaybackActor* playing() const {
        for (const std::unique_ptr<Actor>& actor : world.actors)
            if (actor->kind() == ActorKind::CutscenePlayback) return static_cast<CutscenePlaybackActor*>(actor.get());
        return nullptr;
    }
    void tick() {
        world.tick();
        ++steps;
        logSteps.resize(log.size(), steps);
    }
    // Steps while the scene plays; the number of steps it took.
    int runScene() {
        const int first = steps;
        while (playing() && steps - first < 100000) tick();
        return steps - first;
    }
    int stepOf(const std::string& line) const {
        const auto found = std::find(log.begin(), log.end(), line);
        return found == log.end() ? -1 : logSteps[std::size_t(found - log.begin())];
    }
};

}  // namespace

// The scene begins at its first step; shots of one time start on successive steps
// from the second, and the dialogue shot at 1 s in the first step past 1 s.
TEST_F(CutsceneTest, ShotsOfOneTimeStartOnSuccessiveSteps) {
    addCast(world, "officer", 3, &log);
    addCast(world, "soldier", 4, &log);
    play("hq-equipment");
    tick();
    EXPECT_EQ(world.cameraHold, 0);
    tick();
    EXPECT_EQ(world.cameraHold, 1);
    EXPECT_EQ(world.cameraHoldPoint, (Vec2{0, 0}));
    EXPECT_TRUE(log.empty());
    tick();
    tick();
    EXPECT_EQ(log, (std::vector<std::string>{"officer faces 1850.53,341.58", "soldier faces 0.53,341.58"}));
    EXPECT_EQ(logSteps, (std::vector<int>{3, 4}));
    const float begin = world.time - 3.0f * world.stepDuration();
    while (log.size() < 3) tick();
    EXPECT_EQ(log[2], "soldier says Sir, can we get|some more equipment? for 3");
    EXPECT_GT(world.time - begin, 1.0f);
    EXPECT_LE(world.time - begin - world.stepDuration(), 1.0f);
}

// A caption from 1 s for 2 s replaces the step's message lines through 3 s and
// is gone in the first step after.
TEST_F(CutsceneTest, ACaptionShowsForItsSecondsSplitIntoLines) {
    static const CutsceneScript script = {"captions", 5, 0, 0, 0, 1, {captionShot(1, "Two|lines", 2)}};
    world.showMessage("a message", 100);
    play(&script);
    tick();
    const float begin = world.time;
    while (world.time - begin <= 1.0f) {
        EXPECT_EQ(lines.lines, (std::vector<std::string>{"a message"}));
        tick();
    }
    while (world.time - begin <= 3.0f) {
        EXPECT_EQ(lines.lines, (std::vector<std::string>{"Two", "lines"})) << world.time - begin;
        tick();
    }
    EXPECT_EQ(lines.lines, (std::vector<std::string>{"a message"}));
}

TEST_F(CutsceneTest, ALaterCaptionReplacesTheEarlierAndTheEndDropsIt) {
    static const CutsceneScript script = {
        "captions", 3, 0, 0, 0, 1, {captionShot(0, "first", 10), captionShot(1, "second", 10)}};
    play(&script);
    for (int i = 0; i < 10; ++i) tick();
    EXPECT_EQ(lines.lines, (std::vector<std::string>{"first"}));
    while (world.time < 2.0f) tick();
    EXPECT_EQ(lines.lines, (std::vector<std::string>{"second"}));
    runScene();
    tick();
    EXPECT_TRUE(lines.lines.empty());
}

// The hold of a scene outlasts it until another scene's step; a shot with its flag
// clear holds nothing.
TEST_F(CutsceneTest, TheCameraHoldStaysAfterItsSceneUntilAnotherSceneSteps) {
    static const CutsceneScript held = {"held", 0.5f, 0, 0, 0, 1, {holdShot(0, {50, 60})}};
    static const CutsceneScript unheld = {"unheld", 0.5f, 0, 0, 0, 1, {holdShot(0, {70, 80}, 0)}};
    play(&held);
    runScene();
    for (int i = 0; i < 5; ++i) tick();
    EXPECT_EQ(world.cameraHold, 1);
    EXPECT_EQ(world.cameraHoldPoint, (Vec2{50, 60}));
    play(&unheld);
    tick();
    EXPECT_EQ(world.cameraHold, 0);
    runScene();
    EXPECT_EQ(world.cameraHold, 0);
    world.cameraHold = 1;
    world.reset();
    EXPECT_EQ(world.cameraHold, 0);
}

// Every pointer sample turns the actor once, several in one step when their times
// have passed; the samples of other events turn nothing.
TEST_F(CutsceneTest, ARecordingTurnsItsActorAtEachPointerSample) {
    static const CutsceneScript script = {"track", 20, 0, 0, 0, 1, {recordingShot(0, "tutorial2.xml", 7)}};
    world.timeScale = 0.1f;  // a step of 1/6 s takes several samples at once
    addCast(world, "player", 7, &log);
    play(&script);
    runScene();
    EXPECT_EQ(log.size(), 173u);
    EXPECT_EQ(log.front(), "player faces 643.15985,342.25964");
    EXPECT_EQ(std::count(log.begin(), log.end(), "player faces 0,0"), 0);
}

TEST_F(CutsceneTest, TheHeadquartersTrackTurnsInTheStepItStartsAndNotAgain) {
    static const CutsceneScript script = {"turn", 3, 0, 0, 0, 1, {recordingShot(0, "hq-blueaimright.xml", 3)}};
    addCast(world, "officer", 3, &log);
    play(&script);
    tick();
    EXPECT_TRUE(log.empty());
    tick();
    EXPECT_EQ(log, (std::vector<std::string>{"officer faces 1850.53,341.58"}));
    runScene();
    EXPECT_EQ(log.size(), 1u);
}

// Nothing holds the removed actor: its recording stops with it.
TEST_F(CutsceneTest, ARecordingStopsWhenItsActorLeaves) {
    static const CutsceneScript script = {"track", 20, 0, 0, 0, 1, {recordingShot(0, "tutorial1.xml", 7)}};
    CastActor* player = addCast(world, "player", 7, &log);
    CutscenePlaybackActor* scene = play(&script);
    while (world.time < 5.0f) tick();
    ASSERT_EQ(scene->player.recordings.size(), 1u);
    world.removeActor(player);
    tick();
    EXPECT_TRUE(scene->player.recordings.empty());
    runScene();
}

// A missing recording, dialogue or cast member makes that shot do nothing; the
// scene still lasts its time.
TEST_F(CutsceneTest, ShotsWithoutTheirPartsDoNothing) {
    static const CutsceneScript script = {"missing",
                                          2,
                                          0,
                                          0,
                                          0,
                                          1,
                                          {recordingShot(0, "tutorial3.xml", 3), recordingShot(0, "tutorial1.xml", 9),
                                           castShot(0, "crowded", {{0, 3}, {1, 9}}), castShot(0, "nag", {{0, 3}})}};
    addCast(world, "officer", 3, &log);
    play(&script);
    const int length = runScene();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(world.dialogue.running());
    EXPECT_GE(length, 120);
    EXPECT_LE(length, 122);
}

TEST_F(CutsceneTest, ScenesWithoutADialogueInTheCatalogueStillLastTheirTime) {
    for (const char* name : {"nag", "rosebud"}) {
        addCast(world, "a", 0, &log);
        play(name);
        const float begin = world.time;
        runScene();
        EXPECT_NEAR(world.time - begin, findCutscene(name)->duration, 0.05f) << name;
        EXPECT_FALSE(world.dialogue.running());
        world.reset();
    }
}

// A cast by id binds each slot to the first actor in world order with the id.
TEST_F(CutsceneTest, ACastByIdTakesTheFirstActorWithTheId) {
    addCast(world, "first three", 3, &log);
    addCast(world, "second three", 3, &log);
    addCast(world, "four", 4, &log);
    play("in-nohills");
    while (log.empty()) tick();
    EXPECT_EQ(log.front(), "first three says Not a single hill|around here.|What a pity... for 3");
    EXPECT_EQ(world.dialogue.bindings.at(1)->cutsceneActor()->castId(), 4);
}

// Only once every shot has started may the scene end: "in-couldbeworse" has its
// last shot at its full length and finishes one step after starting it.
TEST_F(CutsceneTest, TheSceneEndsOnlyAfterItsLastShot) {
    CutscenePlaybackActor* scene = play("in-couldbeworse");
    while (scene->player.nextShot < 10) tick();
    EXPECT_TRUE(playing());
    tick();
    EXPECT_FALSE(playing());
}

// A level scene that does not take control ends at its first step with all shots
// started once the level is won, before its time has run.
TEST_F(CutsceneTest, AWonLevelCutsAPlayingSceneShort) {
    play("tutorial1");
    while (world.time < 3.0f) tick();
    world.setState(LevelState::Completed);
    runScene();
    // The last caption starts at 19 s of the scene, which began in the first step.
    EXPECT_GT(world.time, 19.0f);
    EXPECT_LT(world.time, 19.1f);
    EXPECT_EQ(world.state, LevelState::Completed);
}

// A scene that takes control holds the level in Cutscene while it plays; its end
// state comes from its flags, also when it is skipped by removing its actor.
TEST_F(CutsceneTest, TakingControlHoldsTheLevelAndTheEndSetsItsState) {
    struct Row {
        const char* name;
        bool skip;
        LevelState end;
        std::uint8_t won;
    };
    for (const Row& row : {Row{"hq-equipment", false, LevelState::CutsceneCompleted, 0},
                           Row{"hq-plan9", true, LevelState::CutsceneCompleted, 0},
                           Row{"finale", false, LevelState::Completed, 1},
                           Row{"in-getouttahere", false, LevelState::Playing, 0},
                           Row{"tutorial1", true, LevelState::Playing, 0}}) {
        world.reset();
        CutscenePlaybackActor* scene = play(row.name);
        tick();
        EXPECT_EQ(world.state, findCutscene(row.name)->takesControl ? LevelState::Cutscene : LevelState::Playing)
            << row.name;
        if (row.skip) world.removeActor(scene);
        runScene();
        EXPECT_EQ(world.state, row.end) << row.name;
        EXPECT_EQ(world.won, row.won) << row.name;
    }
}

// A won or lost level keeps its end: a scene that takes control and starts later,
// or one playing when something else ends the level, changes neither.
TEST_F(CutsceneTest, AnEndedLevelKeepsItsEnd) {
    world.setState(LevelState::Completed);
    play("in-getouttahere");
    tick();
    EXPECT_EQ(world.state, LevelState::Completed);
    runScene();
    EXPECT_EQ(world.state, LevelState::Completed);

    world.reset();
    play("hq-captured");
    tick();
    ASSERT_EQ(world.state, LevelState::Cutscene);
    world.setState(LevelState::Failed);
    runScene();
    EXPECT_EQ(world.state, LevelState::Failed);
}

TEST_F(CutsceneTest, AnUnknownScriptLeavesAtItsFirstThink) {
    for (const char* name : {"no-such-scene", ""}) {
        LevelObject object{LevelObjectType::CutscenePlaybackActor, 5, 0, 0, 0, 0, {{PropertyKey::CutsceneName, name}}};
        Actor* scene = world.addActor(std::make_unique<CutscenePlaybackActor>(&world, object));
        EXPECT_EQ(scene->think(), -1.0f);
        tick();
        EXPECT_FALSE(playing()) << name;
    }
    LevelObject unnamed{LevelObjectType::CutscenePlaybackActor, 5, 0, 0, 0, 0, {}};
    world.addActor(std::make_unique<CutscenePlaybackActor>(&world, unnamed));
    tick();
    EXPECT_FALSE(playing());
    EXPECT_EQ(world.state, LevelState::Playing);
}

// A scene with a trigger waits for it to turn on, or for its actor to leave.
TEST_F(CutsceneTest, ATriggerStartsTheScene) {
    auto* trigger = static_cast<SwitchActor*>(world.addActor(std::make_unique<SwitchActor>()));
    ActorIdMap ids;
    ids.set(52, trigger);
    for (bool removeTrigger : {false, true}) {
        trigger->on = false;
        LevelObject object{LevelObjectType::CutscenePlaybackActor,
                           5,
                           0,
                           0,
                           0,
                           0,
                           {{PropertyKey::CutsceneName, "tab"}, {PropertyKey::InputTrigger, "52"}}};
        auto* scene = static_cast<CutscenePlaybackActor*>(
            world.addActor(std::make_unique<CutscenePlaybackActor>(&world, object)));
        scene->link(ids);
        ASSERT_EQ(scene->trigger, trigger);
        for (int i = 0; i < 10; ++i) tick();
        EXPECT_EQ(scene->started, 0);
        if (removeTrigger) {
            world.removeActor(trigger);
            tick();
            EXPECT_EQ(scene->trigger, nullptr);
        } else {
            trigger->on = true;
        }
        tick();
        EXPECT_EQ(scene->started, 1) << removeTrigger;
        runScene();
    }
}
