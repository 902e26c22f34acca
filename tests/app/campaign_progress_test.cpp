/*
 * Tests CampaignProgress, the list of won level stems, and the campaign helpers that read it.
 * Stems match exactly: case, extension and prefix all count. The offered entry is the level step
 * after the won step that lies furthest along the campaign, and scene steps are skipped.
 * levelSteps and isLastLevel look only at steps that are not scenes. Most cases run against
 * brimfall, with small campaigns built from levelStep and sceneStep for the scene edge cases.
 */
#include "app/campaign_progress.h"
#include "tests/app/played_campaign.h"

#include <gtest/gtest.h>

namespace {
// The stem of the offered step, or "" for none.
std::string nextStem(const Campaign& campaign, std::vector<std::string> won) {
    // The won list moves into a fresh progress, so each call sees only the stems it is given.
    const CampaignEntry* next = CampaignProgress{std::move(won)}.nextEntry(campaign);
    return next ? std::string(next->level) : "";
}

// The stage sits in the level slot, so a won stem equal to a scene's stage can be shown not to
// count as a won level.
CampaignEntry sceneStep(std::string_view stage) { return {stage, "hq-plan9", 1, 1, 0}; }
}  // namespace

TEST(CampaignProgress, AddKeepsOneCopyOfEachStemInOrder) {
    CampaignProgress progress;
    // The second "grass-2-01" is dropped, while "GRASS-2-01" is kept as a separate stem because
    // the comparison is case-sensitive.
    for (const char* stem : {"grass-2-01", "grass-tutorial", "grass-2-01", "GRASS-2-01"}) progress.add(stem);
    EXPECT_EQ(progress.levels, (std::vector<std::string>{"grass-2-01", "grass-tutorial", "GRASS-2-01"}));
    EXPECT_TRUE(progress.contains("grass-tutorial"));
    // contains wants the whole stem: neither a name with an extension nor a prefix matches.
    EXPECT_FALSE(progress.contains("grass-tutorial.xml"));
    EXPECT_FALSE(progress.contains("grass-tutoria"));
}

TEST(CampaignProgress, TheNextEntryFollowsTheLatestWonLevelStep) {
    struct Case {
        std::vector<std::string> won;
        const char* next;
    };
    // An unknown, differently cased or scene-stage stem counts as no win, so the first level is
    // offered; winning the last level offers nothing.
    const Case cases[] = {
        {{}, "grass-tutorial"},
        {{"grass-tutorial"}, "grass-positive-contact"},  // the scene "hq-plan9" between them is skipped
        {{"grass-sure-shot"}, "grass-2-02"},             // the earlier levels are never offered again
        {{"grass-2-02", "grass-tutorial"}, "grass-first-day-in-the-mines"},
        {{"grass-take-me-to-your-leader-"}, ""},
        {{"no-such-level"}, "grass-tutorial"},
        {{"Grass-Tutorial"}, "grass-tutorial"},
        {{"grass-tutorial.xml"}, "grass-tutorial"},
        {{"hq"}, "grass-tutorial"},  // a scene's stage is no won level
    };
    for (const Case& c : cases) EXPECT_EQ(nextStem(brimfall(), c.won), c.next) << ::testing::PrintToString(c.won);
}

TEST(CampaignProgress, SceneStepsAreNeverOffered) {
    const Campaign scenesAround{"small", {sceneStep("hq"), levelStep("a"), sceneStep("hq"), levelStep("b"),
                                          sceneStep("hq")}};
    // Scene steps before, between and after the levels never become the offer, and a campaign of
    // only scenes, or none, offers nothing.
    EXPECT_EQ(nextStem(scenesAround, {}), "a");
    EXPECT_EQ(nextStem(scenesAround, {"a"}), "b");
    EXPECT_EQ(nextStem(scenesAround, {"b"}), "");
    EXPECT_EQ(nextStem(Campaign{"scenes", {sceneStep("hq")}}, {}), "");
    EXPECT_EQ(nextStem(Campaign{"empty", {}}, {"a"}), "");
}

TEST(CampaignProgress, LevelStepsAreTheStepsThatAreNoScenes) {
    const std::vector<const CampaignEntry*> steps = levelSteps(brimfall());
    ASSERT_EQ(steps.size(), 53u);
    EXPECT_EQ(steps.front()->level, "grass-tutorial");
    EXPECT_EQ(steps[1]->level, "grass-positive-contact");
    EXPECT_EQ(steps.back()->level, "grass-take-me-to-your-leader-");
    // Comparing addresses shows levelSteps points into the campaign's own steps rather than
    // copying them.
    EXPECT_EQ(steps.front(), &brimfall().steps.front());
}

TEST(CampaignProgress, OnlyTheLastLevelStepIsTheLastLevel) {
    EXPECT_TRUE(brimfall().isLastLevel("grass-take-me-to-your-leader-"));
    for (const char* stem : {"grass-take-me-to-your-leader", "grass-take-me-to-your-leader-.xml", "hq", "grass-2-09", ""})
        EXPECT_FALSE(brimfall().isLastLevel(stem)) << stem;
    // A scene after "b" does not stop "b" from being the last level, and a scene step is never the
    // last level, even when it is the only step.
    const Campaign sceneLast{"small", {levelStep("a"), levelStep("b"), sceneStep("hq")}};
    EXPECT_TRUE(sceneLast.isLastLevel("b"));
    EXPECT_FALSE(sceneLast.isLastLevel("hq"));
    EXPECT_FALSE((Campaign{"scenes", {sceneStep("hq")}}).isLastLevel("hq"));
}
