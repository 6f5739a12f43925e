/*
 * Hands an SDK's answer to a C++ callback: `newInstance` puts the component on a receiver object
 * made for the tag, and the method registered as "OnResult" runs the callback, logs, and then
 * destroys the node.
 */
#include "platform/ads/ADStringCallback.h"

#include "engine/scene/Type.h"
#include "platform/ads/LogHelper.h"
#include "platform/bridge/SdkCalls.h"

ENGINE_REGISTER(ADStringCallback);

void ADStringCallback::Describe(engine::Type<ADStringCallback>& type) {
    type.Handler("OnResult", &ADStringCallback::OnResult);
}

engine::Ref<ADStringCallback> ADStringCallback::newInstance(const std::string& tag, Callback callback) {
    const auto receiver = CreateReceiverObject(tag)->Add<ADStringCallback>();
    receiver->callback = std::move(callback);
    return receiver;
}

void ADStringCallback::OnResult(const std::string& data) {
    // A repeated answer can arrive before the end of the frame takes the receiver away.
    if (IsDoomed()) return;
    if (callback) callback(data);
    LogHelper::logI("ADStringCallback OnResult: {0}", data);
    // With `autoDestroy` off, the receiver stays and runs its callback again for a later answer.
    if (autoDestroy) node->Destroy();
}
