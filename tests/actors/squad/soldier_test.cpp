/*
 * Tests single soldiers in a bare 2000 by 2000 world driven by a manual clock. The fixture makes
 * each soldier through createSoldier, adds it to the world, and can link it behind a leader with
 * its next decision pushed one interval away. Tests step the world with tick or runSteps and read
 * soldier fields directly. They cover following, joining a chain, copying a leader's fire, clicks
 * and control, team splits, grenades, vehicles, carried items, speech fading, the rank badge,
 * blinking after death, and rank rows past the table.
 */
#include <gtest/gtest.h>

#include "game/actors/squad/soldier.h"
#include "game/world/core/geometry.h"
#include "tests/support/actors/target_actor.h"
#include "tests/support/world/stand_ins.h"

namespace {

struct SoldierTest : ::testing::Test {
    ManualClock clock;
    World world;

    // The frame clock (100) and world time (5) hold different values. The badge check below reads
    // promotionTime against the clock, while decisions, speech and blinking read world time.
    SoldierTest() {
        clock.value = 100.0;
        world.frameClock = &clock;
        world.spatialIndex.worldSize = {2000, 2000};
        world.spatialIndex.rebuildNavGraph();
        world.time = 5.0f;
    }
    Soldier* add(Vec2 position, std::uint8_t rank = 0) {
        // Rank defaults to 0; a test that needs a rank past the table passes a larger value.
        auto actor = createSoldier(world, position, 0, SoldierRecord{1, "recruit", rank, 0}, false);
        return static_cast<Soldier*>(world.addActor(std::move(actor)));
    }
    void follow(Soldier* follower, Soldier* leader) {
        follower->setLeader(leader, 0);
        follower->lastDecision = world.time;  // the next decision comes one interval later
    }
};

}  // namespace

// The near follower stands exactly 80 from the leader, which is not farther than 80, so it stays
// idle. The far one, at 81, walks in until it is about 40 from the leader.
TEST_F(SoldierTest, FollowsToFortyShortOnlyWhenFartherThanEighty) {
    Soldier* leader = add({500, 500});
    Soldier* near = add({500, 580});
    Soldier* far = add({500, 581});
    follow(near, leader);
    follow(far, leader);
    runSteps(world, 60);
    EXPECT_EQ(near->locomotion->state(), LocomotionState::Idle);
    EXPECT_NEAR(distance(far->body()->position(), leader->body()->position()), 40.0f, 1.0f);
}

TEST_F(SoldierTest, AJoiningSoldierQueuesBehindTheTailOfTheChain) {
    Soldier* a = add({500, 500});
    Soldier* b = add({500, 600});
    Soldier* c = add({500, 700});
    follow(b, a);
    follow(c, b);
    a->lastDecision = world.time;
    Soldier* joiner = add({540, 500});
    // The chain head's next decision is one interval away, while the joiner's lastDecision of 0
    // lets it decide on the very next tick. It takes a's team but queues behind c, the chain's
    // tail, not behind a, which it stands next to.
    joiner->lastDecision = 0.0f;
    world.tick();
    EXPECT_EQ(joiner->leader, c);
    EXPECT_EQ(joiner->teamNumber, a->teamNumber);
    EXPECT_EQ(joiner->followState, FollowState::Following);
}

TEST_F(SoldierTest, FollowerCopiesItsLeadersFireOnlyWithin120) {
    Soldier* leader = add({500, 500});
    leader->world->controller.setControlled(leader);
    // close stands 119 from the leader, just inside 120, and copies the leader's aim point. behind
    // stands 300 away and aims at the alien at (900, 500) instead.
    Soldier* close = add({500, 619});
    Soldier* behind = add({800, 500});
    follow(close, leader);
    follow(behind, leader);
    auto* enemy = spawn<TargetActor>(world, ActorKind::Alien, CollisionLayer::Creature, Vec2{900, 500});
    leader->aimAt({500, 300});
    leader->startFiring();
    // The 25 steps cover the followers' next decision, which follow() put one interval past world
    // time.
    runSteps(world, 25);
    EXPECT_TRUE(close->isFiring());
    EXPECT_EQ(close->gun.aim, (Vec2{500, 300}));
    EXPECT_FALSE(behind->isFiring());
    EXPECT_EQ(behind->gun.aim, enemy->body()->position()) << "aims at its own target while catching up";
}

TEST_F(SoldierTest, ClickingTheSquadOfThePlayer) {
    Soldier* player = add({500, 500});
    Soldier* follower = add({500, 540});
    Soldier* second = add({500, 580});
    Soldier* loner = add({900, 900});
    world.controller.setControlled(player);
    follow(follower, player);
    follow(second, follower);
    // A click on any soldier of the controlled chain, the player or a follower two links down,
    // returns false and keeps control. A loner's click takes control and releases the old player.
    EXPECT_FALSE(second->onClicked()) << "a follower of the player's chain changes nothing";
    EXPECT_FALSE(player->onClicked());
    EXPECT_TRUE(loner->onClicked());
    EXPECT_EQ(world.controller.controlled, loner);
    EXPECT_FALSE(player->isPlayerControlled());
}

TEST_F(SoldierTest, AClickOnADeadSoldierLeavesControlAlone) {
    Soldier* player = add({500, 500});
    Soldier* loner = add({900, 900});
    world.controller.setControlled(player);
    // 1.5 damage kills the soldier, which sets deathTime after one tick. The body is still an
    // actor, but a click on it changes nothing.
    loner->health()->damage(1.5f);
    world.tick();
    ASSERT_NE(loner->deathTime, 0.0f);
    EXPECT_FALSE(loner->onClicked()) << "a blinking body leads no team";
    EXPECT_EQ(world.controller.controlled, player);
    EXPECT_TRUE(player->isPlayerControlled());
}

TEST_F(SoldierTest, SplitCutsOnlyTheDirectFollower) {
    Soldier* head = add({500, 500});
    Soldier* lone = add({900, 900});
    // Splitting a soldier with no follower leaves avoided unset.
    lone->splitTeam();
    EXPECT_EQ(lone->avoided, nullptr);
    Soldier* follower = add({500, 540});
    Soldier* second = add({500, 580});
    follow(follower, head);
    follow(second, follower);
    // Only the head's direct follower leaves. It drops its leader, avoids the old head, goes free
    // and gets a new team number, while second keeps following it.
    head->splitTeam();
    EXPECT_EQ(follower->leader, nullptr);
    EXPECT_EQ(follower->avoided, head);
    EXPECT_EQ(follower->followState, FollowState::Free);
    EXPECT_NE(follower->teamNumber, head->teamNumber);
    EXPECT_EQ(second->leader, follower);
}

TEST_F(SoldierTest, GrenadesNeedGrenadesUnlessFree) {
    Soldier* soldier = add({500, 500});
    soldier->aimAt({500, 300});
    const std::size_t before = world.actors.size();
    // With no grenades nothing is spawned. With one free grenade a Grenade actor is appended, and
    // world.grenades stays 0.
    soldier->throwGrenade();
    EXPECT_EQ(world.actors.size(), before);
    world.freeGrenades = 1;
    soldier->throwGrenade();
    EXPECT_EQ(world.actors.size(), before + 1);
    EXPECT_EQ(world.grenades, 0);
    EXPECT_EQ(world.actors.back()->kind(), ActorKind::Grenade);
}

TEST_F(SoldierTest, VehicleWishLastsHalfASecond) {
    Soldier* soldier = add({500, 500});
    // enterVehicle makes the wish last half a second: still on at 0.49 s, gone at 0.6 s. Boarding
    // hides the soldier and empties the spatial index at its spot; leaving puts one body back
    // there.
    EXPECT_FALSE(soldier->wantsToEnterVehicle(world.time));
    soldier->enterVehicle();
    EXPECT_TRUE(soldier->wantsToEnterVehicle(world.time + 0.49f));
    EXPECT_FALSE(soldier->wantsToEnterVehicle(world.time + 0.6f));
    soldier->boardVehicle();
    EXPECT_TRUE(soldier->isHidden());
    EXPECT_TRUE(world.spatialIndex.queryPoint({500, 500}).empty());
    soldier->leaveVehicle();
    EXPECT_EQ(world.spatialIndex.queryPoint({500, 500}).size(), 1u);
}

TEST_F(SoldierTest, DroppingTheCarriedItem) {
    Soldier* soldier = add({500, 500});
    // A drop with nothing carried fails. Asking to drop 172 while 173 is carried fails and keeps
    // 173, while asking with 0 drops whatever is carried.
    EXPECT_FALSE(soldier->dropCarried(0, false));
    soldier->carried = 173;
    EXPECT_TRUE(soldier->isCarrying(173));
    EXPECT_FALSE(soldier->isCarrying(0));
    EXPECT_FALSE(soldier->dropCarried(172, false));
    EXPECT_EQ(soldier->carried, 173);
    EXPECT_TRUE(soldier->dropCarried(0, false));
    EXPECT_EQ(soldier->carried, 0);
}

TEST_F(SoldierTest, BlinkSpeechAndBadge) {
    Soldier* soldier = add({500, 500});
    Soldier* stranger = add({900, 900});
    // '|' splits the text into lines. Alpha is 0.5 both 0.06 s and 0.89 s into a 1 s line, and 0
    // once the world is won or the speech is stopped.
    soldier->speak("Over|here", 1.0f);
    EXPECT_EQ(soldier->speech, (std::vector<std::string>{"Over", "here"}));
    world.time += 0.06f;
    EXPECT_NEAR(soldier->speechAlpha(), 0.5f, 1e-4f);
    world.time += 0.83f;
    EXPECT_NEAR(soldier->speechAlpha(), 0.5f, 1e-3f);
    world.won = 1;
    EXPECT_EQ(soldier->speechAlpha(), 0.0f);
    world.won = 0;
    soldier->stopSpeaking();
    EXPECT_EQ(soldier->speechAlpha(), 0.0f);

    EXPECT_FALSE(stranger->rankIconVisible());
    world.controller.setControlled(soldier);
    EXPECT_TRUE(soldier->rankIconVisible());
    // Besides the controlled soldier, another soldier shows its badge for pi/2 s after
    // promotionTime, read against the frame clock: 1 s after is inside, 2 s after is past.
    stranger->promotionTime = float(clock.value) - 1.0f;
    EXPECT_TRUE(stranger->rankIconVisible()) << "for pi/2 s after a promotion";
    clock.value += 1.0f;
    EXPECT_FALSE(stranger->rankIconVisible());

    soldier->health()->damage(1.5f);
    world.tick();
    EXPECT_TRUE(soldier->isDrawnNow());
    // At 5 Hz the body flips every 0.1 s: drawn at the death tick, not drawn 0.15 s later, drawn
    // again at 0.25 s.
    world.time += 0.15f;
    EXPECT_FALSE(soldier->isDrawnNow()) << "blinks at 5 Hz";
    world.time += 0.1f;
    EXPECT_TRUE(soldier->isDrawnNow());
}

TEST_F(SoldierTest, ARankBeyondTheTableReadsTheTopRow) {
    // Rank 200 lies past the table, so the rank 6 row supplies the values, among them a walk speed
    // of 200.
    Soldier* soldier = add({500, 500}, 200);
    world.controller.setControlled(soldier);
    EXPECT_FLOAT_EQ(soldier->walkSpeed(), 200.0f);
    EXPECT_FLOAT_EQ(soldier->gun.range(), 184.0f);
}
