#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "platform/USDKUtils.h"
#include "platform/channels/USDKInstance.h"

/// Holds the build's store symbol and the login adapter that it selects.
class USDKManager : public engine::Component {
public:
    static void Describe(engine::Type<USDKManager>& type);
    /// Makes a manager with an empty symbol when there is none.
    static engine::Ref<USDKManager> Instance();
    /// The store's name; empty for the default channel.
    static std::string GetChannelSymbol(UGameChannel type);

    void OnCreate() override;
    void Initialize();

    /// The plain adapter until `Initialize` has chosen.
    std::unique_ptr<USDKInstance> sdkInstance = std::make_unique<USDKInstance>();
    std::string scriptDefineSymbol;
    bool lowDevice = false;
};
