#include "content/levels/level_records.h"

// "From a distant shore". A lake between two dry corners. The squad of two crosses on a raft to
// blast the saucer of a Brain generator with one of the barrels beside it.
const Level grass2_12Level{
    .fileName = "grass-2-12.xml",
    .title = "From a distant shore",
    .mineDetector = 0,
    .startGrenades = 0,
    .gridWidth = 8,
    .gridHeight = 8,
    .tileWidth = 256,
    .tileHeight = 256,
    .worldWidth = 2048.0f,
    .worldHeight = 2048.0f,
    .tiles =
        {
             0, 25, 27, 27, 27, 27, 27, 27,  //
            21, 29, 27, 27, 27, 27, 27, 27,  //
            29, 27, 27, 27, 27, 27, 27, 27,  //
            27, 27, 27, 27, 27, 27, 27, 27,  //
            27, 27, 27, 27, 27, 27, 30, 31,  //
            27, 27, 27, 27, 27, 27, 24, 17,  //
            27, 27, 27, 27, 27, 30, 16,  4,  //
            27, 27, 27, 27, 27, 24,  1,  0,  //
        },
    .objects =
        {
            {LevelObjectType::TriggerKillAllEnemy, 366, 834.0f, 202.0f, 3, 0, {{11, "3"}, {88, "834.0"}, {89, "202.0"}}},
            {LevelObjectType::TriggerStayAlive, 367, 496.0f, 176.0f, 3, 0, {{11, "3"}, {88, "496.0"}, {89, "176.0"}}},
            {LevelObjectType::TriggerWin, 368, 568.0f, 152.0f, 3, 0, {{11, "3"}, {52, "370"}, {88, "568.0"}, {89, "152.0"}}},
            {LevelObjectType::TriggerLose, 369, 412.0f, 161.0f, 3, 0, {{11, "3"}, {52, "367"}, {88, "412.0"}, {89, "161.0"}}},
            {LevelObjectType::TriggerDelay, 370, 650.0f, 171.0f, 3, 0, {{4, "2"}, {10, "0"}, {11, "3"}, {52, "535"}, {60, ""}, {88, "650.0"}, {89, "171.0"}}},
            {LevelObjectType::AmbientSound, 371, 416.0f, 64.0f, 3, 0, {{11, "3"}, {39, "0"}, {52, "0"}, {54, "1"}, {79, "AtmoGrass02.wav"}, {88, "416.0"}, {89, "64.0"}}},
            {LevelObjectType::PlayerStartMark, 502, 161.0f, 139.0f, 3, 0, {{11, "3"}, {75, "0"}, {82, "0"}, {88, "161.0"}, {89, "139.0"}}},
            {LevelObjectType::PlayerStartMark, 503, 210.0f, 140.0f, 3, 0, {{11, "3"}, {75, "0"}, {82, "0"}, {88, "210.0"}, {89, "140.0"}}},
            {LevelObjectType::Barrier, 504, 226.0f, 185.0f, 2, 137, {{11, "2"}, {84, "Tree04"}, {88, "226.0"}, {89, "185.0"}}},
            {LevelObjectType::Raft, 505, 117.0f, 444.0f, 2, 0, {{11, "2"}, {88, "117.0"}, {89, "444.0"}}},
            {LevelObjectType::Decal, 506, 124.0f, 160.0f, 1, 124, {{11, "1"}, {84, "MudHole2"}, {88, "124.0"}, {89, "160.0"}}},
            {LevelObjectType::Barrier, 507, 10.0f, 66.0f, 2, 134, {{11, "2"}, {84, "Tree01"}, {88, "10.0"}, {89, "66.0"}}},
            {LevelObjectType::Barrel, 508, 1785.0f, 1541.0f, 2, 176, {{11, "2"}, {84, "Barrel2"}, {88, "1785.0"}, {89, "1541.0"}}},
            {LevelObjectType::Barrel, 509, 1665.0f, 1700.0f, 2, 177, {{11, "2"}, {84, "Barrel3"}, {88, "1665.0"}, {89, "1700.0"}}},
            {LevelObjectType::EnemyGenerator, 510, 1744.0f, 1712.0f, 3, 0, {{11, "3"}, {34, "514"}, {39, "511"}, {40, "513"}, {64, "delay 5, spawn Brain 10 4, limit Brain 8, run 0"}, {65, ""}, {66, ""}, {67, ""}, {68, ""}, {69, ""}, {70, ""}, {71, ""}, {72, ""}, {73, ""}, {88, "1744.0"}, {89, "1712.0"}}},
            {LevelObjectType::Saucer, 511, 1883.0f, 1703.0f, 2, 66, {{5, "1.0"}, {6, "0"}, {11, "2"}, {30, "0"}, {88, "1883.0"}, {89, "1703.0"}}},
            {LevelObjectType::Decal, 512, 1831.0f, 1811.0f, 1, 107, {{11, "1"}, {84, "Carpet"}, {88, "1831.0"}, {89, "1811.0"}}},
            {LevelObjectType::Mark, 513, 1894.0f, 1897.0f, 3, 0, {{11, "3"}, {88, "1894.0"}, {89, "1897.0"}}},
            {LevelObjectType::LinkedMark, 514, 1891.0f, 1971.0f, 3, 0, {{11, "3"}, {32, "515"}, {88, "1891.0"}, {89, "1971.0"}}},
            {LevelObjectType::LinkedMark, 515, 1788.0f, 1975.0f, 3, 0, {{11, "3"}, {32, "516"}, {88, "1788.0"}, {89, "1975.0"}}},
            {LevelObjectType::LinkedMark, 516, 1561.0f, 1970.0f, 3, 0, {{11, "3"}, {32, "517"}, {88, "1561.0"}, {89, "1970.0"}}},
            {LevelObjectType::LinkedMark, 517, 1393.0f, 1873.0f, 3, 0, {{11, "3"}, {32, "518"}, {88, "1393.0"}, {89, "1873.0"}}},
            {LevelObjectType::LinkedMark, 518, 1289.0f, 1656.0f, 3, 0, {{11, "3"}, {32, "519"}, {88, "1289.0"}, {89, "1656.0"}}},
            {LevelObjectType::LinkedMark, 519, 1125.0f, 1445.0f, 3, 0, {{11, "3"}, {32, "520"}, {88, "1125.0"}, {89, "1445.0"}}},
            {LevelObjectType::LinkedMark, 520, 1021.0f, 1214.0f, 3, 0, {{11, "3"}, {32, "521"}, {88, "1021.0"}, {89, "1214.0"}}},
            {LevelObjectType::LinkedMark, 521, 936.0f, 907.0f, 3, 0, {{11, "3"}, {32, "522"}, {88, "936.0"}, {89, "907.0"}}},
            {LevelObjectType::LinkedMark, 522, 826.0f, 452.0f, 3, 0, {{11, "3"}, {32, "523"}, {88, "826.0"}, {89, "452.0"}}},
            {LevelObjectType::LinkedMark, 523, 511.0f, 249.0f, 3, 0, {{11, "3"}, {32, "524"}, {88, "511.0"}, {89, "249.0"}}},
            {LevelObjectType::LinkedMark, 524, 248.0f, 405.0f, 3, 0, {{11, "3"}, {32, "525"}, {88, "248.0"}, {89, "405.0"}}},
            {LevelObjectType::LinkedMark, 525, 163.0f, 664.0f, 3, 0, {{11, "3"}, {32, "526"}, {88, "163.0"}, {89, "664.0"}}},
            {LevelObjectType::LinkedMark, 526, 260.0f, 967.0f, 3, 0, {{11, "3"}, {32, "527"}, {88, "260.0"}, {89, "967.0"}}},
            {LevelObjectType::LinkedMark, 527, 699.0f, 1076.0f, 3, 0, {{11, "3"}, {32, "528"}, {88, "699.0"}, {89, "1076.0"}}},
            {LevelObjectType::LinkedMark, 528, 876.0f, 1309.0f, 3, 0, {{11, "3"}, {32, "529"}, {88, "876.0"}, {89, "1309.0"}}},
            {LevelObjectType::LinkedMark, 529, 1194.0f, 1821.0f, 3, 0, {{11, "3"}, {32, "517"}, {88, "1194.0"}, {89, "1821.0"}}},
            {LevelObjectType::AmbientSound, 530, 1872.0f, 1680.0f, 3, 0, {{11, "3"}, {39, "511"}, {52, "0"}, {54, "1"}, {79, "SaucerBackground4.wav"}, {88, "1872.0"}, {89, "1680.0"}}},
            {LevelObjectType::Barrier, 532, 1570.0f, 1783.0f, 2, 135, {{11, "2"}, {84, "Tree02"}, {88, "1570.0"}, {89, "1783.0"}}},
            {LevelObjectType::Barrier, 533, 2000.0f, 1497.0f, 2, 161, {{11, "2"}, {84, "SmallRock2"}, {88, "2000.0"}, {89, "1497.0"}}},
            {LevelObjectType::Barrier, 534, 1790.0f, 1290.0f, 2, 134, {{11, "2"}, {84, "Tree01"}, {88, "1790.0"}, {89, "1290.0"}}},
            {LevelObjectType::TriggerLogicalAnd, 535, 736.0f, 192.0f, 3, 0, {{11, "3"}, {15, "536"}, {16, "366"}, {17, "0"}, {18, "0"}, {19, "0"}, {20, "0"}, {21, "0"}, {22, "0"}, {23, "0"}, {24, "0"}, {88, "736.0"}, {89, "192.0"}}},
            {LevelObjectType::TriggerDestroyEnemyGenerators, 536, 832.0f, 288.0f, 3, 0, {{11, "3"}, {88, "832.0"}, {89, "288.0"}}},
            {LevelObjectType::CutscenePlaybackActor, 537, 304.0f, 480.0f, 3, 0, {{3, "coveryourears"}, {11, "3"}, {52, "538"}, {88, "304.0"}, {89, "480.0"}}},
            {LevelObjectType::TriggerEnter, 538, 81.0f, 444.0f, 3, 0, {{7, "90"}, {10, "0"}, {11, "3"}, {60, ""}, {87, "90"}, {88, "81.0"}, {89, "444.0"}}},
        },
};
