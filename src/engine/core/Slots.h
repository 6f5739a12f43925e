#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

namespace engine {

/// The home of everything that would otherwise be a static variable. The running application owns one `Slots`, which
/// is current while it lives, so quitting and starting again inside one process begins from a clean slate.
class Slots {
public:
    Slots();
    /// Destroys the values, newest first.
    ~Slots();
    Slots(const Slots&) = delete;
    Slots& operator=(const Slots&) = delete;

    template <class T>
    static T& Get() {
        static const std::size_t index = NextIndex();
        if (void* value = current ? current->values[index].load() : nullptr) return *static_cast<T*>(value);
        return *static_cast<T*>(Create(
            index, []() -> void* { return new T(); }, [](void* value) { delete static_cast<T*>(value); }));
    }

private:
    /// Fixed, so that a look-up needs no lock.
    static constexpr std::size_t Capacity = 1024;

    struct Entry {
        std::size_t index;
        void (*destroy)(void*);
    };

    static std::size_t NextIndex();
    static void* Create(std::size_t index, void* (*create)(), void (*destroy)(void*));

    static inline Slots* current = nullptr;
    Slots* previous;
    std::atomic<void*> values[Capacity] = {};
    std::vector<Entry> creationOrder;
};

/// The running application's one value of type `T`, made on first use. Any thread may ask for it, but the
/// value itself is not guarded.
template <class T>
T& Slot() {
    return Slots::Get<T>();
}

}  // namespace engine
