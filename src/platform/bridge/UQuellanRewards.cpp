// The bridge's gift codes, and the rewards that the account SDK grants.

#include "data/UDataSupport.h"
#include "engine/host/Platform.h"
#include "framework/screen/UPanelManager.h"
#include "platform/USDKUtils.h"
#include "platform/bridge/UQuellan.h"

using engine::Platform;
using USDKUtils::LogOnTestChannel;

namespace {

const ULanguageInf& Texts() {
    return *UQuellan::Statics().mLanguageInf;
}

/// Answers the reward's line of the alert, which is empty when there is nothing to tell.
std::string Grant(const SdkReward& reward) {
    const auto [typeId, itemId, value] = reward;
    if (typeId == SdkReward::kUnlockLevels)
        return UInnerDataManager::OpenLevel(value) ? Texts().getOpenLevelTip(value) : "";
    if (typeId == SdkReward::kAddItems) {
        UInnerDataManager::ChangeItemCount(itemId, value);
    } else if (typeId == SdkReward::kSetLevel) {
        UInnerDataManager::UpgradeItemLevel(itemId, value);
    } else {
        return "";
    }
    const std::string name = UInnerDataManager::GetItemName(itemId);
    if (name.empty()) return "";
    return typeId == SdkReward::kAddItems ? Texts().getAddItemTip(itemId, name, value)
                                          : Texts().getUpgradeTip(itemId, name, value);
}

}  // namespace

void UQuellan::GetCDKeyData(const std::string& cdKey, ResultCallback callback) {
    if (!IsHaveInternet()) {
        ShowAlertTip(Texts().getNetErrorTip());
        if (callback) callback(false, "网络异常");
        return;
    }
    mGotCDKeyResult = callback;
    if (Platform::IsEditor()) {
        OnGotCDKeyData("");
    } else if (mJavaClass) {
        ++unansweredGiftCodes;
        CallMethod("getCDKeyT", cdKey, "OnGotCDKeyData");
    } else if (Platform::IsAndroid() && callback) {
        callback(false, "");
    }
}

void UQuellan::OnGotCDKeyData(const std::string& data) {
    if (unansweredGiftCodes > 0) {
        --unansweredGiftCodes;
    } else if (!data.empty()) {
        engine::Log::Warning("a gift code's reply came unasked: " + data);
        return;
    }
    bool granted = false;
    if (data.empty()) {
        ShowAlertTip(Texts().getInvalidTip());
    } else {
        LogOnTestChannel("onGotCDKeyData:" + data);
        granted = GiveRewards(data);
    }
    const auto reply = ParseSdkReply(data);
    // A copy, since the callback may ask for the next code.
    if (const ResultCallback callback = mGotCDKeyResult)
        callback(granted && (*reply)["status"].ToString() == "1", data);
}

void UQuellan::giveUserReward(const std::string& data) {
    GiveRewards(data);
}

bool UQuellan::GiveRewards(const std::string& data) {
    LogOnTestChannel("giveUserReward:" + data);
    const auto reply = ParseSdkReply(data);
    if (!reply && !data.empty()) {
        engine::Log::Error("Json解析为空? " + data);
        return false;
    }
    const std::vector<SdkReward> rewards = reply ? ParseSdkRewards((*reply)["data"]) : std::vector<SdkReward>();
    // As a purchase does, a gift gives all of itself or nothing. The local account keeps such a code, and names its
    // rewards in the refusal, so that this tells why.
    if (!CanHoldAll(rewards)) {
        if (UPanelManager::Instance()) UPanelManager::Instance()->ShowTips("PurseFull");
        return false;
    }
    if (!reply || IsRefusal(*reply)) {
        ShowAlertTip(Texts().getInvalidTip());
        return false;
    }
    std::string alert;
    for (const SdkReward& reward : rewards) {
        if (const std::string line = Grant(reward); !line.empty()) alert += line + "\n";
    }
    if (!alert.empty()) ShowAlertTip(alert);
    if (Statics().OnGotServerRewardData) Statics().OnGotServerRewardData(data);
    return true;
}
