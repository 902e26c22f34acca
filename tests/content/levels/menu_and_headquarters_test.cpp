// What the menu backdrop, the headquarters scenes and the squads of slots 0 and 40 to
// 57 rely on beyond the shape of their records.
#include "content/level_registry.h"
#include "game/actors/squad/soldier.h"
#include "game/world/core/world.h"
#include "game/world/levels/level_start.h"
#include "game/world/levels/property_key.h"
#include "game/world/levels/trigger_interface.h"
#include "tests/content/levels/level_record_cases.h"
#include "tests/support/world/placed.h"
#include "tests/support/world/stand_ins.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t menuSlot = 40;

bool sameObject(const LevelObject& a, const LevelObject& b) {
    if (a.type != b.type || a.id != b.id || a.x != b.x || a.y != b.y || a.layer != b.layer ||
        a.spriteId != b.spriteId || a.properties.size() != b.properties.size())
        return false;
    for (std::size_t i = 0; i < a.properties.size(); ++i)
        if (a.properties[i].key != b.properties[i].key || a.properties[i].value != b.properties[i].value) return false;
    return true;
}

// Each soldier's position and cast id, in the world's actor order.
std::vector<std::pair<Vec2, std::int32_t>> soldiersOf(World& world) {
    std::vector<std::pair<Vec2, std::int32_t>> soldiers;
    for (const std::unique_ptr<Actor>& actor : world.actors)
        if (actor->kind() == ActorKind::Soldier)
            soldiers.emplace_back(actor->body()->position(), static_cast<Soldier&>(*actor).castId());
    return soldiers;
}

}  // namespace

// One closed ring of 73 marks that every sheep starts on, the first sheep stored
// starting off it in the corner the camera begins on.
TEST(MenuLevel, SevenCalmSheepOnOneClosedRing) {
    const Level& menu = *levelAt(menuSlot);
    std::set<std::uint32_t> ring;
    std::uint32_t mark = 169;
    while (ring.insert(mark).second) {
        const LevelObject* object = objectWithId(menu, mark);
        ASSERT_NE(object, nullptr) << mark;
        ASSERT_EQ(object->type, LevelObjectType::LinkedMark);
        mark = static_cast<std::uint32_t>(object->intProperty(PropertyKey::NextMark));
    }
    EXPECT_EQ(mark, 169u);
    EXPECT_EQ(ring.size(), 73u);
    std::vector<std::uint32_t> sheep;
    for (const LevelObject& object : menu.objects) {
        EXPECT_NE(object.type, LevelObjectType::PlayerStartMark);
        if (object.type != LevelObjectType::Sheep) continue;
        sheep.push_back(object.id);
        EXPECT_TRUE(ring.contains(static_cast<std::uint32_t>(object.intProperty(PropertyKey::PathMark)))) << object.id;
        EXPECT_TRUE(object.boolProperty(PropertyKey::NeverScared)) << object.id;
    }
    EXPECT_EQ(sheep, (std::vector<std::uint32_t>{168, 242, 243, 244, 245, 246, 247}));
    EXPECT_EQ(objectWithId(menu, 168)->position(), (Vec2{48.0f, 48.0f}));
}

// Both end triggers watch nothing, so the world behind the menus is never ended.
TEST(MenuLevel, ItsWorldStaysPlaying) {
    World world;
    NumberedRoster noRoster{""};
    startLevel(world, *levelAt(menuSlot), noRoster);
    EXPECT_EQ(world.soldiersAtStart, 0);
    for (int step = 0; step < 3600; ++step) world.tick();
    EXPECT_EQ(world.state, LevelState::Playing);
    EXPECT_EQ(world.winTrigger->description(), "");
}

// The stages differ only in the board's script, the cloud, the wind and the recruit
// figures' speed; everything else is the same object for object.
TEST(HeadquartersStages, DifferOnlyInBoardCloudWindAndRecruitSpeed) {
    const std::set<std::uint32_t> stageOwn = {254, 256, 257, 265, 266, 267, 282, 286, 287, 288};
    const Level& money = *levelAt(54);
    for (std::uint32_t index = 55; index <= 57; ++index) {
        const Level& stage = *levelAt(index);
        SCOPED_TRACE(stage.fileName);
        ASSERT_EQ(stage.objects.size(), money.objects.size());
        for (std::size_t i = 0; i < stage.objects.size(); ++i) {
            const LevelObject& object = stage.objects[i];
            ASSERT_EQ(object.id, money.objects[i].id);
            if (!stageOwn.contains(object.id)) {
                EXPECT_TRUE(sameObject(object, money.objects[i])) << object.id;
            }
        }
        EXPECT_EQ(stage.tiles, money.tiles);
    }
    // hq-score and hq share cloud, wind and walking figures, as hq-money and hq-weather
    // share theirs; the board scripts differ on all four.
    for (const auto& [a, b] : {std::pair{54u, 56u}, std::pair{55u, 57u}}) {
        for (const std::uint32_t id : stageOwn) {
            if (id == 254) continue;
            EXPECT_TRUE(sameObject(*objectWithId(*levelAt(a), id), *objectWithId(*levelAt(b), id))) << id;
        }
    }
    std::set<std::string_view> boards;
    for (std::uint32_t index = 54; index <= 57; ++index)
        boards.insert(objectWithId(*levelAt(index), 254)->textProperty(PropertyKey::BoardScript));
    EXPECT_EQ(boards.size(), 4u);
}

// Soldiers are made in the stored order of the start marks, which is not the id order
// in snow-if-i-should-fall-behind; each takes its mark's slot as cast id.
TEST(LevelSquads, StandOnTheirMarksInStoredOrder) {
    struct Squad {
        std::uint32_t slot;
        std::vector<std::pair<Vec2, std::int32_t>> soldiers;
    };
    const Squad squads[] = {
        {51, {{{176.0f, 1856.0f}, 1}, {{144.0f, 1824.0f}, 3}, {{1408.0f, 720.0f}, 2}}},
        {50, {{{1008.0f, 2400.0f}, 2}, {{960.0f, 2400.0f}, 4}, {{960.0f, 2352.0f}, 3}, {{1008.0f, 2352.0f}, 1}}},
        {57, {{{363.0f, 315.0f}, 4}, {{261.0f, 317.0f}, 3}, {{856.13f, 407.90988f}, 5}, {{947.45996f, 404.18985f}, 6}}},
    };
    for (const Squad& squad : squads) {
        SCOPED_TRACE(squad.slot);
        World world;
        NumberedRoster recruits{""};
        startLevel(world, *levelAt(squad.slot), recruits);
        EXPECT_EQ(soldiersOf(world), squad.soldiers);
    }
}
