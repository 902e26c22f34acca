/*
 * Tests for an enemy generator placed in a small level: its spawn timing, where its enemies start
 * and where they walk, jumps between programs, the cap on commands per step, waiting on a trigger,
 * what happens when its host goes, and skipped commands. generatorLevel builds one fixed layout.
 * In it the generator is hosted by mark 50, spawns at mark 51 and sends enemies along marks 52 and
 * 53. GeneratorScene adds a lookup for the generator and a recorder that ticks the world and notes
 * when new aliens appear. expectTimes compares those times with the expected schedule, allowing
 * for step rounding.
 */
#include <gtest/gtest.h>

#include "actors/enemy_scene.h"
#include "game/actors/enemies/alien.h"
#include "game/actors/enemies/brain.h"
#include "game/actors/enemies/enemy_generator.h"
#include "game/actors/enemies/robot.h"
#include "game/world/core/health.h"
#include "game/world/levels/property_key.h"

namespace {

// These ids must match the strings "50", "51" and "52" written into the generator's properties
// below, so change both together.
constexpr std::uint32_t hostId = 50, spawnId = 51, pathId = 52, generatorId = 60;
constexpr Vec2 spawnPoint{800, 600};
constexpr Vec2 pathEnd{800, 900};

// A generator hosted by a mark (which never dies), spawning at its spawn mark and
// sending its enemies along its path (mark 52, then 53); `more` adds objects.
Level generatorLevel(std::vector<ObjectProperty> programs, std::vector<LevelObject> more = {}) {
    // The order of these properties matters: later tests overwrite properties[0] (the host) and
    // properties[1] (the spawn mark) by index.
    std::vector<ObjectProperty> properties{
        {PropertyKey::Host, "50"}, {PropertyKey::SpawnMark, "51"}, {PropertyKey::GeneratorPathMark, "52"}};
    properties.insert(properties.end(), programs.begin(), programs.end());
    // The generator is the fifth object, and tests reach it as objects[4]. Mark 53 has no
    // NextMark, so the path ends there.
    std::vector<LevelObject> objects{placed(LevelObjectType::Mark, hostId, {100, 100}),
                                     placed(LevelObjectType::Mark, spawnId, spawnPoint),
                                     placed(LevelObjectType::LinkedMark, pathId, {300, 600}, {{PropertyKey::NextMark, "53"}}),
                                     placed(LevelObjectType::Mark, 53, pathEnd),
                                     placed(LevelObjectType::EnemyGenerator, generatorId, {0, 0}, properties)};
    // Extra objects go after the generator so that objects[4] still points at it.
    objects.insert(objects.end(), more.begin(), more.end());
    return openLevel(std::move(objects));
}

struct GeneratorScene : EnemyScene {
    using EnemyScene::EnemyScene;
    EnemyGenerator* generator() const { return first<EnemyGenerator>(ActorKind::EnemyGenerator); }
    // The world times at which aliens appeared within the time.
    std::vector<float> spawnTimes(float seconds) {
        std::vector<float> times;
        // Counting starts from the aliens already alive, so only aliens that arrive inside the
        // window are recorded.
        std::size_t aliens = count(ActorKind::Alien);
        const float end = world.time + seconds;
        // The loop stops at the first tick that reaches end, so it can run up to one step past the
        // requested time.
        while (world.time < end) {
            world.tick();
            // Several aliens can appear in one tick, and each gets its own entry with the same
            // time: if the count goes from 0 to 3, three equal times are pushed.
            for (std::size_t n = count(ActorKind::Alien); aliens < n; ++aliens) times.push_back(world.time);
        }
        return times;
    }
};

// Each wait ends in the first step after its time, so the gaps are checked, each
// to within a step.
void expectTimes(const std::vector<float>& times, const std::vector<float>& expected, float step) {
    // If the counts differ, ASSERT stops the test before the loop below indexes both vectors.
    ASSERT_EQ(times.size(), expected.size());
    // The first spawn happens in a known step, so half a step is enough. Each gap has two ends
    // that are both rounded up to a step, so gaps get 1.5 steps.
    EXPECT_NEAR(times[0], expected[0], 0.5f * step);
    for (std::size_t k = 1; k < times.size(); ++k)
        EXPECT_NEAR(times[k] - times[k - 1], expected[k] - expected[k - 1], 1.5f * step) << k;
}

}  // namespace

TEST(EnemyGenerator, SpawnsWavesWaitsAndHoldsAtItsLimit) {
    GeneratorScene scene(
        generatorLevel({{PropertyKey::FirstProgram, "spawn Alien 3 2, delay 5, limit Alien 4, run 0"}}));
    // The first spawn comes in the first tick, so world time is then one step, t. In the schedule,
    // three spawns 2 s apart end at t + 4, the 5 s delay gives t + 9, and the second wave ends at
    // t + 13.
    const float t = scene.world.stepDuration();
    // Three at once and 2 s apart, 5 s of rest, three more; then six are alive and
    // the limit of 4 holds the program.
    expectTimes(scene.spawnTimes(30.0f), {t, t + 2, t + 4, t + 9, t + 11, t + 13}, t);
    // After 30 s every alien has walked from mark 52 on to mark 53 and stopped there.
    for (Alien* alien : scene.all<Alien>(ActorKind::Alien)) {
        EXPECT_EQ(alien->state(), AlienState::Idle);
        EXPECT_EQ(alien->position(), pathEnd) << "went on from the path mark to its successor";
    }
}

TEST(EnemyGenerator, SpawnsBrainsAndRobotsOnItsPath) {
    // Both spawns have a zero interval, so all three enemies exist within two steps.
    GeneratorScene scene(generatorLevel({{PropertyKey::FirstProgram, "spawn Brain 2 0, spawn Robot 1 0"}}));
    runSteps(scene.world, 2);
    const std::vector<Brain*> brains = scene.all<Brain>(ActorKind::Brain);
    ASSERT_EQ(brains.size(), 2u);
    Robot* robot = scene.first<Robot>(ActorKind::Robot);
    ASSERT_NE(robot, nullptr);
    // Marks are listed in placement order (50, 51, 52, 53), so index 2 is the path mark. The next
    // line checks that this order held.
    Actor* path = scene.all(ActorKind::Mark)[2];
    ASSERT_EQ(path->body()->position(), (Vec2{300, 600}));
    for (Brain* brain : brains) {
        EXPECT_EQ(brain->currentMark(), path);
        EXPECT_EQ(brain->state(), BrainState::FollowingMarks);
    }
    EXPECT_EQ(robot->currentMark(), path);
    EXPECT_EQ(robot->state(), RobotState::FollowingMarks);
    // The robot starts at the spawn mark, not at the path mark it has been given.
    EXPECT_EQ(robot->position(), spawnPoint);
    scene.run(3.0f);
    // The path mark is at x 300, left of the spawn point at x 800, so walking towards it lowers x.
    EXPECT_LT(robot->position().x, spawnPoint.x) << "it walks for the path mark";
}

TEST(EnemyGenerator, ASingleSpawnNeverWaitsItsInterval) {
    // The spawn makes one alien with an interval of 7 s, and the delay is 10 s.
    GeneratorScene scene(generatorLevel({{PropertyKey::FirstProgram, "spawn Alien 1 7, delay 10, run 0"}}));
    const float t = scene.world.stepDuration();
    // The gaps are 10 s, not 17 s: the interval is never waited after a single spawn.
    expectTimes(scene.spawnTimes(25.0f), {t, t + 10, t + 20}, t);
}

TEST(EnemyGenerator, SpawnsWithoutAClassOrAPlaceGoStraightOn) {
    // Dragon is no class the generator can spawn, so that command is passed over at once and the
    // alien still comes in the first tick.
    GeneratorScene unknown(generatorLevel({{PropertyKey::FirstProgram, "spawn Dragon 5 1, spawn Alien 1 0"}}));
    unknown.world.tick();
    EXPECT_EQ(unknown.count(ActorKind::Alien), 1u);

    // Without a spawn mark the aliens come at the path mark.
    Level pathOnly = generatorLevel({{PropertyKey::FirstProgram, "spawn Alien 1 0"}});
    // properties[1] is the spawn mark. Id 999 names no object, so the generator falls back to its
    // path mark.
    pathOnly.objects[4].properties[1].value = "999";
    GeneratorScene scene(pathOnly);
    scene.world.tick();
    ASSERT_EQ(scene.count(ActorKind::Alien), 1u);
    EXPECT_EQ(scene.first<Alien>(ActorKind::Alien)->position(), (Vec2{300, 600}));
}

// Program 0 only jumps to program 3, which spawns two aliens and then jumps to 12. No program 12
// is given, so running stops.
TEST(EnemyGenerator, ProgramsRunToOneAnotherAndStopOutOfRange) {
    GeneratorScene scene(generatorLevel(
        {{PropertyKey::FirstProgram, "run 3"}, {PropertyKey::FirstProgram + 3, "spawn Alien 2 0, run 12"}}));
    scene.run(2.0f);
    EXPECT_EQ(scene.count(ActorKind::Alien), 2u);
    // The index of the missing program stays reported after running stops.
    EXPECT_EQ(scene.generator()->currentProgram(), 12);
    EXPECT_EQ(scene.count(ActorKind::EnemyGenerator), 1u) << "a stopped generator stays";

    GeneratorScene ended(generatorLevel({{PropertyKey::FirstProgram, "delay 1"}}));
    ended.run(1.5f);
    // A program with no run at its end finishes, and the index becomes -1.
    EXPECT_EQ(ended.generator()->currentProgram(), -1) << "ran off its end";
}

TEST(EnemyGenerator, ALoopThatNeverWaitsRunsABoundedNumberOfCommandsInAStep) {
    // Each pass of this loop is two commands, a spawn and a run, and it never waits.
    GeneratorScene scene(generatorLevel({{PropertyKey::FirstProgram, "spawn Alien 1 0, run 0"}}));
    scene.world.tick();
    // The per-step budget is spent two commands per alien, so each tick adds half of
    // maxCommandsPerStep aliens. The second tick doubles the total.
    EXPECT_EQ(scene.count(ActorKind::Alien), std::size_t(EnemyGenerator::maxCommandsPerStep / 2));
    scene.world.tick();
    EXPECT_EQ(scene.count(ActorKind::Alien), std::size_t(EnemyGenerator::maxCommandsPerStep));

    // Spawns that all fail (no place to spawn) loop without spawning and without hanging.
    Level nowhere = generatorLevel({{PropertyKey::FirstProgram, "spawn Alien 1 1, run 0"}});
    // The properties are replaced wholesale, leaving only the host and the program. With no spawn
    // mark and no path mark, every spawn fails.
    nowhere.objects[4].properties = {{PropertyKey::Host, "50"}, {PropertyKey::FirstProgram, "spawn Alien 1 1, run 0"}};
    GeneratorScene stuck(nowhere);
    // A loop with no bound would never return from this call.
    stuck.run(1.0f);
    EXPECT_EQ(stuck.count(ActorKind::Alien), 0u);
}

TEST(EnemyGenerator, WaitsForItsTrigger) {
    GeneratorScene scene(
        generatorLevel({{PropertyKey::FirstProgram, "trigger 70, spawn Alien 1 0"}},
                       {placed(LevelObjectType::TriggerMoney, 70, {0, 0}, {{PropertyKey::MoneyNeeded, "5"}})}));
    // Money trigger 70 needs 5, and the world has less, so the program stays at its trigger
    // command.
    scene.run(2.0f);
    EXPECT_EQ(scene.count(ActorKind::Alien), 0u);
    // Setting the money directly meets the trigger without any other actor taking part.
    scene.world.money = 5;
    // It looks again every 0.5 s.
    EXPECT_TRUE(scene.runUntil(0.55f, [&] { return scene.count(ActorKind::Alien) == 1; }));
}

TEST(EnemyGenerator, DiesWithItsHostButOutlivesAHostThatIsOnlyRemoved) {
    Level level =
        generatorLevel({{PropertyKey::FirstProgram, "delay 100"}}, {placed(LevelObjectType::Alien, 61, {300, 300})});
    // properties[0] is the host, so alien 61 becomes the host instead of mark 50.
    level.objects[4].properties[0].value = "61";
    {
        GeneratorScene scene(level);
        ASSERT_EQ(scene.generator()->host(), scene.first(ActorKind::Alien));
        // Health set to exactly 0 is enough to end the generator, even though the alien itself
        // survives.
        scene.first(ActorKind::Alien)->health()->setValue(0.0f);
        scene.world.tick();
        EXPECT_EQ(scene.count(ActorKind::EnemyGenerator), 0u);
        EXPECT_EQ(scene.count(ActorKind::Alien), 1u) << "at exactly 0 the alien lives on, and keeps its body";
        // The body search shows that the host's body is still in the spatial index's dynamic list.
        EXPECT_NE(scene.world.spatialIndex.dynamicBodies().end(),
                  std::find(scene.world.spatialIndex.dynamicBodies().begin(),
                            scene.world.spatialIndex.dynamicBodies().end(), scene.first(ActorKind::Alien)->body()));
    }
    GeneratorScene scene(level);
    Actor* host = scene.first(ActorKind::Alien);
    // Here the host is taken away without any loss of health: its body leaves the index and the
    // actor leaves the world.
    scene.world.spatialIndex.remove(host->body());
    scene.world.removeActor(host);
    scene.run(1.0f);
    ASSERT_EQ(scene.count(ActorKind::EnemyGenerator), 1u);
    // The generator lives on and reports neither a host nor a body afterwards.
    EXPECT_EQ(scene.generator()->host(), nullptr);
    EXPECT_EQ(scene.generator()->body(), nullptr);
}

TEST(EnemyGenerator, SkipsWhatItCannotReadSilentlyAndTheLevelCheckListsIt) {
    // "Spawn" with a capital letter, a "delay" with no seconds, and the unknown word "jump" are
    // each unreadable. Only "spawn Alien 1 0" is valid.
    const Level level = generatorLevel({{PropertyKey::FirstProgram, "Spawn Alien 3 2, spawn Alien 1 0, delay"},
                                        {PropertyKey::FirstProgram + 2, "jump 4"}});
    // This gtest internal captures stderr, to show that playing the level prints nothing about the
    // skipped commands.
    testing::internal::CaptureStderr();
    GeneratorScene scene(level);
    scene.run(1.0f);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "play reports nothing";
    EXPECT_EQ(scene.count(ActorKind::Alien), 1u);
    // The level check lists each skipped command with the generator's id, the program's index and
    // the command text. Program 2 comes from the key FirstProgram + 2.
    EXPECT_EQ(unparsedGeneratorCommands(level.objects[4]),
              (std::vector<std::string>{"enemy generator 60, program 0 skips the command \"Spawn Alien 3 2\"",
                                        "enemy generator 60, program 0 skips the command \"delay\"",
                                        "enemy generator 60, program 2 skips the command \"jump 4\""}));
}
