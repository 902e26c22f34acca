/*
 * Tests the recruit impostor in small scenes: a two-mark chain, a money trigger that is on while
 * the world holds 10 money, and one impostor walking at 100 units a second. The tests switch the
 * trigger by setting world.money between ticks. They then read the impostor's position, walking
 * flag, facing, hidden state, drawn sprites and speech. Cases cover walking from a start mark,
 * waiting for a start trigger, hiding while a hide trigger is on, and speaking a cutscene line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "actors/enemy_scene.h"
#include "game/actors/squad/recruit_impostor.h"
#include "game/world/core/geometry.h"
#include "game/world/levels/property_key.h"
#include "world/sprite_recorder.h"

namespace {

constexpr std::uint32_t moneyTriggerId = 20;
// The InputTrigger and HideTrigger properties below take this text, so they name the money
// trigger.
constexpr std::string_view moneyTrigger = "20";  // property values point into static text

LevelObject impostorAt(Vec2 at, std::vector<ObjectProperty> properties) {
    // The impostor stands at (200, 200) and the chain starts at (300, 200), so at this speed it
    // reaches the first mark in one second.
    properties.push_back({PropertyKey::WalkSpeed, "100"});
    return placed(LevelObjectType::RecruitImpostor, 1, at, std::move(properties));
}

// A chain from (300, 200) down to (300, 400), and a trigger that is on while the
// world holds 10 money.
Level walkLevel(std::vector<ObjectProperty> impostor) {
    return openLevel({linkedMark(10, {300, 200}, "11"), placed(LevelObjectType::Mark, 11, {300, 400}),
                      placed(LevelObjectType::TriggerMoney, moneyTriggerId, {0, 0}, {{PropertyKey::MoneyNeeded, "10"}}),
                      impostorAt({200, 200}, std::move(impostor))});
}

struct ImpostorScene : EnemyScene {
    using EnemyScene::EnemyScene;
    // Each level here places a single impostor, so the first actor of that kind is the one under
    // test.
    RecruitImpostor* impostor() const { return first<RecruitImpostor>(ActorKind::RecruitImpostor); }
};

}  // namespace

TEST(RecruitImpostor, WalksItsMarkChainAtItsSpeedAndStandsAtItsEnd) {
    ImpostorScene scene(walkLevel({{PropertyKey::CastId, "7"}, {PropertyKey::PathMark, "10"}}));
    RecruitImpostor* impostor = scene.impostor();
    EXPECT_EQ(impostor->castId(), 7);
    EXPECT_EQ(impostor->cutsceneActor(), impostor);
    EXPECT_TRUE(impostor->walking()) << "a start mark and no start trigger: it walks at once";
    scene.run(1.0f);
    EXPECT_NEAR(impostor->position().x, 300.0f, 1e-3f) << "100 units in a second";
    // After the first second, 200 units remain down to (300, 400), two seconds at speed 100, which
    // fits in the 3 s given here.
    EXPECT_TRUE(scene.runUntil(3.0f, [&] { return !impostor->walking(); }));
    EXPECT_EQ(impostor->position(), (Vec2{300, 400})) << "a plain mark ends the chain";
    scene.world.tick();
    EXPECT_NEAR(impostor->facing(), std::numbers::pi_v<float>, 1e-5f) << "it faces the way it walked: down";
    // Walking down gave a facing of pi; (200, 400) lies straight to the left, and the facing
    // expected for it is -pi/2.
    impostor->facePoint({200, 400});
    scene.world.tick();
    EXPECT_NEAR(impostor->facing(), -std::numbers::pi_v<float> / 2.0f, 1e-5f)
        << "standing, it keeps a facing it is given";
    EXPECT_TRUE(impostor->facingPointSet());
}

TEST(RecruitImpostor, StartsWalkingWhenItsStartTriggerTurnsOnAndOnlyWithAStartMark) {
    struct Case {
        const char* name;
        std::vector<ObjectProperty> properties;
        std::int32_t money;
        bool walksAtFirst;
        bool walksOnceOn;
    };
    // A start trigger id with no trigger behind it ("11" names the second mark) does not hold the
    // impostor back. Without a PathMark the impostor never walks, even when its trigger turns on.
    const Case cases[] = {
        {"waits for its trigger",
         {{PropertyKey::PathMark, "10"}, {PropertyKey::InputTrigger, moneyTrigger}},
         0,
         false,
         true},
        {"trigger on at the first step",
         {{PropertyKey::PathMark, "10"}, {PropertyKey::InputTrigger, moneyTrigger}},
         10,
         true,
         true},
        {"a start trigger that is no trigger",
         {{PropertyKey::PathMark, "10"}, {PropertyKey::InputTrigger, "11"}},
         0,
         true,
         true},
        {"no start mark", {{PropertyKey::InputTrigger, moneyTrigger}}, 10, false, false},
    };
    // Each case gets a fresh scene: one tick at the case's money, one tick at 10 to turn the
    // trigger on, then money back at 0. Any walking after the half second must therefore come from
    // a start made in those two ticks.
    for (const Case& c : cases) {
        ImpostorScene scene(walkLevel(c.properties));
        scene.world.money = c.money;
        scene.world.tick();
        EXPECT_EQ(scene.impostor()->walking(), c.walksAtFirst) << c.name;
        scene.world.money = 10;
        scene.world.tick();
        scene.world.money = 0;
        scene.run(0.5f);
        EXPECT_EQ(scene.impostor()->walking(), c.walksOnceOn) << c.name << ": the trigger fires once";
        // Leaving its placed spot at (200, 200) confirms the walking flag.
        EXPECT_EQ(scene.impostor()->position() != (Vec2{200, 200}), c.walksOnceOn) << c.name;
    }
}

TEST(RecruitImpostor, VanishesWhileItsHideTriggerIsOnAndWalksOnMeanwhile) {
    ImpostorScene scene(walkLevel({{PropertyKey::PathMark, "10"}, {PropertyKey::HideTrigger, moneyTrigger}}));
    RecruitImpostor* impostor = scene.impostor();
    SpriteRecorder recorder;
    // Clears the recorder, draws the impostor into it, and reports whether the draw added any
    // sprite.
    const auto drawn = [&] {
        recorder.sprites().clear();
        impostor->draw(recorder.set);
        return !recorder.sprites().empty();
    };
    scene.world.tick();
    EXPECT_FALSE(impostor->isHidden());
    EXPECT_TRUE(drawn());
    scene.world.money = 10;
    scene.world.tick();
    EXPECT_TRUE(impostor->isHidden()) << "in the step its trigger turns on";
    EXPECT_FALSE(drawn());
    const Vec2 hiddenAt = impostor->position();
    // Half a second at 100 units a second is 50 units; more than 40 shows the walk goes on while
    // hidden.
    scene.run(0.5f);
    EXPECT_GT(distance(impostor->position(), hiddenAt), 40.0f);
    scene.world.money = 0;
    scene.world.tick();
    EXPECT_FALSE(impostor->isHidden());
    EXPECT_TRUE(drawn());
}

TEST(RecruitImpostor, SpeaksItsLineInACutSceneUnlessHidden) {
    // The finale's last word goes to the impostor of cast id 100, 30 s into the scene.
    for (const bool hidden : {false, true}) {
        ImpostorScene scene(openLevel(
            {placed(LevelObjectType::CutscenePlaybackActor, 5, {0, 0}, {{PropertyKey::CutsceneName, "finale"}}),
             placed(LevelObjectType::TriggerMoney, moneyTriggerId, {0, 0}, {{PropertyKey::MoneyNeeded, "10"}}),
             impostorAt({300, 300}, {{PropertyKey::CastId, "100"}, {PropertyKey::HideTrigger, moneyTrigger}})}));
        // Money is set before the first step, so the hide trigger is already on or off long before
        // the line at 30 s.
        scene.world.money = hidden ? 10 : 0;
        RecruitImpostor* impostor = scene.impostor();
        scene.run(30.5f);
        if (hidden) {
            EXPECT_TRUE(impostor->speech().empty()) << "a hidden impostor's line passes in silence";
            continue;
        }
        EXPECT_EQ(impostor->speech(), (std::vector<std::string>{"The party is over,", "suckers!"}));
        // At 30.5 s the 3 s line is under way at full alpha; 3 s later it is over and its alpha is
        // 0.
        EXPECT_FLOAT_EQ(impostor->speechAlpha(), 1.0f) << "in the middle of its 3 s";
        scene.run(3.0f);
        EXPECT_EQ(impostor->speechAlpha(), 0.0f);
    }
}
