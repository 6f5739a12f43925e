#include "offline/OfflineAds.h"

#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "engine/core/Slots.h"
#include "engine/host/Java.h"
#include "engine/io/Resources.h"
#include "offline/AdView.h"
#include "platform/JavaClasses.h"

using engine::Java;
using engine::JavaCall;
using engine::JavaValue;
using engine::Json;
using JavaClasses::kAds;

namespace {

/// The code of a failed load.
constexpr int kNoFill = 204;

struct AdServer {
    std::string eventObject;
    /// What is left of this round of posters, so that none repeats before all were shown.
    std::vector<std::string> posters;
    engine::Ref<AdView> view;
};

AdServer& Server() {
    return engine::Slot<AdServer>();
}

std::string Configuration() {
    return engine::Resources::ReadText("Offline/AdConfig", ".json").value_or("");
}

Json ParseArgument(const JavaCall& call, size_t index) {
    return Json::Parse(call.Text(index)).value_or(Json());
}

void SendEvent(const char* method, const Json& unit, int code = 0, const std::string& message = "") {
    Java::Send(Server().eventObject, method,
               Json::Object({{"revert", unit["revert"]}, {"code", code}, {"msg", message}}).Dump());
}

/// A unit's app key says how its loads go: "fail" answers each with a failure, "stall" never answers.
void Load(const Json& unit) {
    const std::string behaviour = unit["revert"]["appKey"].ToString();
    if (behaviour == OfflineAds::kStalls) return;
    if (behaviour == OfflineAds::kFails) return SendEvent("onLoadFail", unit, kNoFill, "no fill");
    SendEvent("onLoadSuccess", unit);
}

/// The result comes before the close, so that the day's counters have risen when the pool is refilled.
void SendEnd(const Json& unit, bool watched) {
    SendEvent(watched ? "onPlaySuccess" : "onPlayFail", unit);
    SendEvent("onClose", unit);
}

std::string NextPoster() {
    auto& posters = Server().posters;
    if (posters.empty()) posters = engine::Resources::ListTree("Offline/Posters", ".json");
    return posters.empty() ? "" : engine::Random::Take(posters);
}

void Show(const engine::Ref<engine::Node>& viewRoot, int position, const Json& unit) {
    SendEvent("onStartShow", unit);
    auto& view = Server().view;
    // Whatever happens, the game must get a result: its sound stays paused until then.
    if (view && !view->IsDoomed()) return SendEnd(unit, false);
    view = AdView::Open(viewRoot, NextPoster(), position < 0, [unit](bool watched) { SendEnd(unit, watched); });
    if (!view) SendEnd(unit, false);
}

}  // namespace

void OfflineAds::Define(engine::Ref<engine::Node> viewRoot, bool vip) {
    Java::DefineConstant(kAds, "checkIsVIP", vip);
    Java::DefineVoid(kAds, "setEventObjName", [](const JavaCall& call) { Server().eventObject = call.Text(0); });
    Java::Define(kAds, "hasAdType", [](const JavaCall& call) { return JavaValue(call.Text(0) == kNetwork); });
    Java::Define(kAds, "getDefaultAdConfig", [](const JavaCall&) { return JavaValue(Configuration()); });
    Java::DefineVoid(kAds, "getAdConfig",
                     [](const JavaCall& call) { Java::Send(call.Text(0), call.Text(1), Configuration()); });
    Java::DefineVoid(kAds, "LoadAd", [](const JavaCall& call) {
        const Json units = ParseArgument(call, 1);
        for (const Json& unit : units.Items()) Load(unit);
    });
    Java::DefineVoid(kAds, "ShowAd",
                     [viewRoot](const JavaCall& call) { Show(viewRoot, call.Int(0), ParseArgument(call, 1)); });
}
