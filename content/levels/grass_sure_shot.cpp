#include "content/levels/level_records.h"

// A strip 4000 units long: the saucer at the north end keeps sending Brains and Aliens down a long
// loop while the squad gathers grenades on its way up. Won 2 s after the saucer is gone and every
// enemy is dead.
const Level grassSureShotLevel{
    .fileName = "grass-sure-shot.xml",
    .title = "Sure shot",
    .mineDetector = 0,
    .startGrenades = 0,
    .gridWidth = 4,
    .gridHeight = 16,
    .tileWidth = 256,
    .tileHeight = 256,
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
    .objects =
        {
            {LevelObjectType::TriggerDestroyEnemyGenerators, 6, 128.0f, 368.0f, 2, 0, {{11, "2"}, {88, "128.0"}, {89, "368.0"}}},
            {LevelObjectType::TriggerKillAllEnemy, 7, 208.0f, 368.0f, 2, 0, {{11, "2"}, {88, "208.0"}, {89, "368.0"}}},
            {LevelObjectType::TriggerLogicalAnd, 8, 176.0f, 432.0f, 3, 0, {{11, "3"}, {15, "6"}, {16, "7"}, {17, "0"}, {18, "0"}, {19, "0"}, {20, "0"}, {21, "0"}, {22, "0"}, {23, "0"}, {24, "0"}, {88, "176.0"}, {89, "432.0"}}},
            {LevelObjectType::AmbientSound, 37, 64.0f, 368.0f, 3, 0, {{11, "3"}, {39, "0"}, {52, "0"}, {54, "1"}, {79, "cricket.wav"}, {88, "64.0"}, {89, "368.0"}}},
            {LevelObjectType::PlayerStartMark, 95, 208.0f, 3888.0f, 3, 0, {{11, "3"}, {75, "0"}, {82, "0"}, {88, "208.0"}, {89, "3888.0"}}},
            {LevelObjectType::TriggerWin, 97, 54.0f, 186.0f, 3, 0, {{11, "3"}, {52, "255"}, {88, "54.0"}, {89, "186.0"}}},
            {LevelObjectType::TriggerStayAlive, 99, 176.0f, 496.0f, 3, 0, {{11, "3"}, {88, "176.0"}, {89, "496.0"}}},
            {LevelObjectType::PlayerStartMark, 124, 224.0f, 3904.0f, 3, 0, {{11, "3"}, {75, "0"}, {82, "0"}, {88, "224.0"}, {89, "3904.0"}}},
            {LevelObjectType::PlayerStartMark, 125, 192.0f, 3872.0f, 3, 0, {{11, "3"}, {75, "0"}, {82, "0"}, {88, "192.0"}, {89, "3872.0"}}},
            {LevelObjectType::TriggerLogicalNot, 131, 64.0f, 560.0f, 3, 0, {{11, "3"}, {52, "0"}, {88, "64.0"}, {89, "560.0"}}},
            {LevelObjectType::TriggerDelay, 132, 144.0f, 560.0f, 3, 0, {{4, "2"}, {10, "0"}, {11, "3"}, {52, "131"}, {60, ""}, {88, "144.0"}, {89, "560.0"}}},
            {LevelObjectType::CutscenePlaybackActor, 135, 240.0f, 560.0f, 3, 0, {{3, "in-elvis"}, {11, "3"}, {52, "132"}, {88, "240.0"}, {89, "560.0"}}},
            {LevelObjectType::TriggerLose, 136, 256.0f, 496.0f, 3, 0, {{11, "3"}, {52, "99"}, {88, "256.0"}, {89, "496.0"}}},
            {LevelObjectType::PickupGrenades, 172, 688.0f, 1920.0f, 2, 0, {{11, "2"}, {52, "0"}, {88, "688.0"}, {89, "1920.0"}}},
            {LevelObjectType::PickupGrenades, 173, 320.0f, 3328.0f, 2, 0, {{11, "2"}, {52, "0"}, {88, "320.0"}, {89, "3328.0"}}},
            {LevelObjectType::Building, 174, 307.0f, 3567.0f, 2, 62, {{5, "1.0"}, {11, "2"}, {84, "Metal Barn"}, {88, "307.0"}, {89, "3567.0"}}},
            {LevelObjectType::Barrier, 175, 189.0f, 3506.0f, 2, 134, {{11, "2"}, {84, "Tree01"}, {88, "189.0"}, {89, "3506.0"}}},
            {LevelObjectType::Barrier, 177, 128.0f, 3264.0f, 2, 140, {{11, "2"}, {84, "SheepPenHorizontal"}, {88, "128.0"}, {89, "3264.0"}}},
            {LevelObjectType::Barrier, 178, 362.46014f, 3263.16f, 2, 140, {{11, "2"}, {84, "SheepPenHorizontal"}, {88, "362.46014"}, {89, "3263.16"}}},
            {LevelObjectType::Barrier, 179, 511.26007f, 3264.68f, 2, 142, {{11, "2"}, {84, "SheepPenGateOpen"}, {88, "511.26007"}, {89, "3264.68"}}},
            {LevelObjectType::Barrier, 180, 656.0f, 3264.0f, 2, 144, {{11, "2"}, {84, "SheepPenGateOpenRight"}, {88, "656.0"}, {89, "3264.0"}}},
            {LevelObjectType::Barrier, 181, 804.6501f, 3261.81f, 2, 140, {{11, "2"}, {84, "SheepPenHorizontal"}, {88, "804.6501"}, {89, "3261.81"}}},
            {LevelObjectType::Barrier, 183, 128.0f, 3296.0f, 2, 135, {{11, "2"}, {84, "Tree02"}, {88, "128.0"}, {89, "3296.0"}}},
            {LevelObjectType::Saucer, 184, 432.0f, 224.0f, 2, 66, {{5, "1.0"}, {6, "0"}, {11, "2"}, {30, "0"}, {88, "432.0"}, {89, "224.0"}}},
            {LevelObjectType::Decal, 185, 373.86008f, 347.16998f, 1, 107, {{11, "1"}, {84, "Carpet"}, {88, "373.86008"}, {89, "347.16998"}}},
            {LevelObjectType::EnemyGenerator, 186, 688.0f, 96.0f, 3, 0, {{11, "3"}, {34, "188"}, {39, "184"}, {40, "187"}, {64, "spawn Brain 2 2, delay 3, spawn Alien 3 2, limit Brain 3, limit Alien 3, delay 2, run 0"}, {65, ""}, {66, ""}, {67, ""}, {68, ""}, {69, ""}, {70, ""}, {71, ""}, {72, ""}, {73, ""}, {88, "688.0"}, {89, "96.0"}}},
            {LevelObjectType::Mark, 187, 432.0f, 432.0f, 3, 0, {{11, "3"}, {88, "432.0"}, {89, "432.0"}}},
            {LevelObjectType::LinkedMark, 188, 433.0f, 558.0f, 3, 0, {{11, "3"}, {32, "189"}, {88, "433.0"}, {89, "558.0"}}},
            {LevelObjectType::LinkedMark, 189, 230.0f, 712.0f, 3, 0, {{11, "3"}, {32, "190"}, {88, "230.0"}, {89, "712.0"}}},
            {LevelObjectType::LinkedMark, 190, 224.0f, 976.0f, 3, 0, {{11, "3"}, {32, "191"}, {88, "224.0"}, {89, "976.0"}}},
            {LevelObjectType::LinkedMark, 191, 176.0f, 1264.0f, 3, 0, {{11, "3"}, {32, "192"}, {88, "176.0"}, {89, "1264.0"}}},
            {LevelObjectType::LinkedMark, 192, 400.0f, 1376.0f, 3, 0, {{11, "3"}, {32, "193"}, {88, "400.0"}, {89, "1376.0"}}},
            {LevelObjectType::LinkedMark, 193, 385.72003f, 2144.74f, 3, 0, {{11, "3"}, {32, "194"}, {88, "385.72003"}, {89, "2144.74"}}},
            {LevelObjectType::LinkedMark, 194, 412.0f, 2465.0f, 3, 0, {{11, "3"}, {32, "188"}, {88, "412.0"}, {89, "2465.0"}}},
            {LevelObjectType::Barrier, 195, 559.51f, 1553.27f, 2, 161, {{11, "2"}, {84, "SmallRock2"}, {88, "559.51"}, {89, "1553.27"}}},
            {LevelObjectType::Barrier, 196, 605.33997f, 1880.6f, 2, 164, {{11, "2"}, {84, "SmallRock5"}, {88, "605.33997"}, {89, "1880.6"}}},
            {LevelObjectType::Barrier, 198, 160.0f, 2624.0f, 2, 138, {{11, "2"}, {84, "Tree05"}, {88, "160.0"}, {89, "2624.0"}}},
            {LevelObjectType::Barrier, 200, 658.9601f, 1802.75f, 2, 146, {{11, "2"}, {84, "Menhir"}, {88, "658.9601"}, {89, "1802.75"}}},
            {LevelObjectType::Barrier, 205, 674.11993f, 984.12915f, 2, 140, {{11, "2"}, {84, "SheepPenHorizontal"}, {88, "674.11993"}, {89, "984.12915"}}},
            {LevelObjectType::Barrier, 206, 555.8698f, 956.5891f, 2, 141, {{11, "2"}, {84, "SheepPenVertical"}, {88, "555.8698"}, {89, "956.5891"}}},
            {LevelObjectType::Barrier, 207, 681.3999f, 742.90924f, 2, 143, {{11, "2"}, {84, "SheepPenGateClosed"}, {88, "681.3999"}, {89, "742.90924"}}},
            {LevelObjectType::LinkedMark, 209, 604.0f, 907.0f, 3, 0, {{11, "3"}, {32, "210"}, {88, "604.0"}, {89, "907.0"}}},
            {LevelObjectType::LinkedMark, 210, 728.0f, 910.0f, 3, 0, {{11, "3"}, {32, "214"}, {88, "728.0"}, {89, "910.0"}}},
            {LevelObjectType::LinkedMark, 214, 737.5101f, 793.66f, 3, 0, {{11, "3"}, {32, "215"}, {88, "737.5101"}, {89, "793.66"}}},
            {LevelObjectType::LinkedMark, 215, 602.0f, 793.0f, 3, 0, {{11, "3"}, {32, "209"}, {88, "602.0"}, {89, "793.0"}}},
            {LevelObjectType::Barrier, 216, 902.5001f, 741.13007f, 2, 140, {{11, "2"}, {84, "SheepPenHorizontal"}, {88, "902.5001"}, {89, "741.13007"}}},
            {LevelObjectType::Barrier, 217, 907.77f, 983.33997f, 2, 140, {{11, "2"}, {84, "SheepPenHorizontal"}, {88, "907.77"}, {89, "983.33997"}}},
            {LevelObjectType::Sheep, 218, 704.0f, 784.0f, 2, 0, {{11, "2"}, {33, "215"}, {35, "0"}, {59, "0"}, {74, "0"}, {88, "704.0"}, {89, "784.0"}}},
            {LevelObjectType::SoundScapePlaybackActor, 219, 704.0f, 256.0f, 2, 0, {{11, "2"}, {39, "184"}, {52, "0"}, {63, "loop SaucerBackground1.wav 1, delay 10, play SaucerNoise8.wav 2, delay 28, play SaucerNoise7.wav 2, delay 21, play SaucerNoise8.wav 2, goto 1"}, {88, "704.0"}, {89, "256.0"}}},
            {LevelObjectType::PickupRankBoost, 220, 124.0f, 2752.0f, 3, 0, {{11, "3"}, {52, "0"}, {88, "124.0"}, {89, "2752.0"}}},
            {LevelObjectType::Barrier, 232, 96.700005f, 1929.82f, 2, 134, {{11, "2"}, {84, "Tree01"}, {88, "96.700005"}, {89, "1929.82"}}},
            {LevelObjectType::Barrier, 233, 786.02997f, 2879.1099f, 2, 161, {{11, "2"}, {84, "SmallRock2"}, {88, "786.02997"}, {89, "2879.1099"}}},
            {LevelObjectType::Barrier, 234, 778.3001f, 2283.0498f, 2, 135, {{11, "2"}, {84, "Tree02"}, {88, "778.3001"}, {89, "2283.0498"}}},
            {LevelObjectType::Barrier, 236, 871.3801f, 2053.2402f, 2, 140, {{11, "2"}, {84, "SheepPenHorizontal"}, {88, "871.3801"}, {89, "2053.2402"}}},
            {LevelObjectType::Barrier, 237, 637.0301f, 2054.8403f, 2, 140, {{11, "2"}, {84, "SheepPenHorizontal"}, {88, "637.0301"}, {89, "2054.8403"}}},
            {LevelObjectType::Barrier, 238, 518.61017f, 2033.3102f, 2, 141, {{11, "2"}, {84, "SheepPenVertical"}, {88, "518.61017"}, {89, "2033.3102"}}},
            {LevelObjectType::Barrier, 239, 518.1601f, 1800.29f, 2, 141, {{11, "2"}, {84, "SheepPenVertical"}, {88, "518.1601"}, {89, "1800.29"}}},
            {LevelObjectType::Barrier, 241, 546.32007f, 1363.9202f, 2, 144, {{11, "2"}, {84, "SheepPenGateOpenRight"}, {88, "546.32007"}, {89, "1363.9202"}}},
            {LevelObjectType::Barrier, 242, 542.38007f, 1514.8401f, 2, 144, {{11, "2"}, {84, "SheepPenGateOpenRight"}, {88, "542.38007"}, {89, "1514.8401"}}},
            {LevelObjectType::Barrier, 243, 693.04016f, 1359.8401f, 2, 140, {{11, "2"}, {84, "SheepPenHorizontal"}, {88, "693.04016"}, {89, "1359.8401"}}},
            {LevelObjectType::PickupGrenades, 244, 672.0f, 1888.0f, 2, 0, {{11, "2"}, {52, "0"}, {88, "672.0"}, {89, "1888.0"}}},
            {LevelObjectType::LinkedMark, 245, 288.0f, 1152.0f, 3, 0, {{11, "3"}, {32, "246"}, {88, "288.0"}, {89, "1152.0"}}},
            {LevelObjectType::LinkedMark, 246, 720.0f, 1152.0f, 3, 0, {{11, "3"}, {32, "245"}, {88, "720.0"}, {89, "1152.0"}}},
            {LevelObjectType::Barrier, 249, 722.2601f, 1926.1289f, 2, 137, {{11, "2"}, {84, "Tree04"}, {88, "722.2601"}, {89, "1926.1289"}}},
            {LevelObjectType::Barrier, 250, 149.88007f, 1365.7704f, 2, 140, {{11, "2"}, {84, "SheepPenHorizontal"}, {88, "149.88007"}, {89, "1365.7704"}}},
            {LevelObjectType::Barrier, 251, -83.41986f, 1368.5206f, 2, 140, {{11, "2"}, {84, "SheepPenHorizontal"}, {88, "-83.41986"}, {89, "1368.5206"}}},
            {LevelObjectType::Barrier, 252, 31.300095f, 1409.1011f, 2, 162, {{11, "2"}, {84, "SmallRock3"}, {88, "31.300095"}, {89, "1409.1011"}}},
            {LevelObjectType::Barrier, 253, 517.32996f, 1721.801f, 2, 141, {{11, "2"}, {84, "SheepPenVertical"}, {88, "517.32996"}, {89, "1721.801"}}},
            {LevelObjectType::Barrier, 254, 271.02005f, 2680.7395f, 2, 156, {{11, "2"}, {84, "Wagon"}, {88, "271.02005"}, {89, "2680.7395"}}},
            {LevelObjectType::TriggerDelay, 255, 120.0f, 260.0f, 3, 0, {{4, "2"}, {10, "0"}, {11, "3"}, {52, "8"}, {60, ""}, {88, "120.0"}, {89, "260.0"}}},
            {LevelObjectType::Brain, 256, 432.0f, 2736.0f, 2, 0, {{11, "2"}, {33, "0"}, {88, "432.0"}, {89, "2736.0"}}},
            {LevelObjectType::TriggerEnergy, 257, 576.0f, 2560.0f, 3, 0, {{10, "0"}, {11, "3"}, {12, "256"}, {60, ""}, {88, "576.0"}, {89, "2560.0"}}},
            {LevelObjectType::CutscenePlaybackActor, 258, 688.0f, 2704.0f, 3, 0, {{3, "ironic"}, {11, "3"}, {52, "262"}, {88, "688.0"}, {89, "2704.0"}}},
            {LevelObjectType::Alien, 259, 432.0f, 1152.0f, 2, 0, {{11, "2"}, {33, "245"}, {88, "432.0"}, {89, "1152.0"}}},
            {LevelObjectType::Alien, 260, 576.0f, 1168.0f, 2, 0, {{11, "2"}, {33, "246"}, {88, "576.0"}, {89, "1168.0"}}},
            {LevelObjectType::TriggerLogicalNot, 261, 560.0f, 2656.0f, 3, 0, {{11, "3"}, {52, "257"}, {88, "560.0"}, {89, "2656.0"}}},
            {LevelObjectType::TriggerDelay, 262, 576.0f, 2752.0f, 3, 0, {{4, "2"}, {10, "0"}, {11, "3"}, {52, "261"}, {60, ""}, {88, "576.0"}, {89, "2752.0"}}},
            {LevelObjectType::Barrel, 263, 433.0f, 3602.9998f, 2, 175, {{11, "2"}, {84, "Barrel1"}, {88, "433.0"}, {89, "3602.9998"}}},
            {LevelObjectType::Barrel, 264, 406.0f, 3619.9998f, 2, 176, {{11, "2"}, {84, "Barrel2"}, {88, "406.0"}, {89, "3619.9998"}}},
            {LevelObjectType::Barrier, 269, -29.0f, 3761.9998f, 2, 70, {{11, "2"}, {84, "WallHorizontal01"}, {88, "-29.0"}, {89, "3761.9998"}}},
            {LevelObjectType::Barrier, 270, 222.0f, 3761.9998f, 2, 71, {{11, "2"}, {84, "WallHorizontal02"}, {88, "222.0"}, {89, "3761.9998"}}},
            {LevelObjectType::Barrier, 271, 502.0f, 3779.9998f, 2, 73, {{11, "2"}, {84, "WallHorizontalRight"}, {88, "502.0"}, {89, "3779.9998"}}},
            {LevelObjectType::Barrier, 272, 453.0f, 3832.9998f, 2, 135, {{11, "2"}, {84, "Tree02"}, {88, "453.0"}, {89, "3832.9998"}}},
            {LevelObjectType::Decal, 273, 590.0f, 426.0f, 1, 126, {{11, "1"}, {84, "MudHole4"}, {88, "590.0"}, {89, "426.0"}}},
            {LevelObjectType::Decal, 274, 620.0f, 385.0f, 1, 127, {{11, "1"}, {84, "MudHole5"}, {88, "620.0"}, {89, "385.0"}}},
            {LevelObjectType::Decal, 275, 272.0f, 411.0f, 1, 128, {{11, "1"}, {84, "MudHole6"}, {88, "272.0"}, {89, "411.0"}}},
            {LevelObjectType::Decal, 276, 595.0f, 932.0001f, 1, 123, {{11, "1"}, {84, "MudHole1"}, {88, "595.0"}, {89, "932.0001"}}},
            {LevelObjectType::Decal, 277, 460.0f, 3657.9998f, 1, 123, {{11, "1"}, {84, "MudHole1"}, {88, "460.0"}, {89, "3657.9998"}}},
        },
};
