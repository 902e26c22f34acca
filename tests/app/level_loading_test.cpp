#include "app/level_loading.h"

#include "app/app_statics.h"
#include "content/level_registry.h"

#include <gtest/gtest.h>

// Tab shows the objectives kept from the last description; a level whose own
// objective has no description must not show the previous level's.
TEST(LevelLoading, ANewLevelForgetsThePreviousObjectivesAndHint) {
    hintText.setText("WASD or the arrows walk.");
    objectivesSource = "Rescue the hostages";
    objectivesText.setText("Rescue the hostages");
    currentLevel = *testLevel();
    loadCurrentLevel();
    EXPECT_TRUE(hintText.empty());
    EXPECT_TRUE(objectivesText.empty());
    EXPECT_TRUE(objectivesSource.empty());
}
