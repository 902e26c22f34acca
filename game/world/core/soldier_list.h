// The world's list of the squad's soldiers, in the order they were registered, with
// the team numbers 1-6 they share out and the search for a team's leader.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

class Soldier;

// Written over the soldier type so that the list needs only a soldier's `teamNumber`
// (u8, 0 for none) and `leader` (null for a team's leader or a lone soldier).
template <class SoldierType>
class SquadList {
public:
    void add(SoldierType* soldier) { soldiers_.push_back(soldier); }
    // Erases the first entry, keeping the order of the rest; absent soldiers are ignored.
    void remove(SoldierType* soldier) {
        const auto found = std::find(soldiers_.begin(), soldiers_.end(), soldier);
        if (found != soldiers_.end()) soldiers_.erase(found);
    }
    void clear() { soldiers_.clear(); }
    const std::vector<SoldierType*>& soldiers() const { return soldiers_; }

    // The preferred number when no other soldier uses it, else the smallest free
    // one of 1-6, else 0. The soldier's own number does not count as used.
    std::uint8_t freeTeamNumber(const SoldierType* soldier, std::uint8_t preferred) const {
        std::array<bool, 7> used{};
        for (const SoldierType* other : soldiers_)
            if (other != soldier && other->teamNumber < used.size()) used[other->teamNumber] = true;
        if (preferred != 0 && (preferred >= used.size() || !used[preferred])) return preferred;
        for (std::uint8_t number = 1; number < used.size(); ++number)
            if (!used[number]) return number;
        return 0;
    }

    // The first soldier of the team that follows nobody.
    SoldierType* findTeamLeader(std::uint8_t team) const {
        for (SoldierType* soldier : soldiers_)
            if (soldier->teamNumber == team && !soldier->leader) return soldier;
        return nullptr;
    }

private:
    std::vector<SoldierType*> soldiers_;
};

using SoldierList = SquadList<Soldier>;
