#include "content/levels/level_records.h"

// An open grass field for trying out the squad and the two vehicles: no enemies and
// no win or lose trigger.
const Level testFieldLevel{
    .fileName = "test.xml",
    .title = "Test level",
    .mineDetector = 1,
    .startGrenades = 9,
    .gridWidth = 9,
    .gridHeight = 9,
    .tileWidth = 256,
    .tileHeight = 256,
    .worldWidth = 2304.0f,
    .worldHeight = 2304.0f,
    .tiles =
        {
            0, 1, 4, 0, 9, 5, 0, 4, 1,  //
            5, 0, 1, 4, 9, 0, 5, 1, 0,  //
            1, 4, 0, 5, 9, 1, 0, 4, 5,  //
            0, 5, 4, 1, 9, 4, 1, 0, 4,  //
            8, 8, 8, 8, 7, 0, 4, 5, 1,  //
            4, 0, 5, 1, 0, 5, 1, 4, 0,  //
            1, 5, 0, 4, 1, 0, 4, 5, 4,  //
            0, 4, 1, 0, 5, 4, 0, 1, 5,  //
            5, 1, 4, 5, 1, 0, 4, 0, 0,  //
        },
    .objects =
        {
            {LevelObjectType::PlayerStartMark, 1, 1114.0f, 1114.0f, 3, 0, {{75, "1"}}},
            {LevelObjectType::Car, 2, 800.0f, 1152.0f, 2, 131, {{55, "0"}}},
            {LevelObjectType::Tank, 3, 1152.0f, 640.0f, 2, 133, {{55, "0"}}},
        },
};
