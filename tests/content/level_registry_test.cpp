/*
 * Checks the level registry: the file name and title in each of its 58 slots, that every slot
 * holds a distinct record, that levelAt falls back to slot 0 for any index past the end, and the
 * test level from the level-play support, which stands outside the registry. The slot table drives
 * a parameterised suite whose cases are named by levelKey of each file name.
 */
#include "content/level_registry.h"
#include "game/world/levels/property_key.h"
#include "tests/support/actors/level_play.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

namespace {

struct RegistrySlot {
    std::uint32_t index;
    const char* fileName;
    const char* title;
};

// The registry in index order: each slot's file name and title.
const RegistrySlot registrySlots[] = {
    {0, "snow-little-creatures.xml", "Little creatures"},
    {1, "grass-2-01.xml", "Big river"},
    {2, "grass-2-02.xml", "Meeting across the river"},
    {3, "grass-2-03.xml", "Major operation"},
    {4, "grass-2-04.xml", "Waterbound"},
    {5, "grass-2-05.xml", "Harm's way"},
    {6, "grass-2-06.xml", "Send me your money"},
    {7, "grass-2-07.xml", "Deep sea blue"},
    {8, "grass-2-08.xml", "Can you hear the music"},
    {9, "grass-2-09.xml", "Upon still waters"},
    {10, "grass-2-10.xml", "Shelter from the storm"},
    {11, "grass-2-11.xml", "A river too deep"},
    {12, "grass-2-12.xml", "From a distant shore"},
    {13, "grass-2-13.xml", "Don't forget to breathe"},
    {14, "grass-2-14.xml", "Do what you gotta do"},
    {15, "grass-2-15.xml", "Start me up"},
    {16, "grass-2-16.xml", "My head's in Mississippi"},
    {17, "grass-2-17.xml", "Outnumbered"},
    {18, "grass-2-18.xml", "Highwaymen"},
    {19, "grass-2-19.xml", "Take me to the river"},
    {20, "grass-2-20.xml", "From safety to where"},
    {21, "grass-2-21.xml", "Heavy metal"},
    {22, "grass-2-22.xml", "Stinking creek"},
    {23, "grass-2-23.xml", "This island"},
    {24, "grass-2-24.xml", "Please go home"},
    {25, "grass-2-25.xml", "Let's roll"},
    {26, "grass-batalla-grande.xml", "Battala grande"},
    {27, "grass-cars-that-go-boom.xml", "Cars that go boom"},
    {28, "grass-first-day-in-the-mines.xml", "First day in the mines"},
    {29, "grass-hold-on-to-your-genre.xml", "Hold on to your genre"},
    {30, "grass-join-the-army.xml", "Join the army"},
    {31, "grass-lay-my-burden-down.xml", "Lay my burden down"},
    {32, "grass-new-shepherd-in-town.xml", "New shepherd in town"},
    {33, "grass-on-a-gravel-road.xml", "On a gravel road"},
    {34, "grass-pit-stop-boys.xml", "Pit stop boys"},
    {35, "grass-positive-contact.xml", "Positive contact"},
    {36, "grass-stayin'-alive.xml", "Stayin' alive"},
    {37, "grass-take-me-to-your-leader-.xml", "Take me to your leader"},
    {38, "grass-tutorial.xml", "Tutorial"},
    {39, "grass-walk-this-way.xml", "Walk this way"},
    {40, "menu.xml", "Menu background"},
    {41, "sand-boom-boom.xml", "Boom boom"},
    {42, "sand-dead-road.xml", "Dead road"},
    {43, "sand-desert-skies.xml", "Desert skies"},
    {44, "sand-it's-tricky.xml", "It's tricky!"},
    {45, "sand-triple-trouble.xml", "Triple trouble"},
    {46, "sand-we-ate-sand.xml", "We ate sand"},
    {47, "snow-accept-my-sacrifice.xml", "Accept my sacrifice"},
    {48, "snow-against-robots.xml", "Against robots"},
    {49, "snow-found-my-rosebud.xml", "Found my rosebud"},
    {50, "snow-gunz-yo.xml", "Gunz yo!"},
    {51, "snow-if-i-should-fall-behind.xml", "If I should fall behind"},
    {52, "grass-one-more-mission.xml", "One more mission"},
    {53, "grass-sure-shot.xml", "Sure shot"},
    {54, "hq-money.xml", "HQ"},
    {55, "hq-score.xml", "HQ"},
    {56, "hq-weather.xml", "HQ"},
    {57, "hq.xml", "HQ"},
};

// gtest finds this through argument-dependent lookup, so a failing case prints "index fileName"
// instead of raw bytes.
void PrintTo(const RegistrySlot& slot, std::ostream* os) { *os << slot.index << " " << slot.fileName; }

class RegistrySlotTest : public testing::TestWithParam<RegistrySlot> {};

}  // namespace

TEST_P(RegistrySlotTest, HoldsItsLevel) {
    const RegistrySlot& slot = GetParam();
    EXPECT_EQ(levelAt(slot.index)->fileName, slot.fileName);
    EXPECT_EQ(levelAt(slot.index)->title, slot.title);
}

// Each row is named for the level it expects, so it runs with that level's other checks.
INSTANTIATE_TEST_SUITE_P(LevelRegistry, RegistrySlotTest, testing::ValuesIn(registrySlots),
                         [](const testing::TestParamInfo<RegistrySlot>& info) {
                             // gtest rejects duplicate or non-alphanumeric case names, so levelKey
                             // must give a distinct valid name for all 58 files, including ones
                             // with apostrophes or a trailing hyphen.
                             return levelKey(info.param.fileName);
                         });

// The four headquarters stages share their title; file names tell every record apart.
TEST(LevelRegistry, EverySlotHoldsARecordOfItsOwn) {
    // Comparing pointers catches two slots sharing one Level object; titles could not do this,
    // since four slots are all "HQ".
    std::set<const Level*> records;
    std::set<std::string> fileNames;
    for (std::uint32_t index = 0; index < 58; ++index) {
        records.insert(levelAt(index));
        fileNames.insert(levelAt(index)->fileName);
    }
    EXPECT_EQ(records.size(), 58u);
    EXPECT_EQ(fileNames.size(), 58u);
}

// Any index from levelCount() upward, including the largest uint32 value, returns slot 0's record
// rather than nullptr.
TEST(LevelRegistry, OutOfRangeIndexesGiveLevelZero) {
    EXPECT_EQ(levelCount(), 58);
    const Level* zero = levelAt(0);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->fileName, "snow-little-creatures.xml");
    for (std::uint32_t index : {58u, 1000u, 4294967295u}) EXPECT_EQ(levelAt(index), zero) << index;
    for (std::uint32_t index = 1; index < 58; ++index) EXPECT_NE(levelAt(index), nullptr) << index;
}

// The test level has 81 tiles in a 9-by-9 grid stored row by row, so x + 9 * y with x = y = 4
// reaches index 40, and index 80 is the last corner. Its three objects run from the start mark on
// squad slot 1 to the tank with sprite 133.
TEST(TestLevel, FieldWithStartMarkCarAndTank) {
    const Level& level = *testLevel();
    EXPECT_EQ(level.fileName, "test.xml");
    EXPECT_EQ(level.title, "Test level");
    EXPECT_EQ(level.mineDetector, 1);
    EXPECT_EQ(level.startGrenades, 9);
    EXPECT_EQ(level.tiles.size(), 81u);
    EXPECT_EQ(level.tiles[4 + 9 * 4], 7) << "the crossing in row 4";
    EXPECT_EQ(level.tiles[8 + 9 * 8], 0);
    ASSERT_EQ(level.objects.size(), 3u);
    EXPECT_EQ(level.objects[0].type, LevelObjectType::PlayerStartMark);
    EXPECT_EQ(level.objects[0].intProperty(PropertyKey::SquadSlot), 1);
    EXPECT_EQ(level.objects[2].type, LevelObjectType::Tank);
    EXPECT_EQ(level.objects[2].spriteId, 133);
    // The test level's record must differ from the record in every registry slot.
    for (std::uint32_t index = 0; index < 58; ++index) EXPECT_NE(levelAt(index), &level) << "not in the registry";
}
