/*
 * Checks levelReportNotes, which turns a level's objects into a short text of notes. It flags a
 * missing start mark, win or lose trigger, links whose ids match no object, and saucers hosting an
 * enemy generator with no crate to break them. playableLevel supplies the three required objects,
 * so each test sees only its own note. saucerLevel adds a saucer of a given StartingHealth that
 * hosts a generator, plus the trigger that wants generators destroyed.
 */
#include "game/world/levels/level_report.h"

#include "game/world/levels/level.h"
#include "game/world/levels/property_key.h"

#include <gtest/gtest.h>

namespace {
// Every object here uses 1 for the field after its position and 0 for its sprite.
LevelObject object(LevelObjectType type, std::uint32_t id, Vec2 p, std::vector<ObjectProperty> properties = {}) {
    return {type, id, p.x, p.y, 1, 0, std::move(properties)};
}

// A start mark and both end triggers, so only the notes under test remain.
Level playableLevel() {
    Level level;
    level.objects = {object(LevelObjectType::PlayerStartMark, 1, {0, 0}), object(LevelObjectType::TriggerWin, 2, {0, 0}),
                     object(LevelObjectType::TriggerLose, 3, {0, 0})};
    return level;
}

// An enemy generator on a saucer of the strength, with the win trigger that wants them gone.
Level saucerLevel(const char* strength) {
    Level level = playableLevel();
    level.objects.push_back(
        object(LevelObjectType::Saucer, 10, {1000, 1000}, {{PropertyKey::StartingHealth, strength}}));
    level.objects.push_back(object(LevelObjectType::EnemyGenerator, 11, {1000, 1000}, {{PropertyKey::Host, "10"}}));
    level.objects.push_back(object(LevelObjectType::TriggerDestroyEnemyGenerators, 12, {0, 0}));
    return level;
}
}  // namespace

TEST(LevelReportNotes, AnEmptyLevelMissesItsMarkAndBothTriggers) {
    // An empty level gets all three notes, in that order, separated by commas. The playable level
    // gets an empty string.
    EXPECT_EQ(levelReportNotes(Level{}), "NO START MARK, NO WIN, NO LOSE");
    EXPECT_EQ(levelReportNotes(playableLevel()), "");
}

TEST(LevelReportNotes, LinksToNoObjectAreCountedForKeys12To53Only) {
    Level level = playableLevel();
    // Of these four links, only NextMark 99 is counted. InputTrigger 1 names the start mark, and
    // neither WatchedActor 0 nor PathMark -4 is counted.
    level.objects.push_back(object(LevelObjectType::Mark, 20, {0, 0},
                                   {{PropertyKey::NextMark, "99"},
                                    {PropertyKey::InputTrigger, "1"},
                                    {PropertyKey::WatchedActor, "0"},
                                    {PropertyKey::PathMark, "-4"}}));
    EXPECT_EQ(levelReportNotes(level), "1 unresolved link");
    // Two of these four ids add to the count, raising it to 3 and making the note plural.
    level.objects.push_back(object(LevelObjectType::Mark, 21, {0, 0},
                                   {{PropertyKey::WatchedActor, "77"},
                                    {PropertyKey::RunOverVehicle, "78"},
                                    {PropertyKey::Layer, "79"},
                                    {PropertyKey::LoopSound, "80"}}));
    EXPECT_EQ(levelReportNotes(level), "3 unresolved links");
}

TEST(LevelReportNotes, SaucersWithoutCrates) {
    Level crate = saucerLevel("10");
    // A grenade pickup serves as the crate here, and it clears the saucer note.
    crate.objects.push_back(object(LevelObjectType::PickupGrenades, 30, {0, 0}));
    EXPECT_EQ(levelReportNotes(crate), "");

    Level vehicle = saucerLevel("10");
    // A car gives a lower-case note, since driving at the saucers remains a way to break them.
    vehicle.objects.push_back(object(LevelObjectType::Car, 30, {0, 0}));
    EXPECT_EQ(levelReportNotes(vehicle), "no crate, a vehicle can be driven at the saucers");

    // The standard blast does 2 damage: a barrel beside a strong saucer does not destroy it.
    Level strong = saucerLevel("10");
    strong.objects.push_back(object(LevelObjectType::Barrel, 30, {1000, 1000}));
    EXPECT_EQ(levelReportNotes(strong), "NO CRATE AND NO BLAST IN REACH");

    // At StartingHealth 1, the same barrel's blast is enough.
    Level weak = saucerLevel("1");
    weak.objects.push_back(object(LevelObjectType::Barrel, 30, {1000, 1000}));
    EXPECT_EQ(levelReportNotes(weak), "no crate, blasts reach the saucers");

    Level farAway = saucerLevel("1");
    // A mine at 5000,5000 is too far from the saucer at 1000,1000 for its blast to count.
    farAway.objects.push_back(object(LevelObjectType::Mine, 30, {5000, 5000}));
    EXPECT_EQ(levelReportNotes(farAway), "NO CRATE AND NO BLAST IN REACH");
}
