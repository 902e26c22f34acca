/*
 * Checks the dialogue catalogue against fixed expectations: its order, each entry's cast size and
 * line count, the timing and bubble rules every line keeps, exact-name lookup through
 * findDialogue, a few lines spelled out, and how often the cutscene scripts play each dialogue.
 * The tests only read DialogueCatalogue and CutsceneCatalogue, so they can run in any order.
 * Changing a dialogue means updating the row table, the totals in the rules test and the unplayed
 * set together.
 */
#include "content/dialogues.h"

#include "content/cutscenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace {
// Anything that is not Speech is treated as a pause by the rules test, which then checks it really
// is Pause.
bool isSpeech(const DialogueLine& line) { return line.kind == DialogueLineKind::Speech; }
}  // namespace

// Walks the catalogue and the table in step, so an inserted, dropped or reordered dialogue fails
// at its index; the findDialogue check also proves lookup returns the address of this very
// catalogue entry.
TEST(Dialogues, CatalogueOrderCastSizesAndLineCounts) {
    struct Row {
        const char* name;
        std::uint32_t castSize;
        std::size_t lines;
    };
    // Each row holds a name, the number of distinct speaking slots, and the line count with pauses
    // included; for example, "captured" has 8 lines spoken by 2 slots.
    const Row rows[] = {
        {"bastardsparty", 2, 3}, {"captured", 2, 8},       {"equipment", 2, 15},      {"bring", 1, 1},
        {"party", 1, 1},         {"where", 1, 1},          {"ssh", 1, 1},             {"pissed", 1, 1},
        {"touchdown", 1, 1},     {"weather", 2, 12},       {"welcome", 1, 1},         {"suckers", 1, 1},
        {"gonnabefun", 1, 1},    {"plan9", 2, 32},         {"mothership", 2, 6},      {"shiny", 1, 2},
        {"bythebook", 2, 3},     {"final", 1, 1},          {"phaserguns", 2, 3},      {"lovedrivin", 1, 1},
        {"noplan", 2, 7},        {"mutatesheep", 2, 7},    {"sweet", 1, 1},           {"onebit", 1, 2},
        {"jokes", 2, 3},         {"elvis", 1, 1},          {"noparking", 1, 1},       {"bursts", 1, 1},
        {"comegetsome", 1, 1},   {"youfinished", 1, 2},    {"comingin", 2, 3},        {"shit", 1, 1},
        {"beenhere", 1, 1},      {"paybacktime", 1, 1},    {"getouttahere", 2, 5},    {"hatethattrack", 1, 1},
        {"smooth", 1, 2},        {"nohills", 2, 3},        {"hardware", 1, 1},        {"rosebudbastards", 1, 2},
        {"shepherd", 1, 1},      {"surrounding", 2, 4},    {"goodstuff", 1, 1},       {"smellsomething", 1, 2},
        {"bluelight", 2, 7},     {"minedetector", 2, 19},  {"sucka", 1, 1},           {"behindcorners", 2, 3},
        {"minedetector2", 2, 3}, {"kitty", 1, 1},          {"downtown", 1, 1},        {"crowded", 2, 3},
        {"hqmoney1", 2, 15},     {"moneyinoil", 1, 1},     {"coolname", 2, 6},        {"blowaway", 2, 4},
        {"shotguns", 1, 1},      {"coveryourears", 1, 1},  {"yummy", 1, 1},           {"reflexes", 1, 1},
        {"somuchfun", 1, 2},     {"great", 1, 1},          {"onlyinvideogame", 1, 1}, {"pacman", 1, 1},
        {"couldbeworse", 2, 7},  {"sawitfirst", 1, 2},     {"drivingnexttime", 2, 3}, {"ifitbleeds", 1, 1},
        {"wtf", 1, 1},           {"ironic", 1, 2},         {"nag1", 2, 4},
    };
    // Asserting first stops the loop from indexing past the end of a shorter catalogue.
    ASSERT_EQ(DialogueCatalogue.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Dialogue& d = DialogueCatalogue[i];
        EXPECT_EQ(d.name, rows[i].name) << i;
        EXPECT_EQ(d.castSize, rows[i].castSize) << rows[i].name;
        EXPECT_EQ(d.lines.size(), rows[i].lines) << rows[i].name;
        EXPECT_EQ(findDialogue(rows[i].name), &d) << rows[i].name;
    }
}

// The totals, and the rules every line keeps: its time one of the catalogue's
// values, pauses silent and on slot 0, bubbles of at most four lines and 100 characters.
TEST(Dialogues, LinesKeepTheCataloguesRules) {
    // Exact float lookup works because every value here is a whole number or a half, which binary
    // floats hold exactly, so a line's time must match bit for bit.
    const std::set<float> times = {0.5f, 1, 1.5f, 2, 2.5f, 3, 4, 5, 6, 8};
    std::size_t lines = 0, speech = 0;
    // bySlot counts speech lines per speaker slot over the whole catalogue, while the per-dialogue
    // slots set starts empty for each dialogue.
    std::map<std::uint32_t, int> bySlot;
    for (const Dialogue& d : DialogueCatalogue) {
        std::set<std::uint32_t> slots;
        for (const DialogueLine& line : d.lines) {
            ++lines;
            EXPECT_TRUE(times.count(line.seconds)) << d.name << " " << line.seconds;
            if (!isSpeech(line)) {
                EXPECT_EQ(line.kind, DialogueLineKind::Pause) << d.name;
                EXPECT_TRUE(line.text.empty() && line.speakerSlot == 0) << d.name;
                continue;
            }
            ++speech;
            ++bySlot[line.speakerSlot];
            slots.insert(line.speakerSlot);
            EXPECT_FALSE(line.text.empty()) << d.name;
            EXPECT_LE(line.text.size(), 100u) << d.name;
            // A '|' breaks the bubble, so three of them give four lines of text; "Not a single
            // hill|around here.|What a pity..." uses two.
            EXPECT_LE(std::count(line.text.begin(), line.text.end(), '|'), 3) << d.name;
        }
        // Pauses sit on slot 0 but are never inserted into the set, so only slots that speak count
        // toward castSize.
        EXPECT_EQ(d.castSize, slots.size()) << d.name;
    }
    // 242 lines, of which 175 are speech, leaves 67 pauses, and the slot counts 122 + 51 + 1 + 1
    // add back up to 175.
    EXPECT_EQ(lines, 242u);
    EXPECT_EQ(speech, 175u);
    EXPECT_EQ(bySlot, (std::map<std::uint32_t, int>{{0, 122}, {1, 51}, {2, 1}, {3, 1}}));
}

TEST(Dialogues, ExactNamesOnly) {
    // Lookup is exact and case-sensitive: prefixes such as "plan", "nag" and "rosebud", a trailing
    // space, upper case and the empty string all give nullptr.
    for (const char* name : {"nag", "rosebud", "", "PLAN9", "plan9 ", "plan"}) EXPECT_EQ(findDialogue(name), nullptr) << name;
    ASSERT_NE(findDialogue("plan9"), nullptr);
    EXPECT_EQ(findDialogue("plan9")->lines.size(), 32u);
}

TEST(Dialogues, WrittenOutLinesStandAsGiven) {
    const Dialogue& plan9 = *findDialogue("plan9");
    EXPECT_EQ(plan9.lines[0].text, "At ease, soldier.");
    EXPECT_EQ(plan9.lines[1].speakerSlot, 1u);
    EXPECT_EQ(plan9.lines[23].seconds, 8.0f);
    const Dialogue& youFinished = *findDialogue("youfinished");
    EXPECT_EQ(youFinished.lines[0].kind, DialogueLineKind::Pause);
    EXPECT_EQ(youFinished.lines[1].speakerSlot, 3u);
    EXPECT_EQ(youFinished.lines[1].text, "You finished?|Let's go!");
    EXPECT_EQ(findDialogue("getouttahere")->lines[4].text, "\"We gotta get|outta here.\"");
    EXPECT_EQ(findDialogue("comingin")->lines[2].speakerSlot, 2u);
    EXPECT_EQ(findDialogue("nohills")->lines[0].text, "Not a single hill|around here.|What a pity...");
    EXPECT_EQ(findDialogue("behindcorners")->lines[1].seconds, 1.5f);
}

// Ten dialogues are played by no script; each of the others by one, "welcome" by two.
TEST(Dialogues, PlayedByTheScriptsExceptTen) {
    // Counts how many Dialogue shots across all scripts name each dialogue; operator[] later
    // yields 0 for a name that no shot plays.
    std::map<std::string, int> plays;
    for (const CutsceneScript& script : CutsceneCatalogue)
        for (const CutsceneShot& shot : script.shots)
            if (shot.kind == CutsceneShotKind::Dialogue) ++plays[std::string(shot.dialogue)];
    const std::set<std::string> unplayed = {"pissed", "touchdown", "phaserguns",    "lovedrivin", "onebit",
                                            "jokes",  "shepherd",  "minedetector2", "coolname",   "nag1"};
    for (const Dialogue& d : DialogueCatalogue) {
        const std::string name(d.name);
        // The expected count is 0 for the ten unplayed names, 2 for "welcome", and 1 for each
        // other dialogue.
        EXPECT_EQ(plays[name], unplayed.count(name) ? 0 : name == "welcome" ? 2 : 1) << name;
    }
}
