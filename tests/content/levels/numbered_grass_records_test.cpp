// The sixteen numbered grass levels, slots 1 to 16 of the registry: each record
// against its level's header, tiles, counts and a sample of its objects, and all of
// them against the conventions they share.
#include "content/cutscenes.h"
#include "content/level_registry.h"
#include "game/world/levels/level_report.h"
#include "game/world/levels/property_key.h"
#include "tests/support/actors/level_play.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Type = LevelObjectType;

// One row of the expected-values table, checked by the parameterised tests against the level
// loaded from registry slot index; every text field is compared as exact text.
struct GrassLevel {
    // Registry slot passed to levelAt, running 1 to 16 here; it also names the test instance
    // through grassLevelName, so each value must be distinct.
    std::uint32_t index;
    const char* fileName;
    const char* title;
    std::int32_t gridHeight;   // 8 wide throughout
    // Compared as stored, not derived from the grid: nine rows of 256 would give 2304, yet the
    // nine-row levels expect 2100.
    float worldHeight;         // 2048 wide throughout
    // Space-separated tile numbers in the form tileRow builds, so "11 0 0 0 0 1 4 1" lists columns
    // 0 to 7 of row 0.
    const char* firstTileRow;  // row 0, west to east
    const char* lastTileRow;
    // Read by parseCounts into a name-to-count map, so the order of entries does not matter, but
    // every type present in the level must appear with its exact count.
    const char* countByType;  // "LinkedMark 38, Barrier 35, ..."
    // What the win delay waits for: one trigger, or the inputs of an And in key order.
    std::vector<Type> winCondition;
    // Text of the Delay property on the delay trigger that feeds TriggerWin, compared as a string,
    // so "2" would not match "2.0".
    const char* winDelay;
    // Expected output of levelReportNotes; an empty string means the report adds no notes for that
    // level.
    const char* reportNotes;
};

// Listed in gate-input key order, the order in which WinAndLoseNetwork collects an And's inputs,
// so these two are checked in this sequence, not as a set.
const std::vector<Type> generatorsAndKills = {Type::TriggerDestroyEnemyGenerators, Type::TriggerKillAllEnemy};
// A one-element condition: the win delay's input is the kill trigger itself, with no And gate
// between.
const std::vector<Type> killsOnly = {Type::TriggerKillAllEnemy};

// Sixteen entries, one per numbered grass level; the same vector feeds the parameterised suite,
// SharedConventions and the cut-scene count.
const std::vector<GrassLevel> grassLevels = {
    {1, "grass-2-01.xml", "Big river", 8, 2048, "11 0 0 0 0 1 4 1", "0 1 0 1 13 5 0 1",
     "LinkedMark 38, Barrier 35, RiverMark 20, FloatingObject 17, Decal 9, Building 5, Sheep 4, Alien 3, "
     "PlayerStartMark 3, Barrel 2, PickupGrenades 2, RiverArea 2, TriggerDelay 2, TriggerEnter 2, AmbientSound 1, "
     "CutscenePlaybackActor 1, EnemyGenerator 1, Mark 1, Raft 1, River 1, Saucer 1, TriggerDestroyEnemyGenerators 1, "
     "TriggerKillAllEnemy 1, TriggerLogicalAnd 1, TriggerLogicalOr 1, TriggerLose 1, TriggerStayAlive 1, "
     "TriggerSwitch 1, TriggerWin 1",
     generatorsAndKills, "2", ""},
    {2, "grass-2-02.xml", "Meeting across the river", 8, 2048, "0 0 0 0 25 24 4 1", "0 9 25 24 4 5 0 1",
     "Barrier 41, LinkedMark 29, FloatingObject 21, RiverMark 21, Decal 17, Barrel 3, Cloud 3, Sheep 3, Alien 2, "
     "PlayerStartMark 2, RiverArea 2, TriggerDelay 2, AmbientSound 1, Brain 1, Building 1, CutscenePlaybackActor 1, "
     "EnemyGenerator 1, Mark 1, PickupGrenades 1, River 1, Saucer 1, TriggerDestroyEnemyGenerators 1, "
     "TriggerKillAllEnemy 1, TriggerLogicalAnd 1, TriggerLogicalNot 1, TriggerLose 1, TriggerStayAlive 1, "
     "TriggerWin 1, Wind 1",
     generatorsAndKills, "2", ""},
    {3, "grass-2-03.xml", "Major operation", 8, 2048, "0 0 0 0 0 1 1 9", "27 27 27 27 27 24 0 1",
     "LinkedMark 32, Decal 14, Barrier 13, Brain 9, PickupMoney 8, PlayerStartMark 3, AmbientSound 2, Barrel 2, "
     "TriggerDelay 2, Alien 1, Building 1, Cloud 1, CutscenePlaybackActor 1, EnemyGenerator 1, Mark 1, Raft 1, "
     "Saucer 1, Sheep 1, TriggerDestroyEnemyGenerators 1, TriggerKillAllEnemy 1, TriggerLogicalAnd 1, "
     "TriggerLose 1, TriggerMoney 1, TriggerPickup 1, TriggerStayAlive 1, TriggerWin 1, Wind 1",
     {Type::TriggerMoney, Type::TriggerKillAllEnemy, Type::TriggerDestroyEnemyGenerators}, "2",
     "no crate, blasts reach the saucers"},
    {4, "grass-2-04.xml", "Waterbound", 8, 2048, "27 27 27 27 27 27 27 27", "27 27 27 27 27 27 27 27",
     "LinkedMark 30, Alien 4, PlayerStartMark 4, AmbientSound 2, TriggerDelay 2, Barrel 1, "
     "CutscenePlaybackActor 1, Decal 1, EnemyGenerator 1, Mark 1, PickupGrenades 1, Raft 1, Saucer 1, "
     "TriggerDestroyEnemyGenerators 1, TriggerKillAllEnemy 1, TriggerLogicalAnd 1, TriggerLogicalNot 1, "
     "TriggerLose 1, TriggerStayAlive 1, TriggerWin 1, Wind 1",
     generatorsAndKills, "2", ""},
    {5, "grass-2-05.xml", "Harm's way", 9, 2100, "0 0 0 0 0 1 4 1", "0 1 4 5 0 1 4 5",
     "LinkedMark 35, Barrier 24, Decal 16, FloatingObject 13, RiverMark 12, Brain 6, PlayerStartMark 4, Alien 3, "
     "Barrel 2, Cloud 2, PickupGrenades 2, Robot 2, Sheep 2, TriggerEnergy 2, TriggerLogicalAnd 2, "
     "TriggerLogicalNot 2, AmbientSound 1, Building 1, EnemyGenerator 1, Mark 1, PickupRankBoost 1, Raft 1, "
     "River 1, Saucer 1, TriggerDelay 1, TriggerDestroyEnemyGenerators 1, TriggerKillAllEnemy 1, "
     "TriggerLogicalOr 1, TriggerLose 1, TriggerStayAlive 1, TriggerWin 1, Wind 1",
     generatorsAndKills, "2", ""},
    {6, "grass-2-06.xml", "Send me your money", 8, 2048, "9 25 27 27 27 27 27 27", "15 25 28 22 22 22 22 29",
     "LinkedMark 44, Brain 17, Barrier 12, Decal 10, PickupMoney 8, Barrel 3, PlayerStartMark 3, Alien 2, "
     "TriggerDelay 2, AmbientSound 1, CutscenePlaybackActor 1, PickupGrenades 1, Raft 1, Robot 1, "
     "TriggerKillAllEnemy 1, TriggerLogicalAnd 1, TriggerLose 1, TriggerMoney 1, TriggerPickup 1, "
     "TriggerStayAlive 1, TriggerWin 1",
     {Type::TriggerMoney, Type::TriggerKillAllEnemy}, "5", ""},
    {7, "grass-2-07.xml", "Deep sea blue", 8, 2048, "30 18 31 27 27 27 27 27", "27 28 22 22 22 29 27 27",
     "LinkedMark 25, Brain 19, Alien 6, Barrel 5, PlayerStartMark 4, TriggerDelay 2, AmbientSound 1, Barrier 1, "
     "Building 1, CutscenePlaybackActor 1, Decal 1, PickupRankBoost 1, Raft 1, Robot 1, TriggerKillAllEnemy 1, "
     "TriggerLogicalNot 1, TriggerLose 1, TriggerStayAlive 1, TriggerWin 1",
     killsOnly, "2", ""},
    {8, "grass-2-08.xml", "Can you hear the music", 8, 2048, "0 0 0 0 0 9 4 1", "0 1 25 30 18 18 16 1",
     "LinkedMark 34, Barrier 16, Decal 11, Brain 9, AmbientSound 4, PlayerStartMark 4, EnemyGenerator 3, Mark 3, "
     "Saucer 3, Alien 2, Barrel 2, PickupGrenades 2, Robot 2, TriggerDelay 2, Building 1, Cloud 1, "
     "CutscenePlaybackActor 1, TriggerDestroyEnemyGenerators 1, TriggerKillAllEnemy 1, TriggerLogicalAnd 1, "
     "TriggerLogicalNot 1, TriggerLose 1, TriggerStayAlive 1, TriggerWin 1, Wind 1",
     generatorsAndKills, "2", ""},
    {9, "grass-2-09.xml", "Upon still waters", 8, 2048, "27 27 27 27 24 1 4 1", "27 27 27 24 0 5 0 1",
     "Barrier 52, Brain 13, Alien 11, LinkedMark 9, Decal 8, PlayerStartMark 4, Barrel 3, AmbientSound 1, "
     "Building 1, Cloud 1, CutscenePlaybackActor 1, FurBall 1, PickupGrenades 1, PickupRankBoost 1, Raft 1, "
     "TriggerDelay 1, TriggerEnter 1, TriggerKillAllEnemy 1, TriggerLose 1, TriggerStayAlive 1, TriggerWin 1, "
     "Wind 1",
     killsOnly, "2", ""},
    {10, "grass-2-10.xml", "Shelter from the storm", 8, 2048, "0 0 0 0 0 1 4 1", "27 27 27 27 27 27 27 27",
     "Barrier 54, LinkedMark 37, Decal 8, Sheep 6, PlayerStartMark 3, Building 2, Cloud 2, AmbientSound 1, "
     "EnemyGenerator 1, FurBall 1, Mark 1, PickupGrenades 1, PickupRankBoost 1, Saucer 1, Thunderstorm 1, "
     "TriggerDelay 1, TriggerDestroyEnemyGenerators 1, TriggerKillAllEnemy 1, TriggerLogicalAnd 1, "
     "TriggerLose 1, TriggerStayAlive 1, TriggerWin 1, WeatherEffectRain 1, Wind 1",
     generatorsAndKills, "2", ""},
    {11, "grass-2-11.xml", "A river too deep", 8, 2048, "0 0 6 8 12 8 14 8", "0 1 0 1 4 5 0 1",
     "LinkedMark 47, RiverMark 26, FloatingObject 24, Barrier 22, Decal 8, PlayerStartMark 4, AmbientSound 3, "
     "Barrel 3, Robot 3, EnemyGenerator 2, Mark 2, PickupGrenades 2, RiverArea 2, Saucer 2, Building 1, "
     "PickupRankBoost 1, Raft 1, River 1, TriggerDelay 1, TriggerDestroyEnemyGenerators 1, "
     "TriggerKillAllEnemy 1, TriggerLogicalAnd 1, TriggerLose 1, TriggerStayAlive 1, TriggerWin 1",
     generatorsAndKills, "2", ""},
    {12, "grass-2-12.xml", "From a distant shore", 8, 2048, "0 25 27 27 27 27 27 27", "27 27 27 27 27 24 1 0",
     "LinkedMark 16, Barrier 5, AmbientSound 2, Barrel 2, Decal 2, PlayerStartMark 2, CutscenePlaybackActor 1, "
     "EnemyGenerator 1, Mark 1, Raft 1, Saucer 1, TriggerDelay 1, TriggerDestroyEnemyGenerators 1, "
     "TriggerEnter 1, TriggerKillAllEnemy 1, TriggerLogicalAnd 1, TriggerLose 1, TriggerStayAlive 1, "
     "TriggerWin 1",
     generatorsAndKills, "2", "no crate, blasts reach the saucers"},
    {13, "grass-2-13.xml", "Don't forget to breathe", 8, 2048, "0 25 27 24 1 25 27 24", "25 27 27 28 22 29 27 24",
     "Brain 29, LinkedMark 24, Alien 11, Teleport 6, Barrel 3, Barrier 3, Decal 3, PlayerStartMark 3, "
     "AmbientSound 1, Building 1, PickupGrenades 1, PickupRankBoost 1, TriggerDelay 1, TriggerKillAllEnemy 1, "
     "TriggerLose 1, TriggerStayAlive 1, TriggerWin 1",
     killsOnly, "2", ""},
    {14, "grass-2-14.xml", "Do what you gotta do", 8, 2048, "0 9 25 27 27 24 4 1", "14 7 25 27 27 24 0 1",
     "LinkedMark 30, Barrier 19, Alien 6, Decal 6, AmbientSound 3, Barrel 3, EnemyGenerator 2, Mark 2, "
     "PlayerStartMark 2, Robot 2, Saucer 2, TriggerDelay 2, Building 1, Cloud 1, CutscenePlaybackActor 1, "
     "Sheep 1, Tank 1, TriggerDestroyEnemyGenerators 1, TriggerEnter 1, TriggerKillAllEnemy 1, "
     "TriggerLogicalAnd 1, TriggerLogicalNot 1, TriggerLose 1, TriggerStayAlive 1, TriggerWin 1, Wind 1",
     generatorsAndKills, "2", "no crate, a vehicle can be driven at the saucers"},
    {15, "grass-2-15.xml", "Start me up", 9, 2100, "2 14 7 0 0 1 4 1", "0 0 0 0 0 0 0 0",
     "LinkedMark 23, Barrier 16, Decal 5, PlayerStartMark 3, Barrel 2, TriggerDelay 2, AmbientSound 1, Car 1, "
     "Cloud 1, CutscenePlaybackActor 1, EnemyGenerator 1, Mark 1, PickupPortable 1, Saucer 1, Sheep 1, "
     "Thunderstorm 1, TriggerDestroyEnemyGenerators 1, TriggerEnter 1, TriggerKillAllEnemy 1, "
     "TriggerLogicalAnd 1, TriggerLose 1, TriggerStayAlive 1, TriggerWin 1, WeatherEffectRain 1, Wind 1",
     generatorsAndKills, "2", "no crate, a vehicle can be driven at the saucers"},
    {16, "grass-2-16.xml", "My head's in Mississippi", 8, 2048, "25 24 25 24 0 25 24 1", "25 24 25 24 0 25 24 1",
     "LinkedMark 20, Alien 17, Barrier 17, Brain 14, PlayerStartMark 4, Barrel 2, PickupGrenades 2, Robot 2, "
     "AmbientSound 1, Building 1, Decal 1, PickupRankBoost 1, Sheep 1, TriggerDelay 1, TriggerKillAllEnemy 1, "
     "TriggerLose 1, TriggerStayAlive 1, TriggerWin 1",
     killsOnly, "2", ""},
};

// Objects written out whole, the layer and position keys 11, 88 and 89 included.
struct SampleObject {
    // Registry slot of the level the object must be found in.
    std::uint32_t levelIndex;
    // Full expected object; its property list is compared key by key and text by text, so empty
    // values such as keys 65 to 73 must be present too.
    LevelObject object;
};

// Each sample is looked up by id within its level; the layer and sprite given positionally here
// must agree with keys 11 and 84-free fields as the level stores them.
const std::vector<SampleObject> sampleObjects = {
    {1, {LevelObjectType::EnemyGenerator, 493, 960.0f, 32.0f, 3, 0, {{11, "3"}, {34, "496"}, {39, "491"}, {40, "495"}, {64, "spawn Alien 3 2, delay 5, limit Alien 4, run 0"}, {65, ""}, {66, ""}, {67, ""}, {68, ""}, {69, ""}, {70, ""}, {71, ""}, {72, ""}, {73, ""}, {88, "960.0"}, {89, "32.0"}}}},
    {1, {LevelObjectType::River, 393, 80.0f, 1136.0f, 3, 0, {{11, "3"}, {31, "396"}, {37, "394"}, {38, "395"}, {87, "200"}, {88, "80.0"}, {89, "1136.0"}}}},
    {1, {LevelObjectType::LinkedMark, 537, 840.0f, 519.0f, 3, 0, {{11, "3"}, {32, "508"}, {88, "840.0"}, {89, "519.0"}}}},
    {1, {LevelObjectType::Barrier, 545, 275.0f, 404.0f, 2, 142, {{11, "2"}, {84, "SheepPenGateOpen"}, {88, "275.0"}, {89, "404.0"}}}},
    {2, {LevelObjectType::EnemyGenerator, 413, 1456.0f, 224.0f, 3, 0, {{11, "3"}, {34, "415"}, {39, "404"}, {40, "414"}, {64, "spawn Brain 4 2, limit Brain 8, delay 4, run 0"}, {65, ""}, {66, ""}, {67, ""}, {68, ""}, {69, ""}, {70, ""}, {71, ""}, {72, ""}, {73, ""}, {88, "1456.0"}, {89, "224.0"}}}},
    {2, {LevelObjectType::CutscenePlaybackActor, 135, 436.0f, 1801.0f, 3, 0, {{3, "in-bursts"}, {11, "3"}, {52, "212"}, {88, "436.0"}, {89, "1801.0"}}}},
    {2, {LevelObjectType::Cloud, 496, 912.0f, 1040.0f, 4, 178, {{11, "4"}, {62, "0.4"}, {84, "Cloud1"}, {88, "912.0"}, {89, "1040.0"}, {90, "0.7"}}}},
    {3, {LevelObjectType::TriggerMoney, 416, 528.0f, 304.0f, 3, 0, {{1, "1000000"}, {10, "1"}, {11, "3"}, {60, "Collect money"}, {88, "528.0"}, {89, "304.0"}}}},
    {3, {LevelObjectType::PickupMoney, 417, 540.0f, 108.0f, 2, 0, {{1, "125000"}, {11, "2"}, {52, "0"}, {88, "540.0"}, {89, "108.0"}}}},
    {3, {LevelObjectType::TriggerPickup, 506, 496.0f, 192.0f, 3, 0, {{10, "0"}, {11, "3"}, {36, "417"}, {88, "496.0"}, {89, "192.0"}}}},
    {4, {LevelObjectType::Raft, 464, 160.0f, 1696.0f, 2, 0, {{11, "2"}, {88, "160.0"}, {89, "1696.0"}}}},
    {4, {LevelObjectType::PlayerStartMark, 465, 144.0f, 1712.0f, 3, 0, {{11, "3"}, {75, "0"}, {82, "0"}, {88, "144.0"}, {89, "1712.0"}}}},
    {4, {LevelObjectType::CutscenePlaybackActor, 512, 80.0f, 1824.0f, 3, 0, {{3, "crowded"}, {11, "3"}, {52, "514"}, {88, "80.0"}, {89, "1824.0"}}}},
    {5, {LevelObjectType::EnemyGenerator, 460, 1568.0f, 1280.0f, 3, 0, {{11, "3"}, {34, "526"}, {39, "459"}, {40, "462"}, {64, "trigger 553, spawn Brain 10 2, spawn Alien 4 4, delay 10, limit Brain 4, limit Alien 2, delay 4, run 1"}, {65, "delay 10, limit Brain 4, limit Alien 2, spawn Brain 5 2, spawn Alien 2 3, run 1"}, {66, ""}, {67, ""}, {68, ""}, {69, ""}, {70, ""}, {71, ""}, {72, ""}, {73, ""}, {88, "1568.0"}, {89, "1280.0"}}}},
    {5, {LevelObjectType::TriggerEnergy, 554, 1376.0f, 912.0f, 3, 0, {{10, "0"}, {11, "3"}, {12, "465"}, {60, ""}, {88, "1376.0"}, {89, "912.0"}}}},
    {5, {LevelObjectType::River, 433, 352.0f, 880.0f, 3, 0, {{11, "3"}, {31, "435"}, {37, "0"}, {38, "0"}, {87, "120"}, {88, "352.0"}, {89, "880.0"}}}},
    {5, {LevelObjectType::LinkedMark, 540, 450.0f, 455.0f, 3, 0, {{11, "3"}, {32, "0"}, {88, "450.0"}, {89, "455.0"}}}},
    {6, {LevelObjectType::TriggerMoney, 482, 591.0f, 283.0f, 3, 0, {{1, "1000000"}, {10, "1"}, {11, "3"}, {60, "Collect money"}, {88, "591.0"}, {89, "283.0"}}}},
    {6, {LevelObjectType::TriggerPickup, 551, 368.0f, 944.0f, 3, 0, {{10, "0"}, {11, "3"}, {36, "486"}, {88, "368.0"}, {89, "944.0"}}}},
    {6, {LevelObjectType::TriggerDelay, 370, 386.0f, 350.0f, 3, 0, {{4, "5"}, {10, "0"}, {11, "3"}, {52, "483"}, {60, ""}, {88, "386.0"}, {89, "350.0"}}}},
    {7, {LevelObjectType::Building, 580, 1110.0f, 1677.0f, 2, 59, {{5, "1.0"}, {11, "2"}, {84, "Ice Hut"}, {88, "1110.0"}, {89, "1677.0"}}}},
    {7, {LevelObjectType::CutscenePlaybackActor, 588, 1184.0f, 800.0f, 3, 0, {{3, "great"}, {11, "3"}, {52, "590"}, {88, "1184.0"}, {89, "800.0"}}}},
    {7, {LevelObjectType::LinkedMark, 578, 1265.0f, 1786.0f, 3, 0, {{11, "3"}, {32, "573"}, {88, "1265.0"}, {89, "1786.0"}}}},
    {8, {LevelObjectType::EnemyGenerator, 451, 1632.0f, 1248.0f, 3, 0, {{11, "3"}, {34, "478"}, {39, "396"}, {40, "446"}, {64, "limit Brain 5, delay 5, spawn Brain 5 9, run 0"}, {65, ""}, {66, ""}, {67, ""}, {68, ""}, {69, ""}, {70, ""}, {71, ""}, {72, ""}, {73, ""}, {88, "1632.0"}, {89, "1248.0"}}}},
    {8, {LevelObjectType::AmbientSound, 453, 144.0f, 1648.0f, 3, 0, {{11, "3"}, {39, "395"}, {52, "0"}, {54, "1"}, {79, "tuckaSilver.wav"}, {88, "144.0"}, {89, "1648.0"}}}},
    {8, {LevelObjectType::LinkedMark, 472, 592.0f, 1408.0f, 3, 0, {{11, "3"}, {32, "456"}, {88, "592.0"}, {89, "1408.0"}}}},
    {9, {LevelObjectType::TriggerEnter, 513, 1371.0f, 30.0f, 3, 0, {{7, "110"}, {10, "0"}, {11, "3"}, {60, ""}, {87, "32"}, {88, "1371.0"}, {89, "30.0"}}}},
    {9, {LevelObjectType::FurBall, 478, 1472.0f, 1664.0f, 2, 0, {{11, "2"}, {33, "480"}, {88, "1472.0"}, {89, "1664.0"}}}},
    {9, {LevelObjectType::Barrier, 440, 1380.0f, -18.0f, 2, 75, {{11, "2"}, {84, "WallVerticalTop"}, {88, "1380.0"}, {89, "-18.0"}}}},
    {10, {LevelObjectType::Thunderstorm, 396, 464.0f, 208.0f, 3, 0, {{9, "10"}, {11, "3"}, {52, "0"}, {88, "464.0"}, {89, "208.0"}}}},
    {10, {LevelObjectType::WeatherEffectRain, 397, 480.0f, 144.0f, 3, 0, {{11, "3"}, {88, "480.0"}, {89, "144.0"}}}},
    {10, {LevelObjectType::Sheep, 467, 685.0f, 97.0f, 2, 0, {{11, "2"}, {33, "470"}, {35, "0"}, {59, "1"}, {74, "0"}, {88, "685.0"}, {89, "97.0"}}}},
    {10, {LevelObjectType::Wind, 433, 400.0f, 304.0f, 3, 0, {{11, "3"}, {85, "25"}, {86, "0"}, {88, "400.0"}, {89, "304.0"}}}},
    {11, {LevelObjectType::River, 404, 1936.0f, 208.0f, 3, 0, {{11, "3"}, {31, "407"}, {37, "405"}, {38, "0"}, {87, "200"}, {88, "1936.0"}, {89, "208.0"}}}},
    {11, {LevelObjectType::RiverArea, 406, 2112.0f, 1328.0f, 3, 0, {{7, "400"}, {11, "3"}, {87, "64"}, {88, "2112.0"}, {89, "1328.0"}}}},
    {11, {LevelObjectType::LinkedMark, 484, 988.0f, 1568.0f, 3, 0, {{11, "3"}, {32, "0"}, {88, "988.0"}, {89, "1568.0"}}}},
    {11, {LevelObjectType::FloatingObject, 433, 2038.0f, 601.0f, 2, 172, {{11, "2"}, {76, "1"}, {84, "WaterFloatingObject01"}, {88, "2038.0"}, {89, "601.0"}}}},
    {12, {LevelObjectType::EnemyGenerator, 510, 1744.0f, 1712.0f, 3, 0, {{11, "3"}, {34, "514"}, {39, "511"}, {40, "513"}, {64, "delay 5, spawn Brain 10 4, limit Brain 8, run 0"}, {65, ""}, {66, ""}, {67, ""}, {68, ""}, {69, ""}, {70, ""}, {71, ""}, {72, ""}, {73, ""}, {88, "1744.0"}, {89, "1712.0"}}}},
    {12, {LevelObjectType::TriggerEnter, 538, 81.0f, 444.0f, 3, 0, {{7, "90"}, {10, "0"}, {11, "3"}, {60, ""}, {87, "90"}, {88, "81.0"}, {89, "444.0"}}}},
    {12, {LevelObjectType::Barrel, 509, 1665.0f, 1700.0f, 2, 177, {{11, "2"}, {84, "Barrel3"}, {88, "1665.0"}, {89, "1700.0"}}}},
    {13, {LevelObjectType::Teleport, 556, 1264.0f, 112.0f, 3, 0, {{11, "3"}, {41, "557"}, {88, "1264.0"}, {89, "112.0"}}}},
    {13, {LevelObjectType::Teleport, 549, 1824.0f, 1248.0f, 3, 0, {{11, "3"}, {41, "555"}, {88, "1824.0"}, {89, "1248.0"}}}},
    {13, {LevelObjectType::Alien, 579, 41.0f, 793.0f, 2, 0, {{11, "2"}, {33, "0"}, {88, "41.0"}, {89, "793.0"}}}},
    {14, {LevelObjectType::Tank, 406, 525.0f, 1189.0f, 2, 133, {{11, "2"}, {55, "0"}, {84, "CarHum"}, {88, "525.0"}, {89, "1189.0"}}}},
    {14, {LevelObjectType::EnemyGenerator, 489, 1632.0f, 240.0f, 3, 0, {{11, "3"}, {34, "491"}, {39, "469"}, {40, "490"}, {64, "trigger 510, delay 30, limit Brain 12, spawn Brain 12 4, delay 10, run 0"}, {65, ""}, {66, ""}, {67, ""}, {68, ""}, {69, ""}, {70, ""}, {71, ""}, {72, ""}, {73, ""}, {88, "1632.0"}, {89, "240.0"}}}},
    {14, {LevelObjectType::TriggerEnter, 510, 887.0f, 982.0f, 3, 0, {{7, "320"}, {10, "0"}, {11, "3"}, {60, ""}, {87, "90"}, {88, "887.0"}, {89, "982.0"}}}},
    {15, {LevelObjectType::PickupPortable, 417, 1028.0f, 517.0f, 2, 173, {{11, "2"}, {52, "0"}, {84, "PickupPortableBattery"}, {88, "1028.0"}, {89, "517.0"}}}},
    {15, {LevelObjectType::Car, 453, 1216.0f, 1920.0f, 2, 131, {{11, "2"}, {55, "1"}, {84, "WhiteCar"}, {88, "1216.0"}, {89, "1920.0"}}}},
    {15, {LevelObjectType::LinkedMark, 462, 1896.0f, 1345.98f, 3, 0, {{11, "3"}, {32, "463"}, {88, "1896.0"}, {89, "1345.98"}}}},
    {15, {LevelObjectType::Thunderstorm, 476, 496.0f, 320.0f, 3, 0, {{9, "10"}, {11, "3"}, {52, "0"}, {88, "496.0"}, {89, "320.0"}}}},
    {16, {LevelObjectType::Alien, 439, 504.0f, 139.17f, 2, 0, {{11, "2"}, {33, "432"}, {88, "504.0"}, {89, "139.17"}}}},
    {16, {LevelObjectType::Sheep, 487, 1952.0f, 990.0f, 2, 0, {{11, "2"}, {33, "486"}, {35, "0"}, {59, "0"}, {74, "0"}, {88, "1952.0"}, {89, "990.0"}}}},
    {16, {LevelObjectType::Barrier, 484, 1926.0f, 389.0f, 2, 70, {{11, "2"}, {84, "WallHorizontal01"}, {88, "1926.0"}, {89, "389.0"}}}},
};

// Linear search by id through the level's objects; returns null when the id is absent, which
// callers turn into an ASSERT failure rather than dereferencing.
const LevelObject* findObject(const Level& level, std::uint32_t id) {
    for (const LevelObject& object : level.objects)
        if (object.id == id) return &object;
    return nullptr;
}

// Flattens properties into ordered (key, text) pairs so two objects can be compared with one
// equality, with key order and empty values both mattering; the views point into object's strings,
// so object must outlive the result.
std::vector<std::pair<std::uint32_t, std::string_view>> keysAndTexts(const LevelObject& object) {
    std::vector<std::pair<std::uint32_t, std::string_view>> pairs;
    for (const ObjectProperty& property : object.properties) pairs.emplace_back(property.key, property.value);
    return pairs;
}

// Turns "LinkedMark 38, Barrier 35" into {Barrier: 35, LinkedMark: 38}; empty text gives an empty
// map, and a repeated name keeps its last count.
std::map<std::string, int> parseCounts(const std::string& text) {
    std::map<std::string, int> counts;
    std::istringstream in(text);
    std::string name;
    int count = 0;
    char comma = 0;
    // The extraction of count stops at the comma, which the next read consumes; after the final
    // entry the comma read fails at end of input, the next name read fails too and the loop ends.
    while (in >> name >> count) {
        counts[name] = count;
        in >> comma;
    }
    return counts;
}

// Tallies objects by the type's printable name so the result compares directly with parseCounts'
// map.
std::map<std::string, int> countByType(const Level& level) {
    std::map<std::string, int> counts;
    for (const LevelObject& object : level.objects) ++counts[std::string(levelObjectTypeName(object.type))];
    return counts;
}

// Assumes row-major tiles of gridWidth per row; with width 8, row 0 reads indexes 0 to 7 and row 7
// reads 56 to 63. Callers must ensure the tile vector holds gridWidth times gridHeight entries.
std::string tileRow(const Level& level, std::int32_t row) {
    std::string text;
    for (std::int32_t column = 0; column < level.gridWidth; ++column) {
        if (column > 0) text += ' ';
        text += std::to_string(level.tiles[static_cast<std::size_t>(column + level.gridWidth * row)]);
    }
    return text;
}

// The shortest text that reads back as the same float, with ".0" after a whole number.
std::string positionText(float value) {
    char buffer[32];
    // std::to_chars without a format gives the shortest text that parses back to the same float:
    // 1345.98f yields "1345.98", while 960.0f yields "960".
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    // Only whole numbers lack a point, so "960" becomes "960.0" and "-18" becomes "-18.0"; text in
    // exponent form is left untouched.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

// Expected layer for each type: decals 1, clouds 4, the listed placed props 2, and everything
// else, triggers and marks included, 3; e.g. Cloud 496 in level 2 sits on layer 4.
std::uint32_t layerOfType(Type type) {
    switch (type) {
    case Type::Decal: return 1;
    case Type::Alien:
    case Type::Barrel:
    case Type::Barrier:
    case Type::Brain:
    case Type::Building:
    case Type::Car:
    case Type::FloatingObject:
    case Type::FurBall:
    case Type::PickupGrenades:
    case Type::PickupMoney:
    case Type::PickupPortable:
    case Type::Raft:
    case Type::Robot:
    case Type::Saucer:
    case Type::Sheep:
    case Type::Tank: return 2;
    case Type::Cloud: return 4;
    default: return 3;
    }
}

// Whether the sprite fits the type; pictured props carry the sprite of their picture.
bool spriteFitsType(Type type, std::uint8_t sprite) {
    // Barriers, decals and buildings may use any nonzero sprite since their picture picks it; the
    // remaining listed types need a fixed sprite or range, and every other type must have sprite
    // 0, e.g. Tank 406 has 133.
    switch (type) {
    case Type::Barrier:
    case Type::Decal:
    case Type::Building: return sprite != 0;
    case Type::Barrel: return sprite >= 175 && sprite <= 177;
    case Type::Cloud: return sprite == 178 || sprite == 179;
    case Type::FloatingObject: return sprite == 172;
    case Type::Saucer: return sprite == 66;
    case Type::Car: return sprite == 131;
    case Type::Tank: return sprite == 133;
    case Type::PickupPortable: return sprite == 173;
    default: return sprite == 0;
    }
}

// Fixture parameterised by one table row; each TEST_P below runs once per entry of grassLevels.
class GrassLevelRecord : public testing::TestWithParam<GrassLevel> {};

// Names each test instance from the registry key of its slot; googletest requires these names to
// be unique within the suite.
std::string grassLevelName(const testing::TestParamInfo<GrassLevel>& info) {
    return levelKey(info.param.index);
}

}  // namespace

TEST_P(GrassLevelRecord, HeaderTilesAndCounts) {
    const GrassLevel& expected = GetParam();
    // Dereferenced without a null check, so every index in the table must resolve to a loaded
    // level.
    const Level& level = *levelAt(expected.index);
    EXPECT_EQ(level.fileName, expected.fileName);
    EXPECT_EQ(level.title, expected.title);
    // The header fields checked against constants here hold for all sixteen levels, so they are
    // not stored per row.
    EXPECT_EQ(level.mineDetector, 0);
    EXPECT_EQ(level.startGrenades, 0);
    EXPECT_EQ(level.gridWidth, 8);
    EXPECT_EQ(level.gridHeight, expected.gridHeight);
    EXPECT_EQ(level.tileWidth, 256);
    EXPECT_EQ(level.tileHeight, 256);
    EXPECT_EQ(level.worldWidth, 2048.0f);
    EXPECT_EQ(level.worldHeight, expected.worldHeight);
    // ASSERT rather than EXPECT: tileRow indexes the vector directly, so a short tile list must
    // stop the test before either row is read.
    ASSERT_EQ(level.tiles.size(), static_cast<std::size_t>(8 * expected.gridHeight));
    EXPECT_EQ(tileRow(level, 0), expected.firstTileRow);
    EXPECT_EQ(tileRow(level, expected.gridHeight - 1), expected.lastTileRow);
    // Whole-map equality fails on a missing type, an extra type or a single miscounted one.
    EXPECT_EQ(countByType(level), parseCounts(expected.countByType));
}

// Every level loses through a stay-alive trigger and wins through a delay of the
// level's condition that passes on the condition's objectives.
TEST_P(GrassLevelRecord, WinAndLoseNetwork) {
    const GrassLevel& expected = GetParam();
    const Level& level = *levelAt(expected.index);
    // If a level held several win or lose triggers the last one would win here; the count strings
    // fix each at one.
    const LevelObject* win = nullptr;
    const LevelObject* lose = nullptr;
    for (const LevelObject& object : level.objects) {
        if (object.type == Type::TriggerWin) win = &object;
        if (object.type == Type::TriggerLose) lose = &object;
    }
    // Both triggers are required, since the rest of the test follows links from them.
    ASSERT_TRUE(win && lose);
    // The lose trigger's input id names another object, which must exist and be the stay-alive
    // trigger.
    const LevelObject* stayAlive =
        findObject(level, static_cast<std::uint32_t>(lose->intProperty(PropertyKey::InputTrigger)));
    ASSERT_TRUE(stayAlive);
    EXPECT_EQ(stayAlive->type, Type::TriggerStayAlive);

    // Walks the win chain backwards: win takes its input from a delay, and the delay from the
    // condition.
    const LevelObject* delay =
        findObject(level, static_cast<std::uint32_t>(win->intProperty(PropertyKey::InputTrigger)));
    ASSERT_TRUE(delay);
    ASSERT_EQ(delay->type, Type::TriggerDelay);
    EXPECT_EQ(delay->textProperty(PropertyKey::Delay), expected.winDelay);
    // The delay must not count as an objective itself, yet it must carry an objective text
    // property whose value is empty.
    EXPECT_EQ(delay->textProperty(PropertyKey::Objective), "0");
    // Checked separately because textProperty alone cannot tell an absent property from an empty
    // one.
    ASSERT_TRUE(delay->findProperty(PropertyKey::ObjectiveText));
    EXPECT_EQ(delay->textProperty(PropertyKey::ObjectiveText), "");

    const LevelObject* condition =
        findObject(level, static_cast<std::uint32_t>(delay->intProperty(PropertyKey::InputTrigger)));
    ASSERT_TRUE(condition);
    std::vector<Type> inputs;
    // A condition that is not an And is recorded as one input, as in the kill-only levels; an And
    // is expanded into the types of the objects it reads.
    if (condition->type != Type::TriggerLogicalAnd) {
        inputs.push_back(condition->type);
    } else {
        // Gate inputs are scanned in ascending key order, which is why winCondition lists types in
        // that order; level 3 yields Money, KillAllEnemy, DestroyEnemyGenerators.
        for (std::uint32_t key = PropertyKey::FirstGateInput; key <= PropertyKey::LastGateInput; ++key) {
            const std::int32_t id = condition->intProperty(key);
            // Ids of zero or below mark unused gate slots and are skipped rather than looked up.
            if (id <= 0) continue;
            const LevelObject* input = findObject(level, static_cast<std::uint32_t>(id));
            // An ASSERT inside the loop ends the whole test at the first dangling input id.
            ASSERT_TRUE(input) << "input " << id;
            inputs.push_back(input->type);
            // Only money inputs carry further rules: the goal of 1000000, the objective flag set
            // and the "Collect money" text.
            if (input->type != Type::TriggerMoney) continue;
            EXPECT_EQ(input->textProperty(PropertyKey::MoneyNeeded), "1000000");
            EXPECT_TRUE(input->boolProperty(PropertyKey::Objective));
            EXPECT_EQ(input->textProperty(PropertyKey::ObjectiveText), "Collect money");
        }
    }
    // Compares the ordered input types, so a wrong type, a missing input or a changed key order
    // all fail.
    EXPECT_EQ(inputs, expected.winCondition);
}

TEST_P(GrassLevelRecord, ReportNotes) {
    // Exact text match; levels whose row has an empty note must produce no notes at all.
    EXPECT_EQ(levelReportNotes(*levelAt(GetParam().index)), GetParam().reportNotes);
}

// Runs each TEST_P once per row of grassLevels, named through grassLevelName.
INSTANTIATE_TEST_SUITE_P(LevelRecords, GrassLevelRecord, testing::ValuesIn(grassLevels), grassLevelName);

// Checks each sample object in full against its level, finding it by id so its place in the object
// list does not matter.
TEST(NumberedGrassLevels, SampleObjectsWhole) {
    for (const SampleObject& sample : sampleObjects) {
        const LevelObject& expected = sample.object;
        // Tags every failure inside this iteration with the level and object, since one loop
        // covers all samples.
        SCOPED_TRACE(testing::Message() << "level " << sample.levelIndex << ", object " << expected.id);
        const LevelObject* object = findObject(*levelAt(sample.levelIndex), expected.id);
        // A missing id stops the entire test, not just this sample.
        ASSERT_TRUE(object);
        EXPECT_EQ(object->type, expected.type);
        EXPECT_EQ(object->x, expected.x);
        EXPECT_EQ(object->y, expected.y);
        EXPECT_EQ(object->layer, expected.layer);
        EXPECT_EQ(object->spriteId, expected.spriteId);
        // Compares every property in order, so an extra, missing or reordered key fails as well as
        // a changed text.
        EXPECT_EQ(keysAndTexts(*object), keysAndTexts(expected));
    }
}

// Ids ascend and keys ascend; keys 11, 88 and 89 repeat the layer and position in
// the shortest text of the float; layers and sprites follow the type; every picture
// name has one sprite; the tiles come from the grass and river ranges.
TEST(NumberedGrassLevels, SharedConventions) {
    // Shared across all sixteen levels, so a picture name must map to the same sprite in every
    // level, not only within one.
    std::map<std::string_view, std::uint8_t> spriteOfPicture;
    for (const GrassLevel& expected : grassLevels) {
        const Level& level = *levelAt(expected.index);
        SCOPED_TRACE(level.fileName);
        // Tile numbers must stay at or below 31 and avoid 10, 19 and 23 in every level.
        for (std::uint16_t tile : level.tiles) {
            EXPECT_LE(tile, 31);
            EXPECT_TRUE(tile != 10 && tile != 19 && tile != 23) << tile;
        }
        // Starting at 0 means an object with id 0 fails the strict ascending check too.
        std::uint32_t previousId = 0;
        for (const LevelObject& object : level.objects) {
            SCOPED_TRACE(testing::Message() << "object " << object.id);
            EXPECT_GT(object.id, previousId);
            previousId = object.id;
            // Strictly increasing keys within each object, which also rules out duplicate keys.
            for (std::size_t i = 1; i < object.properties.size(); ++i)
                EXPECT_LT(object.properties[i - 1].key, object.properties[i].key);
            // The layer, x and y properties must repeat the object's fields exactly as text;
            // positionText fixes the form, so "960.0" passes but "960" fails.
            EXPECT_EQ(object.textProperty(PropertyKey::Layer), std::to_string(object.layer));
            EXPECT_EQ(object.textProperty(PropertyKey::X), positionText(object.x));
            EXPECT_EQ(object.textProperty(PropertyKey::Y), positionText(object.y));
            // Also checks that the text parses back to the stored coordinate; the -1.0f default
            // would only match an object actually placed at -1.
            EXPECT_EQ(object.floatProperty(PropertyKey::X, -1.0f), object.x);
            EXPECT_EQ(object.floatProperty(PropertyKey::Y, -1.0f), object.y);
            // Layer and sprite are tied to the type by the tables in layerOfType and
            // spriteFitsType.
            EXPECT_EQ(object.layer, layerOfType(object.type));
            EXPECT_TRUE(spriteFitsType(object.type, object.spriteId)) << int{object.spriteId};
            if (const ObjectProperty* picture = object.findProperty(PropertyKey::PictureName)) {
                // emplace keeps the first sprite seen for a name, so a later object with a
                // different sprite fails against that first one.
                const auto [entry, added] = spriteOfPicture.emplace(picture->value, object.spriteId);
                EXPECT_EQ(entry->second, object.spriteId) << picture->value;
            }
        }
    }
}

// Every cut-scene that a level places is in the catalogue, and none of them takes
// the player's unit away: play goes on while it runs.
TEST(NumberedGrassLevels, CutScenesExistAndLeaveControl) {
    // Counts placed cut-scene actors across all levels so the total can be pinned at the end.
    int placed = 0;
    for (const GrassLevel& expected : grassLevels) {
        for (const LevelObject& object : levelAt(expected.index)->objects) {
            if (object.type != Type::CutscenePlaybackActor) continue;
            ++placed;
            // Each actor's cut-scene name must resolve in the catalogue; an unknown name aborts
            // the test through the ASSERT.
            const CutsceneScript* script = findCutscene(object.textProperty(PropertyKey::CutsceneName));
            ASSERT_TRUE(script) << expected.fileName << ": " << object.textProperty(PropertyKey::CutsceneName);
            // Both flags must be zero so the player keeps control and the level does not end when
            // the scene plays.
            EXPECT_EQ(script->takesControl, 0) << script->name;
            EXPECT_EQ(script->endsLevel, 0) << script->name;
        }
    }
    // Eleven matches the CutscenePlaybackActor entries in the count strings: one each in levels 1
    // to 4, 6 to 9, 12, 14 and 15.
    EXPECT_EQ(placed, 11);
}
