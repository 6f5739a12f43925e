#include "engine/core/Slots.h"

#include <mutex>
#include <stdexcept>
#include <utility>

namespace engine {

Slots::Slots() : previous(std::exchange(current, this)) {}

Slots::~Slots() {
    // A destructor may ask for another slot, even one that is gone already; the loop then clears that one again.
    while (!creationOrder.empty()) {
        const Entry entry = creationOrder.back();
        creationOrder.pop_back();
        entry.destroy(values[entry.index]);
        values[entry.index] = nullptr;
    }
    current = previous;
}

std::size_t Slots::NextIndex() {
    static std::atomic<std::size_t> next = 0;
    const std::size_t index = next++;
    if (index >= Capacity) throw std::length_error("There are more kinds of slot than Slots::Capacity");
    return index;
}

void* Slots::Create(std::size_t index, void* (*create)(), void (*destroy)(void*)) {
    if (!current) throw std::logic_error("No application is running");
    // Recursive, because a value's constructor may ask for other slots.
    static std::recursive_mutex creating;
    const std::lock_guard lock(creating);
    if (void* madeMeanwhile = current->values[index]) return madeMeanwhile;
    void* value = create();
    current->values[index] = value;
    current->creationOrder.push_back({index, destroy});
    return value;
}

}  // namespace engine
