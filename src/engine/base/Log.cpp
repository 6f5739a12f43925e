/*
 * Sends log lines to the registered listeners, together with a trace built from the open scopes.
 * Scopes, listeners and notes of absent content share one LogState. Guard turns a thrown standard
 * exception into such a line, while Missing only collects notes until TakeMissing fetches them.
 */
#include "engine/base/Log.h"

#include <exception>
#include <map>
#include <set>
#include <utility>

#include "engine/core/Slots.h"

namespace engine {
namespace {

struct LogState {
    std::map<int, Log::Listener> listeners;
    int lastToken = 0;
    std::vector<std::function<std::string()>> scopes;
    bool writing = false;
    std::set<std::string> everMissing;
    std::vector<std::string> newlyMissing;
};

}  // namespace

Log::Scope::Scope(std::function<std::string()> describe) {
    Slot<LogState>().scopes.push_back(std::move(describe));
}

Log::Scope::~Scope() {
    // Drops the newest entry, whichever scope added it, so scopes must end in the reverse order of
    // their start.
    Slot<LogState>().scopes.pop_back();
}

void Log::Write(LogKind kind, const std::string& text) {
    auto& state = Slot<LogState>();
    if (state.writing) return;
    std::string trace;
    for (auto scope = state.scopes.rbegin(); scope != state.scopes.rend(); ++scope) trace += (*scope)() + "\n";
    state.writing = true;
    // The copy lets a listener add or remove listeners without upsetting this loop. One added
    // meanwhile first hears the next line, and one removed meanwhile is skipped by the check
    // below.
    const auto snapshot = state.listeners;
    for (const auto& [token, listener] : snapshot) {
        if (!state.listeners.contains(token)) continue;
        try {
            listener(text, trace, kind);
        } catch (const std::exception&) {
            // A failing listener cannot be reported to the listeners; the others still get the line.
        }
    }
    state.writing = false;
}

bool Log::Guard(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        Exception(failure.what());
        return false;
    }
}

int Log::AddListener(Listener listener) {
    auto& state = Slot<LogState>();
    state.listeners.emplace(++state.lastToken, std::move(listener));
    return state.lastToken;
}

void Log::RemoveListener(int token) {
    Slot<LogState>().listeners.erase(token);
}

void Log::Missing(std::string_view kind, std::string_view name) {
    auto& state = Slot<LogState>();
    std::string note = std::string(kind) + " \"" + std::string(name) + "\"";
    // The set is not emptied by TakeMissing, so a note that was handed out does not come back.
    if (state.everMissing.insert(note).second) state.newlyMissing.push_back(std::move(note));
}

std::vector<std::string> Log::TakeMissing() {
    return std::exchange(Slot<LogState>().newlyMissing, {});
}

}  // namespace engine
