#include "content/levels/level_records.h"

// The tutorial: one soldier learns to walk, shoot and throw grenades; won a little over five
// seconds after the hut is destroyed.
const Level grassTutorialLevel{
    .fileName = "grass-tutorial.xml",
    .title = "Tutorial",
    .mineDetector = 0,
    .startGrenades = 0,
    .gridWidth = 4,
    .gridHeight = 3,
    .tileWidth = 256,
    .tileHeight = 256,
    .worldWidth = 800.0f,
    .worldHeight = 600.0f,
    .tiles =
        {
             0,  4,  9,  0,  //
             0,  1, 13,  1,  //
             0,  0,  9,  4,  //
        },
    .objects =
        {
            {LevelObjectType::TriggerWin, 48, 32.0f, 256.0f, 3, 0, {{11, "3"}, {52, "202"}, {88, "32.0"}, {89, "256.0"}}},
            {LevelObjectType::TriggerLose, 49, 256.0f, 256.0f, 3, 0, {{11, "3"}, {52, "99"}, {88, "256.0"}, {89, "256.0"}}},
            {LevelObjectType::TriggerStayAlive, 99, 160.0f, 288.0f, 3, 0, {{11, "3"}, {88, "160.0"}, {89, "288.0"}}},
            {LevelObjectType::PlayerStartMark, 159, 256.0f, 160.0f, 3, 0, {{11, "3"}, {75, "3"}, {82, "0"}, {88, "256.0"}, {89, "160.0"}}},
            {LevelObjectType::Barrier, 174, 128.0f, 192.0f, 2, 134, {{11, "2"}, {84, "Tree01"}, {88, "128.0"}, {89, "192.0"}}},
            {LevelObjectType::PickupGrenades, 176, 640.0f, 160.0f, 2, 0, {{11, "2"}, {52, "0"}, {88, "640.0"}, {89, "160.0"}}},
            {LevelObjectType::CutscenePlaybackActor, 180, 432.0f, 144.0f, 3, 0, {{3, "tutorial1"}, {11, "3"}, {52, "0"}, {88, "432.0"}, {89, "144.0"}}},
            {LevelObjectType::TriggerPickup, 181, 464.0f, 224.0f, 3, 0, {{10, "3"}, {11, "3"}, {36, "176"}, {88, "464.0"}, {89, "224.0"}}},
            {LevelObjectType::CutscenePlaybackActor, 182, 368.0f, 336.0f, 3, 0, {{3, "tutorial2"}, {11, "3"}, {52, "181"}, {88, "368.0"}, {89, "336.0"}}},
            {LevelObjectType::CutscenePlaybackActor, 183, 432.0f, 416.0f, 3, 0, {{3, "tutorial3"}, {11, "3"}, {52, "192"}, {88, "432.0"}, {89, "416.0"}}},
            {LevelObjectType::PickupGrenades, 186, 592.0f, 320.0f, 2, 0, {{11, "2"}, {52, "189"}, {88, "592.0"}, {89, "320.0"}}},
            {LevelObjectType::PickupGrenades, 187, 640.0f, 320.0f, 2, 0, {{11, "2"}, {52, "190"}, {88, "640.0"}, {89, "320.0"}}},
            {LevelObjectType::PickupGrenades, 188, 688.0f, 320.0f, 2, 0, {{11, "2"}, {52, "191"}, {88, "688.0"}, {89, "320.0"}}},
            {LevelObjectType::TriggerDelay, 189, 608.0f, 224.0f, 3, 0, {{4, "19"}, {10, "0"}, {11, "3"}, {52, "181"}, {60, ""}, {88, "608.0"}, {89, "224.0"}}},
            {LevelObjectType::TriggerDelay, 190, 656.0f, 224.0f, 3, 0, {{4, "0.5"}, {10, "0"}, {11, "3"}, {52, "189"}, {60, ""}, {88, "656.0"}, {89, "224.0"}}},
            {LevelObjectType::TriggerDelay, 191, 704.0f, 224.0f, 3, 0, {{4, "0.5"}, {10, "0"}, {11, "3"}, {52, "190"}, {60, ""}, {88, "704.0"}, {89, "224.0"}}},
            {LevelObjectType::TriggerDelay, 192, 512.0f, 384.0f, 3, 0, {{4, "23"}, {10, "0"}, {11, "3"}, {52, "181"}, {60, ""}, {88, "512.0"}, {89, "384.0"}}},
            {LevelObjectType::AmbientSound, 194, 64.0f, 464.0f, 3, 0, {{11, "3"}, {39, "0"}, {52, "0"}, {54, "1"}, {79, "cricket.wav"}, {88, "64.0"}, {89, "464.0"}}},
            {LevelObjectType::TriggerEnergy, 197, 166.0f, 465.0f, 3, 0, {{10, "1"}, {11, "3"}, {12, "199"}, {60, "Follow instructions"}, {88, "166.0"}, {89, "465.0"}}},
            {LevelObjectType::TriggerLogicalNot, 198, 93.0f, 396.0f, 3, 0, {{11, "3"}, {52, "197"}, {88, "93.0"}, {89, "396.0"}}},
            {LevelObjectType::Building, 199, 300.0f, 438.0f, 2, 61, {{5, "1.0"}, {11, "2"}, {84, "Metal Hut"}, {88, "300.0"}, {89, "438.0"}}},
            {LevelObjectType::Cloud, 200, 800.0f, -32.0f, 4, 178, {{11, "4"}, {62, "0.4"}, {84, "Cloud1"}, {88, "800.0"}, {89, "-32.0"}, {90, "1"}}},
            {LevelObjectType::Wind, 201, 576.0f, 32.0f, 3, 0, {{11, "3"}, {85, "25"}, {86, "0"}, {88, "576.0"}, {89, "32.0"}}},
            {LevelObjectType::TriggerDelay, 202, 64.0f, 320.0f, 3, 0, {{4, "5"}, {10, "0"}, {11, "3"}, {52, "198"}, {60, ""}, {88, "64.0"}, {89, "320.0"}}},
            {LevelObjectType::Decal, 204, 250.0f, 173.0f, 1, 125, {{11, "1"}, {84, "MudHole3"}, {88, "250.0"}, {89, "173.0"}}},
        },
};
