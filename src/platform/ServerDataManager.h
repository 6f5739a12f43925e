#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/SDKManager.h"

class UDataLevel;

/// The game's server switches, with the boot scene's values as defaults. Each is read anew on every call, so a late
/// reply of the server takes effect at the next one.
class ServerDataManager : public engine::Component {
public:
    static void Describe(engine::Type<ServerDataManager>& type);
    static engine::Ref<ServerDataManager> instance();

    /// Whether a video may be offered at the position. It may still fail to play.
    static bool HasAdType(VideoType videoType);

    /// The master switch of the others.
    bool openServerData() const;
    /// Whether gift codes are offered.
    bool isOpenCode() const;
    /// The pack push list; nothing while the master switch is off.
    std::optional<std::string> GetGiftsbox() const;
    /// Star thresholds as "level_one;two;three", joined by "|".
    std::string ServerLevelData() const;
    /// The level's star thresholds, joined by ";": the server's when it has sound ones, else the level's own.
    std::string GetServerLevelData(const UDataLevel& level) const;

    void InitPosInfo();

    void OnCreate() override;

    int generalControl = 1;
    std::string showGiftsbox;
    std::string levelData;
    std::string posInfo;
    /// Made by `InitPosInfo`.
    std::optional<std::vector<int>> posInfoList;
};
