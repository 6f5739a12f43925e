/*
 * Turns the texts collected by the header's templates into one line and hands it to the engine's
 * log. The on/off switch lives in an engine slot and starts open; `PrintLog` tests it before it
 * builds any text, and `WriteLine` does not test it again.
 */
#include "toolkit/KelvoLog.h"

#include "engine/base/Clock.h"
#include "engine/core/Slots.h"

namespace {

struct LogSwitch {
    bool isOpen = true;
};

constexpr size_t kMaxFormatValues = 10;

// Needs at least one text, which `WriteLine` ensures. "a", "1" gives "(a), (1)".
std::string Body(const std::vector<std::string>& texts) {
    const std::string& first = texts.front();
    const bool isFormat = engine::Contains(first, "{0}") || engine::Contains(first, "｛0｝");
    // The limit counts the format itself, so a format takes at most nine values; with more,
    // everything is listed instead.
    if (!isFormat || texts.size() > kMaxFormatValues) return "(" + engine::Join(texts, "), (") + ")";
    if (texts.size() == 1) return first;

    // Messages typed with a Chinese input method come with full-width braces.
    const std::string format = engine::Replace(engine::Replace(first, "｛", "{"), "｝", "}");
    return engine::FormatList(format, {texts.begin() + 1, texts.end()});
}

}  // namespace

void KelvoLog::Open() {
    engine::Slot<LogSwitch>().isOpen = true;
}

void KelvoLog::Close() {
    engine::Slot<LogSwitch>().isOpen = false;
}

bool KelvoLog::IsOpen() {
    return engine::Slot<LogSwitch>().isOpen;
}

void KelvoLog::WriteLine(engine::LogKind type, const std::vector<std::string>& texts) {
    if (texts.empty()) return;
    engine::Log::Write(type, Body(texts) + "[时间: " + engine::Clock::Now().ToString("mm:ss.ffff") + "]");
}
