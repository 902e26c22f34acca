// The level records, one per file of this folder; the registry orders them.
#pragma once

#include "game/world/levels/level.h"

// Each defining file includes this header, so these extern declarations give its const Level
// external linkage. Without one, a const object at namespace scope would have internal linkage and
// no other file could name it.
extern const Level snowLittleCreaturesLevel;
// The grass levels numbered 01 to 25, then the named grass levels in alphabetical order.
// Declaration order here affects nothing, since the registry sets the order.
extern const Level grass2_01Level;
extern const Level grass2_02Level;
extern const Level grass2_03Level;
extern const Level grass2_04Level;
extern const Level grass2_05Level;
extern const Level grass2_06Level;
extern const Level grass2_07Level;
extern const Level grass2_08Level;
extern const Level grass2_09Level;
extern const Level grass2_10Level;
extern const Level grass2_11Level;
extern const Level grass2_12Level;
extern const Level grass2_13Level;
extern const Level grass2_14Level;
extern const Level grass2_15Level;
extern const Level grass2_16Level;
extern const Level grass2_17Level;
extern const Level grass2_18Level;
extern const Level grass2_19Level;
extern const Level grass2_20Level;
extern const Level grass2_21Level;
extern const Level grass2_22Level;
extern const Level grass2_23Level;
extern const Level grass2_24Level;
extern const Level grass2_25Level;
extern const Level grassBatallaGrandeLevel;
extern const Level grassCarsThatGoBoomLevel;
extern const Level grassFirstDayInTheMinesLevel;
extern const Level grassHoldOnToYourGenreLevel;
extern const Level grassJoinTheArmyLevel;
extern const Level grassLayMyBurdenDownLevel;
extern const Level grassNewShepherdInTownLevel;
extern const Level grassOnAGravelRoadLevel;
extern const Level grassPitStopBoysLevel;
extern const Level grassPositiveContactLevel;
extern const Level grassStayinAliveLevel;
extern const Level grassTakeMeToYourLeaderLevel;
extern const Level grassTutorialLevel;
extern const Level grassWalkThisWayLevel;
// Defined in test_field.cpp, the only level shown whose mineDetector is 1 and startGrenades is 9.
extern const Level testFieldLevel;
