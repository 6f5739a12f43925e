/*
 * Gives the game one set of functions in front of the Java bridge, the store SDK, the log managers
 * and the server parameters. Calls to the bridge or the log sender first check that it exists, and
 * otherwise return an empty or false value or do nothing. The state kept here is a single
 * `FacadeState`, whose accessors return references, so callers can write through them. Server
 * values are stored as text and parsed at each read.
 */
#include "platform/USDKUtils.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/core/Slots.h"
#include "engine/host/Platform.h"
#include "platform/analytics/ULogManager.h"
#include "platform/analytics/ULogPageManager.h"
#include "platform/bridge/UQuellan.h"
#include "platform/bridge/UStoreSDK.h"

namespace USDKUtils {
namespace {

// Starts without server data, so the `GetServerParam` functions return their defaults until
// `serverDynamicData` is filled.
struct FacadeState {
    UGameChannel curChannel = UGameChannel::默认;
    std::string serverControlData;
    std::map<std::string, std::string> serverDynamicData;
    bool isOpenChannelIcon = false;
};

FacadeState& State() {
    return engine::Slot<FacadeState>();
}

}  // namespace

UGameChannel& curChannel() {
    return State().curChannel;
}

void LogOnTestChannel(const std::string& msg) {
    // Logs in the editor alone, whereas the tips below also appear on a test channel.
    if (engine::Platform::IsEditor()) engine::Log::Info(msg);
}

void ShowTipsOnTestChannel(const std::string& msg) {
    if (engine::Platform::IsEditor() || UChannelID::IsTestChannel()) UQuellan::ShowAlertTip(msg);
}

std::string UUser::UID() {
    const auto bridge = UQuellan::Instance();
    // Without a bridge the id is empty, so an empty result does not prove that the player has
    // none.
    return bridge ? bridge->UID() : "";
}

std::string UChannelID::Current() {
    const auto bridge = UQuellan::Instance();
    return bridge ? bridge->getChannelID() : "";
}

bool UChannelID::IsOneOf(std::initializer_list<const char*> ids) {
    // Compares whole ids by content. Without a bridge the current id is empty and matches no
    // ordinary entry.
    return std::find(ids.begin(), ids.end(), Current()) != ids.end();
}

void ULogSender::SendPageLog(bool isPage, const std::string& from, const std::string& to, const std::string& mark) {
    // Without a current sender the record is dropped, not kept for later. The same holds for the
    // two logs below.
    if (ULogManager* sender = ULogManager::Current()) sender->SendPageLog(isPage, from, to, mark);
}

void ULogSender::SendStartGameLog() {
    if (ULogManager* sender = ULogManager::Current()) sender->SendStartGameLog();
}

void ULogSender::SendGameOverLog(bool isWin, int revieveCount, float distance, float score, int gameTimeSeconds,
                                 int coinCollection) {
    if (ULogManager* sender = ULogManager::Current()) {
        sender->SendGameOverLog(isWin, revieveCount, distance, score, gameTimeSeconds, coinCollection);
    }
}

std::string UCommon::AboutText() {
    // The store SDK comes as a reference, so it needs no null check as the bridge does.
    return UStoreSDK::Instance().AboutText();
}

std::string UCommon::HelpText() {
    return UStoreSDK::Instance().HelpText();
}

bool UCommon::HaveMoreGame() {
    return UStoreSDK::Instance().HaveMoreGame();
}

void UCommon::StartMoreGame() {
    UStoreSDK::Instance().StartMoreGame();
}

bool UCommon::IsMusicOpen() {
    return UStoreSDK::Instance().IsMusicOpen();
}

void UCommon::OpenKefu() {
    if (const auto bridge = UQuellan::Instance()) bridge->OpenKefu();
}

void UCommon::GetAdPage() {
    if (const auto bridge = UQuellan::Instance()) bridge->GetAdPage();
}

void UCommon::GetCDKeyData(const std::string& cdKey, std::function<void(bool, const std::string&)> callback) {
    // Without a bridge the callback is never called, not even with false, so a caller cannot count
    // on an answer. `getPacksData` works the same way.
    if (const auto bridge = UQuellan::Instance()) bridge->GetCDKeyData(cdKey, std::move(callback));
}

void UCommon::OpenWebPage(const std::string&, const std::string&) {
    // The caller's arguments are ignored; the bridge gets these fixed values each time.
    if (const auto bridge = UQuellan::Instance()) bridge->OpenWebPage("", "normal");
}

void UCommon::getPacksData(std::function<void(const std::string&)> callback) {
    if (const auto bridge = UQuellan::Instance()) bridge->getPackageListData(std::move(callback));
}

bool UCommon::IsHaveInternet() {
    const auto bridge = UQuellan::Instance();
    // A missing bridge counts as no internet.
    return bridge && bridge->IsHaveInternet();
}

engine::DateTime UCommon::StartTime() {
    const auto bridge = UQuellan::Instance();
    // Without a bridge this is a default `DateTime`, not a real start time.
    return bridge ? bridge->startTime : engine::DateTime();
}

bool UCommon::CanShowLottery() {
    // Stays off until the server sends a number above 0.
    return UServerData::GetServerParamB("RandomControl", false);
}

int UCommon::TopChargePageId() {
    return ULogPageManager::Instance().TopPageId();
}

std::string& UServerData::serverControlData() {
    return State().serverControlData;
}

std::map<std::string, std::string>& UServerData::serverDynamicData() {
    return State().serverDynamicData;
}

bool& UServerData::isOpenChannelIcon() {
    return State().isOpenChannelIcon;
}

std::string UServerData::GetServerParamS(const std::string& key, const std::string& defaultVal) {
    const auto found = serverDynamicData().find(key);
    // The default stands in only for a missing key. A key that is present with an empty value
    // returns that empty text.
    return found == serverDynamicData().end() ? defaultVal : found->second;
}

int UServerData::GetServerParamI(const std::string& key, int deaultVal) {
    // Goes through the text getter, so a missing key and text that is no number, such as "abc",
    // both end in the default. The float getter follows the same path.
    return engine::ParseInt(GetServerParamS(key, "")).value_or(deaultVal);
}

float UServerData::GetServerParamF(const std::string& key, float deaultVal) {
    return engine::ParseFloat(GetServerParamS(key, "")).value_or(deaultVal);
}

bool UServerData::GetServerParamB(const std::string& key, bool defaultVal) {
    // The default becomes 1 or 0 to pass through the integer getter. "2" gives true, "0" and "-1"
    // give false, and a word such as "true" is no number and leaves the default.
    return GetServerParamI(key, defaultVal ? 1 : 0) > 0;
}

void UListeners::OnSDKDialogShow(std::function<void(bool)> listener) {
    // Each setter keeps one listener, and a new one replaces the old. The two overloads fill
    // separate places, so a listener of each form can be set at the same time; the parameters of a
    // lambda decide which overload it picks.
    UQuellan::Statics()._onSDKDialogShowEvent = std::move(listener);
}

void UListeners::OnSDKDialogShow(std::function<void(bool, int)> listener) {
    UQuellan::Statics()._onSDKDialogShowEvent2 = std::move(listener);
}

void UListeners::OnChannelLoginListener(std::function<void(bool)> listener) {
    UQuellan::Statics().OnChannelLoginListener = std::move(listener);
}

}  // namespace USDKUtils
