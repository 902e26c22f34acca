#include "content/tile_zones.h"

#include <gtest/gtest.h>

namespace {

float area(const std::vector<Rect>& rects) {
    float sum = 0.0f;
    for (const Rect& r : rects) sum += r.w * r.h;
    return sum;
}

}  // namespace

TEST(TileZones, IdsWithoutZonesShareOneEmptyRecord) {
    const TileZones& shared = tileZones(60);
    EXPECT_TRUE(shared.empty());
    for (std::uint32_t id : {19u, 23u, 38u, 39u, 61u, 65535u, 4294967295u}) EXPECT_EQ(&tileZones(id), &shared) << id;
}

TEST(TileZones, WholeTileRecords) {
    const Rect whole{0, 0, 256, 256};
    EXPECT_EQ(tileZones(27).deepWater, std::vector<Rect>{whole});
    EXPECT_TRUE(tileZones(27).shore.empty());
    EXPECT_TRUE(tileZones(27).land.empty());
    for (std::uint32_t id : {0u, 15u, 32u, 37u, 40u, 59u}) {
        EXPECT_EQ(tileZones(id).land, std::vector<Rect>{whole}) << id;
        EXPECT_TRUE(tileZones(id).deepWater.empty()) << id;
    }
    EXPECT_NE(&tileZones(0), &tileZones(1)) << "every zoned id has its own record";
}

// A caller may keep the record it was given while other ids are looked up: the record
// stays where it is and keeps its rectangles.
TEST(TileZones, SameRecordOnEveryLookup) {
    const TileZones& zones = tileZones(16);
    for (std::uint32_t other : {17u, 0u, 27u, 60u}) tileZones(other);
    EXPECT_EQ(zones.deepWater.size(), 2u);
    EXPECT_EQ(zones.shore.size(), 7u);
    EXPECT_EQ(zones.land.size(), 8u);
    EXPECT_EQ(&tileZones(16), &zones);
}

// The three lists of a shore piece cover the whole tile without overlap, which the
// areas and a check of every 16-unit block show together.
TEST(TileZones, ShorePiecesCoverTheirTileOnce) {
    for (std::uint32_t id : {16u, 17u, 18u, 20u, 21u, 22u, 24u, 25u, 26u, 28u, 29u, 30u, 31u}) {
        const TileZones& z = tileZones(id);
        for (int by = 0; by < 16; ++by) {
            for (int bx = 0; bx < 16; ++bx) {
                const Vec2 p{bx * 16.0f + 8.0f, by * 16.0f + 8.0f};
                int covering = 0;
                for (const auto* list : {&z.deepWater, &z.shore, &z.land})
                    for (const Rect& r : *list) covering += r.contains(p) ? 1 : 0;
                EXPECT_EQ(covering, 1) << "tile " << id << " block " << bx << "," << by;
            }
        }
        // Tile 28's first rectangle reaches 16 units into the tile above.
        const float extra = id == 28 ? 128.0f * 16.0f : 0.0f;
        EXPECT_EQ(area(z.deepWater) + area(z.shore) + area(z.land), 256.0f * 256.0f + extra) << id;
    }
}
