/*
 * Checks the cutscene catalogue: the order, duration and shot count of every script, the totals of
 * shot kinds, the flag pattern each script carries, and the fields of chosen shots. It also checks
 * that names the scripts use resolve in the dialogue and input recording tables, and that every
 * scene the campaigns and levels ask for is in the catalogue. findCutscene looks up by exact name
 * and returns a pointer to the catalogue's own element.
 */
#include "content/cutscenes.h"

#include "content/campaigns.h"
#include "content/dialogues.h"
#include "content/input_recordings.h"
#include "content/level_registry.h"
#include "game/world/levels/property_key.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {
// Looks a script up by exact name, recording a failure with that name if none is found.
const CutsceneScript& script(const char* name) {
    const CutsceneScript* found = findCutscene(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

// The four flags as a digit string in the order endsLevel, winsLevel, takesControl, skippable; an
// hq- script's 1011 means it ends the level without winning it, takes control and can be skipped.
std::string flags(const CutsceneScript& s) {
    return std::to_string(s.endsLevel) + std::to_string(s.winsLevel) + std::to_string(s.takesControl) +
           std::to_string(s.skippable);
}

// Slot and cast id pairs in the shot's own cast order, so comparisons check the order as well.
std::vector<std::pair<std::uint32_t, std::uint32_t>> castOf(const CutsceneShot& shot) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> cast;
    for (const CastEntry& entry : shot.cast) cast.emplace_back(entry.slot, entry.castId);
    return cast;
}
}  // namespace

// Rows follow the catalogue's order; each also checks that findCutscene returns that very element
// rather than another with the same name.
TEST(Cutscenes, CatalogueOrderDurationsAndShotCounts) {
    struct Row {
        const char* name;
        float duration;
        std::size_t shots;
    };
    const Row rows[] = {
        {"hq-equipment", 43, 4},     {"nowsaucers", 9, 2},         {"bastardsparty", 8, 1},
        {"in-elvis", 3, 1},          {"hq-minedetector", 52, 4},   {"tab", 4, 1},
        {"hq-mothership", 23, 4},    {"ssh", 3, 1},                {"stayinside", 3, 1},
        {"hq-mutatesheep", 24, 4},   {"conserve", 5, 1},           {"in-reflexes", 9, 2},
        {"in-nohills", 8, 1},        {"welcome", 3, 1},            {"gonnabefun", 3, 1},
        {"shiny", 3, 1},             {"tutorial1", 25.5f, 5},      {"in-bursts", 3, 1},
        {"in-drivingnexttime", 5, 1}, {"rosebud", 6, 1},           {"tutorial3", 4, 1},
        {"in-ifitbleeds", 3, 1},     {"hq-money1", 35, 4},         {"tutorial2", 9, 1},
        {"in-bring", 2, 1},          {"resist", 4, 1},             {"in-youfinished", 4, 1},
        {"in-bomberswaiting", 13, 3}, {"noplan", 19, 1},           {"youmuststayinside", 3, 1},
        {"someenemies", 6, 2},       {"badges", 12, 3},            {"in-getouttahere", 10, 1},
        {"sweet", 2, 1},             {"gohide", 6, 2},             {"resisthere", 4, 1},
        {"noparking", 3, 1},         {"in-shotguns", 5, 1},        {"in-comegetsome", 3, 1},
        {"in-party", 3, 1},          {"runover", 4, 1},            {"hq-captured", 28, 4},
        {"comingin", 7, 1},          {"shit", 2, 1},               {"gosoutheast", 3, 1},
        {"beenhere", 3, 1},          {"in-pacman", 4, 1},          {"in-where", 3, 1},
        {"in-bythebook", 7, 1},      {"welcometest", 9, 3},        {"hatethattrack", 3, 1},
        {"hardware", 3, 1},          {"smooth", 5, 1},             {"needbattery", 4, 1},
        {"in-paybacktime", 2, 1},    {"in-final", 4, 1},           {"rosebudbastards", 6, 1},
        {"finale", 35, 4},           {"goodstuff", 3, 1},          {"in-surrounding", 9, 1},
        {"bluelight", 12, 1},        {"sheep", 15, 3},             {"sucka", 4, 1},
        {"behindcorners", 7.5f, 1},  {"in-somuchfun", 6, 1},       {"protectsheep", 3, 1},
        {"kitty", 3, 1},             {"crowded", 6, 1},            {"resistgetready", 4, 1},
        {"moneyinoil", 4, 1},        {"hq-weather", 36, 4},        {"killremaining", 3, 1},
        {"yummy", 3, 1},             {"coveryourears", 3, 1},      {"in-couldbeworse", 14.5f, 10},
        {"in-blowaway", 9, 1},       {"hq-plan9", 87, 4},          {"great", 2, 1},
        {"onlyinvideogame", 4, 1},   {"sawitfirst", 4, 1},         {"in-smellsomething", 5, 1},
        {"wtf", 3, 1},               {"in-downtown", 14, 3},       {"ironic", 8, 1},
        {"nag", 13, 1},
    };
    // Fatal, so rows[i] and the catalogue are indexed alike below.
    ASSERT_EQ(CutsceneCatalogue.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const CutsceneScript& s = CutsceneCatalogue[i];
        EXPECT_EQ(s.name, rows[i].name) << i;
        // Durations are compared exactly; halves such as 25.5 are held exactly by a float.
        EXPECT_EQ(s.duration, rows[i].duration) << rows[i].name;
        EXPECT_EQ(s.shots.size(), rows[i].shots) << rows[i].name;
        EXPECT_EQ(findCutscene(rows[i].name), &s) << rows[i].name;
    }
}

TEST(Cutscenes, ShotTotalsFlagsAndOrder) {
    std::map<std::uint32_t, int> byKind;
    int singleShot = 0;
    for (const CutsceneScript& s : CutsceneCatalogue) {
        singleShot += s.shots.size() == 1 ? 1 : 0;
        for (std::size_t k = 0; k < s.shots.size(); ++k) {
            ++byKind[static_cast<std::uint32_t>(s.shots[k].kind)];
            // Shots run in order of start time; equal starts are allowed.
            if (k > 0) EXPECT_LE(s.shots[k - 1].start, s.shots[k].start) << s.name;
        }
        const std::string name(s.name);
        // The hq- prefix is tried first, so any such script expects 1011; every script not named
        // here expects 0001, skippable only.
        const std::string expected = name.starts_with("hq-")      ? "1011"
                                     : name == "finale"          ? "1110"
                                     : name == "in-getouttahere" ? "0011"
                                     : name == "nag"             ? "0000"
                                                                 : "0001";
        EXPECT_EQ(flags(s), expected) << name;
        // The range runs from the shortest scripts to hq-plan9, the longest in the table above.
        EXPECT_GE(s.duration, 2.0f);
        EXPECT_LE(s.duration, 87.0f);
    }
    // Shot counts by kind number, 139 in all; kind 6 never occurs, and neither does any kind above
    // 8.
    EXPECT_EQ(byKind, (std::map<std::uint32_t, int>{{0, 64}, {1, 37}, {2, 9}, {3, 16}, {4, 8}, {5, 1}, {7, 2}, {8, 2}}));
    // 65 scripts have exactly one shot.
    EXPECT_EQ(singleShot, 65);
}

// Every dialogue and recording a shot names is in the catalogue, but for the two
// scripts whose dialogue never existed; a squad cast binds the slots its dialogue
// speaks with, and cast ids are 0 on squad casts but for slot 1 of four scripts.
TEST(Cutscenes, ShotsNameWhatTheCatalogueHolds) {
    // Scripts whose squad cast gives slot 1 the cast id 1.
    const std::set<std::string> castIdOne = {"rosebud", "noplan", "in-surrounding", "in-couldbeworse"};
    for (const CutsceneScript& s : CutsceneCatalogue) {
        for (const CutsceneShot& shot : s.shots) {
            // Every recording shot must name a recording; after that only dialogue shots go on.
            if (shot.kind == CutsceneShotKind::Recording) EXPECT_NE(findInputRecording(shot.recording), nullptr) << s.name;
            if (shot.kind != CutsceneShotKind::Dialogue) continue;
            const Dialogue* dialogue = findDialogue(shot.dialogue);
            // These two scripts name dialogues that are absent from the catalogue, so they are
            // checked to find nothing and skipped.
            if (s.name == "nag" || s.name == "rosebud") {
                EXPECT_EQ(dialogue, nullptr);
                continue;
            }
            ASSERT_NE(dialogue, nullptr) << s.name;
            // spoken collects the slots of Speech lines only; the cast's set of slots must equal
            // it, neither more nor fewer.
            std::set<std::uint32_t> spoken, cast;
            for (const DialogueLine& line : dialogue->lines)
                if (line.kind == DialogueLineKind::Speech) spoken.insert(line.speakerSlot);
            for (const CastEntry& entry : shot.cast) cast.insert(entry.slot);
            EXPECT_EQ(cast, spoken) << s.name;
            // Explicit casts carry their own ids, as the headquarters scenes do, so only squad
            // casts go on to the id check.
            if (shot.explicitCast) continue;
            for (const CastEntry& entry : shot.cast)
                EXPECT_EQ(entry.castId, entry.slot == 1 && castIdOne.count(std::string(s.name)) ? 1u : 0u) << s.name;
        }
    }
}

TEST(Cutscenes, ExactNamesOnly) {
    // Capitals, a file extension, a shortened name, a suffix of the name and the empty string all
    // find nothing.
    for (const char* name : {"", "HQ-PLAN9", "hq-plan9.xml", "hq-plan", "plan9"}) EXPECT_EQ(findCutscene(name), nullptr) << name;
    EXPECT_EQ(script("hq-plan9").duration, 87.0f);
    EXPECT_EQ(script("hq-plan9").shots.size(), 4u);
}

// Each hq- script holds the camera at (holdX, 0), plays the two aiming recordings for the officer
// and the soldier, and at one second starts its dialogue with those two in slots 0 and 1; scripts
// held at 830 use cast ids 5 and 6, those at 0 use 3 and 4.
TEST(Cutscenes, HeadquartersScenesHoldTurnAndTalk) {
    struct Row {
        const char* name;
        float holdX;
        std::uint32_t officer, soldier;
        const char* dialogue;
    };
    for (const Row& row : {Row{"hq-plan9", 0, 3, 4, "plan9"}, Row{"hq-minedetector", 0, 3, 4, "minedetector"},
                           Row{"hq-equipment", 0, 3, 4, "equipment"}, Row{"hq-money1", 830, 5, 6, "hqmoney1"},
                           Row{"hq-captured", 0, 3, 4, "captured"}, Row{"hq-mutatesheep", 830, 5, 6, "mutatesheep"},
                           Row{"hq-weather", 830, 5, 6, "weather"}, Row{"hq-mothership", 830, 5, 6, "mothership"}}) {
        const CutsceneScript& s = script(row.name);
        ASSERT_EQ(s.shots.size(), 4u);
        EXPECT_EQ(s.shots[0].kind, CutsceneShotKind::CameraHold);
        EXPECT_EQ(s.shots[0].cameraPoint, (Vec2{row.holdX, 0}));
        EXPECT_EQ(s.shots[0].holdCamera, 1);
        EXPECT_EQ(s.shots[1].recording, "hq-blueaimright.xml");
        EXPECT_EQ(s.shots[1].recordingCastId, row.officer);
        EXPECT_EQ(s.shots[2].recording, "hq-greenaimleft.xml");
        EXPECT_EQ(s.shots[2].recordingCastId, row.soldier);
        EXPECT_EQ(s.shots[3].start, 1.0f);
        EXPECT_EQ(s.shots[3].dialogue, row.dialogue);
        EXPECT_EQ(s.shots[3].explicitCast, 1);
        EXPECT_EQ(castOf(s.shots[3]), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{0, row.officer}, {1, row.soldier}}));
    }
}

// Spot checks of single fields; finale's first and third shots are compared by kind number, 8 and
// then 7.
TEST(Cutscenes, WrittenOutScriptsStandAsGiven) {
    const CutsceneScript& tutorial = script("tutorial1");
    EXPECT_EQ(tutorial.shots[2].caption, "Walk with the arrow keys, or WASD.");
    EXPECT_EQ(tutorial.shots[2].start, 8.0f);
    EXPECT_EQ(tutorial.shots[2].captionSeconds, 6.0f);
    const CutsceneScript& finale = script("finale");
    EXPECT_EQ(static_cast<std::uint32_t>(finale.shots[0].kind), 8u);
    EXPECT_EQ(finale.shots[1].cameraPoint, (Vec2{3000, 0}));
    EXPECT_EQ(static_cast<std::uint32_t>(finale.shots[2].kind), 7u);
    EXPECT_EQ(castOf(finale.shots[3]), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{0, 100}}));
    const CutsceneScript& couldBeWorse = script("in-couldbeworse");
    EXPECT_EQ(couldBeWorse.shots[1].kind5Value, 1.0f);
    EXPECT_EQ(couldBeWorse.shots[2].kind4Values, (std::array<std::uint32_t, 2>{1, 2}));
    // The tenth shot starts at 14.5, the script's full duration, so the last shot begins as the
    // script ends.
    EXPECT_EQ(couldBeWorse.shots[9].start, 14.5f);
    EXPECT_EQ(couldBeWorse.shots[9].kind4Values, (std::array<std::uint32_t, 2>{0, 36}));
    EXPECT_EQ(castOf(script("in-nohills").shots[0]), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{0, 3}, {1, 4}}));
    EXPECT_EQ(castOf(script("comingin").shots[0]), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{1, 1}, {2, 2}}));
    EXPECT_EQ(script("needbattery").shots[0].caption, "You need to find|the battery first.");
    EXPECT_EQ(script("in-reflexes").shots[1].start, 5.0f);
}

// What the campaigns and the levels ask of the catalogue is there.
TEST(Cutscenes, CampaignScenesAndPlacedScriptsResolve) {
    // Every scene step of both campaigns must name a script in the catalogue.
    for (const char* name : {"brimfall", "developer"})
        for (const CampaignEntry& step : findCampaign(name)->steps)
            if (step.isScene) EXPECT_NE(findCutscene(step.scene), nullptr) << name << " " << step.scene;
    // levelCount is signed, so the index is cast for levelAt; each CutscenePlaybackActor's
    // CutsceneName property must resolve, and a failure names the level's file.
    for (std::int32_t i = 0; i < levelCount(); ++i)
        for (const LevelObject& object : levelAt(static_cast<std::uint32_t>(i))->objects)
            if (object.type == LevelObjectType::CutscenePlaybackActor)
                EXPECT_NE(findCutscene(object.textProperty(PropertyKey::CutsceneName)), nullptr)
                    << levelAt(i)->fileName;
}
