#pragma once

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

    static bool Exists() { return current != nullptr; }

    template <class T>
    static T& Get() {
        static const std::size_t index = NextIndex();
        if (current && index < current->values.size() && current->values[index]) {
            return *static_cast<T*>(current->values[index]);
        }
        return *static_cast<T*>(Create(
            index, []() -> void* { return new T(); }, [](void* value) { delete static_cast<T*>(value); }));
    }

private:
    struct Entry {
        std::size_t index;
        void (*destroy)(void*);
    };

    static std::size_t NextIndex();
    static void* Create(std::size_t index, void* (*create)(), void (*destroy)(void*));

    static inline Slots* current = nullptr;
    Slots* previous;
    std::vector<void*> values;
    std::vector<Entry> creationOrder;
};

/// The running application's one value of type `T`, made on first use. Main thread only.
template <class T>
T& Slot() {
    return Slots::Get<T>();
}

}  // namespace engine
