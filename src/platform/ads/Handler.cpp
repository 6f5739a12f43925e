/*
 * Carries work from other threads to the main thread. A timer or another caller pushes an action
 * into a locked queue, and `OnFrame` takes it out and runs it. The handler, the static slot and
 * each pending timer share ownership of the queue, so a timer can still push after the handler has
 * gone.
 */
#include "platform/ads/Handler.h"

#include <deque>
#include <mutex>

#include "engine/core/Slots.h"
#include "engine/scene/Type.h"

ENGINE_REGISTER(Handler);

class Handler::Queue {
public:
    void Push(engine::Action action) {
        const std::lock_guard lock(mutex);
        actions.push_back(std::move(action));
    }

    /// Empty when the queue is.
    engine::Action Pop() {
        const std::lock_guard lock(mutex);
        if (actions.empty()) return nullptr;
        engine::Action action = std::move(actions.front());
        actions.pop_front();
        return action;
    }

private:
    std::mutex mutex;
    std::deque<engine::Action> actions;
};

struct Handler::StaticFields {
    std::shared_ptr<Queue> queue = std::make_shared<Queue>();
    engine::Ref<Handler> _instance;
};

engine::Ref<Handler> Handler::Instance() {
    auto& _instance = engine::Slot<StaticFields>()._instance;
    // A handler that has gone is replaced here, and the new one takes up the same queue from the
    // slot, with the actions still in it.
    if (!_instance) _instance = engine::Node::Create("Handler__VONTRELK")->Add<Handler>();
    return _instance;
}

Handler::Handler() : executeOnMainThreadQueue(engine::Slot<StaticFields>().queue) {}

void Handler::ExecuteOnMainThread(engine::Action action) {
    executeOnMainThreadQueue->Push(std::move(action));
}

void Handler::OnFrame() {
    // `Pop` has released the lock before the action runs, so an action may queue further ones
    // without a deadlock.
    if (const engine::Action action = executeOnMainThreadQueue->Pop()) action();
}

GHandler::Timer GHandler::WaitForMillSeconds(int64_t timeDelay, engine::Action callback) {
    // The timer thread gets the queue alone: finding the handler means looking into the scene.
    auto enqueue = [queue = Handler::Instance()->executeOnMainThreadQueue, callback = std::move(callback)]() mutable {
        if (callback) queue->Push(std::exchange(callback, nullptr));
    };
    return Timer(engine::Timers::Start(timeDelay, std::move(enqueue)));
}
