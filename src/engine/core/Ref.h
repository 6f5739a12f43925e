#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

/// Names an object by slot and generation. Generation 0 names nothing.
struct Handle {
    std::uint32_t slot = 0, generation = 0;

    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const Handle&) const = default;

private:
    friend class Object;
    // Belongs to the process, not to an application: a handle from before a restart must still read as dead.
    static inline std::uint32_t* generations = nullptr;
};

/// Anything a `Ref` can point at, and so anything that can own a callback. Nodes and components are objects; a plain
/// manager class derives from it to pass `this` as an owner. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle GetHandle() const { return handle; }

protected:
    /// Makes every `Ref` read as null now, ahead of the destructor.
    void Expire();

private:
    Handle handle;
};

[[noreturn]] void ThrowNullRef();

/// A reference that reads as null once its target is destroyed. Going through a null one throws.
/// `T` may be forward-declared where a `Ref<T>` is only stored or passed on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), handle(target ? target->GetHandle() : Handle()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : target(other.Get()), handle(other.GetHandle()) {}

    /// Null when the target is gone. Do not keep the pointer.
    T* Get() const { return handle.IsAlive() ? target : nullptr; }
    T* operator->() const {
        if (!handle.IsAlive()) ThrowNullRef();
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return handle.IsAlive(); }
    Handle GetHandle() const { return handle; }

    /// Null when the target is not a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    Handle handle;
};

/// The object whose death drops a callback: `this`, a `Ref`, or `Owner::None()` for a closure that captures nothing
/// that can die.
class Owner {
public:
    Owner(const Object* object) : handle(object ? object->GetHandle() : Handle()) {}
    template <class T>
    Owner(const Ref<T>& ref) : handle(ref.GetHandle()) {}
    Owner(std::nullptr_t) = delete;
    static Owner None() { return Owner(); }

    bool IsAlive() const { return immortal || handle.IsAlive(); }
    bool operator==(const Owner&) const = default;

private:
    Owner() : immortal(true) {}

    Handle handle;
    bool immortal = false;
};

using Action = std::function<void()>;

/// Wraps a closure that is handed to someone else (a dialog, an ad, a coin flight), so that it does nothing once
/// `owner` is gone.
template <class F>
auto Owned(Owner owner, F callback) {
    return [ owner, callback = std::move(callback) ]<class... Args>(
        Args && ... args) mutable requires std::is_invocable_v<F&, Args...> {
        if (owner.IsAlive()) callback(std::forward<Args>(args)...);
    };
}

}  // namespace engine
