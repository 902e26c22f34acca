#include "game/world/levels/catalogue_check.h"

#include <gtest/gtest.h>

// The catalogue lacks only the dialogues of two scripts that no level places; an
// unknown campaign has no scenes to check.
TEST(CatalogueCheck, ListsTheNamesTheCatalogueLacks) {
    const std::vector<std::string> expected = {
        "cut-scene 'rosebud' names dialogue 'rosebud', which is not in the catalogue",
        "cut-scene 'nag' names dialogue 'nag', which is not in the catalogue"};
    EXPECT_EQ(missingCatalogueNames("brimfall"), expected);
    EXPECT_EQ(missingCatalogueNames("no such campaign"), expected);
}
