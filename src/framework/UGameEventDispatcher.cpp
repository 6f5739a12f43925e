/*
 * Keeps a list of listeners for each tag and calls them when an event with that tag is dispatched.
 * The static methods share one `Dispatcher` and take its lock. While `isDispatching` is set,
 * additions and removals go into two queues, which `dispatcherEvent` applies after its loop.
 */
#include "framework/UGameEventDispatcher.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

#include "engine/core/Slots.h"

namespace {

struct Dispatcher {
    using Change = std::pair<std::string, OnEvent>;

    void Add(const std::string& tag, const OnEvent& evt) {
        auto& listeners = events[tag];
        // Equality compares the shared action pointer, so two `OnEvent` objects built separately
        // from the same function both get registered.
        if (std::find(listeners.begin(), listeners.end(), evt) == listeners.end()) listeners.push_back(evt);
    }

    void Remove(const std::string& tag, const OnEvent& evt) {
        if (const auto found = events.find(tag); found != events.end()) std::erase(found->second, evt);
    }

    std::map<std::string, std::vector<OnEvent>> events;
    std::vector<Change> cacheadd;
    std::vector<Change> cacheRemove;
    bool isDispatching = false;
    // Recursive, because a listener runs with the lock held and may itself add, remove or dispatch
    // on the same thread.
    std::recursive_mutex lockObj;
};

}  // namespace

void UGameEventDispatcher::addListener(const std::string& tag, const OnEvent& evt) {
    auto& state = engine::Slot<Dispatcher>();
    const std::lock_guard lock(state.lockObj);
    if (state.isDispatching) {
        state.cacheadd.emplace_back(tag, evt);
    } else {
        state.Add(tag, evt);
    }
}

void UGameEventDispatcher::removeListener(const std::string& tag, const OnEvent& evt) {
    auto& state = engine::Slot<Dispatcher>();
    const std::lock_guard lock(state.lockObj);
    if (state.isDispatching) {
        state.cacheRemove.emplace_back(tag, evt);
    } else {
        state.Remove(tag, evt);
    }
}

void UGameEventDispatcher::dispatcherEvent(const void* sender, const UGameEvent* evt) {
    if (!evt) return;
    auto& state = engine::Slot<Dispatcher>();
    const std::lock_guard lock(state.lockObj);

    state.isDispatching = true;
    if (const auto found = state.events.find(evt->_TAG); found != state.events.end()) {
        // By position and by copy: the end of a nested dispatch can change the list under a running listener.
        const auto& listeners = found->second;
        // `count` keeps listeners that are appended meanwhile out of this run; the check against
        // the current size ends the loop early when the list has shrunk.
        for (size_t i = 0, count = listeners.size(); i < count && i < listeners.size(); ++i) {
            const OnEvent listener = listeners[i];
            listener(sender, *evt);
        }
    }
    // Each queue is emptied before it is applied. With additions first, a listener that was both
    // queued for adding and for removal ends up removed, whichever call came first.
    for (const auto& [tag, listener] : std::exchange(state.cacheadd, {})) state.Add(tag, listener);
    for (const auto& [tag, listener] : std::exchange(state.cacheRemove, {})) state.Remove(tag, listener);
    state.isDispatching = false;
}
