// Cut-scenes placed on a small level and played by the world with the squad's own
// soldiers: captions, the camera hold, recorded facings, dialogues spoken in turn
// and the level state that a scene which takes control leaves behind.
#include <gtest/gtest.h>

#include "actors/squad_scene.h"
#include "game/world/levels/property_key.h"
#include "world/test_actor.h"

#include <string>
#include <utility>

namespace {

LevelObject startMark(std::uint32_t id, Vec2 at, const char* castId) {
    return {LevelObjectType::PlayerStartMark, id, at.x, at.y, 3, 0, {{PropertyKey::SquadSlot, castId}}};
}

LevelObject scene(std::uint32_t id, const char* script) {
    return {LevelObjectType::CutscenePlaybackActor, id, 0, 0, 3, 0, {{PropertyKey::CutsceneName, script}}};
}

Level stage(std::vector<LevelObject> objects) {
    Level level;
    level.fileName = "stage.xml";
    level.worldWidth = 1600.0f;
    level.worldHeight = 1200.0f;
    level.objects = std::move(objects);
    return level;
}

struct SquadCutscene {
    FakeLines lines;
    SquadScene scene;
    std::vector<std::pair<std::int32_t, std::string>> said;  // cast id and first bubble line, in order

    explicit SquadCutscene(const Level& level) : scene(level) { scene.world.messageLines = &lines; }

    Soldier* withCastId(std::int32_t castId) {
        for (Soldier* soldier : scene.squad())
            if (soldier->castId() == castId) return soldier;
        return nullptr;
    }
    // The front end's part of a frame: no hand-over of control during a cut-scene.
    void step() {
        std::vector<float> before;
        for (Soldier* soldier : scene.squad()) before.push_back(soldier->speechStart);
        if (scene.world.state != LevelState::Cutscene) scene.control.handOver(scene.world, scene.world.controller);
        scene.world.tick();
        const std::vector<Soldier*> squad = scene.squad();
        for (std::size_t i = 0; i < squad.size(); ++i)
            if (squad[i]->speechStart != before[i]) said.emplace_back(squad[i]->castId(), squad[i]->speech.front());
    }
    void runUntil(float time) {
        while (scene.world.time < time) step();
    }
};

}  // namespace

// A briefing placed on a stage with a caption before it: the caption shows, the
// camera is held, officer and soldier turn to each other, speak in turn, and the
// end of the scene completes the level as a scene. (The caption's scene thinks
// first, since a scene without a hold of its own turns the world's hold off.)
TEST(SquadCutscene, ABriefingPlaysOnTheSquadAndEndsTheLevel) {
    SquadCutscene cut(stage({startMark(1, {300, 300}, "3"), startMark(2, {340, 300}, "4"),
                             scene(10, "needbattery"), scene(11, "hq-minedetector")}));
    World& world = cut.scene.world;
    Soldier* officer = cut.withCastId(3);
    Soldier* soldier = cut.withCastId(4);
    ASSERT_TRUE(officer && soldier);
    ASSERT_NE(world.controller.controlled, nullptr);

    cut.step();
    EXPECT_EQ(world.state, LevelState::Cutscene);
    EXPECT_EQ(world.controller.controlled, nullptr);
    cut.runUntil(0.2f);
    EXPECT_EQ(cut.lines.lines, (std::vector<std::string>{"You need to find", "the battery first."}));
    EXPECT_EQ(world.cameraHold, 1);
    EXPECT_EQ(world.cameraHoldPoint, (Vec2{0, 0}));
    EXPECT_EQ(officer->gun.aim, (Vec2{1850.53f, 341.58f}));
    EXPECT_EQ(soldier->gun.aim, (Vec2{0.53f, 341.58f}));
    EXPECT_TRUE(cut.said.empty());

    cut.runUntil(1.1f);
    ASSERT_EQ(cut.said.size(), 1u);
    EXPECT_EQ(officer->speech, (std::vector<std::string>{"Our lab boys", "are sending you", "a mine detector."}));

    cut.runUntil(51.5f);
    EXPECT_EQ(world.state, LevelState::Cutscene);
    const std::vector<std::pair<std::int32_t, std::string>> turns = {
        {3, "Our lab boys"},      {4, "Oh, thank you sir."}, {4, "How does it work, sir?"},
        {3, "It's simple."},      {3, "When it goes beep-beep-beep"}, {3, "Understood?"},
        {4, "Beep go boom, sir."}, {3, "Right."},           {3, "To set off a mine"},
        {3, "Whatever that is."}, {4, "Beep go boom, sir."}, {3, "Right. Now go get 'em."}};
    EXPECT_EQ(cut.said, turns);

    while (world.state == LevelState::Cutscene) cut.step();
    EXPECT_GT(world.time, 52.0f);
    EXPECT_EQ(world.state, LevelState::CutsceneCompleted);
    EXPECT_EQ(world.won, 0);
    EXPECT_EQ(world.controller.controlled, nullptr);
    EXPECT_EQ(world.cameraHold, 1) << "the hold outlasts the scene";
}

// The squad is cast from the soldier under control, then those of its team or
// within 200 units, in world order; a soldier far off and alone is not cast.
TEST(SquadCutscene, TheSquadIsCastFromTheSoldierUnderControl) {
    SquadCutscene cut(stage({startMark(1, {300, 300}, "0"), startMark(2, {1200, 900}, "0"),
                             startMark(3, {340, 300}, "0"), scene(10, "crowded")}));
    World& world = cut.scene.world;
    const std::vector<Soldier*> squad = cut.scene.squad();
    world.controller.setControlled(squad[2]);
    cut.step();
    cut.runUntil(7.0f);
    ASSERT_FALSE(world.dialogue.running());
    EXPECT_EQ(squad[2]->speech, (std::vector<std::string>{"It's a bit", "crowded here"}));
    EXPECT_EQ(squad[0]->speech, (std::vector<std::string>{"I'm hungry"}));
    EXPECT_TRUE(squad[1]->speech.empty());
}

TEST(SquadCutscene, ATwoSpeakerRemarkNeedsTwoSoldiers) {
    SquadCutscene cut(stage({startMark(1, {300, 300}, "0"), scene(10, "crowded")}));
    cut.runUntil(7.0f);
    EXPECT_TRUE(cut.said.empty());
    EXPECT_TRUE(cut.scene.squad()[0]->speech.empty());
}
