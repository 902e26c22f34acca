/*
 * Checks ActorIdMap: set files an actor under an id, and find returns it, or null for unknown ids
 * and for 0. actors() lists the stored actors in the order they were set; setting an id again
 * drops the earlier actor and appends the later one.
 */
#include "game/world/core/actor_id_map.h"

#include <gtest/gtest.h>

namespace {

// Only addresses are stored, so any distinct objects stand in for actors.
Actor* fakeActor(int& storage) { return reinterpret_cast<Actor*>(&storage); }

}  // namespace

TEST(ActorIdMap, LookupAndObjectOrder) {
    int a = 0, b = 0, c = 0, d = 0;
    ActorIdMap map;
    map.set(30, fakeActor(a));
    map.set(10, fakeActor(b));
    map.set(20, fakeActor(c));
    map.set(0, fakeActor(d));
    EXPECT_EQ(map.find(10), fakeActor(b));
    EXPECT_EQ(map.find(0), nullptr) << "0 is no link, whatever the data says";
    EXPECT_EQ(map.find(99), nullptr);
    EXPECT_EQ(map.actors(), (std::vector<Actor*>{fakeActor(a), fakeActor(b), fakeActor(c), fakeActor(d)}));
}

TEST(ActorIdMap, SharedIdMapsToTheLaterActor) {
    int first = 0, other = 0, later = 0;
    ActorIdMap map;
    map.set(5, fakeActor(first));
    map.set(6, fakeActor(other));
    map.set(5, fakeActor(later));
    EXPECT_EQ(map.find(5), fakeActor(later));
    EXPECT_EQ(map.actors(), (std::vector<Actor*>{fakeActor(other), fakeActor(later)}));
}
