/*
 * Builds a text report of a campaign's levels from the static level records. Each campaign step is
 * looked up among the imported levels by file name. Played levels get one table row of object
 * counts and notes, scene stages and missing levels get lines of their own, and the imported
 * levels never played come last. The notes come from countObjects, from checks of links by object
 * id, and from a geometric test of whether blasts can reach saucers that host enemy generators.
 */
#include "game/world/levels/level_report.h"

#include "content/campaigns.h"
#include "content/level_registry.h"
#include "game/world/core/actor_queries.h"
#include "game/world/core/geometry.h"
#include "game/world/drawing/sprite_table.h"
#include "game/world/levels/property_key.h"

#include <fmt/core.h>

#include <charconv>
#include <set>
#include <string>
#include <vector>

namespace {
// The keys from the watched actor to the run-over vehicle hold object ids.
constexpr std::uint32_t firstLinkKey = PropertyKey::WatchedActor;
// Every key from 12 through 53, both included, is read as a link, whatever object type carries it.
constexpr std::uint32_t lastLinkKey = PropertyKey::RunOverVehicle;

struct ObjectCounts {
    int squad = 0;
    int generators = 0;
    int saucers = 0;
    int vehicles = 0;
    int teleports = 0;
    int mines = 0;
    int crates = 0;
    // The trigger fields record presence only; several win triggers still give one true.
    bool win = false;
    bool lose = false;
    bool destroyGenerators = false;
};

ObjectCounts countObjects(const Level& level) {
    ObjectCounts n;
    for (const LevelObject& object : level.objects) {
        switch (object.type) {
        case LevelObjectType::PlayerStartMark: ++n.squad; break;
        case LevelObjectType::EnemyGenerator: ++n.generators; break;
        case LevelObjectType::Saucer: ++n.saucers; break;
        case LevelObjectType::Car:
        case LevelObjectType::Tank: ++n.vehicles; break;
        case LevelObjectType::Teleport: ++n.teleports; break;
        case LevelObjectType::Mine: ++n.mines; break;
        case LevelObjectType::PickupGrenades: ++n.crates; break;
        case LevelObjectType::TriggerWin: n.win = true; break;
        case LevelObjectType::TriggerLose: n.lose = true; break;
        case LevelObjectType::TriggerDestroyEnemyGenerators: n.destroyGenerators = true; break;
        default: break;
        }
    }
    return n;
}

const LevelObject* objectWithId(const Level& level, std::int32_t id) {
    // Linear scan that returns the first object with the id, or null when none has it, so each
    // lookup costs one pass over all objects.
    for (const LevelObject& object : level.objects)
        if (static_cast<std::int64_t>(object.id) == id) return &object;
    return nullptr;
}

// The property's leading decimal integer; 0 when it has none.
std::int32_t idOf(const ObjectProperty& property) {
    std::int32_t id = 0;
    const char* first = property.value.data();
    // from_chars takes an optional minus sign and stops at the first non-digit: "17" gives 17, "17
    // rest" gives 17 and "-3" gives -3, while " 17", "abc" or a number beyond int32 fail and give
    // 0.
    const std::from_chars_result result = std::from_chars(first, first + property.value.size(), id);
    return result.ec == std::errc() ? id : 0;
}

int unresolvedLinks(const Level& level) {
    int count = 0;
    for (const LevelObject& object : level.objects)
        for (const ObjectProperty& property : object.properties) {
            if (property.key < firstLinkKey || property.key > lastLinkKey) continue;
            const std::int32_t id = idOf(property);
            // Only positive ids count as links, so 0 and negative values mean no link; two
            // properties naming the same missing id add 2.
            if (id > 0 && !objectWithId(level, id)) ++count;
        }
    return count;
}

// The saucers that host enemy generators, golden ones left out; a saucer hosting two is listed twice.
std::vector<const LevelObject*> generatorSaucers(const Level& level) {
    std::vector<const LevelObject*> targets;
    for (const LevelObject& object : level.objects) {
        if (object.type != LevelObjectType::EnemyGenerator) continue;
        // A generator without a Host property looks up -1; an id naming no object, a host that is
        // not a saucer, or a golden host adds nothing.
        const LevelObject* host = objectWithId(level, object.intProperty(PropertyKey::Host, -1));
        if (host && host->type == LevelObjectType::Saucer && !host->boolProperty(PropertyKey::Golden))
            targets.push_back(host);
    }
    return targets;
}

std::vector<Vec2> blastSources(const Level& level) {
    std::vector<Vec2> sources;
    for (const LevelObject& object : level.objects) {
        if (object.type == LevelObjectType::AirStrike) {
            // Each air strike adds the position of every target mark, keys 42 to 51, that names an
            // existing object; barrels and mines are their own sources.
            for (std::uint32_t key = PropertyKey::FirstTargetMark; key <= PropertyKey::LastTargetMark; ++key)
                if (const LevelObject* target = objectWithId(level, object.intProperty(key, -1)))
                    sources.push_back(target->position());
        } else if (object.type == LevelObjectType::Barrel || object.type == LevelObjectType::Mine) {
            sources.push_back(object.position());
        }
    }
    return sources;
}

// The standard blast draws random values when it is built, so it is built once, when first needed.
const BlastReach& standardBlast() {
    static const BlastReach blast = standardBlastReach();
    return blast;
}

bool blastReaches(Vec2 source, const LevelObject& saucer) {
    const BlastReach& blast = standardBlast();
    // A blast weaker than the saucer's starting health cannot count; a saucer without that
    // property reads as 0, so any blast with non-negative damage passes this test.
    if (blast.damage < saucer.floatProperty(PropertyKey::StartingHealth, 0.0f)) return false;
    for (const Rect& shape : spriteShapes(66)) {
        // Each shape of sprite 66 is moved by the saucer's position: a shape at (-10, -5) on a
        // saucer at (100, 50) is tested at (90, 45).
        const Rect placed{shape.x + saucer.x, shape.y + saucer.y, shape.w, shape.h};
        if (circleIntersectsRect(source.x, source.y, blast.radius, placed)) return true;
    }
    return false;
}

// Empty when the level's saucers need no note.
std::string saucerNote(const Level& level, const ObjectCounts& n) {
    const std::vector<const LevelObject*> targets = generatorSaucers(level);
    if (targets.empty()) return {};
    // Any car or tank at all settles the note before blasts are looked at.
    if (n.vehicles >= 1) return "no crate, a vehicle can be driven at the saucers";
    const std::vector<Vec2> sources = blastSources(level);
    for (const LevelObject* target : targets) {
        bool reached = false;
        for (const Vec2 source : sources) reached = reached || blastReaches(source, *target);
        // The first target that no source reaches gives the warning; with no sources at all, the
        // first target already does.
        if (!reached) return "NO CRATE AND NO BLAST IN REACH";
    }
    return "no crate, blasts reach the saucers";
}

std::string joined(const std::vector<std::string>& items) {
    std::string text;
    // Separators go only between items: {"a", "b"} gives "a, b", and an empty list gives an empty
    // string.
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return text;
}

std::string countText(int n) { return n == 0 ? "-" : std::to_string(n); }

int exactLevelIndex(const std::string& fileName) {
    // Gives -1 when no imported level has exactly this file name; the first match wins.
    for (int i = 0; i < levelCount(); ++i)
        if (levelAt(i)->fileName == fileName) return i;
    return -1;
}

void printLevelRow(int row, int index) {
    const Level& level = *levelAt(index);
    const ObjectCounts n = countObjects(level);
    // The field widths line up with the header printed by printLevelReport; row is the position
    // among played levels, and index is the import position.
    fmt::print(" {:2}  {:<33}  {:<24}  {:>6}  {:>3}  {:>3}  {:>3}  {:>3}  {:>4}  {:>4}  {:>5}  {}\n", row,
               level.fileName, level.title, index, countText(n.squad), countText(n.generators), countText(n.saucers),
               countText(n.vehicles), countText(n.teleports), countText(n.mines), countText(n.crates),
               levelReportNotes(level));
}

void printNeverPlayed(const std::set<int>& played, const std::set<int>& stages) {
    std::vector<std::string> never;
    for (int i = 0; i < levelCount(); ++i)
        if (!played.contains(i)) never.push_back(levelAt(i)->fileName + (stages.contains(i) ? " (scene stage)" : ""));
    if (!never.empty()) fmt::print("  the campaign never plays: {}\n", joined(never));
}
}  // namespace

std::string levelReportNotes(const Level& level) {
    const ObjectCounts n = countObjects(level);
    std::vector<std::string> notes;
    if (n.squad == 0) notes.emplace_back("NO START MARK");
    if (!n.win) notes.emplace_back("NO WIN");
    if (!n.lose) notes.emplace_back("NO LOSE");
    // The saucer check runs only when the level has a destroy-generators trigger and no grenade
    // crate.
    if (n.crates == 0 && n.destroyGenerators) {
        std::string note = saucerNote(level, n);
        if (!note.empty()) notes.push_back(std::move(note));
    }
    if (const int u = unresolvedLinks(level); u > 0)
        notes.push_back(fmt::format("{} unresolved link{}", u, u == 1 ? "" : "s"));
    return joined(notes);
}

void printLevelReport(std::string_view campaignName) {
    const Campaign* campaign = findCampaign(campaignName);
    if (!campaign) {
        fmt::print("level report: no campaign named '{}'\n", campaignName);
        return;
    }
    int levelSteps = 0;
    // Scene steps add 0, so levelSteps counts level steps and the remaining steps are scenes: 7
    // steps with 2 scenes print 5 levels and 2 scenes.
    for (const CampaignEntry& step : campaign->steps) levelSteps += step.isScene ? 0 : 1;
    fmt::print("level report: campaign '{}' plays {} levels and {} scenes, of {} levels imported\n", campaignName,
               levelSteps, static_cast<int>(campaign->steps.size()) - levelSteps, levelCount());
    fmt::print("  #  file                               title                     import  sqd  gen  sau  veh  tele  "
               "mine  crate  notes\n");
    std::set<int> played;
    std::set<int> stages;
    int row = 0;
    for (const CampaignEntry& step : campaign->steps) {
        // A step's level is matched against file names with ".xml" appended, so level "a" finds
        // only a file named exactly "a.xml".
        const int index = exactLevelIndex(std::string(step.level) + ".xml");
        if (index < 0) {
            fmt::print("      {:<33}  NOT IMPORTED\n", step.level);
        } else if (step.isScene) {
            stages.insert(index);
            fmt::print("      {:<33}  scene '{}'{}\n", levelAt(index)->fileName, step.scene,
                       step.opening ? ", opening" : "");
        } else {
            played.insert(index);
            // row advances only for played levels, so missing levels and scenes take no row
            // number.
            printLevelRow(++row, index);
        }
    }
    printNeverPlayed(played, stages);
}
