// What the spawner needs of the application's squad roster: one record per player
// start mark. The application's Roster answers it; tests stand in with their own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The roster entry a soldier carries a copy of.
struct SoldierRecord {
    std::uint64_t uniqueId = 0;
    std::string name;
    std::uint8_t rank = 0;  // 0 to 6
    std::uint8_t dead = 0;
};

class SquadRoster {
public:
    virtual ~SquadRoster() = default;
    // Exactly `count` records, by value; record k goes to the k-th start mark.
    virtual std::vector<SoldierRecord> assemble(std::int32_t count) = 0;
};
