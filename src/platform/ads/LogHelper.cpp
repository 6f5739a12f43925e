/*
 * Both switches share one engine slot and are handed out by reference, so callers flip them in
 * place; the platform route passes the text on without its kind.
 */
#include "platform/ads/LogHelper.h"

#include "engine/core/Slots.h"
#include "platform/ads/IPlat.h"

namespace {

struct LogSwitches {
    bool openLog = false;
    bool useSDKLog = false;
};

}  // namespace

bool& LogHelper::openLog() {
    return engine::Slot<LogSwitches>().openLog;
}

bool& LogHelper::useSDKLog() {
    return engine::Slot<LogSwitches>().useSDKLog;
}

void LogHelper::Write(engine::LogKind kind, const std::string& text) {
    if (useSDKLog()) {
        PlatManager::CurrentPlat().log(text);
    } else {
        engine::Log::Write(kind, text);
    }
}
