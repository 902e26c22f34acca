/*
 * Tests that levelNameKey keeps only ASCII letters and digits, lowered, and that findLevelIndex
 * matches loose spellings of a registry stem. A name whose key matches no stem gives -1, and where
 * keys collide the lower registry index wins.
 */
#include "app/level_lookup.h"

#include "content/level_registry.h"

#include <gtest/gtest.h>

TEST(LevelNameKey, KeepsLettersAndDigitsLowered) {
    EXPECT_EQ(levelNameKey("Grass 2 01"), "grass201");
    EXPECT_EQ(levelNameKey("GRASS-2-01"), "grass201");
    EXPECT_EQ(levelNameKey("grass-2-01.xml"), "grass201xml");
    EXPECT_EQ(levelNameKey("sand-it's-tricky"), "sanditstricky");
    // The bytes above 0x7F are dropped like the space, underscore and tilde, leaving "caf".
    EXPECT_EQ(levelNameKey("caf\xc3\xa9 _~"), "caf");
    EXPECT_EQ(levelNameKey(""), "");
}

TEST(FindLevelIndex, ExactAndLooseNamesFindTheFirstMatchingLevel) {
    const int index = findLevelIndex("snow-little-creatures");
    ASSERT_GE(index, 0);
    EXPECT_EQ(levelAt(index)->fileName, "snow-little-creatures.xml");
    for (const char* name : {"Snow Little Creatures", "SNOW-LITTLE-CREATURES", "snowlittlecreatures", "snow_little.creatures"})
        EXPECT_EQ(findLevelIndex(name), index) << name;
}

TEST(FindLevelIndex, NamesOfNoLevel) {
    // The full file name misses because its key keeps the letters "xml".
    for (const char* name : {"snow-little-creatures.xml", "test", "test.xml", "", "no-such-level"})
        EXPECT_EQ(findLevelIndex(name), -1) << name;
}

TEST(FindLevelIndex, EveryRegistryLevelIsFoundByItsStem) {
    for (int i = 0; i < levelCount(); ++i) {
        const std::string& fileName = levelAt(i)->fileName;
        // Cutting 4 characters strips ".xml". The found index may be lower than i when an earlier
        // level's key collides, which is why only the file name and the order are checked.
        const int found = findLevelIndex(fileName.substr(0, fileName.size() - 4));
        EXPECT_EQ(levelAt(found)->fileName, fileName) << i;
        EXPECT_LE(found, i);
    }
}

TEST(FindLevelIndex, StemsWithAnApostropheOrATrailingHyphen) {
    // The apostrophe, and below the trailing hyphen, fall out of the key, so every spelling
    // reaches the same index.
    for (const char* name : {"grass-stayin'-alive", "Grass Stayin Alive", "grass-stayin-alive"})
        EXPECT_EQ(findLevelIndex(name), 36) << name;
    for (const char* name : {"grass-take-me-to-your-leader-", "grass take me to your leader"})
        EXPECT_EQ(findLevelIndex(name), 37) << name;
    EXPECT_EQ(findLevelIndex("Take me to your leader"), -1) << "a title names no level";
    EXPECT_EQ(findLevelIndex("grass_2_17"), 17);
}
