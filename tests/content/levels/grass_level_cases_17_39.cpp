// The records of level slots 17 to 39 as their levels are written down: header, tiles,
// objects counted by type, and a few objects each with every property.
#include "tests/content/levels/level_record_cases.h"

// Returns the level records for slots 17 through 39, one case per slot in ascending order, 23 in
// all. The cases are built once, on the first call, and kept in a function-local static, so the
// returned reference stays valid for the rest of the run and callers may keep references to single
// cases. From slot 26 on, the file names are no longer numbered "grass-2-N". Objectives hold one
// goal per line, separated by '\n'; slot 39, for example, has three goals. Each countsByType
// string lists "Type N" pairs in alphabetical order; for slot 17 they add up to its objectCount of
// 95.
const std::vector<LevelRecordCase>& grassLevelCases17To39() {
    // Designated initializers must name the fields in the order in which LevelRecordCase declares
    // them, so moving a field out of that order will not compile. The tiles are row-major, with
    // gridWidth values per row and gridHeight rows; slot 19 is 16 by 4, which gives 64 tiles. The
    // world size does not follow from the grid: slot 23 has 9 rows but is 2100 high. In each
    // sample, the float x and y reappear as text under properties 88 and 89, as in 1966.9999f and
    // "1966.9999". The first integer after y reappears under property 11, so 3 goes with "3".
    static const std::vector<LevelRecordCase> cases = {
        {
            .index = 17,
            .fileName = "grass-2-17.xml",
            .title = "Outnumbered",
            .mineDetector = 0,
            .gridWidth = 8,
            .gridHeight = 8,
            .worldWidth = 2048.0f,
            .worldHeight = 2048.0f,
            .tiles =
                {
                     2, 12,  8, 14,  8, 12,  8, 14,  //
                     9, 21, 22, 22, 22, 20, 21, 20,  //
                    13, 25, 30, 18, 31, 24, 25, 24,  //
                    11, 17, 16,  4, 25, 24, 25, 24,  //
                    13, 21, 22, 22, 29, 24, 25, 24,  //
                     9, 25, 30, 18, 18, 16, 17, 16,  //
                    13, 25, 28, 22, 22, 20, 21, 20,  //
                    11, 17, 18, 18, 18, 16, 17, 16,  //
                },
            .squad = 1,
            .objectives = "Kill all enemy",
            .objectCount = 95,
            .countsByType =
                "Alien 15, AmbientSound 1, Barrier 2, Brain 30, Car 1, Cloud 1, Decal 27, "
                "LinkedMark 8, PickupGrenades 3, PlayerStartMark 1, Robot 1, TriggerDelay 1, "
                "TriggerKillAllEnemy 1, TriggerLose 1, TriggerStayAlive 1, TriggerWin 1",
            .samples =
                {
                    {LevelObjectType::TriggerWin, 368, 96.0f, 224.0f, 3, 0, {{11, "3"}, {52, "370"}, {88, "96.0"}, {89, "224.0"}}},
                    {LevelObjectType::TriggerDelay, 370, 192.0f, 240.0f, 3, 0, {{4, "2"}, {10, "0"}, {11, "3"}, {52, "366"}, {60, ""}, {88, "192.0"}, {89, "240.0"}}},
                    {LevelObjectType::AmbientSound, 371, 416.0f, 64.0f, 3, 0, {{11, "3"}, {39, "0"}, {52, "0"}, {54, "1"}, {79, "AtmoGrass02.wav"}, {88, "416.0"}, {89, "64.0"}}},
                    {LevelObjectType::LinkedMark, 501, 1966.9999f, 67.0f, 3, 0, {{11, "3"}, {32, "502"}, {88, "1966.9999"}, {89, "67.0"}}},
                    {LevelObjectType::Alien, 517, 1540.9999f, 1637.9989f, 2, 0, {{11, "2"}, {33, "513"}, {88, "1540.9999"}, {89, "1637.9989"}}},
                    {LevelObjectType::Barrier, 522, 1996.9999f, 1530.9999f, 2, 139, {{11, "2"}, {84, "Tree06"}, {88, "1996.9999"}, {89, "1530.9999"}}},
                    {LevelObjectType::Car, 527, 64.0f, 512.0f, 2, 131, {{11, "2"}, {55, "0"}, {84, "WhiteCar"}, {88, "64.0"}, {89, "512.0"}}},
                },
        },
        {
            .index = 18,
            .fileName = "grass-2-18.xml",
            .title = "Highwaymen",
            .mineDetector = 0,
            .gridWidth = 8,
            .gridHeight = 8,
            .worldWidth = 2048.0f,
            .worldHeight = 2048.0f,
            .tiles =
                {
                    27, 27, 27, 27, 27, 27, 27, 27,  //
                    27, 27, 27, 27, 27, 27, 27, 27,  //
                    27, 27, 27, 27, 27, 27, 27, 27,  //
                    18, 18, 18, 18, 18, 18, 18, 18,  //
                     8, 12, 14,  8, 12,  8, 14, 12,  //
                    22, 22, 22, 22, 22, 22, 22, 22,  //
                    27, 27, 27, 27, 27, 27, 27, 27,  //
                    27, 27, 27, 27, 27, 27, 27, 27,  //
                },
            .squad = 2,
            .objectives = "Kill all enemy",
            .objectCount = 90,
            .countsByType =
                "Alien 6, AmbientSound 1, Barrier 2, Brain 26, Car 1, Cloud 1, "
                "CutscenePlaybackActor 1, Decal 28, LinkedMark 10, PickupGrenades 2, "
                "PlayerStartMark 2, Raft 1, Robot 2, TriggerDelay 1, TriggerKillAllEnemy 1, "
                "TriggerLogicalNot 1, TriggerLose 1, TriggerStayAlive 1, TriggerWin 1, Wind 1",
            .samples =
                {
                    {LevelObjectType::Raft, 572, 950.99994f, 882.00006f, 2, 0, {{11, "2"}, {88, "950.99994"}, {89, "882.00006"}}},
                    {LevelObjectType::Car, 575, 1968.0f, 1152.0f, 2, 131, {{11, "2"}, {55, "0"}, {84, "WhiteCar"}, {88, "1968.0"}, {89, "1152.0"}}},
                    {LevelObjectType::Wind, 587, 464.0f, 240.0f, 3, 0, {{11, "3"}, {85, "20"}, {86, "0"}, {88, "464.0"}, {89, "240.0"}}},
                    {LevelObjectType::Cloud, 588, 512.0f, 464.0f, 4, 178, {{11, "4"}, {62, "0.4"}, {84, "Cloud1"}, {88, "512.0"}, {89, "464.0"}, {90, "1"}}},
                    {LevelObjectType::CutscenePlaybackActor, 628, 1088.0f, 1120.0f, 3, 0, {{3, "shit"}, {11, "3"}, {52, "629"}, {88, "1088.0"}, {89, "1120.0"}}},
                    {LevelObjectType::TriggerLogicalNot, 629, 1008.0f, 1056.0f, 3, 0, {{11, "3"}, {52, "0"}, {88, "1008.0"}, {89, "1056.0"}}},
                },
        },
        {
            .index = 19,
            .fileName = "grass-2-19.xml",
            .title = "Take me to the river",
            .mineDetector = 0,
            .gridWidth = 16,
            .gridHeight = 4,
            .worldWidth = 4096.0f,
            .worldHeight = 1024.0f,
            .tiles =
                {
                     0,  0,  0,  0,  0,  1,  4,  1,  0,  1,  0,  1,  6,  8, 12, 14,  //
                    22, 22, 22, 22, 22, 22, 22, 20,  5, 21, 22, 22, 22, 22, 22, 22,  //
                    18, 18, 18, 18, 18, 18, 31, 28, 22, 29, 30, 18, 18, 18, 18, 18,  //
                     0,  1,  0,  4,  0,  5, 17, 18, 18, 18, 16,  0,  1,  0,  4,  0,  //
                },
            .squad = 4,
            .objectives = "Kill all enemy",
            .objectCount = 150,
            .countsByType =
                "Alien 4, AmbientSound 1, Barrel 2, Barrier 36, Brain 20, Building 1, "
                "FloatingObject 22, LinkedMark 20, PickupGrenades 2, PlayerStartMark 4, River 1, "
                "RiverArea 2, RiverMark 25, Robot 3, Sheep 2, TriggerDelay 1, "
                "TriggerKillAllEnemy 1, TriggerLose 1, TriggerStayAlive 1, TriggerWin 1",
            .samples =
                {
                    {LevelObjectType::River, 431, 46.0f, 661.0f, 3, 0, {{11, "3"}, {31, "434"}, {37, "432"}, {38, "433"}, {87, "200"}, {88, "46.0"}, {89, "661.0"}}},
                    {LevelObjectType::RiverArea, 432, -128.0f, 320.0f, 3, 0, {{7, "400"}, {11, "3"}, {87, "64"}, {88, "-128.0"}, {89, "320.0"}}},
                    {LevelObjectType::RiverMark, 434, -68.000015f, 508.99997f, 3, 0, {{11, "3"}, {32, "435"}, {88, "-68.000015"}, {89, "508.99997"}}},
                    {LevelObjectType::RiverMark, 458, 4217.0f, 511.0f, 3, 0, {{11, "3"}, {32, "0"}, {88, "4217.0"}, {89, "511.0"}}},
                    {LevelObjectType::FloatingObject, 459, 161.0f, 475.0f, 2, 172, {{11, "2"}, {76, "1"}, {84, "WaterFloatingObject01"}, {88, "161.0"}, {89, "475.0"}}},
                    {LevelObjectType::Sheep, 502, 272.0f, 880.0f, 2, 0, {{11, "2"}, {33, "498"}, {35, "0"}, {59, "1"}, {74, "0"}, {88, "272.0"}, {89, "880.0"}}},
                    {LevelObjectType::Building, 555, 3582.9998f, 850.0f, 2, 61, {{5, "1.0"}, {11, "2"}, {84, "Metal Hut"}, {88, "3582.9998"}, {89, "850.0"}}},
                },
        },
        {
            .index = 20,
            .fileName = "grass-2-20.xml",
            .title = "From safety to where",
            .mineDetector = 0,
            .gridWidth = 8,
            .gridHeight = 8,
            .worldWidth = 2048.0f,
            .worldHeight = 2048.0f,
            .tiles =
                {
                    27, 30, 16, 17, 18, 16, 25, 27,  //
                    27, 24,  5, 21, 22, 20, 17, 31,  //
                    27, 28, 22, 29, 27, 28, 20, 25,  //
                    27, 27, 27, 27, 27, 27, 24, 25,  //
                    27, 27, 27, 27, 27, 27, 24, 25,  //
                    18, 18, 18, 18, 18, 18, 16, 25,  //
                     1,  0, 21, 22, 22, 20,  4, 25,  //
                    21, 22, 29, 27, 27, 28, 22, 29,  //
                },
            .squad = 4,
            .objectives = "Kill all enemy",
            .objectCount = 77,
            .countsByType =
                "Alien 10, AmbientSound 1, Barrel 2, Barrier 9, Brain 6, Building 1, Decal 4, "
                "LinkedMark 26, PickupGrenades 3, PickupRankBoost 1, PlayerStartMark 4, Raft 1, "
                "Robot 4, TriggerDelay 1, TriggerKillAllEnemy 1, TriggerLose 1, "
                "TriggerStayAlive 1, TriggerWin 1",
            .samples =
                {
                    {LevelObjectType::TriggerDelay, 370, 192.0f, 240.0f, 3, 0, {{4, "2"}, {10, "0"}, {11, "3"}, {52, "366"}, {60, ""}, {88, "192.0"}, {89, "240.0"}}},
                    {LevelObjectType::Raft, 567, 1105.0f, 991.0f, 2, 0, {{11, "2"}, {88, "1105.0"}, {89, "991.0"}}},
                    {LevelObjectType::PlayerStartMark, 568, 1079.0f, 1002.00006f, 3, 0, {{11, "3"}, {75, "0"}, {82, "0"}, {88, "1079.0"}, {89, "1002.00006"}}},
                    {LevelObjectType::LinkedMark, 572, 889.99994f, 257.0f, 3, 0, {{11, "3"}, {32, "573"}, {88, "889.99994"}, {89, "257.0"}}},
                    {LevelObjectType::PickupRankBoost, 598, 53.0f, 1866.9999f, 3, 0, {{11, "3"}, {52, "0"}, {88, "53.0"}, {89, "1866.9999"}}},
                },
        },
        {
            .index = 21,
            .fileName = "grass-2-21.xml",
            .title = "Heavy metal",
            .mineDetector = 0,
            .gridWidth = 8,
            .gridHeight = 8,
            .worldWidth = 2048.0f,
            .worldHeight = 2048.0f,
            .tiles =
                {
                    27, 24, 25, 27, 27, 24, 11, 25,  //
                    27, 24, 25, 27, 27, 24,  9, 25,  //
                    30, 16, 17, 31, 27, 24, 13, 25,  //
                    24,  0,  1, 17, 18, 16, 11, 25,  //
                    24,  5,  0, 21, 22, 20,  9, 25,  //
                    24,  5,  4, 25, 27, 24, 13, 17,  //
                    28, 22, 22, 29, 27, 24,  6,  8,  //
                    27, 27, 27, 27, 27, 28, 22, 22,  //
                },
            .squad = 2,
            .objectives = "Destroy all saucers\nKill all enemy",
            .objectCount = 89,
            .countsByType =
                "AmbientSound 2, Barrier 20, Brain 6, Decal 18, EnemyGenerator 1, LinkedMark 24, "
                "Mark 1, PlayerStartMark 2, Robot 6, Saucer 1, Tank 1, TriggerDelay 1, "
                "TriggerDestroyEnemyGenerators 1, TriggerKillAllEnemy 1, TriggerLogicalAnd 1, "
                "TriggerLose 1, TriggerStayAlive 1, TriggerWin 1",
            .samples =
                {
                    {LevelObjectType::Saucer, 575, 528.0f, 896.0f, 2, 66, {{5, "1.0"}, {6, "0"}, {11, "2"}, {30, "0"}, {88, "528.0"}, {89, "896.0"}}},
                    {LevelObjectType::Tank, 577, 1920.0f, 1648.0f, 2, 133, {{11, "2"}, {55, "0"}, {84, "CarHum"}, {88, "1920.0"}, {89, "1648.0"}}},
                    {LevelObjectType::TriggerLogicalAnd, 580, 240.0f, 304.0f, 3, 0, {{11, "3"}, {15, "581"}, {16, "366"}, {17, "0"}, {18, "0"}, {19, "0"}, {20, "0"}, {21, "0"}, {22, "0"}, {23, "0"}, {24, "0"}, {88, "240.0"}, {89, "304.0"}}},
                    {LevelObjectType::EnemyGenerator, 582, 448.0f, 864.0f, 3, 0, {{11, "3"}, {34, "584"}, {39, "575"}, {40, "579"}, {64, "SPAWN aLIEN 10 4, DELAY 30, LIMIT aLIEN 4, RUN 0"}, {65, ""}, {66, ""}, {67, ""}, {68, ""}, {69, ""}, {70, ""}, {71, ""}, {72, ""}, {73, ""}, {88, "448.0"}, {89, "864.0"}}},
                    {LevelObjectType::AmbientSound, 583, 448.0f, 960.0f, 3, 0, {{11, "3"}, {39, "575"}, {52, "0"}, {54, "1"}, {79, "SaucerBackground1.wav"}, {88, "448.0"}, {89, "960.0"}}},
                    {LevelObjectType::LinkedMark, 594, 1403.9999f, 1017.00006f, 3, 0, {{11, "3"}, {32, "595"}, {88, "1403.9999"}, {89, "1017.00006"}}},
                },
        },
        {
            .index = 22,
            .fileName = "grass-2-22.xml",
            .title = "Stinking creek",
            .mineDetector = 0,
            .gridWidth = 8,
            .gridHeight = 8,
            .worldWidth = 2048.0f,
            .worldHeight = 2048.0f,
            .tiles =
                {
                     9, 25, 24,  0,  0,  1, 25, 24,  //
                    13, 25, 24,  1,  0,  5, 25, 24,  //
                    11, 25, 24,  0,  0,  1, 25, 24,  //
                    13, 25, 24,  4,  0,  5, 25, 24,  //
                     9, 25, 28, 22, 22, 22, 29, 24,  //
                    11, 25, 27, 27, 30, 18, 31, 24,  //
                     9, 17, 18, 18, 16, 21, 29, 24,  //
                     9,  5,  0,  1,  4, 17, 18, 16,  //
                },
            .squad = 3,
            .objectives = "Destroy all saucers\nKill all enemy",
            .objectCount = 91,
            .countsByType =
                "AmbientSound 2, Barrel 4, Barrier 27, Building 1, Decal 21, EnemyGenerator 1, "
                "LinkedMark 16, Mark 1, PickupGrenades 1, PickupRankBoost 1, PlayerStartMark 3, "
                "Raft 1, Robot 3, Saucer 1, Sheep 1, TriggerDelay 1, "
                "TriggerDestroyEnemyGenerators 1, TriggerKillAllEnemy 1, TriggerLogicalAnd 1, "
                "TriggerLose 1, TriggerStayAlive 1, TriggerWin 1",
            .samples =
                {
                    {LevelObjectType::Raft, 421, 1483.0f, 1632.9999f, 2, 0, {{11, "2"}, {88, "1483.0"}, {89, "1632.9999"}}},
                    {LevelObjectType::TriggerLogicalAnd, 433, 592.0f, 336.0f, 3, 0, {{11, "3"}, {15, "434"}, {16, "366"}, {17, "0"}, {18, "0"}, {19, "0"}, {20, "0"}, {21, "0"}, {22, "0"}, {23, "0"}, {24, "0"}, {88, "592.0"}, {89, "336.0"}}},
                    {LevelObjectType::EnemyGenerator, 454, 1217.0f, 230.0f, 3, 0, {{11, "3"}, {34, "456"}, {39, "451"}, {40, "455"}, {64, "spawn Alien 6 2, delay 10, limit Alien 3, run 0"}, {65, ""}, {66, ""}, {67, ""}, {68, ""}, {69, ""}, {70, ""}, {71, ""}, {72, ""}, {73, ""}, {88, "1217.0"}, {89, "230.0"}}},
                    {LevelObjectType::Sheep, 509, 1282.0f, 54.0f, 2, 0, {{11, "2"}, {33, "507"}, {35, "0"}, {59, "1"}, {74, "0"}, {88, "1282.0"}, {89, "54.0"}}},
                    {LevelObjectType::Building, 512, 382.0f, 1830.0f, 2, 62, {{5, "1.0"}, {11, "2"}, {84, "Metal Barn"}, {88, "382.0"}, {89, "1830.0"}}},
                },
        },
        {
            .index = 23,
            .fileName = "grass-2-23.xml",
            .title = "This island",
            .mineDetector = 0,
            .gridWidth = 8,
            .gridHeight = 9,
            .worldWidth = 2048.0f,
            .worldHeight = 2100.0f,
            .tiles =
                {
                    21, 22, 22, 22, 22, 22, 22, 20,  //
                    25, 30, 18, 18, 18, 18, 31, 24,  //
                    25, 24, 21, 22, 22, 20, 25, 24,  //
                    25, 24, 25, 27, 27, 24, 25, 24,  //
                    25, 24, 17, 31, 27, 24, 25, 24,  //
                    25, 24,  0, 17, 18, 16, 25, 24,  //
                    25, 28, 22, 22, 22, 22, 29, 24,  //
                    17, 18, 18, 18, 18, 18, 18, 16,  //
                     0,  0,  0,  0,  0,  0,  0,  0,  //
                },
            .squad = 4,
            .objectives = "Kill all enemy",
            .objectCount = 106,
            .countsByType =
                "Alien 8, AmbientSound 1, FloatingObject 34, LinkedMark 12, PickupGrenades 4, "
                "PlayerStartMark 4, Raft 2, River 1, RiverMark 32, Robot 3, TriggerDelay 1, "
                "TriggerKillAllEnemy 1, TriggerLose 1, TriggerStayAlive 1, TriggerWin 1",
            .samples =
                {
                    {LevelObjectType::River, 442, 495.0f, 365.0f, 3, 0, {{11, "3"}, {31, "443"}, {37, "0"}, {38, "0"}, {87, "200"}, {88, "495.0"}, {89, "365.0"}}},
                    {LevelObjectType::RiverMark, 443, 569.0f, 237.0f, 3, 0, {{11, "3"}, {32, "444"}, {88, "569.0"}, {89, "237.0"}}},
                    {LevelObjectType::RiverMark, 475, 770.0f, 237.0f, 3, 0, {{11, "3"}, {32, "443"}, {88, "770.0"}, {89, "237.0"}}},
                    {LevelObjectType::FloatingObject, 493, 1111.0f, 1705.9999f, 2, 172, {{11, "2"}, {76, "1"}, {84, "WaterFloatingObject01"}, {88, "1111.0"}, {89, "1705.9999"}}},
                    {LevelObjectType::Raft, 556, 1194.0f, 1623.0001f, 2, 0, {{11, "2"}, {88, "1194.0"}, {89, "1623.0001"}}},
                },
        },
        {
            .index = 24,
            .fileName = "grass-2-24.xml",
            .title = "Please go home",
            .mineDetector = 0,
            .gridWidth = 8,
            .gridHeight = 9,
            .worldWidth = 2048.0f,
            .worldHeight = 2100.0f,
            .tiles =
                {
                    21, 22, 22, 22, 22, 22, 22, 20,  //
                    25, 30, 18, 18, 18, 18, 31, 24,  //
                    25, 24,  0,  1,  0,  0, 25, 24,  //
                    17, 16,  1,  0,  4,  5, 25, 24,  //
                    21, 20,  5,  0,  0,  5, 25, 24,  //
                    25, 24,  0,  5,  4,  1, 25, 24,  //
                    25, 28, 22, 22, 22, 22, 29, 24,  //
                    17, 18, 18, 18, 18, 18, 18, 16,  //
                     0,  1,  4,  4,  0,  1,  4,  0,  //
                },
            .squad = 1,
            .objectives = "Destroy all saucers\nKill all enemy",
            .objectCount = 96,
            .countsByType =
                "Alien 6, AmbientSound 3, Barrel 10, Barrier 32, Decal 13, EnemyGenerator 2, "
                "LinkedMark 17, PickupGrenades 3, PlayerStartMark 1, Saucer 2, TriggerDelay 1, "
                "TriggerDestroyEnemyGenerators 1, TriggerKillAllEnemy 1, TriggerLogicalAnd 1, "
                "TriggerLose 1, TriggerStayAlive 1, TriggerWin 1",
            .samples =
                {
                    {LevelObjectType::Saucer, 465, 1125.0f, 889.0f, 2, 66, {{5, "1.0"}, {6, "0"}, {11, "2"}, {30, "0"}, {88, "1125.0"}, {89, "889.0"}}},
                    {LevelObjectType::Barrier, 480, 1151.0f, 548.0f, 2, 143, {{11, "2"}, {84, "SheepPenGateClosed"}, {88, "1151.0"}, {89, "548.0"}}},
                    {LevelObjectType::EnemyGenerator, 532, 864.0f, 1088.0f, 3, 0, {{11, "3"}, {34, "0"}, {39, "466"}, {40, "0"}, {64, ""}, {65, ""}, {66, ""}, {67, ""}, {68, ""}, {69, ""}, {70, ""}, {71, ""}, {72, ""}, {73, ""}, {88, "864.0"}, {89, "1088.0"}}},
                    {LevelObjectType::EnemyGenerator, 564, 1120.0f, 736.0f, 3, 0, {{11, "3"}, {34, "0"}, {39, "465"}, {40, "0"}, {64, ""}, {65, ""}, {66, ""}, {67, ""}, {68, ""}, {69, ""}, {70, ""}, {71, ""}, {72, ""}, {73, ""}, {88, "1120.0"}, {89, "736.0"}}},
                    {LevelObjectType::AmbientSound, 573, 864.0f, 880.0f, 3, 0, {{11, "3"}, {39, "465"}, {52, "0"}, {54, "1"}, {79, "SaucerBackground1.wav"}, {88, "864.0"}, {89, "880.0"}}},
                },
        },
        {
            .index = 25,
            .fileName = "grass-2-25.xml",
            .title = "Let's roll",
            .mineDetector = 0,
            .gridWidth = 8,
            .gridHeight = 3,
            .worldWidth = 2048.0f,
            .worldHeight = 600.0f,
            .tiles =
                {
                     0, 17, 18, 16,  0, 11,  4,  1,  //
                     8, 12, 14, 12,  8,  7,  0,  5,  //
                     0,  4,  5,  0,  0,  1,  4,  0,  //
                },
            .squad = 1,
            .objectives = "Destroy all saucers\nKill all enemy",
            .objectCount = 47,
            .countsByType =
                "AmbientSound 2, Barrier 13, CutscenePlaybackActor 1, Decal 1, EnemyGenerator 1, "
                "LinkedMark 14, Mark 1, PlayerStartMark 1, Robot 1, Saucer 1, Sheep 1, Tank 1, "
                "TriggerDelay 2, TriggerDestroyEnemyGenerators 1, TriggerKillAllEnemy 1, "
                "TriggerLogicalAnd 1, TriggerLogicalNot 1, TriggerLose 1, TriggerStayAlive 1, "
                "TriggerWin 1",
            .samples =
                {
                    {LevelObjectType::EnemyGenerator, 375, 1688.9999f, 216.0f, 3, 0, {{11, "3"}, {34, "378"}, {39, "372"}, {40, "377"}, {64, "spawn Brain 20 2, limit Brain 10, delay 6, run 0"}, {65, ""}, {66, ""}, {67, ""}, {68, ""}, {69, ""}, {70, ""}, {71, ""}, {72, ""}, {73, ""}, {88, "1688.9999"}, {89, "216.0"}}},
                    {LevelObjectType::Tank, 393, 233.0f, 384.0f, 2, 133, {{11, "2"}, {55, "0"}, {84, "CarHum"}, {88, "233.0"}, {89, "384.0"}}},
                    {LevelObjectType::Sheep, 413, 128.0f, 64.0f, 2, 0, {{11, "2"}, {33, "410"}, {35, "0"}, {59, "0"}, {74, "0"}, {88, "128.0"}, {89, "64.0"}}},
                    {LevelObjectType::TriggerDelay, 420, 432.0f, 480.0f, 3, 0, {{4, "0.6"}, {10, "0"}, {11, "3"}, {52, "419"}, {60, ""}, {88, "432.0"}, {89, "480.0"}}},
                    {LevelObjectType::CutscenePlaybackActor, 422, 528.0f, 544.0f, 3, 0, {{3, "sweet"}, {11, "3"}, {52, "420"}, {88, "528.0"}, {89, "544.0"}}},
                },
        },
        {
            .index = 26,
            .fileName = "grass-batalla-grande.xml",
            .title = "Battala grande",
            .mineDetector = 0,
            .gridWidth = 5,
            .gridHeight = 8,
            .worldWidth = 1280.0f,
            .worldHeight = 2048.0f,
            .tiles =
                {
                     0,  0,  0, 11,  0,  //
                     0,  1,  4, 13,  0,  //
                    12, 14,  8,  7,  0,  //
                     0,  1,  5,  5,  0,  //
                     4,  5,  0,  1,  0,  //
                     0,  5,  5,  4,  1,  //
                     5,  4,  1,  0,  5,  //
                     0,  1,  0,  1,  4,  //
                },
            .squad = 4,
            .objectives = "Destroy all saucers\nKill all enemy",
            .objectCount = 123,
            .countsByType =
                "AmbientSound 1, Barrier 59, Brain 16, Building 1, CutscenePlaybackActor 1, "
                "Decal 5, EnemyGenerator 1, LinkedMark 20, Mark 1, PickupGrenades 1, "
                "PlayerStartMark 4, Robot 1, Saucer 1, Sheep 1, SoundScapePlaybackActor 1, "
                "TriggerDelay 2, TriggerDestroyEnemyGenerators 1, TriggerKillAllEnemy 1, "
                "TriggerLogicalAnd 1, TriggerLogicalNot 1, TriggerLose 1, TriggerStayAlive 1, "
                "TriggerWin 1",
            .samples =
                {
                    {LevelObjectType::TriggerDelay, 194, 25.719997f, 660.62f, 3, 0, {{4, "1"}, {11, "3"}, {52, "193"}, {88, "25.719997"}, {89, "660.62"}}},
                    {LevelObjectType::TriggerDelay, 237, 96.0f, 352.0f, 3, 0, {{4, "2"}, {11, "3"}, {52, "239"}, {88, "96.0"}, {89, "352.0"}}},
                    {LevelObjectType::TriggerLogicalAnd, 239, 96.0f, 416.0f, 3, 0, {{11, "3"}, {15, "238"}, {16, "240"}, {17, "0"}, {18, "0"}, {19, "0"}, {20, "0"}, {21, "0"}, {22, "0"}, {23, "0"}, {24, "0"}, {88, "96.0"}, {89, "416.0"}}},
                    {LevelObjectType::EnemyGenerator, 307, 768.0f, 320.0f, 3, 0, {{11, "3"}, {34, "309"}, {39, "241"}, {40, "308"}, {64, "limit Brain 15, spawn Brain 10 0.2, delay 2, spawn Brain 5 0.5, limit Brain 20, delay 2, spawn Brain 5 0.1, delay 5, run 0"}, {65, ""}, {66, ""}, {67, ""}, {68, ""}, {69, ""}, {70, ""}, {71, ""}, {72, ""}, {73, ""}, {88, "768.0"}, {89, "320.0"}}},
                    {LevelObjectType::SoundScapePlaybackActor, 378, 784.0f, 176.0f, 2, 0, {{11, "2"}, {39, "241"}, {52, "0"}, {63, "loop SaucerBackground2.wav 1, delay 12, play SaucerNoise2.wav 2, delay 26, play SaucerNoise4.wav 2, delay 22, play SaucerNoise3.wav 2, goto 1 "}, {88, "784.0"}, {89, "176.0"}}},
                },
        },
        {
            .index = 27,
            .fileName = "grass-cars-that-go-boom.xml",
            .title = "Cars that go boom",
            .mineDetector = 0,
            .gridWidth = 18,
            .gridHeight = 6,
            .worldWidth = 4600.0f,
            .worldHeight = 1520.0f,
            .tiles =
                {
                     0,  0,  0,  5,  0,  1,  4,  1,  5,  0,  0,  1,  4,  0,  0,  4,  0,  1,  //
                     0,  1,  4,  1,  0,  5,  0,  5,  0,  0,  5,  0,  0,  0,  1,  0,  5,  0,  //
                     8, 12,  8,  8, 10, 14, 12,  8,  8, 14,  8, 12,  8,  8, 12,  8, 14, 12,  //
                     0,  1,  5,  5,  0,  1,  5,  4,  0,  0,  0,  1,  0,  0,  4,  0,  1,  0,  //
                     4,  5,  0,  1,  0,  4,  1,  5,  0,  4,  0,  0,  1,  0,  1,  0,  5,  4,  //
                     0,  5,  5,  4,  1,  0,  0,  5,  0,  0,  5,  0,  4,  0,  4,  5,  0,  0,  //
                },
            .squad = 2,
            .objectives = "Kill all enemy\nDestroy all saucers",
            .objectCount = 262,
            .countsByType =
                "AmbientSound 3, Barrier 109, Brain 25, Building 2, Car 1, "
                "CutscenePlaybackActor 2, Decal 38, EnemyGenerator 1, LinkedMark 43, Mark 1, "
                "PlayerStartMark 2, Saucer 2, Sheep 11, TriggerDelay 2, "
                "TriggerDestroyEnemyGenerators 1, TriggerEnergy 1, TriggerEnter 5, "
                "TriggerKillAllEnemy 1, TriggerLogicalAnd 3, TriggerLogicalNot 3, "
                "TriggerLogicalOr 2, TriggerLose 1, TriggerStayAlive 1, TriggerSwitch 1, "
                "TriggerWin 1",
            .samples =
                {
                    {LevelObjectType::Car, 206, 645.0f, 261.0f, 2, 131, {{11, "2"}, {55, "0"}, {84, "WhiteCar"}, {88, "645.0"}, {89, "261.0"}}},
                    {LevelObjectType::TriggerEnter, 475, 0.339756f, 706.0f, 3, 0, {{7, "64"}, {10, "0"}, {11, "3"}, {60, ""}, {87, "800"}, {88, "0.339756"}, {89, "706.0"}}},
                    {LevelObjectType::EnemyGenerator, 675, 576.0f, 1248.0f, 3, 0, {{11, "3"}, {34, "668"}, {39, "465"}, {40, "676"}, {64, "limit Brain 6, delay 3, spawn Brain 5 2, spawn Brain 4 1, delay 4, run 0"}, {65, ""}, {66, ""}, {67, ""}, {68, ""}, {69, ""}, {70, ""}, {71, ""}, {72, ""}, {73, ""}, {88, "576.0"}, {89, "1248.0"}}},
                    {LevelObjectType::TriggerLogicalAnd, 681, 192.0f, 336.0f, 3, 0, {{11, "3"}, {15, "682"}, {16, "678"}, {17, "0"}, {18, "0"}, {19, "0"}, {20, "0"}, {21, "0"}, {22, "0"}, {23, "0"}, {24, "48"}, {88, "192.0"}, {89, "336.0"}}},
                    {LevelObjectType::AmbientSound, 792, 528.0f, 256.0f, 3, 0, {{11, "3"}, {39, "206"}, {52, "791"}, {54, "0"}, {79, "CarRemoteBeep.wav"}, {88, "528.0"}, {89, "256.0"}}},
                    {LevelObjectType::Saucer, 809, 908.24f, 1025.3401f, 2, 66, {{5, "1.0"}, {6, "0"}, {11, "2"}, {30, "0"}, {88, "908.24"}, {89, "1025.3401"}}},
                    {LevelObjectType::TriggerDelay, 853, 240.0f, 656.0f, 3, 0, {{4, "2"}, {10, "0"}, {11, "3"}, {52, "673"}, {60, ""}, {88, "240.0"}, {89, "656.0"}}},
                },
        },
        {
            .index = 28,
            .fileName = "grass-first-day-in-the-mines.xml",
            .title = "First day in the mines",
            .mineDetector = 0,
            .gridWidth = 5,
            .gridHeight = 12,
            .worldWidth = 1200.0f,
            .worldHeight = 3000.0f,
            .tiles =
                {
                     0,  0,  0,  1,  0,  //
                     0,  1,  4,  5,  1,  //
                     0,  0,  0,  1,  4,  //
                     0,  1,  1,  5,  1,  //
                     4,  5,  0,  4,  0,  //
                     0,  5,  1,  5,  1,  //
                     0,  4,  0,  5,  0,  //
                     1,  5,  1,  4,  1,  //
                     0,  1,  0,  0,  1,  //
                     5,  5,  1,  1,  0,  //
                     5,  2,  8,  8, 12,  //
                     0,  9,  5,  5,  0,  //
                },
            .squad = 1,
            .objectives = "Kill all enemy\nDestroy all saucers",
            .objectCount = 99,
            .countsByType =
                "Alien 3, AmbientSound 1, Barrier 33, Building 1, CutscenePlaybackActor 1, "
                "Decal 7, EnemyGenerator 1, LinkedMark 21, Mark 1, Mine 12, PickupGrenades 1, "
                "PickupHint 1, PlayerStartMark 1, Saucer 1, Sheep 5, SoundScapePlaybackActor 1, "
                "TriggerDelay 1, TriggerDestroyEnemyGenerators 1, TriggerKillAllEnemy 1, "
                "TriggerLogicalAnd 1, TriggerLose 1, TriggerPickup 1, TriggerStayAlive 1, "
                "TriggerWin 1",
            .samples =
                {
                    {LevelObjectType::Barrier, 299, 159.17908f, 1406.9498f, 2, 144, {{11, "2"}, {84, "SheepPenGateOpenRight"}, {88, "159.17908"}, {89, "1406.9498"}}},
                    {LevelObjectType::Mine, 337, 32.0f, 2080.0f, 3, 0, {{11, "3"}, {88, "32.0"}, {89, "2080.0"}}},
                    {LevelObjectType::SoundScapePlaybackActor, 398, 736.0f, 2064.0f, 2, 0, {{11, "2"}, {39, "305"}, {52, "0"}, {63, "loop SaucerBackground2.wav 1, delay 12, play SaucerNoise8.wav 2, delay 26, play SaucerNoise7.wav 2, delay 22, play SaucerNoise8.wav 2, goto 1"}, {88, "736.0"}, {89, "2064.0"}}},
                    {LevelObjectType::PickupHint, 399, 166.0f, 174.0f, 2, 0, {{11, "2"}, {52, "0"}, {76, "0"}, {77, "8"}, {88, "166.0"}, {89, "174.0"}}},
                    {LevelObjectType::TriggerPickup, 400, 104.16f, 82.280014f, 3, 0, {{10, "0"}, {11, "3"}, {36, "399"}, {88, "104.16"}, {89, "82.280014"}}},
                },
        },
        {
            .index = 29,
            .fileName = "grass-hold-on-to-your-genre.xml",
            .title = "Hold on to your genre",
            .mineDetector = 0,
            .gridWidth = 8,
            .gridHeight = 8,
            .worldWidth = 2048.0f,
            .worldHeight = 2048.0f,
            .tiles =
                {
                     8, 12,  8,  8, 14,  8, 12, 12,  //
                     0,  1,  4,  1,  0,  5,  0,  5,  //
                     0,  0,  1,  0,  0,  1,  4,  0,  //
                     0,  1,  5,  5,  0,  1,  5,  4,  //
                     4,  5,  0,  1,  0,  4,  1,  5,  //
                     0,  5,  5,  4,  1,  0,  0,  5,  //
                     5,  4,  1,  0,  5,  4,  1,  4,  //
                     0,  1,  0,  1,  4,  5,  0,  1,  //
                },
            .squad = 2,
            .objectives = "Collect all the dots",
            .objectCount = 260,
            .countsByType =
                "AmbientSound 1, Barrier 115, CheckpointMark 71, CutscenePlaybackActor 2, "
                "Decal 18, LinkedMark 25, PickupGrenades 3, PickupRankBoost 1, PickupTimeFast 1, "
                "PickupTimeSlow 1, PlayerStartMark 2, Robot 5, Saucer 1, Sheep 4, "
                "SoundScapePlaybackActor 1, TriggerCheckpoints 1, TriggerDelay 3, "
                "TriggerEnter 1, TriggerLogicalNot 1, TriggerLose 1, TriggerStayAlive 1, "
                "TriggerWin 1",
            .samples =
                {
                    {LevelObjectType::TriggerCheckpoints, 191, 368.0f, 432.0f, 3, 0, {{11, "3"}, {14, "0"}, {88, "368.0"}, {89, "432.0"}}},
                    {LevelObjectType::PickupTimeFast, 361, 208.0f, 1856.0f, 2, 0, {{11, "2"}, {52, "0"}, {88, "208.0"}, {89, "1856.0"}}},
                    {LevelObjectType::CheckpointMark, 369, 1136.0f, 1856.0f, 3, 0, {{11, "3"}, {32, "0"}, {52, "0"}, {88, "1136.0"}, {89, "1856.0"}}},
                    {LevelObjectType::PickupTimeSlow, 373, 1930.52f, 305.69003f, 2, 0, {{11, "2"}, {52, "0"}, {88, "1930.52"}, {89, "305.69003"}}},
                    {LevelObjectType::LinkedMark, 412, 800.86816f, 1569.5906f, 3, 0, {{11, "3"}, {32, "412"}, {88, "800.86816"}, {89, "1569.5906"}}},
                    {LevelObjectType::LinkedMark, 413, 1241.9882f, 1569.2706f, 3, 0, {{11, "3"}, {32, "412"}, {88, "1241.9882"}, {89, "1569.2706"}}},
                    {LevelObjectType::TriggerEnter, 463, 1126.6201f, 1847.0598f, 3, 0, {{7, "20"}, {10, "0"}, {11, "3"}, {60, ""}, {87, "20"}, {88, "1126.6201"}, {89, "1847.0598"}}},
                    {LevelObjectType::SoundScapePlaybackActor, 466, 544.0f, 848.0f, 2, 0, {{11, "2"}, {39, "199"}, {52, "0"}, {63, "loop SaucerBackground3.wav 1, delay 14, play SaucerNoise8.wav 2, delay 24, play SaucerNoise7.wav 2, delay 23, play SaucerNoise8.wav 2, goto 1 "}, {88, "544.0"}, {89, "848.0"}}},
                },
        },
        {
            .index = 30,
            .fileName = "grass-join-the-army.xml",
            .title = "Join the army",
            .mineDetector = 0,
            .gridWidth = 6,
            .gridHeight = 8,
            .worldWidth = 1532.0f,
            .worldHeight = 2048.0f,
            .tiles =
                {
                     0,  0,  5,  1,  0,  9,  //
                     4,  1,  1,  4,  1, 13,  //
                     1,  1,  0,  0,  1, 13,  //
                     4,  5,  1,  4,  5,  9,  //
                     5,  4,  5,  2,  8,  7,  //
                     0,  1,  0, 13,  0,  0,  //
                     5,  0,  1,  9,  1,  0,  //
                     0,  4,  0, 15,  4,  0,  //
                },
            .squad = 3,
            .objectives = "Destroy all saucers\nKill all enemy",
            .objectCount = 103,
            .countsByType =
                "AmbientSound 1, Barrier 39, Building 1, Cloud 2, CutscenePlaybackActor 3, "
                "Decal 3, EnemyGenerator 1, LinkedMark 27, Mark 1, PickupGrenades 4, "
                "PickupHint 1, PickupRankBoost 1, PlayerStartMark 3, Saucer 1, Sheep 2, "
                "SoundScapePlaybackActor 1, TriggerDelay 2, TriggerDestroyEnemyGenerators 1, "
                "TriggerEnter 1, TriggerKillAllEnemy 1, TriggerLogicalAnd 1, "
                "TriggerLogicalNot 1, TriggerLose 1, TriggerPickup 1, TriggerStayAlive 1, "
                "TriggerWin 1, Wind 1",
            .samples =
                {
                    {LevelObjectType::TriggerDestroyEnemyGenerators, 6, 128.0f, 368.0f, 2, 0, {{11, "2"}, {88, "128.0"}, {89, "368.0"}}},
                    {LevelObjectType::TriggerKillAllEnemy, 7, 208.0f, 368.0f, 2, 0, {{11, "2"}, {88, "208.0"}, {89, "368.0"}}},
                    {LevelObjectType::EnemyGenerator, 141, 752.0f, 112.0f, 3, 0, {{11, "3"}, {34, "144"}, {39, "140"}, {40, "142"}, {64, "spawn Alien 3 2, limit Alien 6, delay 4, run 0"}, {65, ""}, {66, ""}, {67, ""}, {68, ""}, {69, ""}, {70, ""}, {71, ""}, {72, ""}, {73, ""}, {88, "752.0"}, {89, "112.0"}}},
                    {LevelObjectType::TriggerEnter, 236, 879.39954f, 1791.8097f, 3, 0, {{7, "32"}, {10, "0"}, {11, "3"}, {60, ""}, {87, "32"}, {88, "879.39954"}, {89, "1791.8097"}}},
                    {LevelObjectType::PickupHint, 240, 703.0f, 1865.0f, 2, 0, {{11, "2"}, {52, "0"}, {76, "0"}, {77, "8"}, {88, "703.0"}, {89, "1865.0"}}},
                    {LevelObjectType::Cloud, 242, 1440.0f, 1488.0f, 4, 178, {{11, "4"}, {62, "0.4"}, {84, "Cloud1"}, {88, "1440.0"}, {89, "1488.0"}, {90, "1"}}},
                    {LevelObjectType::Cloud, 243, 517.0f, 629.0f, 4, 179, {{11, "4"}, {62, "0.3"}, {84, "Cloud2"}, {88, "517.0"}, {89, "629.0"}, {90, "0.8"}}},
                    {LevelObjectType::Wind, 244, 544.0f, 1808.0f, 3, 0, {{11, "3"}, {85, "6"}, {86, "0"}, {88, "544.0"}, {89, "1808.0"}}},
                },
        },
        {
            .index = 31,
            .fileName = "grass-lay-my-burden-down.xml",
            .title = "Lay my burden down",
            .mineDetector = 0,
            .gridWidth = 4,
            .gridHeight = 8,
            .worldWidth = 800.0f,
            .worldHeight = 2048.0f,
            .tiles =
                {
                     0,  0,  0,  0,  //
                     0,  1,  4,  1,  //
                     0,  0,  1,  0,  //
                     0,  1,  5,  5,  //
                     8, 12, 14,  8,  //
                     0,  5,  5,  4,  //
                     5,  4,  1,  0,  //
                     0,  1,  0,  1,  //
                },
            .squad = 2,
            .objectives = "Destroy all saucers\nKill all enemy",
            .objectCount = 128,
            .countsByType =
                "AmbientSound 1, Barrier 46, CutscenePlaybackActor 2, Decal 43, "
                "EnemyGenerator 1, LinkedMark 8, Mark 1, PickupGrenades 2, PlayerStartMark 2, "
                "Saucer 1, SoundScapePlaybackActor 1, Teleport 2, Thunderstorm 1, "
                "TriggerDelay 3, TriggerDestroyEnemyGenerators 1, TriggerEnter 4, "
                "TriggerKillAllEnemy 1, TriggerLogicalAnd 1, TriggerLogicalNot 1, "
                "TriggerLogicalOr 1, TriggerLose 1, TriggerStayAlive 1, TriggerSwitch 1, "
                "TriggerWin 1, WeatherEffectRain 1",
            .samples =
                {
                    {LevelObjectType::Teleport, 280, 89.0f, 1155.0f, 3, 0, {{11, "3"}, {41, "281"}, {88, "89.0"}, {89, "1155.0"}}},
                    {LevelObjectType::Teleport, 281, 580.0f, 1342.0f, 3, 0, {{11, "3"}, {41, "280"}, {88, "580.0"}, {89, "1342.0"}}},
                    {LevelObjectType::EnemyGenerator, 288, 128.0f, 1552.0f, 3, 0, {{11, "3"}, {34, "290"}, {39, "278"}, {40, "289"}, {64, "trigger 287, limit Brain 15, spawn Brain 4 2, spawn Brain 3 0.5, run 0"}, {65, ""}, {66, ""}, {67, ""}, {68, ""}, {69, ""}, {70, ""}, {71, ""}, {72, ""}, {73, ""}, {88, "128.0"}, {89, "1552.0"}}},
                    {LevelObjectType::TriggerSwitch, 298, 112.0f, 1744.0f, 3, 0, {{11, "3"}, {52, "286"}, {83, "0"}, {88, "112.0"}, {89, "1744.0"}}},
                    {LevelObjectType::WeatherEffectRain, 314, 400.0f, 848.0f, 3, 0, {{11, "3"}, {88, "400.0"}, {89, "848.0"}}},
                    {LevelObjectType::Thunderstorm, 315, 272.0f, 816.0f, 3, 0, {{9, "15"}, {11, "3"}, {52, "0"}, {88, "272.0"}, {89, "816.0"}}},
                    {LevelObjectType::SoundScapePlaybackActor, 316, 640.0f, 1648.0f, 2, 0, {{11, "2"}, {39, "278"}, {52, "0"}, {63, "loop SaucerBackground4.wav 1, delay 16, play SaucerNoise8.wav 2, delay 22, play SaucerNoise7.wav 2, delay 24, play SaucerNoise8.wav 2, goto 1 "}, {88, "640.0"}, {89, "1648.0"}}},
                },
        },
        {
            .index = 32,
            .fileName = "grass-new-shepherd-in-town.xml",
            .title = "New shepherd in town",
            .mineDetector = 1,
            .gridWidth = 8,
            .gridHeight = 8,
            .worldWidth = 2048.0f,
            .worldHeight = 2048.0f,
            .tiles =
                {
                     0,  0,  0, 11,  0,  1,  4,  1,  //
                     0,  1,  4, 13,  0,  5,  0,  5,  //
                     0,  0,  1,  6, 14,  8,  8, 12,  //
                     0,  1,  5,  5,  0,  1,  5,  4,  //
                     4,  5,  0,  1,  0,  4,  1,  5,  //
                     8, 12,  8, 14,  8, 12,  8, 14,  //
                     5,  4,  1,  0,  5,  4,  1,  4,  //
                     0,  1,  0,  1,  4,  5,  0,  1,  //
                },
            .squad = 2,
            .objectives = "Get sheep into pen",
            .objectCount = 120,
            .countsByType =
                "Barrier 37, Brain 13, Building 1, CutscenePlaybackActor 2, Decal 10, "
                "LinkedMark 22, Mine 7, PickupRankBoost 1, PlayerStartMark 2, Robot 1, Sheep 5, "
                "SheepPenMark 5, TriggerDelay 3, TriggerEnter 1, TriggerLogicalNot 3, "
                "TriggerLogicalOr 1, TriggerLose 1, TriggerSheepAlive 1, TriggerSheepInPen 1, "
                "TriggerStayAlive 1, TriggerTimeLimit 1, TriggerWin 1",
            .samples =
                {
                    {LevelObjectType::TriggerTimeLimit, 258, 240.0f, 352.0f, 3, 0, {{10, "0"}, {11, "3"}, {52, "368"}, {60, ""}, {81, "480"}, {88, "240.0"}, {89, "352.0"}}},
                    {LevelObjectType::TriggerSheepInPen, 259, 416.0f, 512.0f, 3, 0, {{11, "3"}, {88, "416.0"}, {89, "512.0"}}},
                    {LevelObjectType::TriggerSheepAlive, 261, 272.0f, 432.0f, 3, 0, {{11, "3"}, {58, "4"}, {88, "272.0"}, {89, "432.0"}}},
                    {LevelObjectType::SheepPenMark, 270, 480.0f, 192.0f, 3, 0, {{11, "3"}, {88, "480.0"}, {89, "192.0"}}},
                    {LevelObjectType::Sheep, 290, 160.0f, 576.0f, 2, 0, {{11, "2"}, {33, "312"}, {35, "276"}, {59, "0"}, {74, "1"}, {88, "160.0"}, {89, "576.0"}}},
                },
        },
        {
            .index = 33,
            .fileName = "grass-on-a-gravel-road.xml",
            .title = "On a gravel road",
            .mineDetector = 0,
            .gridWidth = 8,
            .gridHeight = 8,
            .worldWidth = 2048.0f,
            .worldHeight = 2048.0f,
            .tiles =
                {
                     0,  0,  0,  0,  0,  1,  4,  1,  //
                     0,  2,  3,  1,  0,  5,  0,  5,  //
                     0, 11, 13,  0,  0,  1,  4,  0,  //
                     0,  9,  6, 10,  8, 12,  3,  4,  //
                     4, 13,  0,  1,  0,  4,  9,  5,  //
                     0,  6, 14,  8, 12,  8,  7,  0,  //
                     5,  4,  1,  0,  5,  0,  4,  4,  //
                     0,  1,  0,  1,  4,  5,  0,  1,  //
                },
            .squad = 2,
            .objectives = "Kill all enemy\nDestroy all saucers",
            .objectCount = 121,
            .countsByType =
                "AmbientSound 1, Barrier 38, Building 1, Car 1, CutscenePlaybackActor 2, "
                "Decal 13, EnemyGenerator 2, LinkedMark 31, Mark 2, PickupGrenades 2, "
                "PlayerStartMark 2, Saucer 2, Sheep 2, SoundScapePlaybackActor 2, "
                "TriggerDelay 2, TriggerDestroyEnemyGenerators 1, TriggerEnergy 1, "
                "TriggerEnter 2, TriggerKillAllEnemy 1, TriggerLogicalAnd 3, "
                "TriggerLogicalNot 3, TriggerLogicalOr 1, TriggerLose 1, TriggerRunOverCount 1, "
                "TriggerStayAlive 1, TriggerSwitch 2, TriggerWin 1",
            .samples =
                {
                    {LevelObjectType::EnemyGenerator, 220, 1322.4797f, 421.34018f, 3, 0, {{11, "3"}, {34, "285"}, {39, "197"}, {40, "223"}, {64, "trigger 324, delay 5, run 1"}, {65, "limit Brain 20, spawn Brain 20 2, run 2"}, {66, "limit Brain 20, spawn Brain 10 1, delay 10, spawn Brain 5 0.2, delay 5, spawn Brain 5 0.6, run 3"}, {67, "limit Brain 20, spawn Brain 10 2, run 4"}, {68, "limit Brain 20, spawn Brain 5 5, delay 10, run 4"}, {69, ""}, {70, ""}, {71, ""}, {72, ""}, {73, ""}, {88, "1322.4797"}, {89, "421.34018"}}},
                    {LevelObjectType::TriggerRunOverCount, 281, 913.0f, 664.0f, 3, 0, {{10, "0"}, {11, "3"}, {52, "331"}, {53, "219"}, {60, ""}, {78, "100"}, {88, "913.0"}, {89, "664.0"}}},
                    {LevelObjectType::TriggerEnergy, 333, 656.0f, 288.0f, 3, 0, {{10, "0"}, {11, "3"}, {12, "219"}, {60, ""}, {88, "656.0"}, {89, "288.0"}}},
                    {LevelObjectType::SoundScapePlaybackActor, 337, 1312.0f, 128.0f, 2, 0, {{11, "2"}, {39, "197"}, {52, "0"}, {63, "loop SaucerBackground2.wav 1, delay 12, play SaucerNoise2.wav 2, delay 26, play SaucerNoise4.wav 2, delay 22, play SaucerNoise3.wav 2, goto 1 "}, {88, "1312.0"}, {89, "128.0"}}},
                },
        },
        {
            .index = 34,
            .fileName = "grass-pit-stop-boys.xml",
            .title = "Pit stop boys",
            .mineDetector = 0,
            .gridWidth = 8,
            .gridHeight = 5,
            .worldWidth = 2048.0f,
            .worldHeight = 1200.0f,
            .tiles =
                {
                     0,  0,  0,  0,  0,  1,  4,  1,  //
                     0,  1,  1,  1,  0,  5,  0,  5,  //
                     0,  0,  4,  0,  0,  1,  4,  0,  //
                     8, 12,  8,  3,  0,  1,  5,  4,  //
                     4,  5,  0,  9,  0,  4,  1,  5,  //
                },
            .squad = 2,
            .objectives = "Destroy all saucers",
            .objectCount = 90,
            .countsByType =
                "AirStrike 1, AmbientSound 3, Barrier 24, Bulb 4, CutscenePlaybackActor 5, "
                "Decal 9, EnemyGenerator 4, Mark 9, PlayerStartMark 2, Rainbow 1, Saucer 4, "
                "SoundScapePlaybackActor 2, TriggerDelay 4, TriggerDestroyEnemyGenerators 1, "
                "TriggerEnter 7, TriggerLogicalAnd 2, TriggerLogicalNot 1, TriggerLose 1, "
                "TriggerStayAlive 1, TriggerSwitch 4, TriggerWin 1",
            .samples =
                {
                    {LevelObjectType::Rainbow, 212, 32.0f, 368.0f, 3, 0, {{11, "3"}, {88, "32.0"}, {89, "368.0"}}},
                    {LevelObjectType::EnemyGenerator, 253, 544.0f, 48.0f, 3, 0, {{11, "3"}, {34, "0"}, {39, "213"}, {40, "254"}, {64, ""}, {65, ""}, {66, ""}, {67, ""}, {68, ""}, {69, ""}, {70, ""}, {71, ""}, {72, ""}, {73, ""}, {88, "544.0"}, {89, "48.0"}}},
                    {LevelObjectType::Bulb, 271, 80.0f, 96.0f, 2, 0, {{11, "2"}, {52, "287"}, {61, "0"}, {79, "1"}, {88, "80.0"}, {89, "96.0"}}},
                    {LevelObjectType::AirStrike, 277, 1360.0f, 720.0f, 2, 0, {{11, "2"}, {42, "278"}, {43, "280"}, {44, "279"}, {45, "281"}, {46, "295"}, {47, "0"}, {48, "0"}, {49, "0"}, {50, "0"}, {51, "0"}, {52, "283"}, {88, "1360.0"}, {89, "720.0"}}},
                    {LevelObjectType::SoundScapePlaybackActor, 299, 1072.0f, 560.0f, 2, 0, {{11, "2"}, {39, "214"}, {52, "0"}, {63, "loop SaucerBackground1.wav 1, keepalive"}, {88, "1072.0"}, {89, "560.0"}}},
                },
        },
        {
            .index = 35,
            .fileName = "grass-positive-contact.xml",
            .title = "Positive contact",
            .mineDetector = 0,
            .gridWidth = 5,
            .gridHeight = 5,
            .worldWidth = 1200.0f,
            .worldHeight = 1200.0f,
            .tiles =
                {
                     0,  0,  9,  0,  0,  //
                     0,  1, 13,  1,  0,  //
                     4,  0,  9,  0,  0,  //
                     0,  1, 13,  5,  0,  //
                     4,  5,  9,  1,  0,  //
                },
            .squad = 3,
            .objectives = "Kill all enemy",
            .objectCount = 56,
            .countsByType =
                "Alien 6, AmbientSound 1, Barrier 16, Cloud 2, CutscenePlaybackActor 2, Decal 1, "
                "LinkedMark 14, PickupGrenades 1, PlayerStartMark 3, TriggerDelay 2, "
                "TriggerEnergy 1, TriggerEnter 1, TriggerKillAllEnemy 1, TriggerLogicalNot 1, "
                "TriggerLose 1, TriggerStayAlive 1, TriggerWin 1, Wind 1",
            .samples =
                {
                    {LevelObjectType::PlayerStartMark, 2, 64.0f, 208.0f, 2, 0, {{11, "2"}, {75, "0"}, {82, "0"}, {88, "64.0"}, {89, "208.0"}}},
                    {LevelObjectType::TriggerEnergy, 205, 66.579994f, 949.43f, 3, 0, {{10, "0"}, {11, "3"}, {12, "253"}, {60, ""}, {88, "66.579994"}, {89, "949.43"}}},
                    {LevelObjectType::TriggerEnter, 238, 480.0f, 608.0f, 3, 0, {{7, "60"}, {10, "0"}, {11, "3"}, {60, ""}, {87, "300"}, {88, "480.0"}, {89, "608.0"}}},
                    {LevelObjectType::TriggerDelay, 278, 64.0f, 848.0f, 3, 0, {{4, "0.75"}, {10, "0"}, {11, "3"}, {52, "206"}, {60, ""}, {88, "64.0"}, {89, "848.0"}}},
                },
        },
        {
            .index = 36,
            .fileName = "grass-stayin'-alive.xml",
            .title = "Stayin' alive",
            .mineDetector = 0,
            .gridWidth = 8,
            .gridHeight = 8,
            .worldWidth = 2048.0f,
            .worldHeight = 2048.0f,
            .tiles =
                {
                     0,  0,  0,  0,  0,  1,  4,  1,  //
                     0,  1,  4,  1,  0,  5,  0,  5,  //
                     4,  0,  1,  5,  4,  0,  1,  5,  //
                     0,  0,  5,  5,  0,  1,  5,  4,  //
                     4,  1,  0,  1,  0,  4,  1,  5,  //
                     0,  5,  5,  4,  1,  0,  0,  5,  //
                     5,  4,  1,  0,  5,  4,  1,  4,  //
                     0,  0,  0,  1,  4,  5,  0,  1,  //
                },
            .squad = 4,
            .objectives = "Resist the attack\nProtect the sheep\nDon't leave the pen",
            .objectCount = 124,
            .countsByType =
                "AmbientSound 1, Barrier 14, CutscenePlaybackActor 6, Decal 12, "
                "EnemyGenerator 3, KillAllEnemy 1, LaserTurret 4, LinkedMark 26, Mark 3, "
                "PickupRankBoost 2, PlayerStartMark 4, Saucer 3, Sheep 5, SheepPenMark 4, "
                "TriggerDelay 10, TriggerEnter 10, TriggerLogicalAnd 1, TriggerLogicalNot 5, "
                "TriggerLogicalOr 3, TriggerLose 1, TriggerSheepAlive 2, TriggerStayAlive 1, "
                "TriggerSwitch 1, TriggerTimeLimit 1, TriggerWin 1",
            .samples =
                {
                    {LevelObjectType::TriggerEnter, 252, 448.0f, 576.0f, 3, 0, {{7, "128"}, {10, "1"}, {11, "3"}, {60, "Don't leave the pen"}, {87, "1600"}, {88, "448.0"}, {89, "576.0"}}},
                    {LevelObjectType::TriggerTimeLimit, 349, 1184.0f, 720.0f, 3, 0, {{10, "1"}, {11, "3"}, {52, "311"}, {60, "Resist the attack"}, {81, "240"}, {88, "1184.0"}, {89, "720.0"}}},
                    {LevelObjectType::KillAllEnemy, 361, 1264.0f, 624.0f, 3, 0, {{11, "3"}, {52, "362"}, {88, "1264.0"}, {89, "624.0"}}},
                    {LevelObjectType::TriggerLogicalAnd, 362, 1264.0f, 752.0f, 3, 0, {{11, "3"}, {15, "349"}, {16, "323"}, {17, "363"}, {18, "0"}, {19, "0"}, {20, "0"}, {21, "0"}, {22, "0"}, {23, "0"}, {24, "0"}, {88, "1264.0"}, {89, "752.0"}}},
                    {LevelObjectType::LaserTurret, 364, 720.0f, 816.0f, 2, 0, {{5, "1.0"}, {11, "2"}, {25, "0"}, {26, "367"}, {27, "0"}, {28, "0"}, {88, "720.0"}, {89, "816.0"}}},
                    {LevelObjectType::Sheep, 368, 1392.0f, 976.0f, 2, 0, {{11, "2"}, {33, "369"}, {35, "0"}, {59, "0"}, {74, "0"}, {88, "1392.0"}, {89, "976.0"}}},
                    {LevelObjectType::LinkedMark, 370, 1408.0f, 656.0f, 3, 0, {{11, "3"}, {32, "0"}, {88, "1408.0"}, {89, "656.0"}}},
                },
        },
        {
            .index = 37,
            .fileName = "grass-take-me-to-your-leader-.xml",
            .title = "Take me to your leader",
            .mineDetector = 0,
            .gridWidth = 12,
            .gridHeight = 3,
            .worldWidth = 3048.0f,
            .worldHeight = 600.0f,
            .tiles =
                {
                    16,  0,  0,  0,  9,  1, 17, 18, 16,  4,  0,  5,  //
                     0,  1,  4,  5, 15,  5,  0,  5,  1,  0,  1, 21,  //
                     0,  0,  1,  0, 13,  1,  4,  0,  4,  5,  0, 25,  //
                },
            .squad = 3,
            .objectives = "Finish them!",
            .objectCount = 96,
            .countsByType =
                "Alien 1, AmbientSound 3, Barrel 1, Barrier 38, Building 1, Cloud 3, "
                "CutscenePlaybackActor 3, Decal 5, DestroyGoldenSaucer 1, LinkedMark 15, "
                "PlayerStartMark 3, RecruitImpostor 2, Saucer 1, Sheep 1, TriggerDelay 4, "
                "TriggerEnter 5, TriggerLogicalNot 2, TriggerLose 1, TriggerStayAlive 1, "
                "TriggerSwitch 3, TriggerWin 1, Wind 1",
            .samples =
                {
                    {LevelObjectType::Saucer, 196, 2647.9995f, 179.0f, 2, 66, {{5, "10.0"}, {6, "1"}, {11, "2"}, {30, "320"}, {88, "2647.9995"}, {89, "179.0"}}},
                    {LevelObjectType::RecruitImpostor, 373, 2234.0f, 304.0f, 2, 0, {{2, "101"}, {8, "0"}, {11, "2"}, {29, "436"}, {33, "422"}, {52, "456"}, {80, "110"}, {88, "2234.0"}, {89, "304.0"}}},
                    {LevelObjectType::DestroyGoldenSaucer, 438, 2208.0f, 96.0f, 3, 0, {{11, "3"}, {52, "439"}, {88, "2208.0"}, {89, "96.0"}}},
                    {LevelObjectType::RecruitImpostor, 441, 2654.0f, 144.0f, 2, 0, {{2, "100"}, {8, "0"}, {11, "2"}, {29, "453"}, {33, "442"}, {52, "439"}, {80, "80"}, {88, "2654.0"}, {89, "144.0"}}},
                    {LevelObjectType::TriggerDelay, 451, 2176.0f, 448.0f, 3, 0, {{4, "4"}, {10, "1"}, {11, "3"}, {52, "450"}, {60, "Finish them!"}, {88, "2176.0"}, {89, "448.0"}}},
                    {LevelObjectType::CutscenePlaybackActor, 455, 2016.0f, 304.0f, 3, 0, {{3, "finale"}, {11, "3"}, {52, "437"}, {88, "2016.0"}, {89, "304.0"}}},
                },
        },
        {
            .index = 38,
            .fileName = "grass-tutorial.xml",
            .title = "Tutorial",
            .mineDetector = 0,
            .gridWidth = 4,
            .gridHeight = 3,
            .worldWidth = 800.0f,
            .worldHeight = 600.0f,
            .tiles =
                {
                     0,  4,  9,  0,  //
                     0,  1, 13,  1,  //
                     0,  0,  9,  4,  //
                },
            .squad = 1,
            .objectives = "Follow instructions",
            .objectCount = 25,
            .countsByType =
                "AmbientSound 1, Barrier 1, Building 1, Cloud 1, CutscenePlaybackActor 3, "
                "Decal 1, PickupGrenades 4, PlayerStartMark 1, TriggerDelay 5, TriggerEnergy 1, "
                "TriggerLogicalNot 1, TriggerLose 1, TriggerPickup 1, TriggerStayAlive 1, "
                "TriggerWin 1, Wind 1",
            .samples =
                {
                    {LevelObjectType::TriggerWin, 48, 32.0f, 256.0f, 3, 0, {{11, "3"}, {52, "202"}, {88, "32.0"}, {89, "256.0"}}},
                    {LevelObjectType::TriggerPickup, 181, 464.0f, 224.0f, 3, 0, {{10, "3"}, {11, "3"}, {36, "176"}, {88, "464.0"}, {89, "224.0"}}},
                    {LevelObjectType::TriggerEnergy, 197, 166.0f, 465.0f, 3, 0, {{10, "1"}, {11, "3"}, {12, "199"}, {60, "Follow instructions"}, {88, "166.0"}, {89, "465.0"}}},
                    {LevelObjectType::Building, 199, 300.0f, 438.0f, 2, 61, {{5, "1.0"}, {11, "2"}, {84, "Metal Hut"}, {88, "300.0"}, {89, "438.0"}}},
                    {LevelObjectType::Cloud, 200, 800.0f, -32.0f, 4, 178, {{11, "4"}, {62, "0.4"}, {84, "Cloud1"}, {88, "800.0"}, {89, "-32.0"}, {90, "1"}}},
                    {LevelObjectType::Wind, 201, 576.0f, 32.0f, 3, 0, {{11, "3"}, {85, "25"}, {86, "0"}, {88, "576.0"}, {89, "32.0"}}},
                },
        },
        {
            .index = 39,
            .fileName = "grass-walk-this-way.xml",
            .title = "Walk this way",
            .mineDetector = 1,
            .gridWidth = 6,
            .gridHeight = 8,
            .worldWidth = 1536.0f,
            .worldHeight = 2048.0f,
            .tiles =
                {
                     0,  9,  0,  0,  0,  9,  //
                     0, 13,  4,  1,  0, 13,  //
                     0,  9,  1,  0,  0,  9,  //
                     0, 13,  5,  5,  0, 13,  //
                     8,  7,  0,  1,  0,  9,  //
                     0,  5,  5,  4,  1,  9,  //
                     5,  4,  1,  0,  5, 13,  //
                     0,  1,  0,  1,  4,  9,  //
                },
            .squad = 3,
            .objectives = "Destroy all saucers\nRemove all landmines\nKill all enemy",
            .objectCount = 92,
            .countsByType =
                "AmbientSound 1, Barrier 21, Brain 9, Building 2, CutscenePlaybackActor 2, "
                "Decal 10, EnemyGenerator 1, LinkedMark 6, Mark 1, Mine 21, PickupGrenades 2, "
                "PlayerStartMark 3, Saucer 1, SoundScapePlaybackActor 1, TriggerDelay 2, "
                "TriggerDestroyEnemyGenerators 1, TriggerEnter 1, TriggerKillAllEnemy 1, "
                "TriggerLogicalAnd 1, TriggerLogicalNot 1, TriggerLose 1, TriggerRemoveMines 1, "
                "TriggerStayAlive 1, TriggerWin 1",
            .samples =
                {
                    {LevelObjectType::EnemyGenerator, 194, 1248.0f, 240.0f, 3, 0, {{11, "3"}, {34, "195"}, {39, "193"}, {40, "238"}, {64, "limit Brain 5, spawn Brain 3 1, delay 2, spawn Brain 3 0.4, delay 2, run 0"}, {65, ""}, {66, ""}, {67, ""}, {68, ""}, {69, ""}, {70, ""}, {71, ""}, {72, ""}, {73, ""}, {88, "1248.0"}, {89, "240.0"}}},
                    {LevelObjectType::Building, 243, 1170.0f, 1200.0f, 2, 57, {{5, "1.0"}, {11, "2"}, {84, "Manor"}, {88, "1170.0"}, {89, "1200.0"}}},
                    {LevelObjectType::Mine, 271, 689.18036f, 473.7696f, 3, 0, {{11, "3"}, {88, "689.18036"}, {89, "473.7696"}}},
                    {LevelObjectType::TriggerLogicalAnd, 282, 96.0f, 720.0f, 3, 0, {{11, "3"}, {15, "283"}, {16, "284"}, {17, "285"}, {18, "0"}, {19, "0"}, {20, "0"}, {21, "0"}, {22, "0"}, {23, "0"}, {24, "0"}, {88, "96.0"}, {89, "720.0"}}},
                    {LevelObjectType::TriggerRemoveMines, 284, 272.0f, 736.0f, 3, 0, {{11, "3"}, {88, "272.0"}, {89, "736.0"}}},
                },
        },
    };
    // This hands back the same static vector on every call rather than a new copy, so all callers
    // see the same 23 cases. Because the vector is const, callers cannot add, remove or change
    // cases through this reference.
    return cases;
}
