#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;

/// A handler that a template has bound to an event.
struct BoundHandler {
    Ref<Component> target;
    std::string method;
    std::string argument;
    bool hasArgument = false;

    /// `eventValue` is passed on when the template gave no argument.
    void Call(const std::string& eventValue) const;
};

/// A number as the text that a handler's parameter is read from.
std::string HandlerArgument(double value);

/// Names one listener of an event; 0 names none.
using ListenerToken = int;

/// A list of listeners. Those bound by a template run first, then the others in the order added, over a snapshot.
/// A listener that throws is logged and the next one runs.
template <class... Args>
class Event {
public:
    ListenerToken Add(Owner owner, std::function<void(Args...)> callback) {
        std::erase_if(listeners, [](const Listener& listener) { return !listener.owner.IsAlive(); });
        listeners.push_back({owner, ++lastToken, std::move(callback)});
        return lastToken;
    }
    void Remove(ListenerToken token) {
        std::erase_if(listeners, [&](const Listener& listener) { return listener.token == token; });
    }
    void RemoveOwner(Owner owner) {
        std::erase_if(listeners, [&](const Listener& listener) { return listener.owner == owner; });
    }
    /// Removes the listeners that code added; the template's stay.
    void Clear() { listeners.clear(); }

    void Invoke(Args... args) const {
        // Copied first: a listener may change the lists or destroy their holder.
        const std::vector<BoundHandler> handlers = bound;
        const std::vector<Listener> snapshot = listeners;
        for (const BoundHandler& handler : handlers) Log::Guard([&] { handler.Call(AsText(args...)); });
        for (const Listener& listener : snapshot) {
            if (listener.owner.IsAlive() && listener.callback) Log::Guard([&] { listener.callback(args...); });
        }
    }

    std::vector<BoundHandler> bound;

private:
    struct Listener {
        Owner owner;
        ListenerToken token;
        std::function<void(Args...)> callback;
    };

    static std::string AsText() { return {}; }
    template <class First, class... Rest>
    static std::string AsText([[maybe_unused]] const First& value, const Rest&...) {
        if constexpr (std::is_arithmetic_v<First>) {
            return HandlerArgument(value);
        } else if constexpr (std::is_convertible_v<First, std::string>) {
            return value;
        } else {
            return {};
        }
    }

    std::vector<Listener> listeners;
    ListenerToken lastToken = 0;
};

}  // namespace engine
