#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "platform/publisher/SDKCallback.h"

class SDKCallbackInf;

enum class AdPlayResultCode {
    成功 = 0,
    VIP跳过 = 1,
    CD = 2,
    上限 = 3,
    其他广告播放中 = 4,
    无数据 = 5,
    跳过 = 6,
    未知 = 7
};
enum class PushType { AD = 0, Video = 1, VRXWall = 3 };

/// The facade of the publisher's SDK layer, which also starts and fronts the ads module.
class VRXSDK {
public:
    /// The last value is always 0.
    using ResultCallback = std::function<void(bool success, PushType, AdPlayResultCode, int)>;

    // The layer's parts. Their platform's side comes from `VRXControl`.

    struct User {
        void Init();
        engine::Ref<SDKCallbackInf> receiver;
    };
    struct Analystics {
        void Init();
    };
    struct __LogSender {
        void Init();
    };
    struct Push {
        void Init();
        void ShowAdAndVideo(int position, ResultCallback resultCB);
    };

    struct StaticFields {
        /// While set, videos answer at once without being shown.
        bool test = false;
        std::optional<Push> push = Push();
        std::optional<User> user = User();
        __LogSender log;
        Analystics analys;
        std::shared_ptr<SDKCallback> mInf;
        /// The publisher's own parameters. The game reads those of `USDKUtils::UServerData`.
        std::string serverControlData;
        std::map<std::string, std::string> serverDynamicData;
        std::function<void(const std::string&)> _onGotPackageListDataEvent;
        bool isAlreadyRefuseStoragePermission = false;
    };

    static StaticFields& Statics();

    /// A part that fails to start is logged, and the game runs without it and the parts after it.
    static void Init(std::shared_ptr<SDKCallback> callback = nullptr);
    /// Every failure or refusal is answered with the code `未知`.
    static void ShowAdAndVideo(int position, ResultCallback resultCB);
    static bool checkCanDisplayVideoEnter(int position);
    static std::string getCountryCode();

private:
    static void tryInit();
};
