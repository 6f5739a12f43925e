/*
 * Sets up the engine for the platform tests, stubs the Java methods and keeps a record of the
 * calls made to them. Relaunch does the groundwork, and StartSdks then builds the anchor that
 * starts the SDKs. Both ways of taking calls work on the same record, so a call taken by one is
 * gone for the other.
 */
#include "platform/SdkTest.h"

#include "data/DataManager.h"
#include "data/SDKSupport.h"
#include "offline/OfflineServices.h"
#include "platform/bridge/UQuellan.h"

using engine::Java;
using engine::JavaCall;
using namespace JavaClasses;

namespace {

// std::visit picks the overload for the type a value holds. The two exact overloads win over the
// generic one, which gives null and the activity a fixed word.
struct ArgumentText {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(engine::JavaActivity) const { return "activity"; }
    std::string operator()(const auto& value) const { return engine::ToText(value); }
};

}  // namespace

SdkTest::SdkTest() {
    // This has to happen in the constructor, because SetUp already restarts the game with these
    // options.
    auto& folders = options.game.contentFolders;
    folders.insert(folders.begin(), DINER_SOURCE_DIR "/tests/fixtures/small-tables");
}

void SdkTest::Relaunch(double secondsLater) {
    Restart(secondsLater);
    engine::Node::Create("SDKSupport")->Add<SDKSupport>();
    DataManager::Init();

    // The local services know every method. Those that answer or open a view are silenced.
    engine::Node::Create("OfflineServices")->Add<OfflineServices>();
    for (const char* method : {"getPacksListT", "getCDKeyT", "showKefu", "jumpUserprivacyPage", "jumpUserServerPage"}) {
        Java::DefineVoid(kAccount, method);
    }
    for (const char* method : {"getAdConfig", "LoadAd", "ShowAd"}) Java::DefineVoid(kAds, method);
    Java::DefineVoid(kStore, "exitGame");
    Java::DefineConstant(kAds, "getDefaultAdConfig", "");
    // Every ad id exists except "absent", which lets a test ask for a missing one.
    Java::Define(kAds, "hasAdType", [](const JavaCall& call) { return engine::JavaValue(call.Text(0) != "absent"); });
    UQuellan::Statics().mLanguageInf = std::make_unique<ULanguageInf>();

    // Emptied after the set-up, so that calls left from before the relaunch or made by the steps
    // above do not count as the SDKs'.
    calls.clear();
    Java::Observe([this](const JavaCall& call) { calls.push_back(call); });
}

void SdkTest::RelaunchOn(engine::Runtime runtime) {
    // The runtime must be set first, as the restart reads it from the options.
    options.runtime = runtime;
    Relaunch();
}

void SdkTest::StartSdks(const std::string& settings) {
    Build(R"({"USDKLinker": )" + settings + "}");
}

void SdkTest::Send(const std::string& receiver, const std::string& method, const std::string& text) {
    Java::Send(receiver, method, text);
    Step();
}

void SdkTest::Break(const char* className, const char* method) {
    Java::DefineVoid(className, method, [](const JavaCall&) { throw engine::JavaError("broken"); });
}

std::vector<JavaCall> SdkTest::TakeRawCalls(std::string_view prefix) {
    std::vector<JavaCall> taken;
    // The exchange leaves calls empty before the loop, so those that do not match can go straight
    // back into it in their old order. An empty prefix matches every call.
    for (JavaCall& call : std::exchange(calls, {})) {
        (call.method.starts_with(prefix) ? taken : calls).push_back(std::move(call));
    }
    return taken;
}

SdkTest::Texts SdkTest::TakeCalls(std::string_view prefix) {
    Texts texts;
    for (const JavaCall& call : TakeRawCalls(prefix)) {
        Texts arguments;
        for (const engine::JavaValue& value : call.arguments) arguments.push_back(std::visit(ArgumentText(), value));
        texts.push_back(call.method + "(" + engine::Join(arguments, ", ") + ")");
    }
    return texts;
}
