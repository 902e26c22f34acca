/*
 * Builds the four headquarters stage records from the tables defined here. stage() copies the
 * shared objects, adds a board playback actor made from the stage's script, one cloud, one wind
 * and one of the two recruit lists, then sorts them by id. It wraps the result in a Level with a
 * fixed 7 by 5 grid and the title "HQ". The four globals at the end call stage() during static
 * initialization, so they read the tables defined above them. In every call shown, cloud1 comes
 * with eastWind14 and the standing recruits, and cloud2 with eastWind10 and the walking ones.
 */
#include "content/levels/level_records.h"

#include <algorithm>
#include <string_view>

// The four headquarters stages on which the campaign's headquarters scenes play: two pairs of
// soldiers, each with its officer, recruit figures on two loops, a board and a cloud over the
// airfield. The stages differ only in their board script, their cloud and wind, and whether the
// recruits walk.
namespace {

// Thirty-five entries, one per cell of the 7 by 5 grid that stage() sets. Every stage gets this
// same table, so changing the grid size there means resizing this table to match.
const std::vector<std::uint16_t> stageTiles = {
    61, 60, 61, 61, 61, 60, 61,  //
    60, 61, 61, 60, 61, 61, 60,  //
    61, 61, 60, 61, 61, 61, 61,  //
    61, 61, 61, 60, 60, 61, 60,  //
    60, 61, 60, 61, 61, 60, 61,  //
};

// Every stage's objects, in stored order, but for the board's playback, the cloud, the wind and
// the recruits.
const std::vector<LevelObject> sharedObjects = {
    {LevelObjectType::TriggerWin, 48, 320.0f, 512.0f, 3, 0, {{11, "3"}, {52, "6"}, {88, "320.0"}, {89, "512.0"}}},
    {LevelObjectType::TriggerLose, 49, 320.0f, 448.0f, 3, 0, {{11, "3"}, {52, "99"}, {88, "320.0"}, {89, "448.0"}}},
    {LevelObjectType::PlayerStartMark, 159, 363.0f, 315.0f, 3, 0, {{11, "3"}, {75, "4"}, {82, "0"}, {88, "363.0"}, {89, "315.0"}}},
    {LevelObjectType::Building, 184, 160.0f, 32.0f, 2, 64, {{5, "1.0"}, {11, "2"}, {84, "Factory Hall 1"}, {88, "160.0"}, {89, "32.0"}}},
    {LevelObjectType::PlayerStartMark, 185, 261.0f, 317.0f, 3, 0, {{11, "3"}, {75, "3"}, {82, "1"}, {88, "261.0"}, {89, "317.0"}}},
    {LevelObjectType::Board, 213, 909.1201f, 173.28f, 3, 0, {{11, "3"}, {88, "909.1201"}, {89, "173.28"}}},
    {LevelObjectType::Decal, 224, 557.0f, 40.0f, 1, 189, {{11, "1"}, {84, "AirfieldLine"}, {88, "557.0"}, {89, "40.0"}}},
    {LevelObjectType::Decal, 225, 401.0f, 170.0f, 1, 189, {{11, "1"}, {84, "AirfieldLine"}, {88, "401.0"}, {89, "170.0"}}},
    {LevelObjectType::Decal, 226, 243.78973f, 303.22992f, 1, 189, {{11, "1"}, {84, "AirfieldLine"}, {88, "243.78973"}, {89, "303.22992"}}},
    {LevelObjectType::Decal, 227, 83.399765f, 439.5799f, 1, 189, {{11, "1"}, {84, "AirfieldLine"}, {88, "83.399765"}, {89, "439.5799"}}},
    {LevelObjectType::Decal, 228, -82.79997f, 582.47986f, 1, 189, {{11, "1"}, {84, "AirfieldLine"}, {88, "-82.79997"}, {89, "582.47986"}}},
    {LevelObjectType::Decal, 229, 870.15f, -12.129974f, 1, 189, {{11, "1"}, {84, "AirfieldLine"}, {88, "870.15"}, {89, "-12.129974"}}},
    {LevelObjectType::Decal, 230, 763.0701f, 77.670044f, 1, 189, {{11, "1"}, {84, "AirfieldLine"}, {88, "763.0701"}, {89, "77.670044"}}},
    {LevelObjectType::Decal, 231, 655.3101f, 167.91f, 1, 189, {{11, "1"}, {84, "AirfieldLine"}, {88, "655.3101"}, {89, "167.91"}}},
    {LevelObjectType::Decal, 232, 546.89f, 258.18002f, 1, 189, {{11, "1"}, {84, "AirfieldLine"}, {88, "546.89"}, {89, "258.18002"}}},
    {LevelObjectType::Decal, 233, 437.64f, 347.96997f, 1, 189, {{11, "1"}, {84, "AirfieldLine"}, {88, "437.64"}, {89, "347.96997"}}},
    {LevelObjectType::Decal, 234, 329.08014f, 438.37988f, 1, 189, {{11, "1"}, {84, "AirfieldLine"}, {88, "329.08014"}, {89, "438.37988"}}},
    {LevelObjectType::Decal, 235, 220.64006f, 529.1898f, 1, 189, {{11, "1"}, {84, "AirfieldLine"}, {88, "220.64006"}, {89, "529.1898"}}},
    {LevelObjectType::Decal, 236, 1131.6499f, 325.61978f, 1, 189, {{11, "1"}, {84, "AirfieldLine"}, {88, "1131.6499"}, {89, "325.61978"}}},
    {LevelObjectType::Decal, 237, 1024.45f, 416.62973f, 1, 189, {{11, "1"}, {84, "AirfieldLine"}, {88, "1024.45"}, {89, "416.62973"}}},
    {LevelObjectType::Decal, 238, 917.02985f, 506.83966f, 1, 189, {{11, "1"}, {84, "AirfieldLine"}, {88, "917.02985"}, {89, "506.83966"}}},
    {LevelObjectType::Decal, 239, 809.47986f, 597.49866f, 1, 189, {{11, "1"}, {84, "AirfieldLine"}, {88, "809.47986"}, {89, "597.49866"}}},
    {LevelObjectType::Barrier, 241, 231.57004f, 63.539978f, 2, 190, {{11, "2"}, {84, "AirfieldCrates"}, {88, "231.57004"}, {89, "63.539978"}}},
    {LevelObjectType::Building, 242, -99.19998f, 246.12006f, 2, 64, {{5, "1.0"}, {11, "2"}, {84, "Factory Hall 1"}, {88, "-99.19998"}, {89, "246.12006"}}},
    {LevelObjectType::Decal, 243, 493.07986f, 351.25998f, 1, 192, {{11, "1"}, {84, "FlagpoleShadow"}, {88, "493.07986"}, {89, "351.25998"}}},
    {LevelObjectType::Barrier, 244, 713.6f, 356.97003f, 2, 191, {{11, "2"}, {84, "Flagpole"}, {88, "713.6"}, {89, "356.97003"}}},
    {LevelObjectType::AmbientSound, 245, 528.0f, 240.0f, 3, 0, {{11, "3"}, {39, "0"}, {52, "0"}, {54, "1"}, {79, "AirportTraffic.wav"}, {88, "528.0"}, {89, "240.0"}}},
    {LevelObjectType::Building, 250, 667.1897f, 605.64984f, 2, 64, {{5, "1.0"}, {11, "2"}, {84, "Factory Hall 1"}, {88, "667.1897"}, {89, "605.64984"}}},
    {LevelObjectType::Building, 251, 1205.0697f, 604.70984f, 2, 64, {{5, "1.0"}, {11, "2"}, {84, "Factory Hall 1"}, {88, "1205.0697"}, {89, "604.70984"}}},
    {LevelObjectType::PlayerStartMark, 252, 856.13f, 407.90988f, 3, 0, {{11, "3"}, {75, "5"}, {82, "1"}, {88, "856.13"}, {89, "407.90988"}}},
    {LevelObjectType::PlayerStartMark, 253, 947.45996f, 404.18985f, 3, 0, {{11, "3"}, {75, "6"}, {82, "0"}, {88, "947.45996"}, {89, "404.18985"}}},
    {LevelObjectType::Building, 255, 1295.33f, 181.95998f, 2, 64, {{5, "1.0"}, {11, "2"}, {84, "Factory Hall 1"}, {88, "1295.33"}, {89, "181.95998"}}},
    {LevelObjectType::LinkedMark, 269, 475.00006f, 45.000004f, 3, 0, {{11, "3"}, {32, "273"}, {88, "475.00006"}, {89, "45.000004"}}},
    {LevelObjectType::LinkedMark, 270, 629.0f, 273.0f, 3, 0, {{11, "3"}, {32, "274"}, {88, "629.0"}, {89, "273.0"}}},
    {LevelObjectType::LinkedMark, 271, 1014.0f, -57.0f, 3, 0, {{11, "3"}, {32, "270"}, {88, "1014.0"}, {89, "-57.0"}}},
    {LevelObjectType::LinkedMark, 272, 760.0f, 152.00002f, 3, 0, {{11, "3"}, {32, "271"}, {88, "760.0"}, {89, "152.00002"}}},
    {LevelObjectType::LinkedMark, 273, 624.0f, 151.00002f, 3, 0, {{11, "3"}, {32, "272"}, {88, "624.0"}, {89, "151.00002"}}},
    {LevelObjectType::LinkedMark, 274, 453.00003f, 414.0f, 3, 0, {{11, "3"}, {32, "275"}, {88, "453.00003"}, {89, "414.0"}}},
    {LevelObjectType::LinkedMark, 275, 259.0f, 587.0f, 3, 0, {{11, "3"}, {32, "276"}, {88, "259.0"}, {89, "587.0"}}},
    {LevelObjectType::LinkedMark, 276, 15.0f, 594.0f, 3, 0, {{11, "3"}, {32, "277"}, {88, "15.0"}, {89, "594.0"}}},
    {LevelObjectType::LinkedMark, 277, -106.99997f, 587.0f, 3, 0, {{11, "3"}, {32, "278"}, {88, "-106.99997"}, {89, "587.0"}}},
    {LevelObjectType::LinkedMark, 278, -144.0f, 272.0f, 3, 0, {{11, "3"}, {32, "279"}, {88, "-144.0"}, {89, "272.0"}}},
    {LevelObjectType::LinkedMark, 279, -144.0f, 48.0f, 3, 0, {{11, "3"}, {32, "280"}, {88, "-144.0"}, {89, "48.0"}}},
    {LevelObjectType::LinkedMark, 280, 71.99998f, -120.99997f, 3, 0, {{11, "3"}, {32, "281"}, {88, "71.99998"}, {89, "-120.99997"}}},
    {LevelObjectType::LinkedMark, 281, 305.99997f, -152.99998f, 3, 0, {{11, "3"}, {32, "269"}, {88, "305.99997"}, {89, "-152.99998"}}},
    {LevelObjectType::TriggerLogicalNot, 283, 304.0f, -320.0f, 3, 0, {{11, "3"}, {52, "0"}, {88, "304.0"}, {89, "-320.0"}}},
    {LevelObjectType::TriggerDelayRandom, 284, 384.0f, -256.0f, 3, 0, {{11, "3"}, {52, "283"}, {56, "10"}, {57, "0"}, {88, "384.0"}, {89, "-256.0"}}},
    {LevelObjectType::TriggerLogicalNot, 289, -48.0f, 352.0f, 3, 0, {{11, "3"}, {52, "0"}, {88, "-48.0"}, {89, "352.0"}}},
    {LevelObjectType::TriggerDelayRandom, 290, -64.0f, 448.0f, 3, 0, {{11, "3"}, {52, "289"}, {56, "15"}, {57, "6"}, {88, "-64.0"}, {89, "448.0"}}},
    {LevelObjectType::LinkedMark, 291, -32.99997f, 484.0f, 3, 0, {{11, "3"}, {32, "292"}, {88, "-32.99997"}, {89, "484.0"}}},
    {LevelObjectType::LinkedMark, 292, 91.00003f, 487.0f, 3, 0, {{11, "3"}, {32, "293"}, {88, "91.00003"}, {89, "487.0"}}},
    {LevelObjectType::LinkedMark, 293, 175.00003f, 405.0f, 3, 0, {{11, "3"}, {32, "294"}, {88, "175.00003"}, {89, "405.0"}}},
    {LevelObjectType::LinkedMark, 294, 172.00003f, 224.0f, 3, 0, {{11, "3"}, {32, "295"}, {88, "172.00003"}, {89, "224.0"}}},
    {LevelObjectType::LinkedMark, 295, -96.0f, 64.0f, 3, 0, {{11, "3"}, {32, "296"}, {88, "-96.0"}, {89, "64.0"}}},
    {LevelObjectType::LinkedMark, 296, -214.99994f, 61.0f, 3, 0, {{11, "3"}, {32, "297"}, {88, "-214.99994"}, {89, "61.0"}}},
    {LevelObjectType::LinkedMark, 297, -192.0f, 352.0f, 3, 0, {{11, "3"}, {32, "291"}, {88, "-192.0"}, {89, "352.0"}}},
};

// The recruit figures store keys 2 and 29 before key 11. Without a speed they never leave their
// places outside the world.
const std::vector<LevelObject> standingRecruits = {
    {LevelObjectType::RecruitImpostor, 265, 497.00006f, -370.0f, 2, 0, {{2, "0"}, {29, "0"}, {11, "2"}, {33, "269"}, {52, "284"}, {88, "497.00006"}, {89, "-370.0"}}},
    {LevelObjectType::RecruitImpostor, 266, 492.00006f, -320.0f, 2, 0, {{2, "0"}, {29, "0"}, {11, "2"}, {33, "269"}, {52, "284"}, {88, "492.00006"}, {89, "-320.0"}}},
    {LevelObjectType::RecruitImpostor, 267, 502.00006f, -419.99976f, 2, 0, {{2, "0"}, {29, "0"}, {11, "2"}, {33, "269"}, {52, "284"}, {88, "502.00006"}, {89, "-419.99976"}}},
    {LevelObjectType::RecruitImpostor, 282, 487.0f, -267.99997f, 2, 0, {{2, "0"}, {29, "0"}, {11, "2"}, {33, "269"}, {52, "284"}, {88, "487.0"}, {89, "-267.99997"}}},
    {LevelObjectType::RecruitImpostor, 286, -92.99997f, 482.0f, 2, 0, {{2, "0"}, {29, "0"}, {11, "2"}, {33, "291"}, {52, "290"}, {88, "-92.99997"}, {89, "482.0"}}},
    {LevelObjectType::RecruitImpostor, 287, -128.0f, 480.0f, 2, 0, {{2, "0"}, {29, "0"}, {11, "2"}, {33, "291"}, {52, "290"}, {88, "-128.0"}, {89, "480.0"}}},
    {LevelObjectType::RecruitImpostor, 288, -162.99997f, 478.0f, 2, 0, {{2, "0"}, {29, "0"}, {11, "2"}, {33, "291"}, {52, "290"}, {88, "-162.99997"}, {89, "478.0"}}},
};

// These match standingRecruits except that each figure also has key 80 set to "40". That key sits
// between keys 52 and 88, so the keys after 11 stay ascending. Key 33 names a LinkedMark whose key
// 32 chain closes into a loop. The first four figures start on 269, which runs 269, 273, 272, 271,
// 270, 274 and on up to 281, then back to 269: thirteen marks. The last three start on 291, a loop
// of seven through 297. Key 52 names 284 or 290, each a TriggerDelayRandom whose own key 52 names
// a TriggerLogicalNot.
const std::vector<LevelObject> walkingRecruits = {
    {LevelObjectType::RecruitImpostor, 265, 497.00006f, -370.0f, 2, 0, {{2, "0"}, {29, "0"}, {11, "2"}, {33, "269"}, {52, "284"}, {80, "40"}, {88, "497.00006"}, {89, "-370.0"}}},
    {LevelObjectType::RecruitImpostor, 266, 492.00006f, -320.0f, 2, 0, {{2, "0"}, {29, "0"}, {11, "2"}, {33, "269"}, {52, "284"}, {80, "40"}, {88, "492.00006"}, {89, "-320.0"}}},
    {LevelObjectType::RecruitImpostor, 267, 502.00006f, -419.99976f, 2, 0, {{2, "0"}, {29, "0"}, {11, "2"}, {33, "269"}, {52, "284"}, {80, "40"}, {88, "502.00006"}, {89, "-419.99976"}}},
    {LevelObjectType::RecruitImpostor, 282, 487.0f, -267.99997f, 2, 0, {{2, "0"}, {29, "0"}, {11, "2"}, {33, "269"}, {52, "284"}, {80, "40"}, {88, "487.0"}, {89, "-267.99997"}}},
    {LevelObjectType::RecruitImpostor, 286, -92.99997f, 482.0f, 2, 0, {{2, "0"}, {29, "0"}, {11, "2"}, {33, "291"}, {52, "290"}, {80, "40"}, {88, "-92.99997"}, {89, "482.0"}}},
    {LevelObjectType::RecruitImpostor, 287, -128.0f, 480.0f, 2, 0, {{2, "0"}, {29, "0"}, {11, "2"}, {33, "291"}, {52, "290"}, {80, "40"}, {88, "-128.0"}, {89, "480.0"}}},
    {LevelObjectType::RecruitImpostor, 288, -162.99997f, 478.0f, 2, 0, {{2, "0"}, {29, "0"}, {11, "2"}, {33, "291"}, {52, "290"}, {80, "40"}, {88, "-162.99997"}, {89, "478.0"}}},
};

// Both clouds carry id 256 and both winds id 257, so a stage holds one cloud and one wind, and no
// added object repeats an id. The clouds differ in place, in the sixth field (178 or 179) and in
// key 84; their keys 62 and 90 are the same.
const LevelObject cloud1 = {LevelObjectType::Cloud, 256, 928.0f, 96.0f, 4, 178, {{11, "4"}, {62, "0.4"}, {84, "Cloud1"}, {88, "928.0"}, {89, "96.0"}, {90, "1"}}};
const LevelObject cloud2 = {LevelObjectType::Cloud, 256, 579.0001f, -3.0f, 4, 179, {{11, "4"}, {62, "0.4"}, {84, "Cloud2"}, {88, "579.0001"}, {89, "-3.0"}, {90, "1"}}};
// The two winds differ in place and in key 85, 14 against 10; key 86 is "0" on both.
const LevelObject eastWind14 = {LevelObjectType::Wind, 257, 784.0f, 112.0f, 3, 0, {{11, "3"}, {85, "14"}, {86, "0"}, {88, "784.0"}, {89, "112.0"}}};
const LevelObject eastWind10 = {LevelObjectType::Wind, 257, 416.0f, 224.0f, 3, 0, {{11, "3"}, {85, "10"}, {86, "0"}, {88, "416.0"}, {89, "224.0"}}};

// Builds the one BoardPlaybackActor, id 254. Key 13 holds 213, the id of the Board in
// sharedObjects, and key 63 holds the script text as given. Every call shown passes a string
// literal, which lives for the whole program.
LevelObject boardPlayback(std::string_view script) {
    return {LevelObjectType::BoardPlaybackActor, 254, 1030.97f, 93.01f, 2, 0, {{11, "2"}, {13, "213"}, {52, "0"}, {63, script}, {88, "1030.97"}, {89, "93.01"}}};
}

// The stage's record: the shared objects and its own, in id order, each list exactly its length.
Level stage(const char* fileName, std::string_view boardScript, const LevelObject& cloud,
            const LevelObject& wind, const std::vector<LevelObject>& recruits) {
    std::vector<LevelObject> objects;
    // Reserves the final size: 56 shared objects, plus the board actor, the cloud and the wind,
    // plus 7 recruits, giving 66. The appends below therefore never reallocate.
    objects.reserve(sharedObjects.size() + 3 + recruits.size());
    // The sort below undoes the order of these appends, so only which objects go in counts, not
    // where they go.
    objects.insert(objects.end(), sharedObjects.begin(), sharedObjects.end());
    objects.push_back(boardPlayback(boardScript));
    objects.push_back(cloud);
    objects.push_back(wind);
    objects.insert(objects.end(), recruits.begin(), recruits.end());
    // All ids are distinct. The added ones are 254, 256, 257 and 265 to 288, and none of them
    // appears in sharedObjects, so the unstable std::sort still yields one fixed order. Two equal
    // ids would leave their relative order unspecified. After sorting, actor 254 falls between 253
    // and 255, and recruit 282 falls between marks 281 and 283.
    std::sort(objects.begin(), objects.end(),
              [](const LevelObject& a, const LevelObject& b) { return a.id < b.id; });
    // Designated initializers must follow the order in which Level declares these members, and any
    // member left out keeps its default. All four stages get the same grid, tile size (176 by 144)
    // and world size (1230 by 600), with mineDetector and startGrenades both 0.
    return Level{
        .fileName = fileName,
        .title = "HQ",
        .mineDetector = 0,
        .startGrenades = 0,
        .gridWidth = 7,
        .gridHeight = 5,
        .tileWidth = 176,
        .tileHeight = 144,
        .worldWidth = 1230.0f,
        .worldHeight = 600.0f,
        .tiles = stageTiles,
        .objects = std::move(objects),
    };
}

}  // namespace

// Objects at namespace scope in one file are initialized in definition order. These calls
// therefore run after stageTiles, sharedObjects, the recruit lists, the clouds and the winds are
// built; moving them above those tables would read them before construction. The hq-money script
// is "pic 10" followed by "delay 1000".
const Level hqMoneyLevel = stage("hq-money.xml", "pic 10, delay 1000", cloud1, eastWind14, standingRecruits);
// This is the only single-step script, "pic 9" with no delay. It is paired with cloud2, eastWind10
// and the walking recruits.
const Level hqScoreLevel = stage("hq-score.xml", "pic 9", cloud2, eastWind10, walkingRecruits);
// Six pics in the order 6, 7, 8, 3, 4, 5, with "delay 5" between each pair. It shares cloud1,
// eastWind14 and the standing recruits with hq-money.
const Level hqWeatherLevel = stage("hq-weather.xml",
                                   "pic 6, delay 5, pic 7, delay 5, pic 8, delay 5, pic 3, delay 5, pic 4, delay 5, pic 5",
                                   cloud1, eastWind14, standingRecruits);
// Pics 0 to 5 in order with "delay 4" between each pair. Like hq-score, it takes cloud2,
// eastWind10 and the walking recruits.
const Level hqLevel = stage("hq.xml",
                            "pic 0, delay 4, pic 1, delay 4, pic 2, delay 4, pic 3, delay 4, pic 4, delay 4, pic 5",
                            cloud2, eastWind10, walkingRecruits);
