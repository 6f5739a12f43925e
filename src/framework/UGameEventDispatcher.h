#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

/// An event for `UGameEventDispatcher`; its tag chooses the listeners.
class UGameEvent {
public:
    explicit UGameEvent(std::string tag) : _TAG(std::move(tag)) {}
    virtual ~UGameEvent() = default;

    std::string _TAG;
};

/// Tells that the value with the id `dataId` has changed.
class UGameDataChanedEvent : public UGameEvent {
public:
    static constexpr const char* EVENT_TAG = "LGameDataChanedEvent";

    explicit UGameDataChanedEvent(int dataId) : UGameEvent(EVENT_TAG), dataId(dataId) {}

    int dataId;
};

/// A listener. Copies of one `OnEvent` are the same listener, so keep one to remove it with.
class OnEvent {
public:
    using Function = std::function<void(const void* sender, const UGameEvent& evt)>;

    OnEvent() = default;
    explicit OnEvent(Function action) : action(std::make_shared<Function>(std::move(action))) {}

    /// An empty listener does nothing.
    void operator()(const void* sender, const UGameEvent& evt) const {
        if (action && *action) (*action)(sender, evt);
    }
    bool operator==(const OnEvent&) const = default;

private:
    std::shared_ptr<const Function> action;
};

/// Publish and subscribe by tag, safe to use from any thread. Changes made during a dispatch take effect at its end:
/// first the additions, then the removals.
class UGameEventDispatcher {
public:
    /// A listener is registered once under a tag, however often it is added.
    static void addListener(const std::string& tag, const OnEvent& evt);
    static void removeListener(const std::string& tag, const OnEvent& evt);
    /// Calls the tag's listeners in the order of their registration, with the lock held. What a listener throws ends
    /// the dispatch and reaches the caller; changes then stay queued until a later dispatch completes.
    static void dispatcherEvent(const void* sender, const UGameEvent* evt);
};
