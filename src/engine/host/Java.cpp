/*
 * Keeps a table of callable methods in place of a Java runtime, and a queue for messages going the
 * other way. Calls from `JavaClass` are looked up by class and method name and run at once on the
 * caller's stack. Messages wait in the queue until the frame loop has them delivered to scene
 * nodes. Table, observer and queue share one slot.
 */
#include "engine/host/Java.h"

#include <map>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/core/Slots.h"
#include "engine/host/Platform.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

struct Message {
    std::string receiver;
    std::string method;
    std::string text;
};

struct JavaState {
    std::map<std::string, std::map<std::string, Java::Method>> classes;
    std::function<void(const JavaCall&)> observer;
    std::vector<Message> messages;
};

JavaState& State() {
    return Slot<JavaState>();
}

}  // namespace

const JavaValue& JavaCall::Argument(size_t index) const {
    if (index >= arguments.size()) throw JavaError(Format("too few arguments for {0}.{1}", className, method));
    return arguments[index];
}

JavaClass JavaClass::Bind(const std::string& name) {
    JavaClass bound = TryBind(name);
    if (!bound) throw JavaError("no class " + name);
    return bound;
}

JavaClass JavaClass::TryBind(const std::string& name) {
    JavaClass bound;
    // Off Android nothing binds, even if the class is defined. The empty name left behind is what
    // marks the handle as unbound.
    if (Platform::IsAndroid() && State().classes.contains(name)) bound.name = name;
    return bound;
}

JavaValue JavaClass::Invoke(const JavaCall& call) {
    auto& state = State();
    // Runs before the lookup, so the observer also hears of calls that then throw, and a method it
    // defines here is already found.
    if (state.observer) state.observer(call);
    const auto owner = state.classes.find(call.className);
    if (owner == state.classes.end() || !owner->second.contains(call.method)) {
        throw JavaError(Format("no method {0}.{1}", call.className, call.method));
    }
    // A copy, since a method may redefine itself.
    return Java::Method(owner->second.at(call.method))(call);
}

void Java::Define(const std::string& className, const std::string& method, Method body) {
    State().classes[className][method] = std::move(body);
}

void Java::DefineVoid(const std::string& className, const std::string& method,
                      std::function<void(const JavaCall&)> body) {
    // A null `body` is allowed. The empty value returned suits `CallStatic<void>` only; asking for
    // an `int` makes `JavaCast` throw.
    Define(className, method, [body = std::move(body)](const JavaCall& call) {
        if (body) body(call);
        return JavaValue();
    });
}

void Java::DefineConstant(const std::string& className, const std::string& method, JavaValue result) {
    Define(className, method, [result = std::move(result)](const JavaCall&) { return result; });
}

void Java::Undefine(const std::string& className) {
    // Handles bound earlier keep their name, so they still test as bound, but their calls now
    // throw `JavaError`.
    State().classes.erase(className);
}

void Java::Observe(std::function<void(const JavaCall&)> observer) {
    State().observer = std::move(observer);
}

void Java::Send(const std::string& receiver, const std::string& method, const std::string& text) {
    State().messages.push_back({receiver, method, text});
}

void Java::DeliverMessages() {
    // The queue is emptied before the loop, so a handler that calls `Send` adds to a fresh vector:
    // the loop stays valid, and the new message waits for the next call.
    for (const Message& message : std::exchange(State().messages, {})) {
        Log::Guard([&message] {
            const Ref<Node> receiver = Node::Find(message.receiver);
            if (receiver && receiver->SendMessage(message.method, message.text, Receiver::Optional)) return;
            Log::Warning(Format("nobody takes the Java message {0}.{1}", message.receiver, message.method));
        });
    }
}

}  // namespace engine
