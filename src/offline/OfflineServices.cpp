/*
 * Defines the Java methods that the game calls, so that they are answered locally. `OnCreate`
 * installs the alert texts and then registers the account, store, analytics, login and ad classes;
 * from then on the work is done by the registered handlers as calls come in. Some open dialogs
 * under `viewRoot`, some return a language text, and many only accept the call. Analytics records
 * are counted in a shared slot, which `RecordsReceived` reads.
 */
#include "offline/OfflineServices.h"

#include <map>

#include "engine/core/Slots.h"
#include "engine/host/Java.h"
#include "engine/host/Platform.h"
#include "engine/scene/Type.h"
#include "offline/LocalizedAlerts.h"
#include "offline/OfflineAccount.h"
#include "offline/OfflineAds.h"
#include "offline/ServiceDialog.h"
#include "platform/JavaClasses.h"
#include "platform/bridge/UQuellan.h"

using engine::Java;
using engine::JavaCall;
using engine::JavaValue;
using namespace JavaClasses;

ENGINE_REGISTER(OfflineServices);

namespace {

/// Methods that have nothing to do without a server, but must exist.
void Accept(const char* className, std::initializer_list<const char*> methods) {
    for (const char* method : methods) Java::DefineVoid(className, method);
}

// Kept in an engine slot because the handler that counts and the static `RecordsReceived` have no
// component in common.
struct AnalyticsInbox {
    /// Record type -> records received.
    std::map<int, int> counts;
};

std::map<int, int>& ReceivedRecords() {
    return engine::Slot<AnalyticsInbox>().counts;
}

void DefineAnalytics() {
    // The first argument is the record type. A type not seen before starts at 0, so its first
    // record makes the count 1.
    Java::DefineVoid(kAnalytics, "sendLogT", [](const JavaCall& call) { ++ReceivedRecords()[call.Int(0)]; });
    // What these setters are given is dropped; only `sendLogT` leaves a trace.
    Accept(kAnalytics, {"initLogT", "setPageType", "setPageFrom", "setPageTo", "setPageRemark"});
    Accept(kAnalytics, {"setDeathScore", "setDeathDistance", "setDeathRoadName", "setDeathRevieveCount",
                        "setDeathCoinCollection", "setDeathGameTime", "setDeathResult"});
    Accept(kAnalytics, {"setConsumeHeroId", "setConsumeCardNum", "setConsumeItemId", "setConsumeDistance",
                        "setConsumeDiamondNum", "setConsumePath", "setConsumeMaxLevel"});
    // These belong to the ads class but only log, and `OfflineAds::Define` does not register them.
    Accept(kAds, {"sendLTLog", "sendFirebaseLog", "sendFacebookLog", "log"});
}

void DefineStoreLogins() {
    Accept(kQihooLogin, {"init", "isLandScapeLogin"});
    Accept(kBaiduLogin, {"init", "gamePause"});
    Accept(kAnZhiLogin, {"init", "login"});
    Accept(kLeTVLogin, {"leShiLogin", "leShiSwitchUser"});
    Accept(kMomoLogin, {"momoLogin"});
}

// The text is looked up at each call, not at registration. The handler keeps the bare pointer
// `key`, so pass a literal or something else that outlives it.
void DefineText(const char* method, const char* key) {
    Java::Define(kStore, method, [key](const JavaCall&) { return JavaValue(ULanguageManager::GetString(key)); });
}

}  // namespace

void OfflineServices::Describe(engine::Type<OfflineServices>& type) {
    type.Field("viewRoot", &OfflineServices::viewRoot).Field("vip", &OfflineServices::vip);
}

void OfflineServices::OnCreate() {
    // The registered handlers go on using this component and `viewRoot` after a scene change.
    node->KeepAcrossScenes();
    UQuellan::Statics().mLanguageInf = std::make_unique<LocalizedAlerts>();
    DefineAccount();
    DefineStore();
    DefineAnalytics();
    DefineStoreLogins();
    OfflineAds::Define(viewRoot, vip);
}

int OfflineServices::RecordsReceived(int type) {
    // Searches instead of indexing, so that asking for an unknown type adds no entry.
    const auto found = ReceivedRecords().find(type);
    return found == ReceivedRecords().end() ? 0 : found->second;
}

engine::Ref<ServiceDialog> OfflineServices::ShowPage(const std::string& titleKey, const std::string& text) const {
    const engine::Ref<ServiceDialog> page = ServiceDialog::Open("Offline/Views/ServicePage", viewRoot);
    page->SetTexts(ULanguageManager::GetString(titleKey), text);
    return page;
}

void OfflineServices::DefineAccount() {
    OfflineAccount::Define();
    Accept(kAccount, {"initAPIT", "doInit", "setPlayerScore", "setPlayerLevel", "setPlayerDropCount", "getAdPage",
                      "setPlayerData", "showWebPage", "recordErrorLog"});
    DefinePage("showKefu", "OfflineSupport");
    DefinePage("jumpUserServerPage", "OfflineAgreement");
    DefinePage("jumpUserprivacyPage", "OfflinePrivacy");
}

void OfflineServices::DefinePage(const std::string& method, const std::string& key) {
    // For "OfflineSupport" this shows "OfflineSupportTitle" over "OfflineSupportText". `ShowPage`
    // translates only the title, so the body is looked up here.
    const auto open = [this, key](const JavaCall&) {
        ShowPage(key + "Title", ULanguageManager::GetString(key + "Text"));
    };
    // The handler uses `this`, so it is tied to the component's life.
    Java::DefineVoid(kAccount, method, engine::Owned(this, open));
}

void OfflineServices::DefineStore() {
    Accept(kStore, {"onCreate", "startMoreGame"});
    Java::DefineConstant(kStore, "haveMoreGame", false);
    Java::DefineConstant(kStore, "isMusicon", true);
    DefineText("getaboutstr", "OfflineAboutText");
    DefineText("gethelpstr", "OfflineHelpText");
    // Copies the root instead of capturing `this`, so it needs no owner. Quitting is left to the
    // dialog's confirm action; closing the dialog just returns to the game.
    Java::DefineVoid(kStore, "exitGame", [root = viewRoot](const JavaCall&) {
        ServiceDialog::Open("Offline/Views/ExitDialog", root)->onConfirm = engine::Platform::Quit;
    });
}
