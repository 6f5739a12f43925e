#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

/// A failed bind or call: no such class or method, or a value of the wrong type. The error log
/// tells grave failures by words such as the one that this message starts with.
struct JavaError : std::runtime_error {
    explicit JavaError(const std::string& reason) : std::runtime_error("AndroidJavaException: " + reason) {}
};

/// The current activity. The game only passes it on.
struct JavaActivity {
    bool operator==(const JavaActivity&) const = default;
};

using JavaValue = std::variant<std::monostate, bool, int, float, std::string, JavaActivity>;

template <class T>
const T& JavaCast(const JavaValue& value) {
    if (const T* typed = std::get_if<T>(&value)) return *typed;
    throw JavaError("a value has the wrong type");
}

/// One static call, as the Java side receives it. The typed readers throw `JavaError`.
struct JavaCall {
    const JavaValue& Argument(size_t index) const;
    int Int(size_t index) const { return JavaCast<int>(Argument(index)); }
    const std::string& Text(size_t index) const { return JavaCast<std::string>(Argument(index)); }

    std::string className;
    std::string method;
    std::vector<JavaValue> arguments;
};

/// The game's handle on a Java class. It starts unbound; calls on an unbound class do nothing and answer false, 0
/// or the empty text.
class JavaClass {
public:
    /// Throws `JavaError` off Android or when there is no such class.
    static JavaClass Bind(const std::string& name);
    /// As `Bind`, but a failure gives an unbound class.
    static JavaClass TryBind(const std::string& name);

    explicit operator bool() const { return !name.empty(); }
    const std::string& Name() const { return name; }

    template <class Result = void, class... Arguments>
    Result CallStatic(const std::string& method, const Arguments&... arguments) const {
        if (!*this) return Result();
        [[maybe_unused]] const JavaValue result = Invoke({name, method, {JavaValue(arguments)...}});
        if constexpr (!std::is_void_v<Result>) return JavaCast<Result>(result);
    }

private:
    static JavaValue Invoke(const JavaCall& call);

    std::string name;
};

/// The Java side of the bridge: the classes that exist, and the messages they send to scene objects.
class Java {
public:
    using Method = std::function<JavaValue(const JavaCall&)>;

    static JavaActivity CurrentActivity() { return {}; }

    /// Adds or replaces a method; its class exists from then on.
    static void Define(const std::string& className, const std::string& method, Method body);
    /// Defines a method that answers nothing.
    static void DefineVoid(const std::string& className, const std::string& method,
                           std::function<void(const JavaCall&)> body = nullptr);
    /// Defines a method that always answers `result`.
    static void DefineConstant(const std::string& className, const std::string& method, JavaValue result);
    static void Undefine(const std::string& className);
    /// `observer` hears of every call before it runs.
    static void Observe(std::function<void(const JavaCall&)> observer);

    /// Queues a message for the handler `method` of the active object `receiver`. It arrives in a later frame.
    static void Send(const std::string& receiver, const std::string& method, const std::string& text);
    /// Delivers what was queued before this call. A message that nobody takes is logged and dropped.
    static void DeliverMessages();
};

}  // namespace engine
