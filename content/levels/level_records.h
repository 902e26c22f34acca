// The level records, one per file of this folder; the registry orders them.
#pragma once

#include "game/world/levels/level.h"

extern const Level snowLittleCreaturesLevel;
extern const Level testFieldLevel;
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
