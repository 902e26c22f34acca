/*
 * Checks paired teleport pads. A pad sends the controlled soldier to its partner pad, and
 * followers pass in column order behind their leaders. A follower is not sent on its own. An
 * arrival is not sent back until it has left the pad for a while. A pad whose partner id names no
 * pad moves nobody. levelWithPads places two pads that name each other as partners.
 */
#include <gtest/gtest.h>

#include "actors/squad_scene.h"
#include "game/actors/level_objects/teleport.h"
#include "game/world/core/geometry.h"
#include "game/world/levels/property_key.h"

namespace {

constexpr Vec2 padA{600, 300};
constexpr Vec2 padB{1200, 900};

Level levelWithPads(int soldiers) {
    Level level = squadLevel(soldiers);
    level.objects.push_back(
        {LevelObjectType::Teleport, 50, padA.x, padA.y, 3, 0, {{PropertyKey::PartnerTeleport, "51"}}});
    level.objects.push_back(
        {LevelObjectType::Teleport, 51, padB.x, padB.y, 3, 0, {{PropertyKey::PartnerTeleport, "50"}}});
    return level;
}

// A soldier within 120 of a pad's centre counts as at that pad.
bool atPad(Soldier* soldier, Vec2 pad) { return distance(soldier->body()->position(), pad) < 120.0f; }

}  // namespace

TEST(Teleport, ASquadColumnPassesOneSoldierAfterAnother) {
    SquadScene scene(levelWithPads(4));
    scene.run(3.0f);  // the squad forms its chain
    // The column from its head down.
    std::vector<Soldier*> squad{scene.controlled()};
    // Walks the leader links from the controlled soldier. Each pass appends any soldier whose
    // leader is the current tail, and the walk stops after a pass that finds none.
    for (bool found = true; found;) {
        found = false;
        for (Soldier* soldier : scene.squad())
            if (soldier->leader == squad.back()) {
                squad.push_back(soldier);
                found = true;
            }
    }
    ASSERT_EQ(squad.size(), 4u);
    scene.controlled()->moveTo(padA);
    std::vector<float> arrivals(squad.size(), -1.0f);
    // Stops at 40 world seconds so that a soldier who never arrives fails the checks instead of
    // hanging the test. Each soldier's arrival time is recorded only the first time.
    while (scene.world.time < 40.0f && std::count(arrivals.begin(), arrivals.end(), -1.0f) > 0) {
        scene.frame();
        for (std::size_t k = 0; k < squad.size(); ++k)
            if (arrivals[k] < 0.0f && atPad(squad[k], padB)) arrivals[k] = scene.world.time;
    }
    for (float arrival : arrivals) EXPECT_GT(arrival, 0.0f);
    // The player first, then each follower after its leader.
    for (std::size_t k = 1; k < squad.size(); ++k) EXPECT_GT(arrivals[k], arrivals[k - 1]);
}

TEST(Teleport, AnArrivalIsNotSentBackUntilItLeftThePadForASecond) {
    SquadScene scene(levelWithPads(1));
    Soldier* player = scene.controlled();
    const auto standOn = [&](Vec2 point) {
        player->body()->setPosition(point);
        player->moveTo(point);
        scene.frame();
    };
    standOn(padA);
    ASSERT_TRUE(atPad(player, padB));
    // 180 frames, about 3 s at 60 steps per second, on pad B must not send the player back.
    for (int i = 0; i < 180; ++i) standOn(padB);
    EXPECT_TRUE(atPad(player, padB)) << "standing on the arrival pad";
    // Stepping to 1000,900, 200 from pad B, and waiting 1.1 s lets pad B send the player to A on
    // return.
    standOn({1000, 900});
    scene.run(1.1f);
    standOn(padB);
    EXPECT_TRUE(atPad(player, padA));
}

TEST(Teleport, AFollowerIsNotTeleportedByItself) {
    SquadScene scene(levelWithPads(2));
    Soldier* follower = scene.squad()[1];
    // Two seconds let the follower settle into Following before it is placed on pad A.
    scene.run(2.0f);
    ASSERT_EQ(follower->followState, FollowState::Following);
    follower->body()->setPosition(padA);
    follower->moveTo(padA);
    scene.frame();
    EXPECT_FALSE(atPad(follower, padB));
}

TEST(Teleport, APadWithoutAPartnerOnlyPulses) {
    Level level = squadLevel(1);
    level.objects.push_back(
        {LevelObjectType::Teleport, 50, padA.x, padA.y, 3, 0, {{PropertyKey::PartnerTeleport, "1"}}});
    SquadScene scene(level);
    Soldier* player = scene.controlled();
    player->body()->setPosition(padA);
    player->moveTo(padA);
    scene.frame();
    EXPECT_EQ(player->body()->position(), padA);
}
