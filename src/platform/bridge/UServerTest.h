#pragma once

#include <string>
#include <vector>

#include "engine/host/Platform.h"
#include "engine/scene/Component.h"

enum class SDKType { 安卓 = 0, 国内IOS = 1, 海外IOS = 2, QJ = 3 };

/// Posts in the editor the requests that the account SDK makes on a device. A developer adds it to the boot scene,
/// ahead of the SDK anchor.
class UServerTest : public engine::Component {
public:
    using Callback = std::function<void(const std::string&)>;

    static void Describe(engine::Type<UServerTest>& type);
    /// Null when the scene has none.
    static engine::Ref<UServerTest> Instance();

    void OnCreate() override;
    /// Does nothing outside the editor or without a callback.
    void getFromServer(const std::string& url, const engine::Platform::Form& datas, Callback callback);

    SDKType mSDKType = SDKType::安卓;
    /// The base address of each server type, in the order of `SDKType`.
    std::vector<std::string> baseUrls;

private:
    engine::Routine Post(std::string address, engine::Platform::Form form, Callback callback);
};
