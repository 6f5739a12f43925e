/*
 * Turns an answer from the Java side, which arrives as a message to a named object, into a call of
 * a C++ callback. The creator returns the new object's name, for the Java side to address, and the
 * receiver normally removes itself after one answer.
 */
#include "platform/bridge/UTools_StringCallback.h"

#include "engine/base/Strings.h"
#include "engine/scene/Type.h"
#include "platform/bridge/SdkCalls.h"
#include "platform/bridge/UQuellan.h"

ENGINE_REGISTER(UTools_StringCallback);

void UTools_StringCallback::Describe(engine::Type<UTools_StringCallback>& type) {
    type.Handler("OnResult", &UTools_StringCallback::OnResult);
}

std::string UTools_StringCallback::newInstance(const std::string& tag, Callback callback) {
    if (!callback) return "";
    const auto receiver = CreateReceiverObject(tag);
    receiver->Add<UTools_StringCallback>()->callback = std::move(callback);
    return receiver->Name();
}

void UTools_StringCallback::OnResult(const std::string& data) {
    // A repeated answer can arrive before the end of the frame takes the receiver away.
    if (IsDoomed()) return;
    if (callback) callback(data);
    if (!autoDestroy_) return;
    // On an object whose name contains the bridge's, only this component goes, since destroying
    // the node would take the bridge with it.
    if (engine::Contains(node->Name(), UQuellan::kObjectName)) {
        Remove();
    } else {
        node->Destroy();
    }
}
