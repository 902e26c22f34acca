/*
 * Tests cars and tanks: boarding with a squad and a battery, a starter failing without power,
 * braking before reversing, and turn rates. It also covers running over units, sinking in deep
 * water, leaving a moving car, tank turrets, shells and reloading, and driving by keys.
 * VehicleScene adds lookups for the level's one vehicle and for actors by kind, and drives the
 * world's controller frame by frame. Its getIn places the player beside the vehicle so it boards
 * in one frame. Several tests send raw input events through the scene's control to check what the
 * player's keys and clicks do.
 */
#include <gtest/gtest.h>

#include "tests/support/actors/squad_scene.h"
#include "tests/support/world/placed.h"
#include "tests/support/actors/target_actor.h"
#include "game/actors/enemies/alien.h"
#include "game/actors/level_objects/sheep.h"
#include "game/actors/squad/aim.h"
#include "game/actors/vehicles/car.h"
#include "game/actors/vehicles/tank.h"
#include "engine/input.h"
#include "game/world/core/geometry.h"
#include "game/world/drawing/camera_controller.h"
#include "tests/support/world/sprite_recorder.h"
#include "game/world/levels/property_key.h"

namespace {

// Sprite ids given to placed objects; the battery's id is also what a soldier's carried field
// holds once the battery is picked up.
constexpr SpriteId battery = 173;
constexpr SpriteId orangeCar = 132;
constexpr SpriteId tankSprite = 133;
constexpr SpriteId barrelPicture = 175;

// A wide open level with the squad at (200, 600) onwards and the given objects.
Level openLevel(int soldiers, std::vector<LevelObject> objects) {
    Level level = squadLevel(soldiers);
    level.worldWidth = 3000.0f;
    // Only the squad level's own objects, the soldier starts, are moved to y 600; the test's
    // objects are added after and keep their own y.
    for (LevelObject& start : level.objects) start.y = 600.0f;
    level.objects.insert(level.objects.end(), objects.begin(), objects.end());
    return level;
}

// Each level here has at most one vehicle, so vehicle() finds it, or gives null once it is gone.
struct VehicleScene : SquadScene {
    explicit VehicleScene(const Level& level) : SquadScene(level) {}

    // Cars and tanks both report the Vehicle kind, so T must match the object the level placed.
    template <class T = Vehicle>
    T* vehicle() const {
        for (const auto& actor : world.actors)
            if (actor->kind() == ActorKind::Vehicle) return static_cast<T*>(actor.get());
        return nullptr;
    }
    std::vector<Actor*> all(ActorKind kind) const {
        std::vector<Actor*> found;
        for (const auto& actor : world.actors)
            if (actor->kind() == kind) found.push_back(actor.get());
        return found;
    }
    // Gives up after 600 frames, 10 s at 60 steps, without asserting that the point was reached;
    // within 1 unit counts as there.
    void walkTo(Soldier* soldier, Vec2 point) {
        soldier->moveTo(point);
        for (int i = 0; i < 600 && distance(soldier->body()->position(), point) > 1.0f; ++i) frame();
    }
    // The player's soldier at the vehicle with its order given: it gets in in this frame.
    void getIn() {
        Soldier* player = controlled();
        // Set 30 above the vehicle, then ordered to its own spot so no earlier order moves it
        // away.
        player->body()->setPosition(vehicle()->position() + Vec2{0, -30});
        player->moveTo(player->body()->position());
        player->enterVehicle();
        frame();
    }
    // Steers the player's unit, the vehicle, towards the point for that long, or for one step.
    void driveTowards(Vec2 point, float seconds = 0.0f) {
        // With seconds 0 the do-while still runs one frame; otherwise it runs until world time
        // passes the end, so it can overshoot by part of a step.
        const float end = world.time + seconds;
        do {
            world.controller.moveTo(point);
            frame();
        } while (world.time < end);
    }
    void coastToAStop() {
        // Both the measured speed and the mover's speed must reach zero, since the measured one
        // lags by a step; capped at 600 frames.
        for (int i = 0; i < 600 && (vehicle()->speed > 0.0f || vehicle()->body_.mover->speed() > 0.0f); ++i) {
            world.controller.stop();
            frame();
        }
    }
};

}  // namespace

TEST(Vehicle, TheSquadBringsTheBatteryDrivesOverAliensAndGetsOut) {
    VehicleScene scene(openLevel(
        2, {placed(LevelObjectType::PickupPortable, 10, {400, 600}, {}, battery),
            placed(LevelObjectType::Car, 11, {500, 650}, {{PropertyKey::NeedsPower, "1"}}, orangeCar),
            placed(LevelObjectType::Alien, 12, {1300, 650}), placed(LevelObjectType::Alien, 13, {1340, 660})}));
    Soldier* player = scene.controlled();
    Soldier* follower = scene.squad()[1];
    Car* car = scene.vehicle<Car>();
    ASSERT_TRUE(car->needsPower);
    scene.run(2.0f);  // the squad forms its chain
    ASSERT_EQ(follower->leader, player);
    scene.walkTo(player, {400, 600});
    // Walking over the battery pickup makes the player carry it.
    ASSERT_EQ(player->carried, battery);

    // 30 above the car at (500, 650), within reach to board.
    scene.walkTo(player, {500, 620});
    player->enterVehicle();
    scene.frame();
    ASSERT_TRUE(player->inVehicle());
    EXPECT_FALSE(car->needsPower) << "the battery is used up";
    EXPECT_EQ(player->carried, 0);
    EXPECT_TRUE(scene.all(ActorKind::Pickup).empty());
    // Control passes to the car as soon as the player is inside.
    EXPECT_EQ(scene.world.controller.controlled, car);
    EXPECT_EQ(scene.world.messageText, "Press E to get in or out.");
    scene.run(3.0f);
    // The follower boards on its own, coming after its leader.
    ASSERT_TRUE(follower->inVehicle()) << "the follower came after its leader";
    ASSERT_EQ(car->state, VehicleState::Driving);

    // At each alien in turn, braking for the sharp turns as a driver would.
    for (int i = 0; i < 1200 && !scene.all(ActorKind::Alien).empty(); ++i) {
        const Vec2 alien = scene.all(ActorKind::Alien).front()->body()->position();
        // Heading 0 faces up, towards negative y, so the forward vector is (sin, −cos).
        const Vec2 ahead{std::sin(car->heading), -std::cos(car->heading)};
        // A target more than 60° off the nose (dot below 0.5) at over 300 is sharp; the car is
        // then steered at a point 100 behind it, which makes it brake, as the reversal test shows.
        const bool sharp = dot(ahead, unitOrZero(alien - car->position())) < 0.5f && car->speed > 300.0f;
        scene.world.controller.moveTo(sharp ? car->position() - ahead * 100.0f : alien);
        scene.frame();
    }
    EXPECT_TRUE(scene.all(ActorKind::Alien).empty()) << "both run over";
    EXPECT_GE(car->runOverCount, 2);

    scene.coastToAStop();
    // Leaving once stopped starts unloading: the player is out after one frame, the follower about
    // 2 s later.
    car->exitVehicle();
    EXPECT_EQ(car->state, VehicleState::Unloading);
    scene.frame();
    EXPECT_FALSE(player->inVehicle());
    EXPECT_EQ(scene.world.controller.controlled, player) << "the first out takes control back";
    EXPECT_TRUE(follower->inVehicle());
    // Passengers leave about 2 s apart, so 2.1 s lets the second out and the car parks.
    scene.run(2.1f);
    EXPECT_FALSE(follower->inVehicle());
    EXPECT_EQ(car->state, VehicleState::Parked);
}

TEST(Vehicle, WithoutItsBatteryTheStarterFailsAndEverybodyGetsOut) {
    VehicleScene scene(
        openLevel(1, {placed(LevelObjectType::Car, 11, {500, 650}, {{PropertyKey::NeedsPower, "true"}}, 131)}));
    Car* car = scene.vehicle<Car>();
    scene.run(2.5f);
    scene.getIn();
    // Getting into a car that still needs power tries the starter, which stalls.
    EXPECT_EQ(car->state, VehicleState::Stalled);
    EXPECT_FALSE(car->engineStarted);
    scene.frame();  // no sound device: the starter has already ended
    EXPECT_EQ(car->state, VehicleState::Unloading);
    scene.frame();
    // A stalled car lets everybody out, parks, and gives control back to the soldier.
    EXPECT_TRUE(car->passengers.empty());
    EXPECT_EQ(car->state, VehicleState::Parked);
    EXPECT_EQ(scene.world.controller.controlled, scene.squad()[0]);
}

// The measured speed spans the last two steps, as the vehicle compares its position
// with where it stood at the start of the step before; the engine's speed is the mover's.
TEST(Vehicle, AskedToTurnBackAtSpeedItBrakesThenReverses) {
    VehicleScene scene(openLevel(1, {placed(LevelObjectType::Car, 11, {500, 650}, {}, 131)}));
    Car* car = scene.vehicle<Car>();
    const Mover& engine = *car->body_.mover;
    scene.getIn();
    // π/2 radians faces right, with 0 facing up.
    car->heading = 1.5707964f;  // facing right
    while (engine.speed() < 100.0f) scene.driveTowards({2800, 650});
    const float fast = engine.speed();
    // A target straight behind at speed makes it brake in first gear instead of turning.
    scene.driveTowards({0, 650});
    EXPECT_TRUE(car->braking);
    EXPECT_EQ(car->gear, 1);
    // 800 a second per second over one 60th of a second takes about 13.33 off.
    EXPECT_NEAR(engine.speed(), fast - 800.0f / 60.0f, 1e-3f) << "loses 800 units a second per second";
    EXPECT_FLOAT_EQ(car->heading, 1.5707964f) << "no turning while braking";
    while (car->braking) scene.driveTowards({0, 650});
    EXPECT_LE(car->speed, 25.0f);
    // A second later it is in reverse and backing left, its engine held to 400 × 0.4 = 160.
    scene.driveTowards({0, 650}, 1.0f);
    EXPECT_EQ(car->gear, -1);
    EXPECT_LT(car->position().x, 500.0f) << "backing off to the left";
    EXPECT_LE(engine.speed(), 400.0f * 0.4f);
}

TEST(Vehicle, ATankTurnsAtFullRateFromStandstillACarByItsSpeed) {
    VehicleScene tank(openLevel(1, {placed(LevelObjectType::Tank, 11, {500, 650}, {}, tankSprite)}));
    tank.getIn();
    const float heading = tank.vehicle()->heading;
    // The tank turns 1.6 radians a second, about 0.0267 in one step, even from standstill.
    tank.driveTowards(tank.vehicle()->position() + Vec2{300, 0});
    EXPECT_NEAR(tank.vehicle()->heading - heading, -1.6f / 60.0f, 1e-5f) << "from facing down towards the right";

    VehicleScene car(openLevel(1, {placed(LevelObjectType::Car, 11, {500, 650}, {}, 131)}));
    car.getIn();
    car.driveTowards(car.vehicle()->position() + Vec2{300, 0});
    // Heading π, facing down, is unchanged while the car stands.
    EXPECT_EQ(car.vehicle()->heading, 3.14159265f) << "a car at a standstill cannot turn";
    // At a speed of 150 set by hand, the car turns 1.5/60 ≈ 0.025 radians in one step.
    car.vehicle()->speed = 150.0f;
    car.driveTowards(car.vehicle()->position() + Vec2{300, 0});
    EXPECT_NEAR(car.vehicle()->heading, 3.14159265f - 1.5f / 60.0f, 1e-5f);
}

TEST(Vehicle, RunsOverUnitsAboveItsSpeed) {
    struct Case {
        LevelObjectType type;
        SpriteId sprite;
        float speed;
        bool hurts;
    };
    // The car hurts at 360 but not at 300; the tank hurts at 101 but not at 100, so each case sits
    // on one side of that vehicle's threshold.
    for (const Case& c : {Case{LevelObjectType::Car, 131, 360, true}, Case{LevelObjectType::Car, 131, 300, false},
                          Case{LevelObjectType::Tank, tankSprite, 101, true},
                          Case{LevelObjectType::Tank, tankSprite, 100, false}}) {
        // NeverScared keeps the sheep from fleeing, so it stays under the vehicle, 10 units off,
        // for the one frame.
        VehicleScene scene(
            openLevel(0, {placed(c.type, 11, {500, 650}, {}, c.sprite),
                          placed(LevelObjectType::Sheep, 12, {510, 660}, {{PropertyKey::NeverScared, "1"}})}));
        Vehicle* vehicle = scene.vehicle();
        auto* sheep = static_cast<Sheep*>(scene.all(ActorKind::Sheep).front());
        vehicle->speed = c.speed;
        scene.frame();
        // A run-over sheep drops from 1 to −2; an unhurt one keeps 1.
        EXPECT_EQ(sheep->health()->value(), c.hurts ? -2.0f : 1.0f) << c.speed;
        EXPECT_EQ(vehicle->runOverCount, c.hurts ? 1 : 0);
    }
}

TEST(Vehicle, DrivenIntoDeepWaterItUnloadsAndSinks) {
    VehicleScene scene(openLevel(2, {placed(LevelObjectType::Car, 11, {500, 650}, {}, 131)}));
    scene.run(2.0f);  // the squad forms its chain
    scene.getIn();
    scene.run(5.0f);
    Vehicle* car = scene.vehicle();
    ASSERT_EQ(car->passengers.size(), 2u);
    // A deep-water actor spawned under the car starts the unloading at once.
    spawn<TargetActor>(scene.world, ActorKind::None, CollisionLayer::DeepWater, car->position(), Vec2{40, 40});
    scene.frame();
    EXPECT_EQ(car->state, VehicleState::Unloading) << "at once";
    // Passengers leave 2 s apart, and once empty the car is removed from the world, so vehicle()
    // gives null.
    scene.run(2.05f);
    EXPECT_EQ(car->passengers.size(), 1u) << "one out after 2 s";
    scene.run(2.05f);
    EXPECT_EQ(scene.vehicle(), nullptr) << "empty, it sank";
    for (Soldier* soldier : scene.squad()) EXPECT_FALSE(soldier->inVehicle());
}

TEST(Vehicle, AFarFollowerKeepsItBoardingAndAMovingCarCannotBeLeft) {
    VehicleScene scene(openLevel(2, {placed(LevelObjectType::Car, 11, {1500, 650}, {}, 131)}));
    scene.run(2.0f);
    Soldier* player = scene.controlled();
    ASSERT_EQ(scene.squad()[1]->leader, player);
    scene.getIn();
    Vehicle* car = scene.vehicle();
    // With the follower still far behind, the car stays in Boarding.
    EXPECT_EQ(car->state, VehicleState::Boarding);
    scene.driveTowards({2800, 650}, 0.5f);
    // While boarding it does not move on steering.
    EXPECT_EQ(car->position(), (Vec2{1500, 650})) << "it waits for the follower";
    scene.run(30.0f);
    ASSERT_EQ(car->state, VehicleState::Driving);

    scene.driveTowards({2800, 650}, 0.5f);
    ASSERT_GT(car->speed, 0.0f);
    // Leaving at speed only stops the car: it does not unload, and its steering is cleared.
    car->exitVehicle();
    EXPECT_NE(car->state, VehicleState::Unloading) << "still moving: it only stops";
    EXPECT_EQ(car->steer, (Vec2{}));
}

TEST(Vehicle, ATankTurnsItsTurretAndFiresShellsThatBlowUpOnContact) {
    constexpr Vec2 barrelAt{900, 650};
    VehicleScene scene(openLevel(1, {placed(LevelObjectType::Tank, 11, {500, 650}, {}, tankSprite),
                                     placed(LevelObjectType::Barrel, 12, barrelAt, {}, barrelPicture)}));
    scene.run(1.0f);  // its last shot counts as at world time -1
    scene.getIn();
    // A soldier-kind target between the tank at x 500 and the barrel at x 900, under the shell's
    // path.
    auto* bystander = spawn<TargetActor>(scene.world, ActorKind::Soldier, CollisionLayer::Soldier, Vec2{650, 650});
    Tank* tank = scene.vehicle<Tank>();
    scene.world.controller.aimAt(barrelAt);
    scene.world.controller.startFiring();
    // With the controller aiming and firing, the first shell leaves in this frame.
    scene.frame();
    ASSERT_EQ(scene.all(ActorKind::Projectile).size(), 1u) << "the first shell at once";
    SpriteRecorder recorder;
    // turretAngle is read after a draw: π/2, towards the barrel on the right.
    tank->draw(recorder.set);
    EXPECT_FLOAT_EQ(tank->turretAngle, 1.5707964f) << "the turret turned towards the aim";

    const float launched = tank->lastShot;
    while (!scene.all(ActorKind::Projectile).empty()) scene.frame();
    EXPECT_EQ(bystander->health()->value(), 1.0f) << "the shell flew over the soldier";
    const std::vector<Actor*> blasts = scene.all(ActorKind::Blast);
    ASSERT_FALSE(blasts.empty());
    EXPECT_LT(distance(blasts.front()->body()->position(), barrelAt), 60.0f) << "it blew up at the barrel";
    while (tank->lastShot == launched) scene.frame();
    EXPECT_GT(tank->lastShot, launched + 2.0f);
    EXPECT_LT(tank->lastShot, launched + 2.0f + 1.5f / 60.0f) << "the next shell in the first step after 2 s";
}

// A tap of the fire button while the tank reloads launches a shell once it has reloaded.
TEST(Vehicle, ATankKeepsATapUntilItHasReloaded) {
    VehicleScene scene(openLevel(1, {placed(LevelObjectType::Tank, 11, {500, 650}, {}, tankSprite)}));
    scene.run(1.0f);
    scene.getIn();
    Tank* tank = scene.vehicle<Tank>();
    FreeLookCamera camera;
    Input input;
    input.pointer = {900, 650};
    // Queues a left press and release in one input, hands it to the scene's control with time 0,
    // then runs a frame.
    const auto tap = [&] {
        for (InputEventType type : {InputEventType::MouseDown, InputEventType::MouseUp}) {
            InputEvent event;
            event.type = type;
            event.button = MouseButton::Left;
            input.events.push_back(event);
        }
        scene.control.handleInput(scene.world, scene.world.controller, input, camera, 0.0f);
        input.events.clear();
        scene.frame();
    };
    tap();
    const float launched = tank->lastShot;
    // lastShot equal to the world time means the first tap launched in that same frame.
    ASSERT_EQ(launched, scene.world.time) << "the first shell at once";
    // The second tap comes 1 s in, while reloading, and must be kept until the 2 s are up.
    scene.run(1.0f);
    tap();
    while (tank->lastShot == launched && scene.world.time < launched + 3.0f) scene.frame();
    EXPECT_GT(tank->lastShot, launched + 2.0f);
    EXPECT_LT(tank->lastShot, launched + 2.0f + 1.5f / 60.0f) << "the next shell in the first step after 2 s";
    // Once the kept tap has fired, the tank is not left firing.
    EXPECT_FALSE(tank->isFiring());
}

// The crew let out with E takes the player's fire with it: neither a tap made while
// the tank reloads nor the button still held launches a shell from the empty tank.
TEST(Vehicle, AnEmptyTankFiresNothingItsCrewAskedFor) {
    // Run once with the button tapped and once with it held.
    for (const bool held : {false, true}) {
        VehicleScene scene(openLevel(1, {placed(LevelObjectType::Tank, 11, {500, 650}, {}, tankSprite)}));
        scene.run(1.0f);
        scene.getIn();
        Tank* tank = scene.vehicle<Tank>();
        Soldier* crew = scene.squad()[0];
        FreeLookCamera camera;
        Input input;
        input.pointer = {900, 650};
        const auto frame = [&](std::vector<InputEvent> events) {
            input.events = std::move(events);
            scene.control.handleInput(scene.world, scene.world.controller, input, camera, 0.0f);
            scene.frame();
        };
        const auto button = [](InputEventType type) {
            InputEvent event;
            event.type = type;
            event.button = MouseButton::Left;
            return event;
        };
        InputEvent exit;
        exit.type = InputEventType::KeyDown;
        exit.key = KeyCode::E;
        frame({button(InputEventType::MouseDown), button(InputEventType::MouseUp)});
        const float launched = tank->lastShot;
        ASSERT_EQ(launched, scene.world.time) << "the first shell at once";
        scene.run(1.0f);
        // With held, the button state reports Left down for the rest of the run and no release is
        // sent.
        if (held) input.buttons = MouseButton::Left;
        frame({button(InputEventType::MouseDown)});
        if (!held) frame({button(InputEventType::MouseUp)});
        // E lets the crew out while the tank is still reloading.
        frame({exit});
        while (scene.world.time < launched + 4.5f) frame({});
        EXPECT_FALSE(crew->inVehicle()) << "held " << held;
        EXPECT_EQ(tank->lastShot, launched) << "held " << held << ": the empty tank fired";
    }
}

TEST(Vehicle, ATankAimedAtItselfLaunchesNothingButWaitsAndItsDeathKillsItsCrew) {
    VehicleScene scene(openLevel(1, {placed(LevelObjectType::Tank, 11, {500, 650}, {}, tankSprite)}));
    scene.run(1.0f);
    scene.getIn();
    Tank* tank = scene.vehicle<Tank>();
    // With no aim given the tank aims at itself: no projectile, yet lastShot is stamped, so it
    // still waits out the reload.
    tank->startFiring();
    scene.frame();
    EXPECT_TRUE(scene.all(ActorKind::Projectile).empty());
    EXPECT_EQ(tank->lastShot, scene.world.time);

    Soldier* crew = scene.squad()[0];
    // 9 damage destroys the tank in the next frame: it is removed, a blast appears, and the crew
    // inside dies with it.
    tank->health()->damage(9.0f);
    scene.frame();
    EXPECT_EQ(scene.vehicle(), nullptr);
    EXPECT_FALSE(crew->inVehicle());
    EXPECT_LT(crew->health()->value(), 0.0f);
    EXPECT_FALSE(scene.all(ActorKind::Blast).empty());
}

// The player's keys reach the vehicle as they reach a soldier: the vehicle key gets
// in and out, the movement keys steer, and the camera's centre follows the car.
TEST(Vehicle, ThePlayersKeysTakeTheSoldierInDriveAndGetOut) {
    VehicleScene scene(openLevel(1, {placed(LevelObjectType::Car, 11, {500, 650}, {}, 131)}));
    FreeLookCamera camera;
    Input input;
    // Input time starts at 10 and advances one 60th of a second per frame, in step with the world.
    float now = 10.0f;
    const auto frame = [&] {
        scene.control.handleInput(scene.world, scene.world.controller, input, camera, now);
        input.events.clear();
        scene.frame();
        now += 1.0f / 60.0f;
    };
    // Queues one KeyDown, flagged as a repeat when asked, and runs a frame.
    const auto press = [&](KeyCode key, bool repeat = false) {
        InputEvent event;
        event.type = InputEventType::KeyDown;
        event.key = key;
        event.repeat = repeat;
        input.events.push_back(event);
        frame();
    };
    Soldier* player = scene.controlled();
    // 30 above the car, within reach.
    player->body()->setPosition({500, 620});
    player->moveTo({500, 620});
    frame();
    press(KeyCode::E);
    ASSERT_TRUE(player->inVehicle());
    // The key held for 2 s: the window system repeats it 25 times a second from 0.66 s on.
    const float pressed = scene.world.time;
    // Repeats at 0.66, 0.70 and so on up to 1.98 s; none may take the player out again.
    for (float held = 0.66f; held < 2.0f; held += 0.04f) {
        while (scene.world.time < pressed + held) frame();
        press(KeyCode::E, true);
    }
    EXPECT_TRUE(player->inVehicle()) << "a held key gets in once, on its press";
    Car* car = scene.vehicle<Car>();
    // D held for 90 frames, 1.5 s, steers the car right.
    input.keysDown[std::size_t(KeyCode::D)] = 1;
    for (int i = 0; i < 90; ++i) frame();
    input.keysDown[std::size_t(KeyCode::D)] = 0;
    EXPECT_GT(car->position().x, 520.0f);
    Vec2 centre;
    // While the player drives, the squad centre the camera follows is the car's position.
    ASSERT_TRUE(scene.control.squadCentre(scene.world.controller, centre));
    EXPECT_EQ(centre, car->position());
    // Waits up to 5 s for the car to stop, since a moving car cannot be left.
    for (int i = 0; i < 300 && car->speed > 0.0f; ++i) frame();
    press(KeyCode::E);
    // One more frame lets the player get out.
    frame();
    EXPECT_FALSE(player->inVehicle());
    EXPECT_EQ(scene.world.controller.controlled, player);
}
