#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "platform/publisher/SDKCallback.h"

/// Receives the messages of the publisher's account SDK and passes them on to `callback`.
class SDKCallbackInf : public engine::Component {
public:
    static constexpr const char* kObjectName = "JavaCallback11";

    static void Describe(engine::Type<SDKCallbackInf>& type);

    void OnCreate() override { node->KeepAcrossScenes(); }

    /// The game sets none, so these messages grant nothing.
    std::shared_ptr<SDKCallback> callback;

private:
    void onMailCountChanged(const std::string& data);
    void giveUserReward(const std::string& data);
    void reduceUserItems(const std::string& items);
    void commonMethod(const std::string& data);
    void onGotPackListData(const std::string& data);
    void onGotCDKey(const std::string& data);
    void jumpPage(const std::string& data);
    void UseUIMode(const std::string& data);
};
