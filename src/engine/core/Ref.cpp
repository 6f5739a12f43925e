/*
 * Gives each object a slot in a process-wide table of generations and moves that generation on
 * when the object expires, so that handles taken earlier stop matching.
 */
#include "engine/core/Ref.h"

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

struct HandleTable {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> freeSlots;
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

}  // namespace

Object::Object() {
    HandleTable& table = Table();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(1);
        // Growing may move the vector's storage, and `IsAlive` reads through this raw pointer.
        Handle::generations = table.generations.data();
    }
    handle.slot = table.freeSlots.back();
    handle.generation = table.generations[handle.slot];
    table.freeSlots.pop_back();
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    // After an early `Expire` the destructor comes here again; the slot must not be freed twice.
    if (!handle.IsAlive()) return;
    HandleTable& table = Table();
    // A slot whose generation wraps round is retired.
    if (++table.generations[handle.slot] != 0) table.freeSlots.push_back(handle.slot);
}

void ThrowNullRef() {
    throw std::logic_error("A null reference was used: its target is destroyed or was never set");
}

}  // namespace engine
