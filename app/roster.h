// The campaign's persistent squad: the soldiers who joined and are still alive.
// Every level load asks it for one record per start mark; new recruits join when
// it is short, and after a settled level the dead leave it.
#pragma once

#include "game/world/core/squad_roster.h"

#include <cstdint>
#include <vector>

// A new recruit: the counter's id (the counter goes up), a random name, rank 0.
SoldierRecord newSoldierRecord(std::uint64_t& nextId);

class Roster final : public SquadRoster {
public:
    explicit Roster(std::uint64_t& nextRecruitId) : nextId(&nextRecruitId) {}

    std::vector<SoldierRecord> records;  // roster order
    std::vector<std::uint64_t> sentIds;  // handed out by the last assembly

    // Sorts by rank (stable), recruits up to count and returns the last count
    // records: the highest ranks, new recruits last.
    std::vector<SoldierRecord> assemble(std::int32_t count) override;
    // Marks dead every sent record whose id is not among the survivors.
    void markMissingDead(const std::vector<std::uint64_t>& survivorIds);
    // Rank and dead flag onto the first record with the same id.
    void update(const SoldierRecord& record);
    void eraseDead();
    // The id the next recruit takes.
    std::uint64_t nextRecruitId() const { return *nextId; }

private:
    SoldierRecord recruit();
    std::uint64_t* nextId;
};

// The squad to store when the file may have changed since this run last read or
// wrote it (`known`): the stored squad with this run's changes since then, in the
// current roster's order. This run's dead leave it and its new recruits join, under
// a new id where theirs was handed out for the file before (below `storedNextId`,
// the file's next free id, or held by a stored soldier); a soldier another copy
// recruited joins too, and one it lost stays lost; promotions on both sides add up.
// The counter ends at least at `storedNextId`.
std::vector<SoldierRecord> mergedSquad(const std::vector<SoldierRecord>& stored, std::uint64_t storedNextId,
                                       const std::vector<SoldierRecord>& known,
                                       const std::vector<SoldierRecord>& current, std::uint64_t& nextId);
