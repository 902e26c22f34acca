#include "game/world/core/actor_id_map.h"

#include <algorithm>

void ActorIdMap::set(std::int32_t id, Actor* actor) {
    const auto [slot, inserted] = byId_.try_emplace(id, actor);
    if (!inserted) {
        ordered_.erase(std::find(ordered_.begin(), ordered_.end(), slot->second));
        slot->second = actor;
    }
    ordered_.push_back(actor);
}

Actor* ActorIdMap::find(std::int32_t id) const {
    // 0 means no link even if level data gave an object that id.
    if (id == 0) return nullptr;
    const auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
}
