/*
 * Answers questions about the server's switches from the parameters held by `USDKUtils`, with the
 * fields of the component as defaults. `openServerData` stands before the gift codes, the pack
 * list and the level data, so switching it off hides all three. Level thresholds are checked
 * before use, and the level's own target takes over when they are absent or malformed.
 * `InitPosInfo` is separate: it parses a field once and keeps the list.
 */
#include "platform/ServerDataManager.h"

#include <stdexcept>

#include "data/records/UDataLevel.h"
#include "engine/core/Slots.h"
#include "engine/host/Platform.h"
#include "engine/scene/Type.h"
#include "platform/USDKUtils.h"
#include "platform/publisher/VRXSDK.h"
#include "toolkit/KelvoLog.h"

using USDKUtils::UServerData;

ENGINE_REGISTER(ServerDataManager);

namespace {

struct LiveManager {
    engine::Ref<ServerDataManager> instance;
};

/// Nothing when `entries` has no three thresholds for the level; throws at a malformed entry on the way.
std::optional<std::string> FindThresholds(const std::string& entries, int level) {
    // In "1_10;20;30|2_15;25;40", level 2 gives "15;25;40". The level number of each earlier entry
    // is parsed on the way, while entries after the match are not looked at.
    for (const std::string& entry : engine::Split(entries, '|')) {
        const auto parts = engine::Split(entry, '_');
        if (engine::ToInt(parts[0]) != level) continue;
        if (parts.size() < 2) throw std::invalid_argument("the entry " + entry + " has no thresholds");
        const auto thresholds = engine::Split(parts[1], ';');
        // A wrong number of thresholds is not treated as an error: the caller falls back without
        // logging, unlike for the exceptions here.
        if (thresholds.size() != 3) return std::nullopt;
        // The level screens parse all three, and divide by the last.
        int last = 0;
        // Every value is converted, so that a malformed one is noticed, but only the last is kept
        // for the check: "10;20;0" is refused.
        for (const std::string& threshold : thresholds) last = engine::ToInt(threshold);
        if (last <= 0) throw std::invalid_argument("the last threshold of " + entry + " is not above 0");
        return parts[1];
    }
    return std::nullopt;
}

}  // namespace

void ServerDataManager::Describe(engine::Type<ServerDataManager>& type) {
    type.Field("generalControl", &ServerDataManager::generalControl);
    type.Field("showGiftsbox", &ServerDataManager::showGiftsbox);
    type.Field("levelData", &ServerDataManager::levelData).Field("posInfo", &ServerDataManager::posInfo);
}

engine::Ref<ServerDataManager> ServerDataManager::instance() {
    return engine::Slot<LiveManager>().instance;
}

void ServerDataManager::OnCreate() {
    // A later instance does not replace one that is already registered.
    if (!instance()) engine::Slot<LiveManager>().instance = this;
    node->KeepAcrossScenes();
    engine::Platform::SetMultiTouch(false);
}

bool ServerDataManager::HasAdType(VideoType videoType) {
    // On an iPhone every position passes, without a question to `VRXSDK`.
    return engine::Platform::IsIPhone() || VRXSDK::checkCanDisplayVideoEnter(static_cast<int>(videoType));
}

bool ServerDataManager::openServerData() const {
    // Only exactly 1 means on; a 2 counts as off. A missing or unreadable value leaves the
    // decision to `generalControl`.
    return UServerData::GetServerParamI("GeneralControl", generalControl) == 1;
}

bool ServerDataManager::isOpenCode() const {
    return openServerData() && UServerData::GetServerParamI("iscode", 0) == 1;
}

std::optional<std::string> ServerDataManager::GetGiftsbox() const {
    if (!openServerData()) return std::nullopt;
    return UServerData::GetServerParamS("ShowGiftsbox", showGiftsbox);
}

std::string ServerDataManager::ServerLevelData() const {
    return openServerData() ? UServerData::GetServerParamS("CookStarTarget", levelData) : "";
}

std::string ServerDataManager::GetServerLevelData(const UDataLevel& level) const {
    const std::string entries = ServerLevelData();
    // Empty both when the master switch is off and when there is no level data.
    if (entries.empty()) return level.levelTarget;
    try {
        return FindThresholds(entries, level.level).value_or(level.levelTarget);
    } catch (const std::invalid_argument& failure) {
        // The first log names the reason, the second holds the complete data.
        engine::Log::Info(failure.what());
        KelvoLog::Error("服务器数据错误：" + entries);
        return level.levelTarget;
    }
}

void ServerDataManager::InitPosInfo() {
    // Only the first call parses, so later changes to `posInfo` have no effect. An empty `posInfo`
    // still creates a list, with no entries.
    if (posInfoList) return;
    posInfoList.emplace();
    for (const std::string& position : engine::SplitNonEmpty(posInfo, ',')) {
        posInfoList->push_back(engine::ToInt(position));
    }
}
