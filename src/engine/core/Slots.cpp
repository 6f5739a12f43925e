#include "engine/core/Slots.h"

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
    static std::size_t next = 0;
    return next++;
}

void* Slots::Create(std::size_t index, void* (*create)(), void (*destroy)(void*)) {
    if (!current) throw std::logic_error("No application is running");
    void* value = create();
    if (current->values.size() <= index) current->values.resize(index + 1);
    current->values[index] = value;
    current->creationOrder.push_back({index, destroy});
    return value;
}

}  // namespace engine
