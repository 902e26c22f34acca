/*
 * Keeps the campaign's soldier records and turns them into squads for levels. The id counter lives
 * outside the roster and is reached through a pointer, so recruits drawn here advance the caller's
 * value. assemble records which ids it sent, and markMissingDead must follow it, since it judges
 * only those ids against the survivors. eraseDead then removes whoever was marked.
 */
#include "app/roster.h"

#include "content/recruit_names.h"
#include "game/actors/squad/rank_skills.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace {
// Returns the text after the last space, or the whole name where there is none: "Red Fox" gives
// "Fox".
std::string_view lastWord(std::string_view name) {
    const std::size_t space = name.rfind(' ');
    return space == std::string_view::npos ? name : name.substr(space + 1);
}

constexpr int maxRedraws = 20;

const SoldierRecord* findById(const std::vector<SoldierRecord>& records, std::uint64_t id) {
    const auto it =
        std::find_if(records.begin(), records.end(), [&](const SoldierRecord& r) { return r.uniqueId == id; });
    return it == records.end() ? nullptr : &*it;
}

// An id alone can belong to another soldier, so the name must match as well.
const SoldierRecord* findSoldier(const std::vector<SoldierRecord>& records, const SoldierRecord& soldier) {
    const SoldierRecord* found = findById(records, soldier.uniqueId);
    return found && found->name == soldier.name ? found : nullptr;
}
}  // namespace

// Counts up from 1, so for squads holding ids 1, 2 and 4 it returns 3.
std::uint64_t unheldRecruitId(std::initializer_list<const std::vector<SoldierRecord>*> squads) {
    std::uint64_t id = 1;
    while (std::any_of(squads.begin(), squads.end(), [&](const auto* squad) { return findById(*squad, id); })) ++id;
    return id;
}

// The record takes the counter's value and the counter moves on: at 5 the recruit gets 5 and the
// counter becomes 6.
SoldierRecord newSoldierRecord(std::uint64_t& nextId) { return {nextId++, randomSoldierName(), 0, 0}; }

// A recruit whose last word a listed soldier already has is drawn again, at most
// 20 times while ids are left; the last draw stands.
SoldierRecord Roster::recruit() {
    SoldierRecord draw = newSoldierRecord(*nextId);
    const auto clashes = [this](const SoldierRecord& candidate) {
        return std::any_of(records.begin(), records.end(), [&](const SoldierRecord& r) {
            return lastWord(r.name) == lastWord(candidate.name);
        });
    };
    // Each redraw spends another id, so one recruit can use up to 21.
    for (int redraw = 0; redraw < maxRedraws && clashes(draw) && recruitIdsLeft(*nextId); ++redraw)
        draw = newSoldierRecord(*nextId);
    return draw;
}

std::vector<SoldierRecord> Roster::assemble(std::int32_t count) {
    std::stable_sort(records.begin(), records.end(),
                     [](const SoldierRecord& a, const SoldierRecord& b) { return a.rank < b.rank; });
    // A negative count asks for none, so the result is empty and sentIds is cleared.
    const auto wanted = static_cast<std::size_t>(std::max(count, 0));
    while (records.size() < wanted && recruitIdsLeft(*nextId)) records.push_back(recruit());
    const std::size_t n = std::min(records.size(), wanted);
    // Takes the tail of the rank-sorted list: ten records and a count of 4 give the last four.
    std::vector<SoldierRecord> result(records.end() - static_cast<std::ptrdiff_t>(n), records.end());
    sentIds.clear();
    for (const SoldierRecord& record : result) sentIds.push_back(record.uniqueId);
    return result;
}

void Roster::markMissingDead(const std::vector<std::uint64_t>& survivorIds) {
    for (const std::uint64_t id : sentIds) {
        if (std::find(survivorIds.begin(), survivorIds.end(), id) != survivorIds.end()) continue;
        for (SoldierRecord& record : records)
            if (record.uniqueId == id) record.dead = 1;
    }
}

void Roster::update(const SoldierRecord& record) {
    const auto it = std::find_if(records.begin(), records.end(),
                                 [&](const SoldierRecord& r) { return r.uniqueId == record.uniqueId; });
    if (it == records.end()) return;
    it->rank = record.rank;
    it->dead = record.dead;
}

void Roster::eraseDead() {
    std::erase_if(records, [](const SoldierRecord& r) { return r.dead != 0; });
}

std::vector<SoldierRecord> mergedSquad(const std::vector<SoldierRecord>& stored, std::uint64_t storedNextId,
                                       const std::vector<SoldierRecord>& known,
                                       const std::vector<SoldierRecord>& current, std::uint64_t& nextId) {
    nextId = std::max(nextId, storedNextId);
    std::vector<SoldierRecord> squad;
    for (SoldierRecord record : current) {
        const SoldierRecord* before = findSoldier(known, record);
        const SoldierRecord* now = findSoldier(stored, record);
        const bool idHeld = findById(stored, record.uniqueId) != nullptr;
        if (before && now) {
            SoldierRank rank = now->rank;
            // This run's gain since the file was known is replayed on the stored rank. Known at 1,
            // now 3 and stored at 2 means two promotions starting from 2.
            for (int step = before->rank; step < record.rank; ++step) rank = promoteRank(rank);
            record.rank = rank;
        } else if (before && !idHeld && record.uniqueId < storedNextId) {
            continue;  // lost by another copy
        } else if (idHeld || record.uniqueId < storedNextId) {
            if (recruitIdsLeft(nextId)) {
                record.uniqueId = nextId++;
            } else if (idHeld) {
                // The search covers the squad built so far, so two soldiers in this loop never
                // take the same id.
                record.uniqueId = unheldRecruitId({&stored, &current, &squad});
            }
        }
        squad.push_back(record);
    }
    // Stored soldiers this run never knew, such as another copy's recruits, follow this run's own
    // soldiers, in the file's order.
    for (const SoldierRecord& record : stored)
        if (!findSoldier(known, record)) squad.push_back(record);
    return squad;
}
