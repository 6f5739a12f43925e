/*
 * Receives each engine log line through a listener and sends it down two independent routes. Grave
 * failures go to the bridge's recordErrorLog; errors for testers are appended to log.txt in a
 * folder named after the app id. The component registers on its first frame and unregisters when
 * destroyed, and both routes need the UQuellan bridge.
 */
#include "platform/analytics/UUILogCollect.h"

#include <algorithm>

#include "engine/core/Slots.h"
#include "engine/host/Platform.h"
#include "engine/io/Files.h"
#include "engine/scene/Type.h"
#include "framework/UPathConfig.h"
#include "framework/UPlayerUtils.h"
#include "platform/USDKUtils.h"
#include "platform/analytics/ULogPageManager.h"
#include "platform/bridge/UQuellan.h"

using engine::Contains;
using engine::Files;
using engine::LogKind;
using engine::Platform;

ENGINE_REGISTER(UUILogCollect);

namespace {

/// The keywords of grave failures.
constexpr const char* listeners[] = {"stackoverflowexception", "outofmemoryexception", "platformnotsupportedexception",
                                     "androidjavaexception"};
// Marks that the log file from before was moved away, which WriteToFile does a single time.
constexpr const char* kOldFileSetAsideKey = "log_version_iiiii";

struct LiveCollector {
    engine::Ref<UUILogCollect> instance;
};

bool IsGrave(const std::string& report) {
    // The keywords are in lower case, so the report has to be lowered before the search.
    const std::string text = engine::ToLower(report);
    return std::ranges::any_of(listeners, [&text](const char* keyword) { return Contains(text, keyword); });
}

bool IsForTesters(const std::string& stackTrace, LogKind type) {
    // The kind alone is enough for errors and exceptions. Other lines qualify by their stack
    // trace, where the match is case-sensitive and the message itself is not searched.
    return type == LogKind::Error || type == LogKind::Exception || Contains(stackTrace, "Null") ||
           Contains(stackTrace, "Miss") || Contains(stackTrace, "Exception");
}

std::string LogRoot() {
    if (Platform::IsEditor()) return UPathConfig::getDirPath(UConfigType::IMAGE);
    return Platform::PersistentDataPath() + (Platform::IsAndroid() ? "/mnt/sdcard/dorvLog/" : "/");
}

void SetAside(const std::string& folder) {
    if (!Files::Exists(folder + "log.txt")) return;
    const auto backUp = [&folder](int number) { return engine::Format("{0}log_back_{1}.txt", folder, number); };
    // Looks for the first free number, so no backup is overwritten: with log_back_0.txt and
    // log_back_1.txt present, the file becomes log_back_2.txt.
    int number = 0;
    while (Files::Exists(backUp(number))) ++number;
    Files::Rename(folder + "log.txt", backUp(number));
}

}  // namespace

engine::Ref<UUILogCollect> UUILogCollect::Instance() {
    return engine::Slot<LiveCollector>().instance;
}

void UUILogCollect::OnCreate() {
    engine::Slot<LiveCollector>().instance = this;
}

void UUILogCollect::OnFirstFrame() {
    // The listener is bound to a plain this pointer, so the token must be kept for OnDestroy to
    // remove it before the object is gone.
    listenerToken = engine::Log::AddListener(std::bind_front(&UUILogCollect::ParseLog, this));
}

void UUILogCollect::OnDestroy() {
    engine::Log::RemoveListener(listenerToken);
}

void UUILogCollect::ParseLog(const std::string& condition, const std::string& stackTrace, LogKind type) const {
    if (NeedSendToServer && ULogPageManager::Instance().isNewSDK) {
        const std::string report = condition + "=>" + stackTrace;
        const auto bridge = UQuellan::Instance();
        if (bridge && IsGrave(report)) bridge->recordErrorLog(report);
    }
    if (IsForTesters(stackTrace, type) && (Platform::IsEditor() || USDKUtils::UChannelID::IsTestChannel())) {
        WriteToFile(condition + "--------------" + stackTrace + "--------------");
    }
}

void UUILogCollect::WriteToFile(const std::string& message) const {
    const auto bridge = UQuellan::Instance();
    // Without the bridge there is no app id to name the folder, so the message is dropped.
    if (message.empty() || !bridge || Platform::PersistentDataPath().empty()) return;
    const std::string folder = LogRoot() + engine::ToText(bridge->appId()) + "/";
    if (UPlayerUtils::GetInt(kOldFileSetAsideKey, 0) == 0) {
        SetAside(folder);
        // Saved even when there was no old file; otherwise the log started below would be set
        // aside on the next write.
        UPlayerUtils::Save(kOldFileSetAsideKey, 1);
    }
    Files::Append(folder + "log.txt", message + engine::Clock::Now().ToString("MM/dd/yyyy HH:mm:ss") + "\n\n");
}
