#pragma once

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

/// The ads module's log, which is off unless a developer switches it on.
class LogHelper {
public:
    static bool& openLog();
    /// Sends the lines to the ad platform's log instead of the engine's.
    static bool& useSDKLog();

    static void logI(const std::string& message) {
        if (openLog()) Write(engine::LogKind::Info, message);
    }
    template <class... Args>
    static void logI(std::string_view format, const auto& first, const Args&... args) {
        if (openLog()) logI(engine::Format(format, first, args...));
    }
    static void logE(const std::string& message) {
        if (openLog()) Write(engine::LogKind::Error, message);
    }
    /// The one form that writes while the log is off.
    template <class... Args>
    static void logE(std::string_view format, const auto& first, const Args&... args) {
        Write(engine::LogKind::Error, engine::Format(format, first, args...));
    }

private:
    static void Write(engine::LogKind kind, const std::string& text);
};

/// Places for a tracer to hook into; they do nothing.
struct TestLog {
    static void onMethodStart(std::string_view /*callMethod*/, const auto& /*tag*/) {}
    static void onMethodEnd(std::string_view /*callMethod*/, const auto& /*tag*/) {}
    static void onLoop(std::string_view /*callMethod*/, const auto& /*tag*/) {}
};
