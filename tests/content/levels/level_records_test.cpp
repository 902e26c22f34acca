/*
 * Compares each registry level with the record written down for it, in parameterised tests over
 * pointers to LevelRecordCase: header and tiles, counts of objects by type, sample objects
 * property by property, the squad and objectives of a world started from the level, the stored
 * order of ids and keys, and the wiring of marks and generators. The grass slots 17 to 39 are also
 * checked against one table of keys per object type. Two record sets are then checked by their
 * totals and picture names, and their slot lists against the steps of the main campaign.
 */
#include "content/campaigns.h"
#include "content/level_registry.h"
#include "game/world/core/world.h"
#include "game/world/levels/level_start.h"
#include "game/world/levels/property_key.h"
#include "game/world/levels/trigger_interface.h"
#include "tests/content/levels/level_record_cases.h"
#include "tests/support/actors/level_play.h"
#include "tests/support/world/placed.h"
#include "tests/support/world/stand_ins.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace {
using Keys = std::vector<std::uint32_t>;

// Both ends are included, so numberRun(17, 39) gives 23 numbers; first above last gives an empty
// list.
std::vector<std::uint32_t> numberRun(std::uint32_t first, std::uint32_t last) {
    std::vector<std::uint32_t> numbers;
    for (std::uint32_t n = first; n <= last; ++n) numbers.push_back(n);
    return numbers;
}

// Parts are appended in the order given: joined({{11}, numberRun(42, 52), {88, 89}}) gives 11, 42
// to 52, 88, 89, which is 14 keys.
Keys joined(std::initializer_list<Keys> parts) {
    Keys keys;
    for (const Keys& part : parts) keys.insert(keys.end(), part.begin(), part.end());
    return keys;
}

// The keys every object of a type carries in these levels, in stored order.
const std::map<LevelObjectType, Keys>& keysByType() {
    using T = LevelObjectType;
    // Built once, on the first call. Each row is compared as a whole sequence with an object's
    // keys, so both its order and its length matter.
    static const std::map<LevelObjectType, Keys> table = {
        {T::AirStrike, joined({{11}, numberRun(42, 52), {88, 89}})},
        {T::Alien, {11, 33, 88, 89}},
        {T::AmbientSound, {11, 39, 52, 54, 79, 88, 89}},
        {T::Barrel, {11, 84, 88, 89}},
        {T::Barrier, {11, 84, 88, 89}},
        {T::Brain, {11, 33, 88, 89}},
        {T::Building, {5, 11, 84, 88, 89}},
        {T::Bulb, {11, 52, 61, 79, 88, 89}},
        {T::Car, {11, 55, 84, 88, 89}},
        {T::CheckpointMark, {11, 32, 52, 88, 89}},
        {T::Cloud, {11, 62, 84, 88, 89, 90}},
        {T::CutscenePlaybackActor, {3, 11, 52, 88, 89}},
        {T::Decal, {11, 84, 88, 89}},
        {T::DestroyGoldenSaucer, {11, 52, 88, 89}},
        {T::EnemyGenerator, joined({{11, 34, 39, 40}, numberRun(64, 73), {88, 89}})},
        {T::FloatingObject, {11, 76, 84, 88, 89}},
        {T::KillAllEnemy, {11, 52, 88, 89}},
        {T::LaserTurret, joined({{5, 11}, numberRun(25, 28), {88, 89}})},
        {T::LinkedMark, {11, 32, 88, 89}},
        {T::Mark, {11, 88, 89}},
        {T::Mine, {11, 88, 89}},
        {T::PickupGrenades, {11, 52, 88, 89}},
        {T::PickupHint, {11, 52, 76, 77, 88, 89}},
        {T::PickupRankBoost, {11, 52, 88, 89}},
        {T::PickupTimeFast, {11, 52, 88, 89}},
        {T::PickupTimeSlow, {11, 52, 88, 89}},
        {T::PlayerStartMark, {11, 75, 82, 88, 89}},
        {T::Raft, {11, 88, 89}},
        {T::Rainbow, {11, 88, 89}},
        {T::RecruitImpostor, {2, 8, 11, 29, 33, 52, 80, 88, 89}},
        {T::River, {11, 31, 37, 38, 87, 88, 89}},
        {T::RiverArea, {7, 11, 87, 88, 89}},
        {T::RiverMark, {11, 32, 88, 89}},
        {T::Robot, {11, 33, 88, 89}},
        {T::Saucer, {5, 6, 11, 30, 88, 89}},
        {T::Sheep, {11, 33, 35, 59, 74, 88, 89}},
        {T::SheepPenMark, {11, 88, 89}},
        {T::SoundScapePlaybackActor, {11, 39, 52, 63, 88, 89}},
        {T::Tank, {11, 55, 84, 88, 89}},
        {T::Teleport, {11, 41, 88, 89}},
        {T::Thunderstorm, {9, 11, 52, 88, 89}},
        {T::TriggerCheckpoints, {11, 14, 88, 89}},
        {T::TriggerDelay, {4, 10, 11, 52, 60, 88, 89}},
        {T::TriggerDestroyEnemyGenerators, {11, 88, 89}},
        {T::TriggerEnergy, {10, 11, 12, 60, 88, 89}},
        {T::TriggerEnter, {7, 10, 11, 60, 87, 88, 89}},
        {T::TriggerKillAllEnemy, {11, 88, 89}},
        {T::TriggerLogicalAnd, joined({{11}, numberRun(15, 24), {88, 89}})},
        {T::TriggerLogicalNot, {11, 52, 88, 89}},
        {T::TriggerLogicalOr, joined({{11}, numberRun(15, 24), {88, 89}})},
        {T::TriggerLose, {11, 52, 88, 89}},
        {T::TriggerPickup, {10, 11, 36, 88, 89}},
        {T::TriggerRemoveMines, {11, 88, 89}},
        {T::TriggerRunOverCount, {10, 11, 52, 53, 60, 78, 88, 89}},
        {T::TriggerSheepAlive, {11, 58, 88, 89}},
        {T::TriggerSheepInPen, {11, 88, 89}},
        {T::TriggerStayAlive, {11, 88, 89}},
        {T::TriggerSwitch, {11, 52, 83, 88, 89}},
        {T::TriggerTimeLimit, {10, 11, 52, 60, 81, 88, 89}},
        {T::TriggerWin, {11, 52, 88, 89}},
        {T::WeatherEffectRain, {11, 88, 89}},
        {T::Wind, {11, 85, 86, 88, 89}},
    };
    return table;
}

// Keeps stored order and any repeated key, which is what the order and table checks below compare.
Keys keysOf(const LevelObject& object) {
    Keys keys;
    for (const ObjectProperty& property : object.properties) keys.push_back(property.key);
    return keys;
}

// strtof needs a terminated string, hence the copy; text that does not parse reads as 0.
float readFloat(std::string_view text) { return std::strtof(std::string(text).c_str(), nullptr); }

// The map is keyed by the type's number, so the text lists types in ascending type order, as the
// record's countsByType is written; a level with no objects gives an empty text.
std::string countsByType(const Level& level) {
    std::map<std::uint32_t, int> counts;
    for (const LevelObject& object : level.objects) ++counts[static_cast<std::uint32_t>(object.type)];
    std::string text;
    for (const auto& [type, n] : counts)
        text += (text.empty() ? "" : ", ") + std::string(levelObjectTypeName(type)) + " " + std::to_string(n);
    return text;
}

// The pointers point into the table itself and stay valid only as long as the table does.
std::vector<const LevelRecordCase*> casesOf(const std::vector<LevelRecordCase>& table) {
    std::vector<const LevelRecordCase*> cases;
    for (const LevelRecordCase& c : table) cases.push_back(&c);
    return cases;
}

// Slots in table order, so a slot that is missing or out of place shows up when the list is
// compared with a run of numbers.
std::vector<std::uint32_t> slotsOf(const std::vector<LevelRecordCase>& table) {
    std::vector<std::uint32_t> slots;
    for (const LevelRecordCase& c : table) slots.push_back(c.index);
    return slots;
}

// The stored key order the case gives the object; empty when its keys ascend.
Keys keyOrderOf(const LevelRecordCase& c, std::uint32_t id) {
    // The first order whose id list holds the id wins.
    for (const auto& [keys, ids] : c.keyOrders)
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) return keys;
    return {};
}

// Each instantiated test is named by levelKey of its slot.
std::string recordName(const testing::TestParamInfo<const LevelRecordCase*>& info) { return levelKey(info.param->index); }

// Slot 0 and slots 17 to 57.
std::vector<const LevelRecordCase*> allCases() {
    // The grass cases go in after the first entry, so the order is slot 0, then 17 to 39, then 40
    // to 57, as long as the other table starts with slot 0, which TheirStepsOfTheMainCampaign
    // checks.
    std::vector<const LevelRecordCase*> cases = casesOf(levelCases0And40To57());
    const std::vector<const LevelRecordCase*> grass = casesOf(grassLevelCases17To39());
    cases.insert(cases.begin() + 1, grass.begin(), grass.end());
    return cases;
}

class LevelRecord : public testing::TestWithParam<const LevelRecordCase*> {
protected:
    // Declared before level, whose initialiser reads it: members are initialised in the order they
    // are declared.
    const LevelRecordCase& expected = *GetParam();
    const Level& level = *levelAt(expected.index);
};
}  // namespace

TEST_P(LevelRecord, HeaderAndTiles) {
    EXPECT_EQ(level.fileName, expected.fileName);
    EXPECT_EQ(level.title, expected.title);
    EXPECT_EQ(level.mineDetector, expected.mineDetector);
    // No level of these sets starts with grenades.
    EXPECT_EQ(level.startGrenades, 0);
    EXPECT_EQ(level.gridWidth, expected.gridWidth);
    EXPECT_EQ(level.gridHeight, expected.gridHeight);
    EXPECT_EQ(level.tileWidth, expected.tileWidth);
    EXPECT_EQ(level.tileHeight, expected.tileHeight);
    EXPECT_EQ(level.worldWidth, expected.worldWidth);
    EXPECT_EQ(level.worldHeight, expected.worldHeight);
    EXPECT_EQ(level.tiles, expected.tiles);
    // One tile per grid cell: a 4 by 3 grid must hold 12 tiles.
    EXPECT_EQ(level.tiles.size(), static_cast<std::size_t>(level.gridWidth * level.gridHeight));
}

TEST_P(LevelRecord, ObjectsCountedByType) {
    EXPECT_EQ(level.objects.size(), expected.objectCount);
    EXPECT_EQ(countsByType(level), expected.countsByType);
}

TEST_P(LevelRecord, SampleObjectsCarryEveryProperty) {
    for (const LevelObject& sample : expected.samples) {
        SCOPED_TRACE(sample.id);
        const LevelObject* object = objectWithId(level, sample.id);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->type, sample.type);
        EXPECT_EQ(object->x, sample.x);
        EXPECT_EQ(object->y, sample.y);
        EXPECT_EQ(object->layer, sample.layer);
        EXPECT_EQ(object->spriteId, sample.spriteId);
        // Asserted first, so that the loop below never indexes past the object's properties.
        ASSERT_EQ(keysOf(*object), keysOf(sample));
        for (std::size_t i = 0; i < sample.properties.size(); ++i)
            EXPECT_EQ(object->properties[i].value, sample.properties[i].value) << "key " << sample.properties[i].key;
    }
}

// Built into a world, the level has its squad and the objectives its briefing lists.
TEST_P(LevelRecord, SpawnsItsSquadAndObjectives) {
    // A fresh world for each case, started the way the game starts a level.
    World world;
    NumberedRoster recruits{""};
    startLevel(world, level, recruits);
    EXPECT_EQ(world.soldiersAtStart, expected.squad);
    ASSERT_NE(world.winTrigger, nullptr);
    ASSERT_NE(world.loseTrigger, nullptr);
    EXPECT_EQ(world.winTrigger->description(), expected.objectives);
    // A win trigger counts as an objective exactly when the recorded objectives text is not empty.
    EXPECT_EQ(world.winTrigger->isObjective(), *expected.objectives != '\0');
}

// Ids ascend and each object's keys ascend, unless the level gives another order;
// the layer and position keys repeat the header; every list holds exactly its elements.
TEST_P(LevelRecord, StoredOrderAndPlacementKeys) {
    // Capacity equal to size is how the test checks that every list holds exactly its elements.
    EXPECT_EQ(level.tiles.capacity(), level.tiles.size());
    EXPECT_EQ(level.objects.capacity(), level.objects.size());
    std::vector<std::uint32_t> ids;
    for (const LevelObject& object : level.objects) {
        SCOPED_TRACE(object.id);
        ids.push_back(object.id);
        EXPECT_EQ(object.properties.capacity(), object.properties.size());
        const Keys keys = keysOf(object);
        const Keys order = keyOrderOf(expected, object.id);
        if (order.empty())
            EXPECT_TRUE(std::adjacent_find(keys.begin(), keys.end(), std::greater_equal<>()) == keys.end());
        else
            EXPECT_EQ(keys, order);
        // The layer and position are also stored as text keys; the text must give back the fields
        // exactly, with no rounding allowed.
        EXPECT_EQ(object.textProperty(PropertyKey::Layer), std::to_string(object.layer));
        EXPECT_EQ(readFloat(object.textProperty(PropertyKey::X)), object.x);
        EXPECT_EQ(readFloat(object.textProperty(PropertyKey::Y)), object.y);
    }
    // An empty storedOrder means the ids must strictly ascend, with the same check as for keys.
    if (expected.storedOrder.empty())
        EXPECT_TRUE(std::adjacent_find(ids.begin(), ids.end(), std::greater_equal<>()) == ids.end());
    else
        EXPECT_EQ(ids, expected.storedOrder);
}

TEST_P(LevelRecord, OneWinAndOneLoseTrigger) {
    const auto count = [this](LevelObjectType type) {
        return std::count_if(level.objects.begin(), level.objects.end(),
                             [type](const LevelObject& object) { return object.type == type; });
    };
    // Exactly one of each; a level with none or with two fails.
    EXPECT_EQ(count(LevelObjectType::TriggerWin), 1);
    EXPECT_EQ(count(LevelObjectType::TriggerLose), 1);
}

// The levels whose key sets follow one table for every type.
class KeyTableLevel : public LevelRecord {};

TEST_P(KeyTableLevel, EachTypeCarriesItsKeys) {
    // Two delays of one level were stored without an objective flag and text.
    const std::set<std::pair<std::string, std::uint32_t>> withoutObjectiveKeys = {
        {"grass-batalla-grande.xml", 194}, {"grass-batalla-grande.xml", 237}};
    for (const LevelObject& object : level.objects) {
        SCOPED_TRACE(object.id);
        // A type missing from the table stops the test at the first object of that type.
        const auto row = keysByType().find(object.type);
        ASSERT_NE(row, keysByType().end()) << levelObjectTypeName(object.type);
        // These two are held to the delay row without keys 10 and 60.
        if (withoutObjectiveKeys.contains({level.fileName, object.id}))
            EXPECT_EQ(keysOf(object), (Keys{4, 11, 52, 88, 89}));
        else
            EXPECT_EQ(keysOf(object), row->second);
    }
}

// Every next-mark id names a mark of the level or is "0"; every generator's host is
// a saucer stored before it.
TEST_P(LevelRecord, MarkChainsAndGeneratorHostsResolve) {
    for (std::size_t i = 0; i < level.objects.size(); ++i) {
        const LevelObject& object = level.objects[i];
        SCOPED_TRACE(object.id);
        if (object.type == LevelObjectType::LinkedMark || object.type == LevelObjectType::RiverMark) {
            // A mark without the key reads as -1, which is not 0, so it is not skipped and must
            // still resolve.
            const std::int32_t next = object.intProperty(PropertyKey::NextMark, -1);
            if (next == 0) continue;
            const LevelObject* mark = objectWithId(level, static_cast<std::uint32_t>(next));
            ASSERT_NE(mark, nullptr);
            EXPECT_TRUE(mark->type == LevelObjectType::LinkedMark || mark->type == LevelObjectType::RiverMark);
        } else if (object.type == LevelObjectType::EnemyGenerator) {
            const LevelObject* host =
                objectWithId(level, static_cast<std::uint32_t>(object.intProperty(PropertyKey::Host)));
            ASSERT_NE(host, nullptr);
            EXPECT_EQ(host->type, LevelObjectType::Saucer);
            // Both pointers are into the same vector, so a lower address means the host is stored
            // earlier.
            EXPECT_LT(host, &object);
        }
    }
}

// LevelRecord runs over every case of both tables; KeyTableLevel only over the grass slots 17 to
// 39.
INSTANTIATE_TEST_SUITE_P(LevelRecords, LevelRecord, testing::ValuesIn(allCases()), recordName);
INSTANTIATE_TEST_SUITE_P(LevelRecords, KeyTableLevel, testing::ValuesIn(casesOf(grassLevelCases17To39())), recordName);

namespace {
// Summed over every object of a set of slots; mostProperties is the largest property count found
// on any single object.
struct Totals {
    std::size_t objects = 0;
    std::size_t properties = 0;
    std::size_t mostProperties = 0;
};

Totals totalsOf(const std::vector<std::uint32_t>& slots) {
    Totals totals;
    for (const std::uint32_t index : slots)
        for (const LevelObject& object : levelAt(index)->objects) {
            ++totals.objects;
            totals.properties += object.properties.size();
            totals.mostProperties = std::max(totals.mostProperties, object.properties.size());
        }
    return totals;
}

// The picture is the sprite byte; the picture name beside it always names the same
// one. Gives the number of picture names.
std::size_t expectOneSpritePerPicture(const std::vector<std::uint32_t>& slots) {
    // Each picture name maps to every sprite byte seen with it, across all slots of the set.
    std::map<std::string_view, std::set<std::uint8_t>> sprites;
    for (const std::uint32_t index : slots)
        for (const LevelObject& object : levelAt(index)->objects) {
            if (object.findProperty(PropertyKey::PictureName))
                sprites[object.textProperty(PropertyKey::PictureName)].insert(object.spriteId);
            else
                EXPECT_EQ(object.spriteId, object.type == LevelObjectType::Saucer ? 66 : 0) << object.id;
        }
    for (const auto& [picture, ids] : sprites) {
        // A name seen with two sprite bytes, or only with sprite 0, fails here.
        EXPECT_EQ(ids.size(), 1u) << picture;
        EXPECT_NE(*ids.begin(), 0) << picture;
    }
    // The number of distinct picture names, compared with the set's recorded count.
    return sprites.size();
}

// How many steps of the main campaign play the level, and on how many a scene plays on it.
std::pair<int, int> campaignSteps(const Level& level) {
    const std::string_view fileName = level.fileName;
    EXPECT_TRUE(fileName.ends_with(".xml")) << fileName;
    // Strips the four characters of ".xml", since campaign steps name a level by its stem.
    const std::string_view stem = fileName.substr(0, fileName.size() - 4);
    std::pair<int, int> steps;
    for (const CampaignEntry& step : findCampaign("brimfall")->steps)
        if (step.level == stem) ++(step.isScene ? steps.second : steps.first);
    return steps;
}
}  // namespace

namespace {
// A set of written-down records and what all of its levels hold together.
struct RecordSet {
    const char* name;
    const std::vector<LevelRecordCase>& (*cases)();
    Totals totals;
    std::size_t pictureNames;
};

// For example, the grass set holds 2540 objects and 11417 properties, at most 16 on any object,
// and 74 distinct picture names.
const RecordSet recordSets[] = {
    {"grass_17_to_39", grassLevelCases17To39, {2540, 11417, 16}, 74},
    {"slot_0_and_40_to_57", levelCases0And40To57, {1753, 7940, 16}, 70},
};

// The table is fetched through the function pointer when each test runs, not when the set is
// declared.
class RecordSetOf : public testing::TestWithParam<RecordSet> {};
}  // namespace

TEST_P(RecordSetOf, HoldsAllItsObjectsAndProperties) {
    const Totals totals = totalsOf(slotsOf(GetParam().cases()));
    EXPECT_EQ(totals.objects, GetParam().totals.objects);
    EXPECT_EQ(totals.properties, GetParam().totals.properties);
    EXPECT_EQ(totals.mostProperties, GetParam().totals.mostProperties);
}

TEST_P(RecordSetOf, EachPictureNameHasOneSprite) {
    EXPECT_EQ(expectOneSpritePerPicture(slotsOf(GetParam().cases())), GetParam().pictureNames);
}

INSTANTIATE_TEST_SUITE_P(LevelRecords, RecordSetOf, testing::ValuesIn(recordSets),
                         [](const auto& info) { return std::string(info.param.name); });

// A record is written down for every slot of the range, in order, so that the checks
// above reach each level; and each level is one step of the main campaign.
TEST(LevelRecords17To39, EachIsOneStepOfTheMainCampaign) {
    // The 23 slots 17 to 39, in order.
    const std::vector<std::uint32_t> slots = numberRun(17, 39);
    EXPECT_EQ(slotsOf(grassLevelCases17To39()), slots);
    for (const std::uint32_t index : slots)
        EXPECT_EQ(campaignSteps(*levelAt(index)), std::make_pair(1, 0)) << index;
}

// A record is written down for every slot, in order. The menu level plays in no step;
// each headquarters stage carries the scenes of its steps; every other level is one
// level step.
TEST(LevelRecords0And40To57, TheirStepsOfTheMainCampaign) {
    // Slot 40, the menu level, is in no step; slots 54 to 56 carry one scene each and slot 57
    // five.
    const std::map<std::uint32_t, std::pair<int, int>> notOneLevelStep = {
        {40, {0, 0}}, {54, {0, 1}}, {55, {0, 1}}, {56, {0, 1}}, {57, {0, 5}}};
    // Slot 0 followed by 40 to 57: 19 slots in all.
    const std::vector<std::uint32_t> slots = joined({{0}, numberRun(40, 57)});
    EXPECT_EQ(slotsOf(levelCases0And40To57()), slots);
    for (const std::uint32_t index : slots) {
        const auto special = notOneLevelStep.find(index);
        EXPECT_EQ(campaignSteps(*levelAt(index)), special == notOneLevelStep.end() ? std::make_pair(1, 0) : special->second)
            << index;
    }
}
