#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogKind { Error = 0, Assert = 1, Warning = 2, Info = 3, Exception = 4 };

/// The process log. It keeps and prints nothing itself: every line goes to the listeners. Main thread only.
class Log {
public:
    /// While it lives, it adds a line to the trace of everything that is logged. `describe` runs only then.
    class Scope {
    public:
        explicit Scope(std::function<std::string()> describe);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    /// `trace` says where the line came from: one line for each open `Scope`, innermost first.
    using Listener = std::function<void(const std::string& text, const std::string& trace, LogKind kind)>;

    static void Info(const std::string& text) { Write(LogKind::Info, text); }
    static void Warning(const std::string& text) { Write(LogKind::Warning, text); }
    static void Error(const std::string& text) { Write(LogKind::Error, text); }
    static void Exception(const std::string& text) { Write(LogKind::Exception, text); }

    /// A line that a listener writes while it is being called is dropped, so listeners may log without recursing.
    static void Write(LogKind kind, const std::string& text);

    /// Runs `action`; what it throws is logged as an exception. Answers whether it ran to its end.
    static bool Guard(const std::function<void()>& action);

    /// Answers the token for `RemoveListener`, never 0.
    static int AddListener(Listener listener);
    static void RemoveListener(int token);

    /// Notes absent content ("template", "sprite", "sound", "text") for the driver and the tests. Listeners are not
    /// told, and each name is noted once.
    static void Missing(std::string_view kind, std::string_view name);
    /// The notes since the last call, as `sprite "name"`.
    static std::vector<std::string> TakeMissing();
};

}  // namespace engine
