#include <gtest/gtest.h>

#include <cmath>

#include "engine/input.h"
#include "game/world/drawing/camera_controller.h"
#include "game/world/core/geometry.h"
#include "tests/support/actors/squad_scene.h"
#include "tests/support/actors/target_actor.h"

namespace {

InputEvent keyEvent(InputEventType type, KeyCode key) {
    InputEvent event;
    event.type = type;
    event.key = key;
    return event;
}

InputEvent buttonEvent(InputEventType type, std::uint8_t button, Vec2 position) {
    InputEvent event;
    event.type = type;
    event.button = button;
    event.position = position;
    return event;
}

Soldier* headOf(Soldier* s) {
    while (s->leader) s = s->leader;
    return s;
}

// The squad scene with a fixed camera, whose screen is the world, and a frame clock.
struct PlayerControlTest : ::testing::Test {
    SquadScene scene;
    FreeLookCamera camera;
    Input input;
    float now = 10.0f;

    int shots = 0;  // fired by the unit in control at each frame's start

    Soldier* player() { return scene.controlled(); }
    // One frame: the player's input, then a step of the world.
    void frame() {
        Soldier* unit = player();
        const float lastShot = unit->gun.lastShot;
        scene.control.handleInput(scene.world, scene.world.controller, input, camera, now);
        input.events.clear();
        scene.frame();
        now += 1.0f / 60.0f;
        shots += unit->gun.lastShot != lastShot;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void hold(KeyCode key, bool down) { input.keysDown[std::size_t(key)] = down; }
    // The left button pressed and let go before the frame runs, as a touchpad's tap.
    void tap(Vec2 at) {
        input.events.push_back(buttonEvent(InputEventType::MouseDown, MouseButton::Left, at));
        input.events.push_back(buttonEvent(InputEventType::MouseUp, MouseButton::Left, at));
    }
    // The squad walks in one chain for 3 s; then T cuts the player's follower off with
    // the soldiers behind him. Returns the follower.
    Soldier* splitTheSquad() {
        frames(180);
        Soldier* follower = nullptr;
        for (Soldier* s : scene.squad())
            if (s->leader == player()) follower = s;
        EXPECT_NE(follower, nullptr);
        input.events.push_back(keyEvent(InputEventType::KeyDown, KeyCode::T));
        frame();
        return follower;
    }
    int bullets() const {
        int count = 0;
        for (const auto& actor : scene.world.actors) count += actor->kind() == ActorKind::Projectile;
        return count;
    }
};

}  // namespace

TEST_F(PlayerControlTest, MovementKeysSendOrdersAndRepeatThem) {
    const Vec2 start = player()->body()->position();
    hold(KeyCode::D, true);
    hold(KeyCode::Right, true);
    scene.control.handleInput(scene.world, scene.world.controller, input, camera, now);
    EXPECT_EQ(player()->locomotion->target(), (start + Vec2{250, 0})) << "two keys of one direction move once";
    player()->body()->setPosition((start + Vec2{5, 0}));
    scene.control.handleInput(scene.world, scene.world.controller, input, camera, now + 0.13f);
    EXPECT_EQ(player()->locomotion->target(), (start + Vec2{250, 0})) << "no repeat within 0.13 s";
    scene.control.handleInput(scene.world, scene.world.controller, input, camera, now + 0.14f);
    EXPECT_EQ(player()->locomotion->target(), (start + Vec2{255, 0}));
    hold(KeyCode::A, true);
    scene.control.handleInput(scene.world, scene.world.controller, input, camera, now + 0.15f);
    EXPECT_EQ(player()->locomotion->target(), (start + Vec2{5, 0})) << "opposite keys stop the unit at once";
}

TEST_F(PlayerControlTest, TheSquadWalksAfterThePlayersKeysInOneChain) {
    frames(180);
    const Vec2 start = player()->body()->position();
    hold(KeyCode::S, true);
    frames(120);
    hold(KeyCode::S, false);
    frames(180);
    EXPECT_GT(player()->body()->position().y, start.y + 300.0f);
    for (Soldier* s : scene.squad()) {
        EXPECT_TRUE(s == player() || s->hasPlayerLeader());
        if (s->leader) {
            EXPECT_LE(distance(s->body()->position(), s->leader->body()->position()), 80.0f);
        }
    }
}

TEST_F(PlayerControlTest, ADiagonalStuckAtASmallStepTakesTheShorterSidestep) {
    frames(6);  // the soldier has taken its walking pace
    const Vec2 start = player()->body()->position();
    // A wall on the west that a 9-unit step north would clear, and a lip on it just
    // south of the soldier that a 2-unit step east clears.
    spawn<TargetActor>(scene.world, ActorKind::None, CollisionLayer::Building, start + Vec2{-30.5f, 51}, Vec2{39, 98});
    spawn<TargetActor>(scene.world, ActorKind::None, CollisionLayer::Building, start + Vec2{-9.5f, 20.5f}, Vec2{3, 19});
    hold(KeyCode::S, true);
    hold(KeyCode::A, true);
    frames(60);
    EXPECT_GT(player()->body()->position().y, start.y + 100.0f) << "on south along the wall, not round its north end";
}

TEST_F(PlayerControlTest, FiresWhileTheLeftButtonIsHeldOnlyWhilePlaying) {
    input.pointer = {400, 100};
    input.buttons = MouseButton::Left;
    frame();
    EXPECT_TRUE(player()->isFiring());
    EXPECT_EQ(player()->gun.aim, (Vec2{400, 100}));
    frames(30);
    EXPECT_GE(bullets(), 2);
    scene.world.state = LevelState::Completed;
    frame();
    EXPECT_FALSE(player()->isFiring());
    input.buttons = 0;
    input.pointer = {500, 500};
    frame();
    EXPECT_EQ(player()->gun.aim, (Vec2{500, 500})) << "aiming goes on in every state";
}

// A tap fires one shot and stops, as a short press does, also when the world does not
// step in the tap's frame. Its bullet flies for longer than the frames counted, and a
// second shot would come within them.
TEST_F(PlayerControlTest, ATapOfTheLeftButtonFiresOneShot) {
    input.pointer = {400, 100};
    for (bool stepsInItsFrame : {true, false}) {
        frames(60);  // the gun is ready and the last bullet gone
        tap(input.pointer);
        if (stepsInItsFrame) {
            frame();
        } else {
            scene.control.handleInput(scene.world, scene.world.controller, input, camera, now);
            input.events.clear();
        }
        frames(12);
        EXPECT_EQ(bullets(), 1) << (stepsInItsFrame ? "a step in the tap's frame" : "no step in the tap's frame");
        EXPECT_FALSE(player()->isFiring());
        const Vec2 d = input.pointer - player()->body()->position();
        EXPECT_NEAR(player()->facing, std::atan2(d.x, -d.y), 1e-5f) << "it turned to its aim to shoot";
    }
}

// A press while the gun cools down is kept until the gun can fire, so that tapping
// never fires slower than holding: ten taps 100 ms apart, 8 steps of the world's time
// at 1.35 times real time, against the button held as long. More presses within one
// cool-down still make one shot: the gun keeps one press, not a queue of them.
TEST_F(PlayerControlTest, APressWhileTheGunCoolsDownFiresOnceTheGunCan) {
    input.pointer = {400, 100};
    constexpr int taps = 10, tapSteps = 8;
    input.buttons = MouseButton::Left;
    frames((taps - 1) * tapSteps + 1);
    input.buttons = 0;
    const int heldShots = shots;
    frames(60);

    shots = 0;
    for (int i = 0; i < taps; ++i) {
        tap(input.pointer);
        frames(tapSteps);
    }
    frames(60);
    EXPECT_GE(shots, heldShots) << "taps fired slower than the button held";

    shots = 0;
    for (int i = 0; i < 4; ++i) {
        tap(input.pointer);
        frame();
    }
    frames(60);
    EXPECT_EQ(shots, 2) << "a shot at once, and one for the taps while the gun cooled down";
}

TEST_F(PlayerControlTest, GrenadeFliesOnReleaseAndBlowsUp) {
    scene.world.grenades = 2;
    auto* alien = spawn<TargetActor>(scene.world, ActorKind::Alien, CollisionLayer::Creature, Vec2{200, 440});
    input.pointer = {200, 440};  // far enough for the blast to spare the thrower
    input.events.push_back(buttonEvent(InputEventType::MouseDown, MouseButton::Right, input.pointer));
    frame();
    EXPECT_EQ(scene.world.grenades, 2) << "nothing on the press";
    input.events.push_back(buttonEvent(InputEventType::MouseUp, MouseButton::Right, input.pointer));
    frame();
    EXPECT_EQ(scene.world.grenades, 1);
    frames(180);  // on the alien at once, or by its fuse
    EXPECT_LT(alien->health()->value(), 0.0f);
    input.events.push_back(keyEvent(InputEventType::KeyUp, KeyCode::Space));
    frame();
    EXPECT_EQ(scene.world.grenades, 0);
    input.events.push_back(keyEvent(InputEventType::KeyUp, KeyCode::Space));
    const std::size_t before = scene.world.actors.size();
    frame();
    EXPECT_LE(scene.world.actors.size(), before) << "no grenade without grenades";
    scene.world.freeGrenades = 1;
    input.events.push_back(keyEvent(InputEventType::KeyUp, KeyCode::Space));
    frame();
    EXPECT_EQ(scene.world.grenades, 0);
}

TEST_F(PlayerControlTest, SplittingAndClickingSwitchTeams) {
    Soldier* first = player();
    Soldier* follower = splitTheSquad();
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->leader, nullptr);
    EXPECT_EQ(follower->avoided, first);
    EXPECT_NE(follower->teamNumber, first->teamNumber);
    frames(60);
    for (Soldier* s : scene.squad())
        if (s != first) {
            EXPECT_EQ(headOf(s), follower) << "the cut chain keeps together";
        }

    // The player walks away, so the cut team stays on its own.
    hold(KeyCode::D, true);
    frames(120);
    hold(KeyCode::D, false);
    frames(60);
    EXPECT_EQ(first->teamMembers().size(), 1u);

    // A click on the last soldier of the other team gives the player that team's head.
    Soldier* tail = follower;
    for (bool found = true; found;) {
        found = false;
        for (Soldier* s : scene.squad())
            if (s->leader == tail) tail = s, found = true;
    }
    input.buttons = MouseButton::Left;
    input.events.push_back(buttonEvent(InputEventType::MouseDown, MouseButton::Left, tail->body()->position()));
    frame();
    EXPECT_EQ(player(), follower);
    EXPECT_FALSE(follower->isFiring()) << "the click that took control does not fire";
    EXPECT_FALSE(first->isPlayerControlled());
    input.buttons = 0;
    frame();
    input.buttons = MouseButton::Left;
    frame();
    EXPECT_TRUE(follower->isFiring());
    input.buttons = 0;
    frame();

    // A tap on a soldier of the player's own team keeps control and fires.
    shots = 0;
    tap(tail->body()->position());
    frames(12);
    EXPECT_EQ(player(), follower);
    EXPECT_EQ(shots, 1);

    // A tap that takes control fires neither in its frame nor after.
    shots = 0;
    tap(first->body()->position());
    frame();
    EXPECT_EQ(player(), first);
    EXPECT_FALSE(first->isFiring());
    frames(12);
    EXPECT_FALSE(first->isFiring());
    EXPECT_EQ(shots, 0);
}

// T held for 2 s, the window system repeating it 25 times a second from 0.66 s on,
// while a click takes the team it cut off: its repeats cut nothing more.
TEST_F(PlayerControlTest, AHeldTSplitsOnceOnItsPress) {
    Soldier* first = player();
    Soldier* follower = splitTheSquad();
    ASSERT_NE(follower, nullptr);
    const float pressed = now;
    InputEvent repeat = keyEvent(InputEventType::KeyDown, KeyCode::T);
    repeat.repeat = true;
    for (float held = 0.66f; held < 2.0f; held += 0.04f) {
        while (now < pressed + held) frame();
        if (player() == first && held > 1.0f) tap(follower->body()->position());
        input.events.push_back(repeat);
        frame();
    }
    ASSERT_EQ(player(), follower);
    for (Soldier* s : scene.squad())
        if (s != first) {
            EXPECT_EQ(headOf(s), follower) << "a repeat cut the team taken";
        }
}

TEST_F(PlayerControlTest, AClickOnATeamWhoseLeaderJustDiedTakesItsNextSoldier) {
    frames(180);
    Soldier* first = player();
    Soldier* follower = nullptr;
    for (Soldier* s : scene.squad())
        if (s->leader == first) follower = s;
    ASSERT_NE(follower, nullptr);
    input.events.push_back(keyEvent(InputEventType::KeyDown, KeyCode::T));
    frame();
    frames(60);
    hold(KeyCode::D, true);
    frames(120);
    hold(KeyCode::D, false);
    Soldier* second = nullptr;
    for (Soldier* s : scene.squad())
        if (s->leader == follower) second = s;
    ASSERT_NE(second, nullptr);
    follower->health()->damage(2.0f);
    frame();
    input.events.push_back(buttonEvent(InputEventType::MouseDown, MouseButton::Left, second->body()->position()));
    frame();
    EXPECT_EQ(player(), second);
}
