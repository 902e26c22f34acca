// The states of the triggers asked for in the current step. A condition runs at
// most once per step; a cycle of triggers reads false where it closes.
#pragma once

#include <cstdint>
#include <vector>

class TriggerInterface;

class TriggerStateCache {
public:
    // Null is off. The first ask of a step appends {t, false} and then evaluates,
    // so a trigger that reaches itself during its own evaluation reads false.
    bool evaluate(TriggerInterface* trigger);
    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }

private:
    struct Entry {
        TriggerInterface* trigger;
        std::uint8_t state;
    };
    std::vector<Entry> entries_;
};
