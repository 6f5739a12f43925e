#pragma once

#include <string>

#include "engine/scene/Component.h"

/// A receiver that hands one answer of the Java side to a callback.
class UTools_StringCallback : public engine::Component {
public:
    using Callback = std::function<void(const std::string&)>;

    static void Describe(engine::Type<UTools_StringCallback>& type);
    /// Answers the name of a new receiver object, or the empty text, making nothing, when there is no callback.
    static std::string newInstance(const std::string& tag, Callback callback);

    void OnCreate() override { node->KeepAcrossScenes(); }
    void OnResult(const std::string& data);

    Callback callback;
    bool autoDestroy_ = true;
};

class InterfaceCallbackCreator {
public:
    static std::string createCallback(const std::string& tag, UTools_StringCallback::Callback callback) {
        return UTools_StringCallback::newInstance(tag, std::move(callback));
    }
};
