/*
 * Checks the two campaigns, brimfall and developer, as findCampaign returns them: lookup by exact
 * name only, the counts of level and scene steps, the flags each kind of step must carry, and
 * brimfall's route through its levels. Every expectation is a fixed value from the campaign data,
 * so a change there has to be mirrored here.
 */
#include "content/campaigns.h"

#include "content/level_registry.h"

#include <gtest/gtest.h>

#include <bit>
#include <set>
#include <string>

namespace {
// Counts steps whose isScene agrees with scenes; isScene is tested as non-zero, so any non-zero
// value counts as a scene.
int countIf(const Campaign& c, bool scenes) {
    int n = 0;
    for (const CampaignEntry& step : c.steps) n += (step.isScene != 0) == scenes ? 1 : 0;
    return n;
}
}  // namespace

TEST(Campaigns, FoundByExactName) {
    ASSERT_NE(findCampaign("brimfall"), nullptr);
    ASSERT_NE(findCampaign("developer"), nullptr);
    EXPECT_EQ(findCampaign("brimfall")->name, "brimfall");
    EXPECT_EQ(findCampaign("developer")->name, "developer");
    // A capital, a dropped or trailing character and the empty string all find nothing.
    for (const char* name : {"Brimfall", "brimfal", "brimfall ", ""}) EXPECT_EQ(findCampaign(name), nullptr) << name;
}

TEST(Campaigns, StepsFlagsAndMarkers) {
    struct Row {
        const char* name;
        int levels;
        int scenes;
        std::uint32_t markerBits;
        int unbriefed;
    };
    for (const Row& row : {Row{"brimfall", 53, 8, 0x3F3FFFFEu, 1}, Row{"developer", 54, 7, 0x3F3FFFFFu, 2}}) {
        const Campaign& c = *findCampaign(row.name);
        EXPECT_EQ(countIf(c, false), row.levels) << row.name;
        EXPECT_EQ(countIf(c, true), row.scenes) << row.name;
        // markerScale is compared by its bit pattern, so the float must match exactly.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(c.markerScale), row.markerBits) << row.name;
        EXPECT_EQ(c.routePoints.size(), 58u) << row.name;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const CampaignEntry& step = c.steps[i];
            if (step.isScene) {
                // A scene step is an opening with no briefing, and a level step must follow it;
                // the ASSERT keeps steps[i + 1] in range.
                EXPECT_TRUE(step.opening && !step.hasBriefing && !step.scene.empty()) << row.name << " " << i;
                ASSERT_LT(i + 1, c.steps.size());
                EXPECT_FALSE(c.steps[i + 1].isScene) << row.name << " " << i;
            } else {
                EXPECT_TRUE(!step.opening && step.scene.empty()) << row.name << " " << i;
                // Steps at an index below unbriefed have no briefing and all later level steps
                // have one.
                EXPECT_EQ(step.hasBriefing, i >= static_cast<std::size_t>(row.unbriefed)) << row.name << " " << i;
            }
        }
    }
}

TEST(Campaigns, BrimfallPlaysEveryLevelButTheMenuAndTheStagesOnce) {
    const Campaign& c = *findCampaign("brimfall");
    std::set<std::string> played;
    for (const CampaignEntry& step : c.steps) {
        if (step.isScene) continue;
        // insert's second is false for a name already present, so a level played twice fails here.
        EXPECT_TRUE(played.insert(std::string(step.level)).second) << step.level;
    }
    EXPECT_EQ(played.size(), 53u);
    EXPECT_EQ(c.steps.front().level, "grass-tutorial");
    EXPECT_EQ(c.steps.back().level, "grass-take-me-to-your-leader-");
    // Step 1 is a scene step that names both the hq level and the hq-plan9 cutscene.
    EXPECT_EQ(c.steps[1].level, "hq");
    EXPECT_EQ(c.steps[1].scene, "hq-plan9");
    EXPECT_EQ(c.routePoints[2], (Vec2{160.35f, 42.929993f}));
    EXPECT_EQ(c.routePoints[57], (Vec2{456, 456}));
    EXPECT_EQ(findCampaign("developer")->routePoints[31], (Vec2{248, 248}));
}
