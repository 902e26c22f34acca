// The level records, one per file of this folder; the registry orders them.
#pragma once

#include "game/world/levels/level.h"

extern const Level snowLittleCreaturesLevel;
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
extern const Level menuLevel;
extern const Level sandBoomBoomLevel;
extern const Level sandDeadRoadLevel;
extern const Level sandDesertSkiesLevel;
extern const Level sandItsTrickyLevel;
extern const Level sandTripleTroubleLevel;
extern const Level sandWeAteSandLevel;
extern const Level snowAcceptMySacrificeLevel;
extern const Level snowAgainstRobotsLevel;
extern const Level snowFoundMyRosebudLevel;
extern const Level snowGunzYoLevel;
extern const Level snowIfIShouldFallBehindLevel;
extern const Level grassOneMoreMissionLevel;
extern const Level grassSureShotLevel;
extern const Level hqMoneyLevel;
extern const Level hqScoreLevel;
extern const Level hqWeatherLevel;
extern const Level hqLevel;
extern const Level testFieldLevel;
