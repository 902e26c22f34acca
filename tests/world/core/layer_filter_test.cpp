/*
 * Tests layer filters over a spatial index that holds one static 50 x 50 wall at (100, 100) and
 * one dynamic 10 x 10 unit at (300, 300). A filter sees only bodies on its layers, keeps its
 * layers as an ordered set, and skips the body it is asked to place.
 */
#include "game/world/core/layer_filter.h"

#include <gtest/gtest.h>

#include "game/world/core/spatial_index.h"

namespace {

struct FilterFixture : testing::Test {
    SpatialIndex index;
    LayerFilter filter{&index};
    Body wall{nullptr, CollisionLayer::Building};
    Body unit{nullptr, CollisionLayer::Soldier};

    FilterFixture() {
        wall.addRect(100, 100, 50, 50);
        index.addStatic(&wall);
        unit.addCenteredBox(10, 10);
        unit.setPosition({300, 300});
        index.addDynamic(&unit);
    }
};

}  // namespace

TEST_F(FilterFixture, LayersAreASetInOrderOfAddition) {
    filter.add(CollisionLayer::Barrier);
    filter.add(CollisionLayer::Building);
    filter.add(CollisionLayer::Barrier);
    // The repeated Barrier is not added again, and the order is that of first addition.
    EXPECT_EQ(filter.layers(), (std::vector{CollisionLayer::Barrier, CollisionLayer::Building}));
    filter.remove(CollisionLayer::Barrier);
    EXPECT_FALSE(filter.contains(CollisionLayer::Barrier));
    EXPECT_TRUE(filter.contains(CollisionLayer::Building));
}

TEST_F(FilterFixture, EmptyFilterBlocksNothing) {
    EXPECT_FALSE(filter.blocksPoint({120, 120}));
    EXPECT_FALSE(filter.blocksBodyAt({120, 120}, unit));
}

TEST_F(FilterFixture, QueriesSeeOnlyTheirLayers) {
    filter.add(CollisionLayer::Building);
    EXPECT_TRUE(filter.blocksPoint({120, 120}));
    EXPECT_FALSE(filter.blocksPoint({300, 300}));
    // The wall's left edge is at x = 100: radius 10.5 reaches past it, while radius 10 only
    // touches it.
    EXPECT_TRUE(filter.blocksCircle({90, 120}, 10.5f));
    EXPECT_FALSE(filter.blocksCircle({90, 120}, 10.0f));
    EXPECT_TRUE(filter.blocksSegment({0, 120}, {200, 120}));
    EXPECT_FALSE(filter.blocksSegment({0, 300}, {400, 300}));
    EXPECT_EQ(filter.bodiesAtPoint({120, 120}), std::vector<Body*>{&wall});
    EXPECT_TRUE(filter.bodiesAtPoint({300, 300}).empty());
}

TEST_F(FilterFixture, BodyPlacedElsewhereIgnoresItself) {
    filter.add(CollisionLayer::Soldier);
    filter.add(CollisionLayer::Building);
    EXPECT_FALSE(filter.blocksBodyAt(unit.position(), unit));
    // At x = 96 the box spans 91 to 101, one unit into the wall; at 95 it ends on the edge.
    EXPECT_TRUE(filter.blocksBodyAt({96, 120}, unit));
    EXPECT_FALSE(filter.blocksBodyAt({95, 120}, unit));  // only touching
    Body other{nullptr, CollisionLayer::Soldier};
    other.addCenteredBox(10, 10);
    // A different body spanning 300 to 310 overlaps the unit's span of 295 to 305.
    EXPECT_TRUE(filter.blocksBodyAt({305, 305}, other));
}
