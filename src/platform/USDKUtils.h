#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/base/Clock.h"

/// The store that a build is made for.
enum class UGameChannel { 默认 = 0, 奇虎360 = 1, 百度 = 4, PPS = 13, 安智包 = 15, 陌陌包 = 16, 乐视 = 17 };

struct UTools_Version {
    static constexpr int version = 20;
    static constexpr const char* channel = "CN";
    static constexpr int engineGeneration = 2;
};

/// The game's facade to the SDKs. While there is no bridge (`UQuellan`), calls do nothing and getters answer their
/// neutral values.
namespace USDKUtils {

UGameChannel& curChannel();
/// Writes to the engine log in the editor only.
void LogOnTestChannel(const std::string& msg);
/// Shows an alert in the editor or on a test channel.
void ShowTipsOnTestChannel(const std::string& msg);

class UUser {
public:
    static std::string UID();
};

/// The build's channel id, and tests for the channels that matter.
class UChannelID {
public:
    static std::string Current();

    static bool IsTestChannel() { return IsOneOf({"9999999", "8000010"}); }
    static bool IsQihoo() { return IsOneOf({"0000843"}); }
    static bool IsBaidu() { return IsOneOf({"0001214", "0002150", "0000700"}); }
    static bool IsOppo() { return IsOneOf({"0002275", "0001142"}); }
    static bool IsCM() { return IsOneOf({"1000000"}); }
    static bool IsCMMM() { return IsOneOf({"0001582"}); }
    static bool IsCU() { return IsOneOf({"2000000"}); }
    static bool IsCT() { return IsOneOf({"3000000", "0002160"}); }
    static bool Is4399() { return IsOneOf({"0001062"}); }
    static bool IsHuawei() { return IsOneOf({"0000699"}); }
    static bool IsVIVO() { return IsOneOf({"0002427"}); }
    static bool IsPPS() { return IsOneOf({"0002195", "0002196", "0002197", "0002341", "0002343"}); }
    static bool IsAliOS() { return IsOneOf({"0002490"}); }
    static bool IsOperators() { return IsCT() || IsCM() || IsCMMM() || IsCU(); }

private:
    static bool IsOneOf(std::initializer_list<const char*> ids);
};

/// Analytics logs; see `ULogManager`.
class ULogSender {
public:
    static void SendPageLog(bool isPage, const std::string& from, const std::string& to, const std::string& mark = {});
    static void SendStartGameLog();
    static void SendGameOverLog(bool isWin, int revieveCount, float distance, float score, int gameTimeSeconds,
                                int coinCollection);
};

/// The SDKs' pages and texts.
class UCommon {
public:
    static std::string AboutText();
    static std::string HelpText();
    static bool HaveMoreGame();
    static void StartMoreGame();
    static bool IsMusicOpen();
    /// Customer service.
    static void OpenKefu();
    /// The maker's notice page.
    static void GetAdPage();
    /// Redeems a gift code. The bridge grants the rewards and shows the outcome; the callback gets the raw reply.
    static void GetCDKeyData(const std::string& cdKey, std::function<void(bool success, const std::string&)> callback);
    /// Always opens the plain page, whatever is passed.
    static void OpenWebPage(const std::string& data = {}, const std::string& linkType = {});
    static void getPacksData(std::function<void(const std::string&)> callback);

    static bool IsHaveInternet();
    static engine::DateTime StartTime();
    static bool CanShowLottery();
    /// The analytics id of the page on top.
    static int TopChargePageId();
};

/// The server parameters. Until the reply has come, every getter answers the caller's default.
class UServerData {
public:
    /// The raw text of the last accepted reply.
    static std::string& serverControlData();
    static std::map<std::string, std::string>& serverDynamicData();
    static bool& isOpenChannelIcon();

    static std::string GetServerParamS(const std::string& key, const std::string& defaultVal);
    static int GetServerParamI(const std::string& key, int deaultVal);
    static float GetServerParamF(const std::string& key, float deaultVal);
    /// True for a whole number above 0.
    static bool GetServerParamB(const std::string& key, bool defaultVal);
};

/// Registers the bridge's listeners; each replaces the one before.
class UListeners {
public:
    static void OnSDKDialogShow(std::function<void(bool shown)> listener);
    static void OnSDKDialogShow(std::function<void(bool shown, int dialogCount)> listener);
    static void OnChannelLoginListener(std::function<void(bool success)> listener);
};

}  // namespace USDKUtils

/// One entry of a server-driven gift list.
struct UShowGiftItem {
    int giftType = 0;
    int pageId = 0;
    int showRate = 0;
    int showTimes = 0;
};
