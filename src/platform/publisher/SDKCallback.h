/*
 * Defines how publisher messages reach the game: a reward record, an interface of notifications,
 * and an implementation that logs them without acting on them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

// `TypeOf` in SDKCallbackInf.cpp computes the unlock kinds 2 to 4 by subtraction, so changing
// their values or order would silently change which unlock a message means.
enum class GRewardType {
    添加物品 = 0,
    升级物品 = 1,
    解锁到指定关卡 = 2,
    解锁后面关卡 = 3,
    开启全关卡 = 4,
    消耗物品 = 5,
    类型未知 = 6
};

/// One reward of a publisher message.
struct GRewardItem {
    bool operator==(const GRewardItem&) const = default;

    int itemId = 0;
    int count = 0;
    int typeId = 0;
    GRewardType type = GRewardType::类型未知;
};

/// What the publisher layer has to tell the game.
class SDKCallback {
public:
    virtual ~SDKCallback() = default;

    virtual void OnMailCountChanged(int count) = 0;
    virtual void UseUIMode(int modeId) = 0;
    // `data` is the message as received. `items` can also hold a cost: `reduceUserItems` sends a
    // single item of type 消耗物品, with the count just as the message gave it.
    virtual void OnGotServerData(const std::string& data, const std::vector<GRewardItem>& items) = 0;
    virtual void JumpPage(const std::string& data) = 0;
    virtual void ShowTips(const std::string& tip) = 0;
};

/// Only writes the notifications to the log.
class DefaultSDKCallback : public SDKCallback {
public:
    void OnMailCountChanged(int count) override { engine::Log::Info("OnMailCountChanged:" + std::to_string(count)); }
    void UseUIMode(int modeId) override { engine::Log::Info("UseUIMode:" + std::to_string(modeId)); }
    void OnGotServerData(const std::string& data, const std::vector<GRewardItem>&) override {
        engine::Log::Info("OnGotServerData:" + data);
    }
    void JumpPage(const std::string& data) override { engine::Log::Info("JumpPage:" + data); }
    void ShowTips(const std::string& tip) override { engine::Log::Error("ShowTips:" + tip); }
};
