#pragma once

#include <functional>
#include <string>

#include "platform/ads/AdDetail.h"

/// The ads module's only door to the ad SDK. Loads and shows report their outcome to `LoadEvents`.
class IPlat {
public:
    using ConfigCallback = std::function<void(const std::string& config)>;

    virtual ~IPlat() = default;

    virtual bool HasAdType(const std::string& platName, AdType type) = 0;
    virtual void ShowAd(int position, AdType type, const AdDetail& item) = 0;
    /// Answers at most once, in a later frame.
    virtual void GetAdConfig(ConfigCallback callback) = 0;
    virtual std::string GetDefaultAdConfig() = 0;
    virtual void LoadAd(AdType poolType, const AdUnits& items) = 0;
    virtual void setEventObjName(const std::string& name) = 0;
    virtual void SendLTLog(const std::string& plat, AdType type, int position, const std::string& message,
                           const std::string& unit) = 0;
    virtual void SendFirebaseLog(const std::string& category, const std::string& action) = 0;
    virtual void SendFacebookLog(const std::string& eventName, const std::string& data) = 0;
    virtual bool CheckIsVIP() = 0;
    virtual void log(const std::string& message) = 0;

    /// A unit as the SDK takes it.
    static engine::Json ToJson(AdType poolType, const AdDetail& detail);
};

class PlatManager {
public:
    static constexpr bool isCN = true;

    /// The publisher's ad SDK on devices; in the editor a platform without ads.
    static IPlat& CurrentPlat();
};
