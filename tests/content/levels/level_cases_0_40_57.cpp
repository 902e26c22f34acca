// The records of level slots 0 and 40 to 57 as their levels are written down: header, tiles,
// objects counted by type, a few objects each with every property, and the orders the levels
// store where they are not ascending.
#include "tests/content/levels/level_record_cases.h"

// Builds the records once and hands every caller the same vector by const reference: the
// function-local static is initialized on the first call, and C++ makes that first initialization
// thread-safe, so references taken from it stay valid for the rest of the program. The entries run
// in ascending slot order, 0 and then 40 to 57, and each entry's index field carries its slot.
const std::vector<LevelRecordCase>& levelCases0And40To57() {
    // Each record lists its tiles row by row, gridWidth values to a row and gridHeight rows; slot
    // 0, for example, has 3 rows of 8. The per-type counts add up to objectCount: for slot 0 they
    // give 58. In each sample, properties 88 and 89 repeat its x and y as text, as with object 189
    // at 90.0, 537.0. Where keyOrders is given, the samples list their properties in that stored
    // order rather than ascending. Slot 51's PlayerStartMark 189 follows its 11, 82, 89, 88, 75
    // entry.
    static const std::vector<LevelRecordCase> cases = {
        {
            .index = 0,
            .fileName = "snow-little-creatures.xml",
            .title = "Little creatures",
            .mineDetector = 0,
            .gridWidth = 8,
            .gridHeight = 3,
            .worldWidth = 2048.0f,
            .worldHeight = 600.0f,
            .tiles =
                {
                    48, 58, 52, 52, 52, 57, 50, 49,  //
                    48, 48, 50, 49, 48, 53, 48, 51,  //
                    48, 48, 49, 48, 48, 53, 50, 48,  //
                },
            .squad = 2,
            .objectives = "Destroy all saucers\nKill all enemy",
            .objectCount = 58,
            .countsByType =
                "AmbientSound 1, Barrier 16, CutscenePlaybackActor 2, Decal 1, EnemyGenerator 1, FurBall 1, "
                "LinkedMark 16, Mark 1, PickupGrenades 2, PlayerStartMark 2, Saucer 1, SoundScapePlaybackActor 1, "
                "TriggerDelay 2, TriggerDestroyEnemyGenerators 1, TriggerEnter 2, TriggerKillAllEnemy 1, "
                "TriggerLogicalAnd 1, TriggerLogicalNot 1, TriggerLose 1, TriggerStayAlive 1, TriggerSwitch 1, "
                "TriggerWin 1, WeatherEffectSnow 1",
            .samples =
                {
                    {LevelObjectType::PlayerStartMark, 189, 90.0f, 537.0f, 3, 0, {{11, "3"}, {75, "0"}, {82, "0"}, {88, "90.0"}, {89, "537.0"}}},
                    {LevelObjectType::TriggerDelay, 194, 320.0f, 80.0f, 3, 0, {{4, "1"}, {11, "3"}, {52, "193"}, {88, "320.0"}, {89, "80.0"}}},
                    {LevelObjectType::Decal, 199, 1747.6199f, 309.6998f, 1, 107, {{11, "1"}, {84, "Carpet"}, {88, "1747.6199"}, {89, "309.6998"}}},
                    {LevelObjectType::EnemyGenerator, 200, 1648.0f, 448.0f, 3, 0, {{11, "3"}, {34, "202"}, {39, "198"}, {40, "201"}, {64, "trigger 258, delay 15, limit Brain 13, spawn Brain 4 2, spawn Brain 3 0.4, spawn Brain 6 1, run 0"}, {65, ""}, {66, ""}, {67, ""}, {68, ""}, {69, ""}, {70, ""}, {71, ""}, {72, ""}, {73, ""}, {88, "1648.0"}, {89, "448.0"}}},
                    {LevelObjectType::Mark, 201, 1807.3401f, 389.46994f, 3, 0, {{11, "3"}, {88, "1807.3401"}, {89, "389.46994"}}},
                    {LevelObjectType::LinkedMark, 211, 462.0f, 218.0f, 3, 0, {{11, "3"}, {32, "208"}, {88, "462.0"}, {89, "218.0"}}},
                    {LevelObjectType::SoundScapePlaybackActor, 260, 1568.0f, 80.0f, 2, 0, {{11, "2"}, {39, "198"}, {52, "0"}, {63, "loop SaucerBackground3.wav 1, delay 14, play SaucerNoise3.wav 2, delay 24, play SaucerNoise2.wav 2, delay 23, play SaucerNoise4.wav 2, goto 1 "}, {88, "1568.0"}, {89, "80.0"}}},
                },
        },
        {
            .index = 40,
            .fileName = "menu.xml",
            .title = "Menu background",
            .mineDetector = 0,
            .gridWidth = 8,
            .gridHeight = 8,
            .worldWidth = 2048.0f,
            .worldHeight = 2048.0f,
            .tiles =
                {
                     0,  0,  9,  0,  0,  1,  4,  1,  //
                     0,  1, 13,  1,  0,  5,  0,  5,  //
                     0,  0,  9,  0,  0,  1,  4,  0,  //
                     0,  1, 13,  5,  0,  1,  5,  4,  //
                     4,  5, 15,  1,  0,  4,  1,  5,  //
                     0,  5,  6,  8, 12,  8, 12,  3,  //
                     5,  4,  1,  0,  5,  4,  1,  9,  //
                     0,  1,  2,  8, 12,  8, 12,  7,  //
                },
            .squad = 0,
            .objectives = "",
            .objectCount = 129,
            .countsByType =
                "Barrier 22, Building 2, Cloud 3, Decal 19, LinkedMark 73, Sheep 7, TriggerLose 1, TriggerWin 1, "
                "Wind 1",
            .samples =
                {
                    {LevelObjectType::TriggerWin, 48, 400.0f, 352.0f, 3, 0, {{11, "3"}, {52, "0"}, {88, "400.0"}, {89, "352.0"}}},
                    {LevelObjectType::Sheep, 168, 48.0f, 48.0f, 2, 0, {{11, "2"}, {33, "170"}, {35, "0"}, {59, "1"}, {74, "0"}, {88, "48.0"}, {89, "48.0"}}},
                    {LevelObjectType::LinkedMark, 241, 649.7452f, 564.9452f, 3, 0, {{11, "3"}, {32, "169"}, {88, "649.7452"}, {89, "564.9452"}}},
                    {LevelObjectType::Cloud, 261, 1344.0f, 1168.0f, 4, 179, {{11, "4"}, {62, "0.4"}, {84, "Cloud2"}, {88, "1344.0"}, {89, "1168.0"}, {90, "0.85"}}},
                    {LevelObjectType::Wind, 263, 1200.0f, 1136.0f, 3, 0, {{11, "3"}, {85, "20"}, {86, "0"}, {88, "1200.0"}, {89, "1136.0"}}},
                    {LevelObjectType::Decal, 285, 1645.9999f, 1408.0001f, 1, 115, {{11, "1"}, {84, "RoadLine1"}, {88, "1645.9999"}, {89, "1408.0001"}}},
                    {LevelObjectType::Building, 290, 160.0f, 512.0f, 2, 62, {{5, "1.0"}, {11, "2"}, {84, "Metal Barn"}, {88, "160.0"}, {89, "512.0"}}},
                },
        },
        {
            .index = 41,
            .fileName = "sand-boom-boom.xml",
            .title = "Boom boom",
            .mineDetector = 1,
            .gridWidth = 8,
            .gridHeight = 8,
            .worldWidth = 2048.0f,
            .worldHeight = 2048.0f,
            .tiles =
                {
                    32, 35, 32, 32, 32, 33, 34, 33,  //
                    32, 33, 34, 33, 32, 35, 32, 35,  //
                    32, 32, 33, 32, 32, 33, 34, 32,  //
                    32, 33, 35, 35, 32, 33, 35, 34,  //
                    36, 36, 36, 36, 36, 36, 36, 40,  //
                    32, 35, 35, 34, 33, 32, 32, 37,  //
                    35, 34, 33, 32, 35, 34, 33, 37,  //
                    32, 33, 32, 33, 34, 35, 32, 37,  //
                },
            .squad = 2,
            .objectives = "Destroy all saucers\nKill all enemy",
            .objectCount = 117,
            .countsByType =
                "AmbientSound 1, Barrier 46, CutscenePlaybackActor 1, Decal 2, EnemyGenerator 2, LinkedMark 23, "
                "Mark 2, Mine 8, PickupGrenades 4, PickupRankBoost 1, PlayerStartMark 2, Robot 5, Saucer 2, "
                "SoundScapePlaybackActor 2, Teleport 5, TriggerDelay 2, TriggerDestroyEnemyGenerators 1, "
                "TriggerEnter 1, TriggerKillAllEnemy 1, TriggerLogicalAnd 1, TriggerLogicalNot 1, TriggerLose 1, "
                "TriggerStayAlive 1, TriggerSwitch 1, TriggerWin 1",
            .samples =
                {
                    {LevelObjectType::Barrier, 227, 1313.3999f, 2191.4297f, 2, 141, {{11, "2"}, {84, "SheepPenVertical"}, {88, "1313.3999"}, {89, "2191.4297"}}},
                    {LevelObjectType::EnemyGenerator, 299, 752.0f, 256.0f, 3, 0, {{11, "3"}, {34, "301"}, {39, "218"}, {40, "300"}, {64, "trigger 340, limit Brain 15, spawn Brain 5 0.2, delay 5, spawn Brain 5 2, delay 10, spawn Brain 5 5, delay 4, run 0"}, {65, ""}, {66, ""}, {67, ""}, {68, ""}, {69, ""}, {70, ""}, {71, ""}, {72, ""}, {73, ""}, {88, "752.0"}, {89, "256.0"}}},
                    {LevelObjectType::LinkedMark, 311, 768.0f, 672.0f, 3, 0, {{11, "3"}, {32, "313"}, {88, "768.0"}, {89, "672.0"}}},
                    {LevelObjectType::Teleport, 335, 304.0f, 736.0f, 3, 0, {{11, "3"}, {41, "290"}, {88, "304.0"}, {89, "736.0"}}},
                    {LevelObjectType::TriggerEnter, 339, 1369.87f, 152.32f, 3, 0, {{7, "100"}, {10, "0"}, {11, "3"}, {60, ""}, {87, "100"}, {88, "1369.87"}, {89, "152.32"}}},
                    {LevelObjectType::Robot, 342, 464.0f, 1136.0f, 2, 0, {{11, "2"}, {33, "327"}, {88, "464.0"}, {89, "1136.0"}}},
                    {LevelObjectType::SoundScapePlaybackActor, 343, 352.0f, 272.0f, 2, 0, {{11, "2"}, {39, "218"}, {52, "0"}, {63, "loop SaucerBackground1.wav 1, delay 10, play SaucerNoise1.wav 2, delay 28, play SaucerNoise5.wav 2, delay 21, play SaucerNoise2.wav 2, goto 1 "}, {88, "352.0"}, {89, "272.0"}}},
                },
        },
        {
            .index = 42,
            .fileName = "sand-dead-road.xml",
            .title = "Dead road",
            .mineDetector = 1,
            .gridWidth = 16,
            .gridHeight = 3,
            .worldWidth = 4096.0f,
            .worldHeight = 600.0f,
            .tiles =
                {
                    36, 36, 36, 36, 36, 36, 36, 36, 36, 36, 45, 35, 32, 32, 33, 34,  //
                    32, 33, 34, 33, 32, 35, 32, 35, 33, 33, 37, 32, 33, 35, 32, 35,  //
                    32, 32, 33, 32, 32, 33, 34, 32, 34, 32, 37, 33, 32, 34, 33, 32,  //
                },
            .squad = 3,
            .objectives = "Destroy all saucers\nKill all enemy",
            .objectCount = 97,
            .countsByType =
                "AmbientSound 1, Barrier 22, Building 1, CutscenePlaybackActor 1, Decal 1, EnemyGenerator 1, "
                "FurBall 1, LinkedMark 35, Mark 1, Mine 7, PickupGrenades 3, PickupRankBoost 1, PlayerStartMark 3, "
                "Robot 2, Saucer 1, SoundScapePlaybackActor 1, Teleport 6, TriggerDelay 2, "
                "TriggerDestroyEnemyGenerators 1, TriggerKillAllEnemy 1, TriggerLogicalAnd 1, TriggerLogicalNot 1, "
                "TriggerLose 1, TriggerStayAlive 1, TriggerWin 1",
            .samples =
                {
                    {LevelObjectType::Barrier, 230, 4105.83f, 210.65009f, 2, 140, {{11, "2"}, {84, "SheepPenHorizontal"}, {88, "4105.83"}, {89, "210.65009"}}},
                    {LevelObjectType::EnemyGenerator, 247, 528.0f, 320.0f, 3, 0, {{11, "3"}, {34, "249"}, {39, "225"}, {40, "248"}, {64, "limit Brain 20, spawn Brain 5 0.1, delay 8, spawn Brain 5 0.5, delay 10, spawn Brain 5 0.8, delay 10, spawn Brain 5 0.2, delay 10, run 0"}, {65, ""}, {66, ""}, {67, ""}, {68, ""}, {69, ""}, {70, ""}, {71, ""}, {72, ""}, {73, ""}, {88, "528.0"}, {89, "320.0"}}},
                    {LevelObjectType::LinkedMark, 271, 2877.67f, 210.64f, 3, 0, {{11, "3"}, {32, "278"}, {88, "2877.67"}, {89, "210.64"}}},
                    {LevelObjectType::Teleport, 288, 123.940125f, 492.96976f, 3, 0, {{11, "3"}, {41, "239"}, {88, "123.940125"}, {89, "492.96976"}}},
                    {LevelObjectType::Building, 308, 2875.5698f, 85.84016f, 2, 61, {{5, "1.0"}, {11, "2"}, {84, "Metal Hut"}, {88, "2875.5698"}, {89, "85.84016"}}},
                    {LevelObjectType::PickupRankBoost, 317, 3574.8901f, 81.34974f, 3, 0, {{11, "3"}, {52, "0"}, {88, "3574.8901"}, {89, "81.34974"}}},
                },
        },
        {
            .index = 43,
            .fileName = "sand-desert-skies.xml",
            .title = "Desert skies",
            .mineDetector = 0,
            .gridWidth = 8,
            .gridHeight = 8,
            .worldWidth = 2048.0f,
            .worldHeight = 2048.0f,
            .tiles =
                {
                    32, 32, 32, 32, 37, 33, 34, 33,  //
                    32, 33, 34, 33, 37, 35, 32, 35,  //
                    32, 32, 33, 32, 37, 33, 34, 32,  //
                    36, 36, 36, 36, 42, 36, 45, 34,  //
                    34, 35, 32, 33, 32, 34, 37, 35,  //
                    32, 35, 35, 34, 33, 32, 37, 35,  //
                    35, 34, 33, 32, 35, 34, 37, 34,  //
                    32, 33, 32, 33, 34, 35, 37, 33,  //
                },
            .squad = 4,
            .objectives = "Destroy all saucers\nKill all enemy",
            .objectCount = 108,
            .countsByType =
                "AmbientSound 1, Barrier 32, Building 3, Car 1, CutscenePlaybackActor 1, Decal 3, EnemyGenerator 3, "
                "FurBall 1, LaserTurret 4, LinkedMark 27, Mark 3, PickupGrenades 4, PickupRankBoost 1, "
                "PlayerStartMark 4, Saucer 3, SoundScapePlaybackActor 3, Teleport 2, TriggerDelay 2, "
                "TriggerDestroyEnemyGenerators 1, TriggerEnter 2, TriggerKillAllEnemy 1, TriggerLogicalAnd 1, "
                "TriggerLose 1, TriggerStayAlive 1, TriggerSwitch 2, TriggerWin 1",
            .samples =
                {
                    {LevelObjectType::Car, 258, 1440.0f, 704.0f, 2, 131, {{11, "2"}, {55, "0"}, {84, "WhiteCar"}, {88, "1440.0"}, {89, "704.0"}}},
                    {LevelObjectType::EnemyGenerator, 271, 1520.0f, 304.0f, 3, 0, {{11, "3"}, {34, "289"}, {39, "262"}, {40, "272"}, {64, "limit Brain 20, spawn Brain 5 1, spawn Brain 4 2, delay 10, run 0\\"}, {65, ""}, {66, ""}, {67, ""}, {68, ""}, {69, ""}, {70, ""}, {71, ""}, {72, ""}, {73, ""}, {88, "1520.0"}, {89, "304.0"}}},
                    {LevelObjectType::EnemyGenerator, 274, 64.0f, 1552.0f, 3, 0, {{11, "3"}, {34, "298"}, {39, "219"}, {40, "273"}, {64, ""}, {65, ""}, {66, ""}, {67, ""}, {68, ""}, {69, ""}, {70, ""}, {71, ""}, {72, ""}, {73, ""}, {88, "64.0"}, {89, "1552.0"}}},
                    {LevelObjectType::Building, 294, 352.0f, 720.0f, 2, 60, {{5, "1.0"}, {11, "2"}, {84, "Ice Hut Red"}, {88, "352.0"}, {89, "720.0"}}},
                    {LevelObjectType::LinkedMark, 301, 240.0f, 1792.0f, 3, 0, {{11, "3"}, {32, "302"}, {88, "240.0"}, {89, "1792.0"}}},
                    {LevelObjectType::LaserTurret, 316, 658.251f, 564.85f, 2, 0, {{5, "1.0"}, {11, "2"}, {25, "317"}, {26, "295"}, {27, "0"}, {28, "0"}, {88, "658.251"}, {89, "564.85"}}},
                    {LevelObjectType::TriggerDelay, 319, 928.0f, 1232.0f, 3, 0, {{4, "1"}, {11, "3"}, {52, "321"}, {88, "928.0"}, {89, "1232.0"}}},
                },
        },
        {
            .index = 44,
            .fileName = "sand-it's-tricky.xml",
            .title = "It's tricky!",
            .mineDetector = 1,
            .gridWidth = 16,
            .gridHeight = 3,
            .worldWidth = 4096.0f,
            .worldHeight = 600.0f,
            .tiles =
                {
                    32, 32, 44, 36, 36, 36, 40, 36, 36, 45, 33, 37, 32, 33, 34, 35,  //
                    36, 36, 47, 33, 32, 35, 37, 35, 33, 46, 36, 41, 33, 44, 36, 36,  //
                    32, 32, 33, 32, 32, 33, 37, 32, 32, 34, 34, 37, 33, 37, 34, 35,  //
                },
            .squad = 2,
            .objectives = "Kill all enemy\nDestroy all saucers",
            .objectCount = 102,
            .countsByType =
                "AmbientSound 1, Barrier 32, Building 1, CutscenePlaybackActor 1, Decal 6, EnemyGenerator 1, "
                "LinkedMark 13, Mine 26, PickupGrenades 2, PlayerStartMark 2, Robot 4, Saucer 1, "
                "SoundScapePlaybackActor 1, Teleport 2, TriggerDelay 2, TriggerDestroyEnemyGenerators 1, "
                "TriggerKillAllEnemy 1, TriggerLogicalAnd 1, TriggerLogicalNot 1, TriggerLose 1, TriggerStayAlive 1, "
                "TriggerWin 1",
            .samples =
                {
                    {LevelObjectType::EnemyGenerator, 231, 3664.0f, 192.0f, 3, 0, {{11, "3"}, {34, "0"}, {39, "230"}, {40, "0"}, {64, ""}, {65, ""}, {66, ""}, {67, ""}, {68, ""}, {69, ""}, {70, ""}, {71, ""}, {72, ""}, {73, ""}, {88, "3664.0"}, {89, "192.0"}}},
                    {LevelObjectType::Teleport, 274, 3719.06f, 330.7699f, 3, 0, {{11, "3"}, {41, "0"}, {88, "3719.06"}, {89, "330.7699"}}},
                    {LevelObjectType::Mine, 311, 1592.2104f, 515.27f, 3, 0, {{11, "3"}, {88, "1592.2104"}, {89, "515.27"}}},
                    {LevelObjectType::Robot, 336, 1584.0f, 64.0f, 2, 0, {{11, "2"}, {33, "337"}, {88, "1584.0"}, {89, "64.0"}}},
                    {LevelObjectType::Teleport, 368, 112.0f, 64.0f, 3, 0, {{11, "3"}, {41, "274"}, {88, "112.0"}, {89, "64.0"}}},
                    {LevelObjectType::Decal, 375, 1347.7197f, 505.88055f, 1, 113, {{11, "1"}, {84, "ExplosionSmudge2Permanent"}, {88, "1347.7197"}, {89, "505.88055"}}},
                },
        },
        {
            .index = 45,
            .fileName = "sand-triple-trouble.xml",
            .title = "Triple trouble",
            .mineDetector = 1,
            .gridWidth = 8,
            .gridHeight = 12,
            .worldWidth = 2048.0f,
            .worldHeight = 3072.0f,
            .tiles =
                {
                    32, 32, 32, 37, 32, 33, 37, 33,  //
                    32, 33, 34, 43, 36, 36, 47, 34,  //
                    32, 32, 33, 37, 32, 35, 34, 32,  //
                    32, 33, 35, 37, 32, 33, 35, 34,  //
                    36, 36, 36, 41, 33, 33, 34, 32,  //
                    32, 32, 35, 37, 35, 32, 32, 35,  //
                    35, 34, 33, 43, 36, 36, 36, 36,  //
                    32, 33, 32, 37, 34, 35, 32, 33,  //
                    32, 44, 36, 47, 35, 33, 34, 33,  //
                    33, 37, 34, 34, 32, 35, 34, 32,  //
                    34, 37, 33, 32, 33, 34, 32, 33,  //
                    34, 37, 35, 33, 34, 32, 32, 35,  //
                },
            .squad = 3,
            .objectives = "Destroy all saucers\nKill all enemy",
            .objectCount = 131,
            .countsByType =
                "AmbientSound 1, Barrier 33, Building 3, Car 1, CutscenePlaybackActor 1, Decal 3, EnemyGenerator 3, "
                "LaserTurret 5, LinkedMark 34, Mark 3, Mine 18, PickupGrenades 3, PickupRankBoost 1, "
                "PlayerStartMark 3, Robot 2, Saucer 3, SoundScapePlaybackActor 3, TriggerDelay 2, "
                "TriggerDestroyEnemyGenerators 1, TriggerEnter 1, TriggerKillAllEnemy 1, TriggerLogicalAnd 1, "
                "TriggerLogicalNot 1, TriggerLose 1, TriggerStayAlive 1, TriggerSwitch 1, TriggerWin 1",
            .samples =
                {
                    {LevelObjectType::Car, 239, 599.7099f, 2930.35f, 2, 132, {{11, "2"}, {55, "0"}, {84, "OrangeCar"}, {88, "599.7099"}, {89, "2930.35"}}},
                    {LevelObjectType::Barrier, 247, 553.1304f, 3199.7295f, 2, 141, {{11, "2"}, {84, "SheepPenVertical"}, {88, "553.1304"}, {89, "3199.7295"}}},
                    {LevelObjectType::LaserTurret, 256, 872.90027f, 2719.0593f, 2, 0, {{5, "1.0"}, {11, "2"}, {25, "253"}, {26, "254"}, {27, "255"}, {28, "0"}, {88, "872.90027"}, {89, "2719.0593"}}},
                    {LevelObjectType::EnemyGenerator, 301, 560.0f, 464.0f, 3, 0, {{11, "3"}, {34, "377"}, {39, "270"}, {40, "302"}, {64, "trigger 365, delay 12, limit Brain 25, spawn Brain 10 3, delay 5, run 0"}, {65, ""}, {66, ""}, {67, ""}, {68, ""}, {69, ""}, {70, ""}, {71, ""}, {72, ""}, {73, ""}, {88, "560.0"}, {89, "464.0"}}},
                    {LevelObjectType::TriggerEnter, 364, 1123.35f, 2728.25f, 3, 0, {{7, "200"}, {10, "0"}, {11, "3"}, {60, ""}, {87, "60"}, {88, "1123.35"}, {89, "2728.25"}}},
                    {LevelObjectType::LinkedMark, 388, 870.2798f, 1823.1991f, 3, 0, {{11, "3"}, {32, "371"}, {88, "870.2798"}, {89, "1823.1991"}}},
                },
        },
        {
            .index = 46,
            .fileName = "sand-we-ate-sand.xml",
            .title = "We ate sand",
            .mineDetector = 0,
            .gridWidth = 4,
            .gridHeight = 8,
            .worldWidth = 800.0f,
            .worldHeight = 2048.0f,
            .tiles =
                {
                    32, 32, 35, 32,  //
                    32, 33, 34, 33,  //
                    45, 32, 33, 32,  //
                    37, 33, 32, 35,  //
                    37, 35, 32, 33,  //
                    37, 32, 32, 34,  //
                    37, 34, 33, 32,  //
                    46, 45, 35, 33,  //
                },
            .squad = 2,
            .objectives = "Destroy all saucers\nKill all enemy",
            .objectCount = 89,
            .countsByType =
                "AmbientSound 1, Barrier 19, CutscenePlaybackActor 1, Decal 2, EnemyGenerator 2, LinkedMark 26, "
                "Mark 2, Mine 4, PickupGrenades 6, PlayerStartMark 2, Robot 2, Saucer 2, SoundScapePlaybackActor 2, "
                "Teleport 6, TriggerDelay 2, TriggerDestroyEnemyGenerators 1, TriggerEnter 2, TriggerKillAllEnemy 1, "
                "TriggerLogicalAnd 1, TriggerLose 1, TriggerStayAlive 1, TriggerSwitch 2, TriggerWin 1",
            .samples =
                {
                    {LevelObjectType::Mine, 202, 848.0f, 592.0f, 3, 0, {{11, "3"}, {88, "848.0"}, {89, "592.0"}}},
                    {LevelObjectType::Barrier, 225, 827.4303f, 164.0601f, 2, 140, {{11, "2"}, {84, "SheepPenHorizontal"}, {88, "827.4303"}, {89, "164.0601"}}},
                    {LevelObjectType::EnemyGenerator, 264, 400.0f, 496.0f, 3, 0, {{11, "3"}, {34, "285"}, {39, "220"}, {40, "266"}, {64, "trigger 302, limit Brain 25, delay 20, spawn Brain 5 0.2, delay 5, spawn Brain 5 1, spawn Brain 3 0.2, run 0"}, {65, ""}, {66, ""}, {67, ""}, {68, ""}, {69, ""}, {70, ""}, {71, ""}, {72, ""}, {73, ""}, {88, "400.0"}, {89, "496.0"}}},
                    {LevelObjectType::LinkedMark, 283, 448.0f, 992.0f, 3, 0, {{11, "3"}, {32, "284"}, {88, "448.0"}, {89, "992.0"}}},
                    {LevelObjectType::TriggerEnter, 303, 638.77997f, 804.68005f, 3, 0, {{7, "90"}, {10, "0"}, {11, "3"}, {60, ""}, {87, "160"}, {88, "638.77997"}, {89, "804.68005"}}},
                    {LevelObjectType::CutscenePlaybackActor, 304, 736.0f, 672.0f, 3, 0, {{3, "gonnabefun"}, {11, "3"}, {52, "312"}, {88, "736.0"}, {89, "672.0"}}},
                },
        },
        {
            .index = 47,
            .fileName = "snow-accept-my-sacrifice.xml",
            .title = "Accept my sacrifice",
            .mineDetector = 0,
            .gridWidth = 8,
            .gridHeight = 8,
            .worldWidth = 2048.0f,
            .worldHeight = 2048.0f,
            .tiles =
                {
                    48, 48, 48, 53, 48, 49, 50, 49,  //
                    48, 49, 50, 53, 48, 51, 48, 51,  //
                    48, 48, 49, 53, 48, 49, 50, 48,  //
                    48, 48, 51, 53, 48, 49, 51, 50,  //
                    52, 52, 52, 55, 52, 52, 52, 52,  //
                    48, 51, 51, 53, 49, 48, 48, 49,  //
                    52, 52, 52, 59, 51, 50, 49, 50,  //
                    48, 49, 48, 49, 50, 51, 48, 56,  //
                },
            .squad = 4,
            .objectives = "Kill all enemy\nDestroy all saucers",
            .objectCount = 97,
            .countsByType =
                "AirStrike 1, AmbientSound 2, Barrier 26, Building 3, Bulb 3, Car 1, CutscenePlaybackActor 3, "
                "Decal 3, EnemyGenerator 3, LinkedMark 12, Mark 6, PickupRankBoost 1, PlayerStartMark 4, Saucer 3, "
                "SoundScapePlaybackActor 1, TriggerDelay 4, TriggerDestroyEnemyGenerators 1, TriggerEnter 4, "
                "TriggerKillAllEnemy 2, TriggerLogicalAnd 4, TriggerLogicalNot 2, TriggerLogicalOr 1, TriggerLose 1, "
                "TriggerStayAlive 1, TriggerSwitch 4, TriggerWin 1",
            .samples =
                {
                    {LevelObjectType::Bulb, 211, 256.0f, 480.0f, 2, 0, {{11, "2"}, {52, "322"}, {61, "0"}, {79, "1"}, {88, "256.0"}, {89, "480.0"}}},
                    {LevelObjectType::AirStrike, 274, 1344.0f, 544.0f, 2, 0, {{11, "2"}, {42, "275"}, {43, "276"}, {44, "277"}, {45, "0"}, {46, "0"}, {47, "0"}, {48, "0"}, {49, "0"}, {50, "0"}, {51, "0"}, {52, "278"}, {88, "1344.0"}, {89, "544.0"}}},
                    {LevelObjectType::TriggerLogicalOr, 291, 1360.0f, 752.0f, 3, 0, {{11, "3"}, {15, "322"}, {16, "323"}, {17, "324"}, {18, "0"}, {19, "0"}, {20, "0"}, {21, "0"}, {22, "0"}, {23, "0"}, {24, "0"}, {88, "1360.0"}, {89, "752.0"}}},
                    {LevelObjectType::SoundScapePlaybackActor, 302, 992.0f, 112.0f, 2, 0, {{11, "2"}, {39, "207"}, {52, "0"}, {63, "loop SaucerBackground1.wav 1"}, {88, "992.0"}, {89, "112.0"}}},
                    {LevelObjectType::AmbientSound, 305, 1472.0f, 800.0f, 3, 0, {{11, "3"}, {39, "207"}, {52, "291"}, {54, "0"}, {79, "SaucerNoise6.wav"}, {88, "1472.0"}, {89, "800.0"}}},
                    {LevelObjectType::Barrier, 319, -7.0607796f, 786.23f, 2, 144, {{11, "2"}, {84, "SheepPenGateOpenRight"}, {88, "-7.0607796"}, {89, "786.23"}}},
                    {LevelObjectType::TriggerEnter, 321, 1400.36f, 1749.0801f, 3, 0, {{7, "300"}, {10, "0"}, {11, "3"}, {60, ""}, {87, "650"}, {88, "1400.36"}, {89, "1749.0801"}}},
                    {LevelObjectType::Car, 337, 1440.0f, 1936.0f, 2, 131, {{11, "2"}, {55, "0"}, {84, "WhiteCar"}, {88, "1440.0"}, {89, "1936.0"}}},
                },
        },
        {
            .index = 48,
            .fileName = "snow-against-robots.xml",
            .title = "Against robots",
            .mineDetector = 0,
            .gridWidth = 8,
            .gridHeight = 4,
            .worldWidth = 2048.0f,
            .worldHeight = 1024.0f,
            .tiles =
                {
                    48, 48, 48, 48, 48, 49, 50, 48,  //
                    48, 49, 50, 49, 48, 51, 48, 49,  //
                    48, 48, 49, 48, 48, 49, 50, 50,  //
                    52, 52, 57, 51, 48, 49, 51, 48,  //
                },
            .squad = 2,
            .objectives = "Destroy all saucers\nKill all enemy",
            .objectCount = 75,
            .countsByType =
                "AmbientSound 1, Barrier 23, CutscenePlaybackActor 2, Decal 1, EnemyGenerator 1, LaserTurret 5, "
                "LinkedMark 16, Mark 1, PickupGrenades 2, PickupHint 1, PlayerStartMark 2, Robot 5, Saucer 1, "
                "SoundScapePlaybackActor 1, TriggerDelay 3, TriggerDestroyEnemyGenerators 1, TriggerEnter 1, "
                "TriggerKillAllEnemy 1, TriggerLogicalAnd 1, TriggerLogicalNot 1, TriggerLose 1, TriggerPickup 1, "
                "TriggerStayAlive 1, TriggerSwitch 1, TriggerWin 1",
            .samples =
                {
                    {LevelObjectType::LinkedMark, 253, 139.56033f, 240.47949f, 3, 0, {{11, "3"}, {32, "254"}, {88, "139.56033"}, {89, "240.47949"}}},
                    {LevelObjectType::EnemyGenerator, 269, 1536.0f, 528.0f, 3, 0, {{11, "3"}, {34, "271"}, {39, "262"}, {40, "270"}, {64, "trigger 307, spawn Brain 3 0.4, spawn Brain 4 1, spawn Brain 3 0.2, limit Brain 5, run 0"}, {65, ""}, {66, ""}, {67, ""}, {68, ""}, {69, ""}, {70, ""}, {71, ""}, {72, ""}, {73, ""}, {88, "1536.0"}, {89, "528.0"}}},
                    {LevelObjectType::LaserTurret, 284, 562.0507f, 608.6799f, 2, 0, {{5, "1.0"}, {11, "2"}, {25, "237"}, {26, "240"}, {27, "0"}, {28, "0"}, {88, "562.0507"}, {89, "608.6799"}}},
                    {LevelObjectType::TriggerEnter, 306, 1580.0f, 7.289856f, 3, 0, {{7, "230"}, {10, "0"}, {11, "3"}, {60, ""}, {87, "60"}, {88, "1580.0"}, {89, "7.289856"}}},
                    {LevelObjectType::PickupHint, 314, 1120.0f, 720.0f, 2, 0, {{11, "2"}, {52, "0"}, {76, "0"}, {77, "8"}, {88, "1120.0"}, {89, "720.0"}}},
                    {LevelObjectType::TriggerPickup, 315, 1024.0f, 784.0f, 3, 0, {{10, "0"}, {11, "3"}, {36, "314"}, {88, "1024.0"}, {89, "784.0"}}},
                },
        },
        {
            .index = 49,
            .fileName = "snow-found-my-rosebud.xml",
            .title = "Found my rosebud",
            .mineDetector = 0,
            .gridWidth = 8,
            .gridHeight = 6,
            .worldWidth = 2048.0f,
            .worldHeight = 1536.0f,
            .tiles =
                {
                    48, 48, 48, 53, 48, 50, 50, 49,  //
                    48, 49, 50, 53, 48, 51, 48, 51,  //
                    48, 48, 49, 53, 48, 49, 50, 48,  //
                    48, 49, 51, 53, 48, 49, 51, 50,  //
                    50, 51, 48, 53, 48, 50, 49, 51,  //
                    52, 52, 52, 55, 52, 52, 52, 52,  //
                },
            .squad = 2,
            .objectives = "Destroy all saucers\nKill all enemy",
            .objectCount = 63,
            .countsByType =
                "AmbientSound 1, Barrier 9, Building 8, CutscenePlaybackActor 2, Decal 9, EnemyGenerator 1, "
                "LinkedMark 12, Mark 1, PickupGrenades 2, PickupRankBoost 1, PlayerStartMark 2, Robot 2, Saucer 1, "
                "SoundScapePlaybackActor 1, TriggerDelay 2, TriggerDestroyEnemyGenerators 1, TriggerEnter 1, "
                "TriggerKillAllEnemy 1, TriggerLogicalAnd 1, TriggerLogicalNot 1, TriggerLose 1, TriggerStayAlive 1, "
                "TriggerWin 1, WeatherEffectSnow 1",
            .samples =
                {
                    {LevelObjectType::PlayerStartMark, 189, 224.0f, 192.0f, 3, 0, {{11, "3"}, {75, "2"}, {82, "0"}, {88, "224.0"}, {89, "192.0"}}},
                    {LevelObjectType::PlayerStartMark, 190, 256.0f, 224.0f, 3, 0, {{11, "3"}, {75, "3"}, {82, "0"}, {88, "256.0"}, {89, "224.0"}}},
                    {LevelObjectType::WeatherEffectSnow, 196, 416.0f, 336.0f, 3, 0, {{11, "3"}, {88, "416.0"}, {89, "336.0"}}},
                    {LevelObjectType::Barrier, 203, 256.0f, 832.0f, 2, 157, {{11, "2"}, {84, "Rosebud"}, {88, "256.0"}, {89, "832.0"}}},
                    {LevelObjectType::TriggerDelay, 213, 112.0f, 576.0f, 3, 0, {{4, "0.3"}, {10, "0"}, {11, "3"}, {52, "212"}, {60, ""}, {88, "112.0"}, {89, "576.0"}}},
                    {LevelObjectType::EnemyGenerator, 218, 1408.0f, 144.0f, 3, 0, {{11, "3"}, {34, "220"}, {39, "215"}, {40, "219"}, {64, "delay 30, limit Brain 10, spawn Brain 10 3, delay 10, run 0"}, {65, ""}, {66, ""}, {67, ""}, {68, ""}, {69, ""}, {70, ""}, {71, ""}, {72, ""}, {73, ""}, {88, "1408.0"}, {89, "144.0"}}},
                    {LevelObjectType::SoundScapePlaybackActor, 279, 1952.0f, 208.0f, 2, 0, {{11, "2"}, {39, "215"}, {52, "0"}, {63, "loop SaucerBackground1.wav 1, delay 10, play SaucerNoise1.wav 2, delay 28, play SaucerNoise5.wav 2, delay 21, play SaucerNoise2.wav 2, goto 1"}, {88, "1952.0"}, {89, "208.0"}}},
                },
        },
        {
            .index = 50,
            .fileName = "snow-gunz-yo.xml",
            .title = "Gunz yo!",
            .mineDetector = 0,
            .gridWidth = 5,
            .gridHeight = 10,
            .worldWidth = 1280.0f,
            .worldHeight = 2560.0f,
            .tiles =
                {
                    48, 53, 48, 48, 49,  //
                    48, 53, 50, 49, 51,  //
                    52, 55, 52, 52, 57,  //
                    48, 53, 50, 51, 53,  //
                    50, 53, 48, 48, 53,  //
                    51, 53, 51, 50, 53,  //
                    48, 53, 49, 48, 53,  //
                    48, 53, 48, 49, 58,  //
                    48, 53, 51, 48, 48,  //
                    50, 53, 49, 51, 50,  //
                },
            .squad = 4,
            .objectives = "Destroy all saucers\nKill all enemy",
            .objectCount = 108,
            .countsByType =
                "AmbientSound 1, Barrier 39, Building 3, CutscenePlaybackActor 1, Decal 2, EnemyGenerator 2, "
                "LaserTurret 2, LinkedMark 31, Mark 2, PickupGrenades 4, PlayerStartMark 4, Robot 1, Saucer 2, "
                "Sheep 2, SoundScapePlaybackActor 2, TriggerDelay 2, TriggerDestroyEnemyGenerators 1, "
                "TriggerKillAllEnemy 1, TriggerLogicalAnd 1, TriggerLogicalNot 1, TriggerLose 1, TriggerStayAlive 1, "
                "TriggerWin 1, WeatherEffectSnow 1",
            .samples =
                {
                    {LevelObjectType::EnemyGenerator, 203, 672.0f, 1248.0f, 3, 0, {{11, "3"}, {34, "303"}, {39, "201"}, {40, "204"}, {64, "limit Brain 15, delay 15, spawn Brain 8 0.3, delay 5, spawn Brain 5 0.2, run 0"}, {65, ""}, {66, ""}, {67, ""}, {68, ""}, {69, ""}, {70, ""}, {71, ""}, {72, ""}, {73, ""}, {88, "672.0"}, {89, "1248.0"}}},
                    {LevelObjectType::PlayerStartMark, 243, 960.0f, 2352.0f, 3, 0, {{11, "3"}, {75, "3"}, {82, "0"}, {88, "960.0"}, {89, "2352.0"}}},
                    {LevelObjectType::Sheep, 322, 48.0f, 2304.0f, 2, 0, {{11, "2"}, {33, "323"}, {35, "0"}, {59, "1"}, {74, "0"}, {88, "48.0"}, {89, "2304.0"}}},
                    {LevelObjectType::LinkedMark, 323, 85.0f, 1920.0001f, 3, 0, {{11, "3"}, {32, "324"}, {88, "85.0"}, {89, "1920.0001"}}},
                    {LevelObjectType::SoundScapePlaybackActor, 335, 736.0f, 864.0f, 2, 0, {{11, "2"}, {39, "201"}, {52, "0"}, {63, "loop SaucerBackground2.wav 1, delay 12, play SaucerNoise2.wav 2, delay 26, play SaucerNoise4.wav 2, delay 22, play SaucerNoise3.wav 2, goto 1"}, {88, "736.0"}, {89, "864.0"}}},
                    {LevelObjectType::SoundScapePlaybackActor, 336, 912.0f, 48.0f, 2, 0, {{11, "2"}, {39, "199"}, {52, "0"}, {63, "loop SaucerBackground4.wav 1, delay 16, play SaucerNoise8.wav 2, delay 22, play SaucerNoise7.wav 2, delay 24, play SaucerNoise8.wav 2, goto 1 "}, {88, "912.0"}, {89, "48.0"}}},
                    {LevelObjectType::Barrier, 338, 197.0f, 2032.9999f, 2, 141, {{11, "2"}, {84, "SheepPenVertical"}, {88, "197.0"}, {89, "2032.9999"}}},
                },
        },
        {
            .index = 51,
            .fileName = "snow-if-i-should-fall-behind.xml",
            .title = "If I should fall behind",
            .mineDetector = 0,
            .gridWidth = 8,
            .gridHeight = 8,
            .worldWidth = 2048.0f,
            .worldHeight = 2048.0f,
            .tiles =
                {
                    48, 48, 48, 48, 48, 49, 50, 58,  //
                    48, 49, 50, 49, 48, 51, 48, 51,  //
                    48, 48, 49, 48, 48, 49, 50, 48,  //
                    48, 49, 51, 51, 48, 49, 51, 50,  //
                    50, 51, 56, 52, 52, 52, 52, 52,  //
                    48, 51, 53, 50, 49, 48, 48, 51,  //
                    51, 50, 53, 48, 51, 50, 49, 50,  //
                    52, 52, 59, 49, 50, 51, 48, 49,  //
                },
            .squad = 3,
            .objectives = "Rescue team member\nKill all enemy",
            .objectCount = 116,
            .countsByType =
                "AmbientSound 1, Barrier 50, Brain 17, Building 1, Car 1, CutscenePlaybackActor 2, LaserTurret 4, "
                "LinkedMark 14, PickupGrenades 2, PlayerStartMark 3, Robot 1, Sheep 2, TriggerDelay 2, "
                "TriggerEnergy 4, TriggerEnter 2, TriggerKillAllEnemy 1, TriggerLogicalAnd 2, TriggerLogicalNot 2, "
                "TriggerLose 1, TriggerStayAlive 1, TriggerSwitch 1, TriggerWin 1, WeatherEffectSnow 1",
            .storedOrder =
                {
                    275, 274, 273, 272, 279, 278, 281, 280, 287, 285, 258, 257, 262, 263, 261, 266, 267, 265, 271,
                    268, 269, 305, 304, 307, 306, 309, 308, 310, 313, 315, 317, 316, 319, 318, 288, 289, 49, 290, 48,
                    291, 292, 293, 294, 295, 296, 297, 298, 299, 300, 301, 302, 303, 343, 341, 351, 350, 349, 346,
                    327, 325, 322, 320, 321, 335, 332, 333, 330, 331, 329, 99, 356, 352, 353, 355, 189, 205, 204,
                    207, 206, 201, 200, 202, 196, 199, 192, 195, 194, 216, 217, 212, 213, 214, 215, 208, 209, 210,
                    239, 238, 237, 236, 235, 234, 233, 232, 231, 230, 229, 253, 251, 248, 247, 244, 242, 243, 240,
                    241,
                },
            .keyOrders =
                {
                    // AmbientSound
                    {{54, 79, 11, 39, 52, 89, 88}, {192}},
                    // Barrier
                    {{11, 84, 89, 88}, {274, 273, 272, 285, 258, 257, 262, 263, 261, 266, 267, 265, 271, 268, 269,
                                        343, 341, 349, 346, 335, 205, 204, 207, 206, 202, 217, 212, 213, 214, 208,
                                        209, 210, 239, 238, 237, 236, 235, 234, 233, 232, 231, 253, 251, 248, 247,
                                        244, 242, 243, 240, 241}},
                    // Brain
                    {{33, 11, 89, 88}, {287, 288, 289, 290, 291, 292, 293, 294, 295, 296, 297, 298, 299, 300, 301,
                                        302, 303}},
                    // Building
                    {{11, 84, 5, 89, 88}, {275}},
                    // Car
                    {{11, 84, 89, 88}, {313}},
                    // CutscenePlaybackActor
                    {{11, 52, 3, 89, 88}, {355}},
                    // CutscenePlaybackActor
                    {{11, 52, 89, 3, 88}, {196}},
                    // LaserTurret
                    {{26, 25, 28, 27, 11, 89, 5, 88}, {333}},
                    // LaserTurret
                    {{26, 25, 28, 27, 11, 5, 89, 88}, {201, 200, 199}},
                    // LinkedMark
                    {{32, 11, 89, 88}, {279, 281, 280, 305, 307, 306, 309, 308, 310}},
                    // LinkedMark
                    {{11, 32, 89, 88}, {317, 316, 319, 318, 320}},
                    // PickupGrenades
                    {{11, 52, 89, 88}, {230, 229}},
                    // PlayerStartMark
                    {{11, 82, 89, 88, 75}, {189}},
                    // PlayerStartMark
                    {{11, 89, 82, 88, 75}, {216, 215}},
                    // Robot
                    {{33, 11, 89, 88}, {304}},
                    // Sheep
                    {{33, 11, 35, 74, 89, 88, 59}, {278}},
                    // Sheep
                    {{33, 11, 35, 74, 89, 59, 88}, {315}},
                    // TriggerDelay
                    {{11, 4, 52, 89, 88}, {350, 195}},
                    // TriggerEnergy
                    {{11, 60, 10, 89, 12, 88}, {332, 330, 331, 329}},
                    // TriggerEnter
                    {{7, 87, 11, 60, 10, 89, 88}, {325, 353}},
                    // TriggerKillAllEnemy
                    {{11, 89, 88}, {322}},
                    // TriggerLogicalAnd
                    {{11, 16, 15, 19, 20, 17, 18, 23, 24, 21, 22, 89, 88}, {351, 321}},
                    // TriggerLogicalNot
                    {{11, 52, 89, 88}, {352, 194}},
                    // TriggerLose
                    {{11, 52, 89, 88}, {49}},
                    // TriggerStayAlive
                    {{11, 89, 88}, {99}},
                    // TriggerSwitch
                    {{11, 83, 52, 89, 88}, {327}},
                    // TriggerWin
                    {{11, 52, 89, 88}, {48}},
                    // WeatherEffectSnow
                    {{11, 89, 88}, {356}},
                },
            .samples =
                {
                    {LevelObjectType::PlayerStartMark, 189, 176.0f, 1856.0f, 3, 0, {{11, "3"}, {82, "0"}, {89, "1856.0"}, {88, "176.0"}, {75, "1"}}},
                    {LevelObjectType::AmbientSound, 192, 96.0f, 704.0f, 3, 0, {{54, "1"}, {79, "AtmoSnow01.wav"}, {11, "3"}, {39, "0"}, {52, "0"}, {89, "704.0"}, {88, "96.0"}}},
                    {LevelObjectType::CutscenePlaybackActor, 196, 192.0f, 592.0f, 3, 0, {{11, "3"}, {52, "195"}, {89, "592.0"}, {3, "in-reflexes"}, {88, "192.0"}}},
                    {LevelObjectType::Sheep, 278, 909.0797f, 1416.2493f, 2, 0, {{33, "279"}, {11, "2"}, {35, "0"}, {74, "0"}, {89, "1416.2493"}, {88, "909.0797"}, {59, "1"}}},
                    {LevelObjectType::Car, 313, 1808.0f, 224.0f, 2, 131, {{11, "2"}, {84, "WhiteCar"}, {89, "224.0"}, {88, "1808.0"}}},
                    {LevelObjectType::LinkedMark, 317, 333.64047f, 531.39014f, 3, 0, {{11, "3"}, {32, "318"}, {89, "531.39014"}, {88, "333.64047"}}},
                    {LevelObjectType::TriggerLogicalAnd, 321, 160.0f, 848.0f, 3, 0, {{11, "3"}, {16, "322"}, {15, "327"}, {19, "0"}, {20, "0"}, {17, "0"}, {18, "0"}, {23, "0"}, {24, "0"}, {21, "0"}, {22, "0"}, {89, "848.0"}, {88, "160.0"}}},
                    {LevelObjectType::TriggerEnergy, 330, 1568.0f, 608.0f, 3, 0, {{11, "3"}, {60, "Rescue team member"}, {10, "1"}, {89, "608.0"}, {12, "199"}, {88, "1568.0"}}},
                    {LevelObjectType::LaserTurret, 333, 1312.0f, 512.0f, 2, 0, {{26, "200"}, {25, "199"}, {28, "0"}, {27, "0"}, {11, "2"}, {89, "512.0"}, {5, "1.0"}, {88, "1312.0"}}},
                },
        },
        {
            .index = 52,
            .fileName = "grass-one-more-mission.xml",
            .title = "One more mission",
            .mineDetector = 1,
            .gridWidth = 4,
            .gridHeight = 8,
            .worldWidth = 800.0f,
            .worldHeight = 2048.0f,
            .tiles =
                {
                     0,  0,  9,  0,  //
                     0,  1, 13,  1,  //
                     0,  0,  9,  0,  //
                     0,  1, 13,  5,  //
                     4,  5,  9,  1,  //
                     0,  5,  6,  8,  //
                     5,  4,  1,  0,  //
                     0,  1,  4,  5,  //
                },
            .squad = 2,
            .objectives = "Kill all enemy",
            .objectCount = 111,
            .countsByType =
                "AmbientSound 2, Barrier 30, Brain 14, Building 1, CutscenePlaybackActor 2, Decal 6, LinkedMark 10, "
                "Mine 28, PickupGrenades 2, PickupHint 1, PlayerStartMark 2, Robot 2, Sheep 1, Thunderstorm 1, "
                "TriggerDelay 3, TriggerKillAllEnemy 1, TriggerLogicalNot 1, TriggerLose 1, TriggerPickup 1, "
                "TriggerStayAlive 1, TriggerWin 1",
            .samples =
                {
                    {LevelObjectType::Thunderstorm, 182, 656.0f, 336.0f, 3, 0, {{9, "15"}, {11, "3"}, {52, "181"}, {88, "656.0"}, {89, "336.0"}}},
                    {LevelObjectType::Mine, 196, 19.639637f, 211.02025f, 3, 0, {{11, "3"}, {88, "19.639637"}, {89, "211.02025"}}},
                    {LevelObjectType::LinkedMark, 230, 91.0f, 1732.0f, 3, 0, {{11, "3"}, {32, "225"}, {88, "91.0"}, {89, "1732.0"}}},
                    {LevelObjectType::AmbientSound, 260, 576.0f, 416.0f, 3, 0, {{11, "3"}, {39, "0"}, {52, "181"}, {54, "1"}, {79, "rain2.wav"}, {88, "576.0"}, {89, "416.0"}}},
                    {LevelObjectType::Building, 270, 423.36017f, 1101.5261f, 2, 61, {{5, "1.0"}, {11, "2"}, {84, "Metal Hut"}, {88, "423.36017"}, {89, "1101.5261"}}},
                    {LevelObjectType::Sheep, 285, 181.12036f, 1430.3293f, 2, 0, {{11, "2"}, {33, "286"}, {35, "0"}, {59, "1"}, {74, "0"}, {88, "181.12036"}, {89, "1430.3293"}}},
                    {LevelObjectType::PickupHint, 293, 224.0f, 1056.0f, 2, 0, {{11, "2"}, {52, "0"}, {76, "0"}, {77, "8"}, {88, "224.0"}, {89, "1056.0"}}},
                },
        },
        {
            .index = 53,
            .fileName = "grass-sure-shot.xml",
            .title = "Sure shot",
            .mineDetector = 0,
            .gridWidth = 4,
            .gridHeight = 16,
            .worldWidth = 800.0f,
            .worldHeight = 4000.0f,
            .tiles =
                {
                     0,  0,  5,  1,  //
                     4,  0,  1,  4,  //
                     1,  1,  0,  0,  //
                     4,  5,  1,  4,  //
                     5,  2,  8, 12,  //
                     0,  9,  0, 13,  //
                     5, 11,  1,  9,  //
                     0, 13,  0, 13,  //
                    14,  7,  4,  5,  //
                     1,  0,  5,  4,  //
                     5,  0,  1,  4,  //
                     0,  1,  5,  5,  //
                     4,  0,  1,  4,  //
                     0,  5,  1,  4,  //
                     0,  1,  2, 12,  //
                     0,  1,  9,  5,  //
                },
            .squad = 3,
            .objectives = "Destroy all saucers\nKill all enemy",
            .objectCount = 88,
            .countsByType =
                "Alien 2, AmbientSound 1, Barrel 2, Barrier 36, Brain 1, Building 1, CutscenePlaybackActor 2, "
                "Decal 6, EnemyGenerator 1, LinkedMark 13, Mark 1, PickupGrenades 3, PickupRankBoost 1, "
                "PlayerStartMark 3, Saucer 1, Sheep 1, SoundScapePlaybackActor 1, TriggerDelay 3, "
                "TriggerDestroyEnemyGenerators 1, TriggerEnergy 1, TriggerKillAllEnemy 1, TriggerLogicalAnd 1, "
                "TriggerLogicalNot 2, TriggerLose 1, TriggerStayAlive 1, TriggerWin 1",
            .samples =
                {
                    {LevelObjectType::TriggerDestroyEnemyGenerators, 6, 128.0f, 368.0f, 2, 0, {{11, "2"}, {88, "128.0"}, {89, "368.0"}}},
                    {LevelObjectType::Building, 174, 307.0f, 3567.0f, 2, 62, {{5, "1.0"}, {11, "2"}, {84, "Metal Barn"}, {88, "307.0"}, {89, "3567.0"}}},
                    {LevelObjectType::EnemyGenerator, 186, 688.0f, 96.0f, 3, 0, {{11, "3"}, {34, "188"}, {39, "184"}, {40, "187"}, {64, "spawn Brain 2 2, delay 3, spawn Alien 3 2, limit Brain 3, limit Alien 3, delay 2, run 0"}, {65, ""}, {66, ""}, {67, ""}, {68, ""}, {69, ""}, {70, ""}, {71, ""}, {72, ""}, {73, ""}, {88, "688.0"}, {89, "96.0"}}},
                    {LevelObjectType::Mark, 187, 432.0f, 432.0f, 3, 0, {{11, "3"}, {88, "432.0"}, {89, "432.0"}}},
                    {LevelObjectType::LinkedMark, 245, 288.0f, 1152.0f, 3, 0, {{11, "3"}, {32, "246"}, {88, "288.0"}, {89, "1152.0"}}},
                    {LevelObjectType::Brain, 256, 432.0f, 2736.0f, 2, 0, {{11, "2"}, {33, "0"}, {88, "432.0"}, {89, "2736.0"}}},
                    {LevelObjectType::Barrel, 263, 433.0f, 3602.9998f, 2, 175, {{11, "2"}, {84, "Barrel1"}, {88, "433.0"}, {89, "3602.9998"}}},
                },
        },
        {
            .index = 54,
            .fileName = "hq-money.xml",
            .title = "HQ",
            .mineDetector = 0,
            .gridWidth = 7,
            .gridHeight = 5,
            .tileWidth = 176,
            .tileHeight = 144,
            .worldWidth = 1230.0f,
            .worldHeight = 600.0f,
            .tiles =
                {
                    61, 60, 61, 61, 61, 60, 61,  //
                    60, 61, 61, 60, 61, 61, 60,  //
                    61, 61, 60, 61, 61, 61, 61,  //
                    61, 61, 61, 60, 60, 61, 60,  //
                    60, 61, 60, 61, 61, 60, 61,  //
                },
            .squad = 4,
            .objectives = "",
            .objectCount = 66,
            .countsByType =
                "AmbientSound 1, Barrier 2, Building 5, Cloud 1, Decal 17, LinkedMark 20, PlayerStartMark 4, "
                "RecruitImpostor 7, Board 1, BoardPlaybackActor 1, TriggerDelayRandom 2, TriggerLogicalNot 2, "
                "TriggerLose 1, TriggerWin 1, Wind 1",
            .keyOrders =
                {
                    // RecruitImpostor
                    {{2, 29, 11, 33, 52, 88, 89}, {265, 266, 267, 282, 286, 287, 288}},
                },
            .samples =
                {
                    {LevelObjectType::TriggerWin, 48, 320.0f, 512.0f, 3, 0, {{11, "3"}, {52, "6"}, {88, "320.0"}, {89, "512.0"}}},
                    {LevelObjectType::PlayerStartMark, 185, 261.0f, 317.0f, 3, 0, {{11, "3"}, {75, "3"}, {82, "1"}, {88, "261.0"}, {89, "317.0"}}},
                    {LevelObjectType::BoardPlaybackActor, 254, 1030.97f, 93.01f, 2, 0, {{11, "2"}, {13, "213"}, {52, "0"}, {63, "pic 10, delay 1000"}, {88, "1030.97"}, {89, "93.01"}}},
                    {LevelObjectType::Cloud, 256, 928.0f, 96.0f, 4, 178, {{11, "4"}, {62, "0.4"}, {84, "Cloud1"}, {88, "928.0"}, {89, "96.0"}, {90, "1"}}},
                    {LevelObjectType::Wind, 257, 784.0f, 112.0f, 3, 0, {{11, "3"}, {85, "14"}, {86, "0"}, {88, "784.0"}, {89, "112.0"}}},
                    {LevelObjectType::RecruitImpostor, 265, 497.00006f, -370.0f, 2, 0, {{2, "0"}, {29, "0"}, {11, "2"}, {33, "269"}, {52, "284"}, {88, "497.00006"}, {89, "-370.0"}}},
                    {LevelObjectType::TriggerDelayRandom, 284, 384.0f, -256.0f, 3, 0, {{11, "3"}, {52, "283"}, {56, "10"}, {57, "0"}, {88, "384.0"}, {89, "-256.0"}}},
                },
        },
        {
            .index = 55,
            .fileName = "hq-score.xml",
            .title = "HQ",
            .mineDetector = 0,
            .gridWidth = 7,
            .gridHeight = 5,
            .tileWidth = 176,
            .tileHeight = 144,
            .worldWidth = 1230.0f,
            .worldHeight = 600.0f,
            .tiles =
                {
                    61, 60, 61, 61, 61, 60, 61,  //
                    60, 61, 61, 60, 61, 61, 60,  //
                    61, 61, 60, 61, 61, 61, 61,  //
                    61, 61, 61, 60, 60, 61, 60,  //
                    60, 61, 60, 61, 61, 60, 61,  //
                },
            .squad = 4,
            .objectives = "",
            .objectCount = 66,
            .countsByType =
                "AmbientSound 1, Barrier 2, Building 5, Cloud 1, Decal 17, LinkedMark 20, PlayerStartMark 4, "
                "RecruitImpostor 7, Board 1, BoardPlaybackActor 1, TriggerDelayRandom 2, TriggerLogicalNot 2, "
                "TriggerLose 1, TriggerWin 1, Wind 1",
            .keyOrders =
                {
                    // RecruitImpostor
                    {{2, 29, 11, 33, 52, 80, 88, 89}, {265, 266, 267, 282, 286, 287, 288}},
                },
            .samples =
                {
                    {LevelObjectType::BoardPlaybackActor, 254, 1030.97f, 93.01f, 2, 0, {{11, "2"}, {13, "213"}, {52, "0"}, {63, "pic 9"}, {88, "1030.97"}, {89, "93.01"}}},
                    {LevelObjectType::Cloud, 256, 579.0001f, -3.0f, 4, 179, {{11, "4"}, {62, "0.4"}, {84, "Cloud2"}, {88, "579.0001"}, {89, "-3.0"}, {90, "1"}}},
                    {LevelObjectType::Wind, 257, 416.0f, 224.0f, 3, 0, {{11, "3"}, {85, "10"}, {86, "0"}, {88, "416.0"}, {89, "224.0"}}},
                    {LevelObjectType::RecruitImpostor, 288, -162.99997f, 478.0f, 2, 0, {{2, "0"}, {29, "0"}, {11, "2"}, {33, "291"}, {52, "290"}, {80, "40"}, {88, "-162.99997"}, {89, "478.0"}}},
                },
        },
        {
            .index = 56,
            .fileName = "hq-weather.xml",
            .title = "HQ",
            .mineDetector = 0,
            .gridWidth = 7,
            .gridHeight = 5,
            .tileWidth = 176,
            .tileHeight = 144,
            .worldWidth = 1230.0f,
            .worldHeight = 600.0f,
            .tiles =
                {
                    61, 60, 61, 61, 61, 60, 61,  //
                    60, 61, 61, 60, 61, 61, 60,  //
                    61, 61, 60, 61, 61, 61, 61,  //
                    61, 61, 61, 60, 60, 61, 60,  //
                    60, 61, 60, 61, 61, 60, 61,  //
                },
            .squad = 4,
            .objectives = "",
            .objectCount = 66,
            .countsByType =
                "AmbientSound 1, Barrier 2, Building 5, Cloud 1, Decal 17, LinkedMark 20, PlayerStartMark 4, "
                "RecruitImpostor 7, Board 1, BoardPlaybackActor 1, TriggerDelayRandom 2, TriggerLogicalNot 2, "
                "TriggerLose 1, TriggerWin 1, Wind 1",
            .keyOrders =
                {
                    // RecruitImpostor
                    {{2, 29, 11, 33, 52, 88, 89}, {265, 266, 267, 282, 286, 287, 288}},
                },
            .samples =
                {
                    {LevelObjectType::BoardPlaybackActor, 254, 1030.97f, 93.01f, 2, 0, {{11, "2"}, {13, "213"}, {52, "0"}, {63, "pic 6, delay 5, pic 7, delay 5, pic 8, delay 5, pic 3, delay 5, pic 4, delay 5, pic 5"}, {88, "1030.97"}, {89, "93.01"}}},
                    {LevelObjectType::Cloud, 256, 928.0f, 96.0f, 4, 178, {{11, "4"}, {62, "0.4"}, {84, "Cloud1"}, {88, "928.0"}, {89, "96.0"}, {90, "1"}}},
                    {LevelObjectType::Wind, 257, 784.0f, 112.0f, 3, 0, {{11, "3"}, {85, "14"}, {86, "0"}, {88, "784.0"}, {89, "112.0"}}},
                    {LevelObjectType::RecruitImpostor, 282, 487.0f, -267.99997f, 2, 0, {{2, "0"}, {29, "0"}, {11, "2"}, {33, "269"}, {52, "284"}, {88, "487.0"}, {89, "-267.99997"}}},
                },
        },
        {
            .index = 57,
            .fileName = "hq.xml",
            .title = "HQ",
            .mineDetector = 0,
            .gridWidth = 7,
            .gridHeight = 5,
            .tileWidth = 176,
            .tileHeight = 144,
            .worldWidth = 1230.0f,
            .worldHeight = 600.0f,
            .tiles =
                {
                    61, 60, 61, 61, 61, 60, 61,  //
                    60, 61, 61, 60, 61, 61, 60,  //
                    61, 61, 60, 61, 61, 61, 61,  //
                    61, 61, 61, 60, 60, 61, 60,  //
                    60, 61, 60, 61, 61, 60, 61,  //
                },
            .squad = 4,
            .objectives = "",
            .objectCount = 66,
            .countsByType =
                "AmbientSound 1, Barrier 2, Building 5, Cloud 1, Decal 17, LinkedMark 20, PlayerStartMark 4, "
                "RecruitImpostor 7, Board 1, BoardPlaybackActor 1, TriggerDelayRandom 2, TriggerLogicalNot 2, "
                "TriggerLose 1, TriggerWin 1, Wind 1",
            .keyOrders =
                {
                    // RecruitImpostor
                    {{2, 29, 11, 33, 52, 80, 88, 89}, {265, 266, 267, 282, 286, 287, 288}},
                },
            .samples =
                {
                    {LevelObjectType::BoardPlaybackActor, 254, 1030.97f, 93.01f, 2, 0, {{11, "2"}, {13, "213"}, {52, "0"}, {63, "pic 0, delay 4, pic 1, delay 4, pic 2, delay 4, pic 3, delay 4, pic 4, delay 4, pic 5"}, {88, "1030.97"}, {89, "93.01"}}},
                    {LevelObjectType::Cloud, 256, 579.0001f, -3.0f, 4, 179, {{11, "4"}, {62, "0.4"}, {84, "Cloud2"}, {88, "579.0001"}, {89, "-3.0"}, {90, "1"}}},
                    {LevelObjectType::Wind, 257, 416.0f, 224.0f, 3, 0, {{11, "3"}, {85, "10"}, {86, "0"}, {88, "416.0"}, {89, "224.0"}}},
                    {LevelObjectType::TriggerDelayRandom, 290, -64.0f, 448.0f, 3, 0, {{11, "3"}, {52, "289"}, {56, "15"}, {57, "6"}, {88, "-64.0"}, {89, "448.0"}}},
                },
        },
    };
    // Later calls skip the initializer above and return this same, already built vector, so its
    // order and contents are the same for every caller.
    return cases;
}
