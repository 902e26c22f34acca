// A level that places one object of every type of the level format (more where a
// type needs partners: marks, areas, pads), spawned through the game's own classes
// and soaked under a scripted player.
#include <gtest/gtest.h>

#include <set>

#include "actors/squad_scene.h"
#include "engine/random.h"
#include "game/world/core/geometry.h"
#include "game/world/core/health.h"
#include "game/world/levels/property_key.h"
#include "world/sound_test_bus.h"
#include "world/sprite_recorder.h"

namespace {

using T = LevelObjectType;

// Builds a LevelObject at a point, fixing the field after the position at 3 as the other test
// levels do, with an optional property list and a sprite that defaults to 0.
LevelObject placed(T type, std::uint32_t id, Vec2 at, std::vector<ObjectProperty> properties = {},
                   SpriteId sprite = 0) {
    return {type, id, at.x, at.y, 3, sprite, std::move(properties)};
}

// 8 x 6 tiles of grass with a river of deep water across the fourth row.
Level allTypesLevel() {
    // Starts from squadLevel(4) and then resizes the grid and rewrites the tiles; the objects
    // below are appended, so whatever objects squadLevel put in remain.
    Level level = squadLevel(4);
    level.fileName = "all-types.xml";
    level.gridWidth = 8;
    level.gridHeight = 6;
    level.tileWidth = level.tileHeight = 256;
    level.worldWidth = 2048.0f;
    level.worldHeight = 1536.0f;
    level.tiles.assign(48, 0);
    // Row index 3 of an 8-wide grid starts at tile 24, so tiles 24 to 31 get type 27.
    for (std::size_t column = 0; column < 8; ++column) level.tiles[3 * 8 + column] = 27;
    // The ids 100 to 181 are referenced from other objects' property strings. Path marks point at
    // 123, and 123 links on to 124. The river chains 141, 179 and 180 and ends at a NextMark of 0.
    // Teleports 151 and 152 name each other. Gates take their second input under FirstGateInput +
    // 1, and win and lose read triggers 164 and 171. Changing an id means changing every string
    // that names it.
    const std::vector<LevelObject> objects{
        placed(T::Empty, 100, {10, 10}),
        placed(T::Unknown, 101, {10, 10}),
        placed(T::AirStrike, 102, {1000, 200}, {{PropertyKey::PathMark, "123"}}),
        placed(T::Alien, 103, {1700, 300}, {{PropertyKey::PathMark, "123"}}),
        placed(T::AmbientSound, 104, {0, 0}, {{PropertyKey::SoundFile, "cricket.wav"}, {PropertyKey::LoopSound, "1"}, {PropertyKey::LinkedActor, "103"}}),
        placed(T::Barrel, 105, {900, 250}, {}, 175),
        placed(T::Barrier, 106, {1100, 450}, {}, 136),
        placed(T::Brain, 107, {1800, 500}),
        placed(T::Building, 108, {1300, 250}, {{PropertyKey::StartingHealth, "3"}}, 57),
        placed(T::Bulb, 109, {1400, 600}, {{PropertyKey::InputTrigger, "154"}}),
        placed(T::Car, 110, {600, 550}, {{PropertyKey::NeedsPower, "1"}}, 132),
        placed(T::CheckpointMark, 111, {800, 400}),
        placed(T::Cloud, 112, {500, 300}, {{PropertyKey::CloudHeight, "0.6"}, {PropertyKey::Opacity, "0.8"}}, 178),
        placed(T::CutscenePlaybackActor, 113, {0, 0}),
        placed(T::Decal, 114, {700, 300}, {{PropertyKey::Opacity, "0.5"}}, 109),
        placed(T::DestroyGoldenSaucer, 115, {0, 0}, {{PropertyKey::InputTrigger, "159"}}),
        placed(T::Enemy, 116, {10, 10}),
        placed(T::EnemyGenerator, 117, {1600, 1300}, {{PropertyKey::Host, "146"}, {PropertyKey::GeneratorPathMark, "123"}, {PropertyKey::FirstProgram, "spawn Alien 2 3, delay 20, run 0"}}),
        placed(T::FloatingObject, 118, {300, 900}, {{PropertyKey::LoopThroughRiver, "1"}}, 150),
        placed(T::FurBall, 119, {1700, 1300}),
        placed(T::KillAllEnemy, 120, {0, 0}, {{PropertyKey::InputTrigger, "159"}}),
        placed(T::LaserTurret, 121, {1500, 1200}),
        placed(T::LevelMusicTheme, 122, {0, 0}),
        placed(T::LinkedMark, 123, {1700, 450}, {{PropertyKey::NextMark, "124"}}),
        placed(T::Mark, 124, {1500, 450}),
        placed(T::Mine, 125, {1000, 650}),
        placed(T::PickupGrenades, 126, {400, 400}),
        placed(T::PickupHint, 127, {450, 400}),
        placed(T::PickupMoney, 128, {500, 400}, {{PropertyKey::MoneyAmount, "50"}}),
        placed(T::PickupPortable, 129, {550, 400}, {}, 173),
        placed(T::PickupRankBoost, 130, {600, 400}),
        placed(T::PickupTimeFast, 131, {650, 400}),
        placed(T::PickupTimeSlow, 132, {700, 400}, {{PropertyKey::InputTrigger, "165"}}),
        placed(T::PlayerStartMark, 133, {250, 250}, {{PropertyKey::SquadSlot, "9"}}),
        placed(T::Raft, 134, {500, 880}),
        placed(T::Rainbow, 135, {0, 0}),
        placed(T::RecruitImpostor, 136, {300, 600}),
        placed(T::Board, 137, {1000, 1300}),
        placed(T::BoardPlaybackActor, 138, {0, 0}, {{PropertyKey::BoardId, "137"}, {PropertyKey::BoardScript, "pic 1, delay 2, pic 2, delay 2, restart"}}),
        placed(T::River, 139, {0, 0}, {{PropertyKey::FirstRiverMark, "141"}, {PropertyKey::RiverEndArea, "140"}, {PropertyKey::RiverStartArea, "145"}}),
        placed(T::RiverArea, 140, {1900, 768}, {{PropertyKey::AreaWidth, "148"}, {PropertyKey::AreaHeight, "256"}}),
        placed(T::RiverMark, 141, {0, 900}, {{PropertyKey::NextMark, "179"}}),
        placed(T::Robot, 142, {1800, 1100}),
        placed(T::RuleCheckpoints, 143, {0, 0}),
        placed(T::RuleKillAllEnemy, 144, {0, 0}),
        placed(T::RuleLogicalAnd, 181, {0, 0}),
        placed(T::RiverArea, 145, {0, 768}, {{PropertyKey::AreaWidth, "100"}, {PropertyKey::AreaHeight, "256"}}),
        placed(T::Saucer, 146, {1600, 1300}, {}, 66),
        placed(T::Sheep, 147, {900, 500}, {{PropertyKey::PathMark, "123"}, {PropertyKey::PenMark, "148"}}),
        placed(T::SheepPenMark, 148, {1000, 450}),
        placed(T::SoundScapePlaybackActor, 149, {0, 0}, {{PropertyKey::SoundScript, "loop cricket.wav 1, delay 5, goto 1"}}),
        placed(T::Tank, 150, {1200, 600}, {}, 133),
        placed(T::Teleport, 151, {400, 1200}, {{PropertyKey::PartnerTeleport, "152"}}),
        placed(T::Teleport, 152, {1100, 1200}, {{PropertyKey::PartnerTeleport, "151"}}),
        placed(T::Terrain, 153, {0, 0}),
        placed(T::Thunderstorm, 154, {0, 0}, {{PropertyKey::ClapInterval, "3"}}),
        placed(T::TriggerCheckpoints, 155, {0, 0}, {{PropertyKey::FirstCheckpoint, "111"}}),
        placed(T::TriggerDelay, 156, {0, 0}, {{PropertyKey::Delay, "5"}, {PropertyKey::InputTrigger, "170"}}),
        placed(T::TriggerDelayRandom, 157, {0, 0}, {{PropertyKey::ShortestDelay, "1"}, {PropertyKey::LongestDelay, "3"}}),
        placed(T::TriggerDestroyEnemyGenerators, 158, {0, 0}),
        placed(T::TriggerEnergy, 159, {0, 0}, {{PropertyKey::WatchedActor, "146"}}),
        placed(T::TriggerEnter, 160, {0, 0}, {{PropertyKey::X, "1000"}, {PropertyKey::Y, "1100"}, {PropertyKey::AreaWidth, "200"}, {PropertyKey::AreaHeight, "200"}}),
        placed(T::TriggerKillAllEnemy, 161, {0, 0}),
        placed(T::TriggerLogicalAnd, 162, {0, 0}, {{PropertyKey::FirstGateInput, "155"}, {PropertyKey::FirstGateInput + 1, "161"}}),
        placed(T::TriggerLogicalNot, 163, {0, 0}, {{PropertyKey::InputTrigger, "161"}}),
        placed(T::TriggerLogicalOr, 164, {0, 0}, {{PropertyKey::FirstGateInput, "155"}, {PropertyKey::FirstGateInput + 1, "166"}}),
        placed(T::TriggerLose, 165, {0, 0}, {{PropertyKey::InputTrigger, "171"}}),
        placed(T::TriggerMoney, 166, {0, 0}, {{PropertyKey::MoneyNeeded, "50"}}),
        placed(T::TriggerPickup, 167, {0, 0}, {{PropertyKey::WatchedPickup, "129"}}),
        placed(T::TriggerRemoveMines, 168, {0, 0}),
        placed(T::TriggerRunOverCount, 169, {0, 0}, {{PropertyKey::RunOverVehicle, "110"}, {PropertyKey::RunOversNeeded, "3"}}),
        placed(T::TriggerSheepAlive, 170, {0, 0}, {{PropertyKey::SheepNeeded, "1"}}),
        placed(T::TriggerSheepInPen, 171, {0, 0}),
        placed(T::TriggerStayAlive, 172, {0, 0}),
        placed(T::TriggerSwitch, 173, {0, 0}, {{PropertyKey::InputTrigger, "166"}}),
        placed(T::TriggerTimeLimit, 174, {0, 0}, {{PropertyKey::TimeLimit, "50"}}),
        placed(T::TriggerWin, 175, {0, 0}, {{PropertyKey::InputTrigger, "164"}}),
        placed(T::WeatherEffectRain, 176, {0, 0}),
        placed(T::WeatherEffectSnow, 177, {0, 0}),
        placed(T::Wind, 178, {0, 0}, {{PropertyKey::WindX, "60"}, {PropertyKey::WindY, "-20"}}),
        placed(T::RiverMark, 179, {1000, 880}, {{PropertyKey::NextMark, "180"}}),
        placed(T::RiverMark, 180, {2048, 900}, {{PropertyKey::NextMark, "0"}}),
    };
    // Appended after the squad objects rather than replacing them.
    level.objects.insert(level.objects.end(), objects.begin(), objects.end());
    return level;
}

// The types that build no actor by design.
const std::set<T> nothingToBuild{T::Empty,           T::Unknown,          T::Enemy,           T::LevelMusicTheme,
                                 T::RuleCheckpoints, T::RuleKillAllEnemy, T::RuleLogicalAnd, T::Terrain};

// Replaces the objects of squadLevel(0) with the given ones and counts the actors a fresh
// SquadScene ends up with. A new scene per call keeps each count independent of the others.
std::size_t actorCountWith(std::vector<LevelObject> objects) {
    Level level = squadLevel(0);
    level.objects = std::move(objects);
    SquadScene scene(level);
    return scene.world.actors.size();
}

}  // namespace

// Counting distinct placed types against levelObjectTypeCount shows each type is present, given
// that the types are the values 0 up to that count.
TEST(AllTypes, TheLevelPlacesEveryType) {
    std::set<T> placedTypes;
    for (const LevelObject& object : allTypesLevel().objects) placedTypes.insert(object.type);
    EXPECT_EQ(placedTypes.size(), std::size_t(levelObjectTypeCount));
}

TEST(AllTypes, EveryTypeBuildsItsActorOrNothingByDesign) {
    // Measuring against a level with no objects makes the check independent of any actors the
    // scene creates on its own.
    const std::size_t empty = actorCountWith({});
    for (std::uint32_t type = 0; type < levelObjectTypeCount; ++type) {
        // Each type is placed alone at 500, 500 with no properties and sprite 136, and counts as
        // built if it adds any actor. Types that normally need partners must still build their
        // actor without them, or be listed in nothingToBuild.
        const bool built = actorCountWith({placed(T(type), 1, {500, 500}, {}, 136)}) > empty;
        EXPECT_EQ(built, !nothingToBuild.count(T(type))) << levelObjectTypeName(type);
    }
}

// The scripted player takes the car, the tank, the raft and the teleports in turn,
// fires, throws grenades and is hurt now and then; every tenth step is drawn.
TEST(AllTypes, ASoakOfTheLevelRunsClean) {
    SoundTestBus sounds;
    SpriteRecorder recorder;
    SquadScene scene(allTypesLevel());
    World& world = scene.world;
    // The goals sit on the portable pickup, the car, the tank, the raft, teleport 151 and the
    // alien. step / 600 picks the goal, so 3600 steps visit each once; step 1300, for example,
    // gives index 2, the tank at 1200, 600.
    const std::vector<Vec2> goals{{550, 400}, {600, 550}, {1200, 600}, {500, 880}, {400, 1200}, {1700, 300}};
    std::set<ActorKind> driven;
    for (int step = 0; step < 3600; ++step) {
        // Handing over at every step keeps world.controller current whatever the previous tick
        // changed.
        scene.control.handOver(world, world.controller);
        // Steps with no controlled unit only tick the world.
        if (Controllable* unit = world.controller.controlled) {
            const Vec2 goal = goals[std::size_t(step / 600) % goals.size()];
            // The move, the aim 200 to the right of the goal and the boarding request are repeated
            // every eighth step, not given once per goal.
            if (step % 8 == 0) {
                unit->moveTo(goal);
                unit->aimAt(goal + Vec2{200, 0});
                unit->enterVehicle();
            }
            // Firing runs from step 150 to step 250 of each 300.
            if (step % 300 == 150) unit->startFiring();
            if (step % 300 == 250) unit->stopFiring();
            // Steps 440, 890, 1340 and so on ask the unit to leave any vehicle it is in.
            if (step % 450 == 440) unit->exitVehicle();
            // A grenade is granted just for this throw and taken back before the tick, so
            // freeGrenades is 0 at every tick. Throws happen at steps 60, 180, 300 and so on.
            if (step % 120 == 60) {
                world.freeGrenades = 1;
                unit->throwGrenade();
                world.freeGrenades = 0;
            }
            // Steps 899, 1799, 2699 and 3599 split the team; steps 999, 1999 and 2999 take 0.5 off
            // the controlled unit's health.
            if (step % 900 == 899) unit->splitTeam();
            if (step % 1000 == 999) unit->health()->damage(0.5f);
        }
        world.tick();
        // Records the kind of every actor whose controllable is the controlled unit, which is how
        // a boarded car shows up as a Vehicle.
        for (const auto& actor : world.actors)
            if (world.controller.controlled && actor->controllable() == world.controller.controlled)
                driven.insert(actor->kind());
        // Every tenth step draws all actors into a cleared recorder. This exercises drawing, but
        // the recorded sprites are not checked.
        if (step % 10 == 0) {
            recorder.sprites().clear();
            world.drawActors(recorder.set);
        }
    }
    // Beyond running all 3600 steps, the only expectation is that some vehicle was driven.
    EXPECT_TRUE(driven.count(ActorKind::Vehicle)) << "the player drove";
}
