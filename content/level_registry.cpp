#include "content/level_registry.h"

#include "content/levels/level_records.h"

#include <array>

namespace {

constexpr std::int32_t registrySize = 58;

// Addresses only, so the array is constant-initialised: each record is built by its
// own file's static initialiser, and nothing constructed later can overwrite a slot.
constinit const std::array<const Level*, registrySize> registry = {
    &snowLittleCreaturesLevel,  // 0 snow-little-creatures.xml
    &grass2_01Level,  // 1 grass-2-01.xml
    &grass2_02Level,  // 2 grass-2-02.xml
    &grass2_03Level,  // 3 grass-2-03.xml
    &grass2_04Level,  // 4 grass-2-04.xml
    &grass2_05Level,  // 5 grass-2-05.xml
    &grass2_06Level,  // 6 grass-2-06.xml
    &grass2_07Level,  // 7 grass-2-07.xml
    &grass2_08Level,  // 8 grass-2-08.xml
    &grass2_09Level,  // 9 grass-2-09.xml
    &grass2_10Level,  // 10 grass-2-10.xml
    &grass2_11Level,  // 11 grass-2-11.xml
    &grass2_12Level,  // 12 grass-2-12.xml
    &grass2_13Level,  // 13 grass-2-13.xml
    &grass2_14Level,  // 14 grass-2-14.xml
    &grass2_15Level,  // 15 grass-2-15.xml
    &grass2_16Level,  // 16 grass-2-16.xml
    &grass2_17Level,  // 17 grass-2-17.xml
    &grass2_18Level,  // 18 grass-2-18.xml
    &grass2_19Level,  // 19 grass-2-19.xml
    &grass2_20Level,  // 20 grass-2-20.xml
    &grass2_21Level,  // 21 grass-2-21.xml
    &grass2_22Level,  // 22 grass-2-22.xml
    &grass2_23Level,  // 23 grass-2-23.xml
    &grass2_24Level,  // 24 grass-2-24.xml
    &grass2_25Level,  // 25 grass-2-25.xml
    &grassBatallaGrandeLevel,  // 26 grass-batalla-grande.xml
    &grassCarsThatGoBoomLevel,  // 27 grass-cars-that-go-boom.xml
    &grassFirstDayInTheMinesLevel,  // 28 grass-first-day-in-the-mines.xml
    &grassHoldOnToYourGenreLevel,  // 29 grass-hold-on-to-your-genre.xml
    &grassJoinTheArmyLevel,  // 30 grass-join-the-army.xml
    &grassLayMyBurdenDownLevel,  // 31 grass-lay-my-burden-down.xml
    &grassNewShepherdInTownLevel,  // 32 grass-new-shepherd-in-town.xml
    &grassOnAGravelRoadLevel,  // 33 grass-on-a-gravel-road.xml
    &grassPitStopBoysLevel,  // 34 grass-pit-stop-boys.xml
    &grassPositiveContactLevel,  // 35 grass-positive-contact.xml
    &grassStayinAliveLevel,  // 36 grass-stayin'-alive.xml
    &grassTakeMeToYourLeaderLevel,  // 37 grass-take-me-to-your-leader-.xml
    &grassTutorialLevel,  // 38 grass-tutorial.xml
    &grassWalkThisWayLevel,  // 39 grass-walk-this-way.xml
    &menuLevel,  // 40 menu.xml
    &sandBoomBoomLevel,  // 41 sand-boom-boom.xml
    &sandDeadRoadLevel,  // 42 sand-dead-road.xml
    &sandDesertSkiesLevel,  // 43 sand-desert-skies.xml
    &sandItsTrickyLevel,  // 44 sand-it's-tricky.xml
    &sandTripleTroubleLevel,  // 45 sand-triple-trouble.xml
    &sandWeAteSandLevel,  // 46 sand-we-ate-sand.xml
    &snowAcceptMySacrificeLevel,  // 47 snow-accept-my-sacrifice.xml
    &snowAgainstRobotsLevel,  // 48 snow-against-robots.xml
    &snowFoundMyRosebudLevel,  // 49 snow-found-my-rosebud.xml
    &snowGunzYoLevel,  // 50 snow-gunz-yo.xml
    &snowIfIShouldFallBehindLevel,  // 51 snow-if-i-should-fall-behind.xml
    &grassOneMoreMissionLevel,  // 52 grass-one-more-mission.xml
    &grassSureShotLevel,  // 53 grass-sure-shot.xml
    &hqMoneyLevel,  // 54 hq-money.xml
    &hqScoreLevel,  // 55 hq-score.xml
    &hqWeatherLevel,  // 56 hq-weather.xml
    &hqLevel,  // 57 hq.xml
};

}  // namespace

std::int32_t levelCount() { return registrySize; }

const Level* levelAt(std::uint32_t index) {
    // One unsigned comparison sends 0 and every index past the end to level 0.
    return index - 1u <= static_cast<std::uint32_t>(registrySize - 2) ? registry[index] : registry[0];
}

const Level* testLevel() { return &testFieldLevel; }
