// From level-object ids to the actors built from them, for the link pass of a spawn.
// Lookups go by hash; walks go in the order the objects are stored in the level, so
// that linking repeats exactly from run to run.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

class Actor;

class ActorIdMap {
public:
    // An id already present is taken over by the later actor, which then also takes
    // the later place in the walk order.
    void set(std::int32_t id, Actor* actor);
    // Null for an absent id and for 0, which means no link.
    Actor* find(std::int32_t id) const;
    // The mapped actors in object order.
    const std::vector<Actor*>& actors() const { return ordered_; }

private:
    std::unordered_map<std::int32_t, Actor*> byId_;
    std::vector<Actor*> ordered_;
};
