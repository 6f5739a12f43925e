/*
 * Gives the ads module one interface to the platform: `CurrentPlat` answers the Java-backed
 * `PlatQJ` outside the editor and the inert `PlatEmpty` in it. Units cross to Java as JSON text,
 * and the configuration comes back through an `ADStringCallback` receiver. Calls that only report
 * go through `TrySdkCall`; the rest are made directly.
 */
#include "platform/ads/IPlat.h"

#include "engine/core/Slots.h"
#include "engine/host/Java.h"
#include "engine/host/Platform.h"
#include "platform/JavaClasses.h"
#include "platform/ads/ADStringCallback.h"
#include "platform/bridge/SdkCalls.h"

using engine::Json;

namespace {

class PlatQJ : public IPlat {
public:
    bool HasAdType(const std::string& platName, AdType type) override {
        return java.CallStatic<bool>("hasAdType", platName, static_cast<int>(type));
    }
    void ShowAd(int position, AdType type, const AdDetail& item) override {
        java.CallStatic("ShowAd", position, ToJson(type, item).Dump());
    }
    void GetAdConfig(ConfigCallback callback) override {
        // Without the class no answer could come, and the receiver, which has no time limit, would
        // wait for ever. The callback is then not run at all.
        if (!java) return;
        const auto receiver = ADStringCallback::newInstance("getADConfig", std::move(callback));
        // Java answers by object and method name, so "OnResult" must stay equal to the name
        // registered in `ADStringCallback::Describe`.
        java.CallStatic("getAdConfig", receiver->node->Name(), "OnResult");
    }
    std::string GetDefaultAdConfig() override { return java.CallStatic<std::string>("getDefaultAdConfig"); }
    void LoadAd(AdType poolType, const AdUnits& items) override {
        Json records = Json::Array();
        for (const AdUnit& item : items) records.Push(ToJson(poolType, *item));
        java.CallStatic("LoadAd", static_cast<int>(poolType), records.Dump());
    }
    void setEventObjName(const std::string& name) override { java.CallStatic("setEventObjName", name); }
    void SendLTLog(const std::string& plat, AdType type, int position, const std::string& message,
                   const std::string& unit) override {
        // A configuration problem is reported with `AdType::Null`, and so is sent as type -1.
        Report("sendLTLog", plat, static_cast<int>(type), position, message, unit);
    }
    void SendFirebaseLog(const std::string& category, const std::string& action) override {
        Report("sendFirebaseLog", category, action);
    }
    void SendFacebookLog(const std::string& eventName, const std::string& data) override {
        Report("sendFacebookLog", eventName, data);
    }
    bool CheckIsVIP() override { return java.CallStatic<bool>("checkIsVIP"); }
    void log(const std::string& message) override { Report("log", message); }

private:
    /// A report that fails must not cut short the book-keeping around it.
    template <class... Arguments>
    void Report(const char* method, const Arguments&... arguments) const {
        TrySdkCall([&] { java.CallStatic(method, arguments...); });
    }

    // Bound when the object is made, not again for each call.
    engine::JavaClass java = engine::JavaClass::TryBind(JavaClasses::kAds);
};

// In the editor the configuration callback is dropped, so `AdHelper::LoadADConfig` ends after its
// request, with no parse and no retry.
class PlatEmpty : public IPlat {
public:
    bool HasAdType(const std::string&, AdType) override { return false; }
    void ShowAd(int, AdType, const AdDetail&) override {}
    void GetAdConfig(ConfigCallback) override {}
    std::string GetDefaultAdConfig() override { return ""; }
    void LoadAd(AdType, const AdUnits&) override {}
    void setEventObjName(const std::string&) override {}
    void SendLTLog(const std::string&, AdType, int, const std::string&, const std::string&) override {}
    void SendFirebaseLog(const std::string&, const std::string&) override {}
    void SendFacebookLog(const std::string&, const std::string&) override {}
    bool CheckIsVIP() override { return false; }
    void log(const std::string&) override {}
};

}  // namespace

// The outer fields describe the unit to the SDK; "revert" repeats it with its pool, limit and
// ECPM, and is the record that events bring back. A `Video` unit in the `ScreenVideo` pool has
// "type" 1 outside and "pool" 3 inside.
Json IPlat::ToJson(AdType poolType, const AdDetail& detail) {
    return Json::Object({{"channel", detail.mAdPlat},
                         {"type", static_cast<int>(detail.mAdUnitType)},
                         {"appId", detail.mAdAppID},
                         {"appKey", detail.mAdAppKey},
                         {"unit", detail.mAdUnitID},
                         {"bottom", detail.bottom},
                         {"bgColor", detail.bgColor},
                         {"revert", detail.toJson(poolType)}});
}

IPlat& PlatManager::CurrentPlat() {
    if (engine::Platform::IsEditor()) return engine::Slot<PlatEmpty>();
    return engine::Slot<PlatQJ>();
}
