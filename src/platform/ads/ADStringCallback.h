#pragma once

#include <string>

#include "engine/scene/Component.h"

/// A receiver with a name of its own, to which the ad SDK answers one request. It waits without a time limit.
class ADStringCallback : public engine::Component {
public:
    using Callback = std::function<void(const std::string&)>;

    static void Describe(engine::Type<ADStringCallback>& type);
    static engine::Ref<ADStringCallback> newInstance(const std::string& tag, Callback callback);

    void OnCreate() override { node->KeepAcrossScenes(); }
    void OnResult(const std::string& data);

    Callback callback;
    bool autoDestroy = true;
};
