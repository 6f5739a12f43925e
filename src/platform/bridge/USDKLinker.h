#pragma once

#include <string>

#include "engine/scene/Component.h"

/// The boot scene's anchor for the SDKs. It holds their build settings and, when created, makes the Java bridge and
/// the purchase module and runs the SDK start-up.
class USDKLinker : public engine::Component {
public:
    static void Describe(engine::Type<USDKLinker>& type);
    /// Null when the scene has none.
    static engine::Ref<USDKLinker> Instance();

    void OnCreate() override;
    /// Does nothing the second time.
    void CreateLayout();
    void Init();

    int appId = 0;
    /// A build for the publisher's game platform, on which the maker's SDKs are not started.
    bool isQJGame = false;
    std::string chanelId;
    bool hasInited = false;

    // For the editor only.
    std::string testUIDPC;
    std::string testParamKey;
    std::string testParamValue;
    bool testInternetPC = true;
    /// The address, ending in "/", and the account with which the maker's web pages open in the browser.
    std::string testWebHost;
    std::string testWebAccount;
};
