#include "app/level_lookup.h"

#include <gtest/gtest.h>

TEST(LevelNameKey, KeepsLettersAndDigitsLowered) {
    EXPECT_EQ(levelNameKey("Grass 2 01"), "grass201");
    EXPECT_EQ(levelNameKey("GRASS-2-01"), "grass201");
    EXPECT_EQ(levelNameKey("grass-2-01.xml"), "grass201xml");
    EXPECT_EQ(levelNameKey("sand-it's-tricky"), "sanditstricky");
    EXPECT_EQ(levelNameKey("caf\xc3\xa9 _~"), "caf");
    EXPECT_EQ(levelNameKey(""), "");
}
