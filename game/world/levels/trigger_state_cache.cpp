#include "game/world/levels/trigger_state_cache.h"

#include "game/world/levels/trigger_interface.h"

bool TriggerStateCache::evaluate(TriggerInterface* trigger) {
    if (!trigger) return false;
    for (const Entry& entry : entries_)
        if (entry.trigger == trigger) return entry.state != 0;
    // Kept by index: evaluating may append entries and move the vector.
    const std::size_t slot = entries_.size();
    entries_.push_back({trigger, 0});
    const bool state = trigger->state();
    entries_[slot].state = state ? 1 : 0;
    return state;
}
