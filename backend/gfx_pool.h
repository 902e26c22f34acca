// A resource pool behind 32-bit ids: the low 16 bits name the slot (plus one, so
// 0 is never an id), the high 16 bits the slot's generation, which a destroy
// advances so that stale ids no longer resolve.
#pragma once

#include <cstdint>
#include <vector>

namespace gfx {

template <class T>
class Pool {
public:
    std::uint32_t add(T value) {
        std::uint32_t index;
        if (freeSlots.empty()) {
            index = static_cast<std::uint32_t>(slots.size());
            slots.push_back({});
        } else {
            index = freeSlots.back();
            freeSlots.pop_back();
        }
        Slot& slot = slots[index];
        slot.value = std::move(value);
        slot.live = true;
        return (slot.generation << 16) | (index + 1);
    }

    T* get(std::uint32_t id) {
        const std::uint32_t index = (id & 0xffff) - 1;
        if (id == 0 || index >= slots.size()) return nullptr;
        Slot& slot = slots[index];
        return slot.live && slot.generation == (id >> 16) ? &slot.value : nullptr;
    }

    void remove(std::uint32_t id) {
        if (!get(id)) return;
        const std::uint32_t index = (id & 0xffff) - 1;
        Slot& slot = slots[index];
        slot.live = false;
        slot.value = {};
        slot.generation = (slot.generation + 1) & 0xffff;
        freeSlots.push_back(index);
    }

    template <class F>
    void forEach(F&& f) {
        for (std::uint32_t i = 0; i < slots.size(); ++i)
            if (slots[i].live) f((slots[i].generation << 16) | (i + 1), slots[i].value);
    }

    void clear() {
        slots.clear();
        freeSlots.clear();
    }

private:
    struct Slot {
        T value{};
        std::uint32_t generation = 0;
        bool live = false;
    };
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
};

}  // namespace gfx
