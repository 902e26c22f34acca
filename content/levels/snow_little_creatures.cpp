#include "content/levels/level_records.h"

// Level 0, also the level of every index the registry does not hold. Its grid and
// objects are still to be written; until then it is an empty field.
const Level snowLittleCreaturesLevel{
    .fileName = "snow-little-creatures.xml",
    .title = "Little creatures",
    .tiles = {},
    .objects = {},
};
