/*
 * Starts the SDK side of the game once, from a component in the scene. Either the component's
 * creation or an earlier call to Instance can trigger the set-up, and the hasInited flag lets only
 * the first one through. The set-up makes the bridge and payment objects as children of this node,
 * then starts the store, the bridge and the payment configuration in that order.
 */
#include "platform/bridge/USDKLinker.h"

#include "data/pay/UPayment.h"
#include "data/pay/UPaymentConfigManager.h"
#include "engine/base/Strings.h"
#include "engine/core/Slots.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "platform/bridge/UQuellan.h"
#include "platform/bridge/UStoreSDK.h"

ENGINE_REGISTER(USDKLinker);

namespace {

struct LiveLinker {
    engine::Ref<USDKLinker> _instance;
};

}  // namespace

void USDKLinker::Describe(engine::Type<USDKLinker>& type) {
    type.Field("appId", &USDKLinker::appId).Field("isQJGame", &USDKLinker::isQJGame);
    type.Field("chanelId", &USDKLinker::chanelId).Field("hasInited", &USDKLinker::hasInited);
    type.Field("testUIDPC", &USDKLinker::testUIDPC).Field("testInternetPC", &USDKLinker::testInternetPC);
    type.Field("testParamKey", &USDKLinker::testParamKey).Field("testParamValue", &USDKLinker::testParamValue);
    type.Field("testWebHost", &USDKLinker::testWebHost).Field("testWebAccount", &USDKLinker::testWebAccount);
}

engine::Ref<USDKLinker> USDKLinker::Instance() {
    auto& _instance = engine::Slot<LiveLinker>()._instance;
    if (!_instance) {
        // A caller can get here before OnCreate has run. The reference is stored before the layout
        // is made, so code that asks for the linker during the set-up gets this one and doesn't
        // search again.
        _instance = engine::World::FindOfType<USDKLinker>();
        if (_instance) _instance->CreateLayout();
    }
    return _instance;
}

void USDKLinker::OnCreate() {
    engine::Log::Info("Awake");
    node->KeepAcrossScenes();
    engine::Slot<LiveLinker>()._instance = this;
    CreateLayout();
}

void USDKLinker::CreateLayout() {
    // Components exist only while the engine is playing, so the second value never changes.
    engine::Log::Info(engine::Format("CreateLayout: {0}, {1}", hasInited, true));
    // The flag is raised before any work is done, so a nested call during the set-up returns here
    // too.
    if (std::exchange(hasInited, true)) return;
    // The node must bear this name, because the SDK's answers are messages to the object so
    // called. A bridge that already exists is kept.
    if (!UQuellan::Instance()) engine::Node::Create(UQuellan::kObjectName, node)->Add<UQuellan>();
    engine::Node::Create("JavaInterface", node)->Add<UPayment>();
    Init();
}

void USDKLinker::Init() {
    // The flag skips only the store here; the bridge's start-up and the payment configuration run
    // in either case. The bridge must exist by now, which CreateLayout sees to.
    if (!isQJGame) UStoreSDK::Instance().Start();
    UQuellan::Instance()->initSDK();
    UPaymentConfigManager::Initialize();
}
