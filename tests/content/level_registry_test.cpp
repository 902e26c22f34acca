#include "content/level_registry.h"

#include <gtest/gtest.h>

TEST(LevelRegistry, OutOfRangeIndexesGiveLevelZero) {
    EXPECT_EQ(levelCount(), 58);
    const Level* zero = levelAt(0);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->fileName, "snow-little-creatures.xml");
    for (std::uint32_t index : {58u, 1000u, 4294967295u}) EXPECT_EQ(levelAt(index), zero) << index;
    for (std::uint32_t index = 1; index < 58; ++index) EXPECT_NE(levelAt(index), nullptr) << index;
}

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
    EXPECT_EQ(level.objects[0].intProperty(75), 1);
    EXPECT_EQ(level.objects[2].type, LevelObjectType::Tank);
    EXPECT_EQ(level.objects[2].spriteId, 133);
    for (std::uint32_t index = 0; index < 58; ++index) EXPECT_NE(levelAt(index), &level) << "not in the registry";
}
