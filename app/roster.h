// The campaign's persistent squad: the soldiers who joined and are still alive.
// Every level load asks it for one record per start mark; new recruits join when
// it is short, and after a settled level the dead leave it.
#pragma once

#include "game/world/core/squad_roster.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

// Recruit ids run from 1 to this: far past what any campaign recruits, with room to
// count on in the save file's signed 64-bit columns. No id past it is handed out, so
// that every id and counter written reads back: once the counter has passed it, no
// recruit joins. An id or a next free id outside (a hand-edited or damaged file)
// counts as absent, so that it neither carries the counter round to a negative
// number nor holds it there.
constexpr std::uint64_t lastRecruitId = std::uint64_t{1} << 62;
constexpr bool isRecruitId(std::int64_t id) { return id >= 1 && static_cast<std::uint64_t>(id) <= lastRecruitId; }
constexpr bool isNextRecruitId(std::int64_t next) {
    return next >= 1 && static_cast<std::uint64_t>(next) <= lastRecruitId + 1;
}
constexpr bool recruitIdsLeft(std::uint64_t nextId) { return nextId <= lastRecruitId; }

// The lowest id that no soldier of these squads holds. A file whose counter has passed
// the last id says nothing of which ids it handed out, so a soldier who must take a new
// one there takes this rather than stay out or share one: it may be an id the file
// once gave a soldier since lost, the one case where an id is handed out twice.
std::uint64_t unheldRecruitId(std::initializer_list<const std::vector<SoldierRecord>*> squads);

// A new recruit: the counter's id (the counter goes up), a random name, rank 0.
SoldierRecord newSoldierRecord(std::uint64_t& nextId);

class Roster final : public SquadRoster {
public:
    explicit Roster(std::uint64_t& nextRecruitId) : nextId(&nextRecruitId) {}

    std::vector<SoldierRecord> records;  // roster order
    std::vector<std::uint64_t> sentIds;  // handed out by the last assembly

    // Sorts by rank (stable), recruits up to count while ids are left and returns the
    // last count records, or all where fewer: the highest ranks, new recruits last.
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
// wrote it (`known`, empty where the file never knew this run's squad): the stored
// squad with this run's changes since then, in the current roster's order. A soldier
// is his id and his name: while ids are left no id is handed out twice for a file,
// a name never changes, and the caller passes no `known` for a file whose save id
// shows it comes from elsewhere, so a soldier of another squad who holds one of this
// run's ids is someone else. This run's dead leave the
// squad; a soldier another copy recruited joins; promotions on both sides add up. A
// soldier this run knew whom the file lacks was lost by another copy where the file
// handed his id out (below `storedNextId`, the file's next free id, and held by no
// stored soldier), and stays lost; else the file never knew him (a new file after a
// delete, or one from elsewhere) and he stays. One who stays without being in the
// file, as a recruit of this run does, takes a new id where his was handed out for
// the file. The counter ends at least at `storedNextId`.
std::vector<SoldierRecord> mergedSquad(const std::vector<SoldierRecord>& stored, std::uint64_t storedNextId,
                                       const std::vector<SoldierRecord>& known,
                                       const std::vector<SoldierRecord>& current, std::uint64_t& nextId);
