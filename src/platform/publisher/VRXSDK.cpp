/*
 * Starts the four parts of the publisher layer in a fixed order and answers requests for ads.
 * `Init` stores the receiver of notifications and the day of the first launch before `tryInit`
 * starts user, analytics, log and push, the last of which also starts the ads module. A request
 * passes the facade's check for `test` and `push`, then `Push::ShowAdAndVideo` translates the
 * answer of `LAdsAPI` into a kind and a result code. The state behind all this sits in one
 * `StaticFields` slot.
 */
#include "platform/publisher/VRXSDK.h"

#include <memory>
#include <optional>

#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "engine/core/Slots.h"
#include "engine/io/Store.h"
#include "platform/ads/LAdsAPI.h"
#include "platform/publisher/SDKCallbackInf.h"
#include "platform/publisher/VRXControl.h"

using engine::Log;
using engine::Store;

namespace {

constexpr const char* kFirstOpenDayKey = "first_open_day_";

// Negative positions are videos: -1 gives `Video`, while 0 and above give `AD`.
PushType KindOf(int position) {
    return position < 0 ? PushType::Video : PushType::AD;
}

}  // namespace

void VRXSDK::User::Init() {
    receiver = engine::Node::Create(SDKCallbackInf::kObjectName)->Add<SDKCallbackInf>();
    VRXControl::GetUser().doInit(receiver);
}

void VRXSDK::Analystics::Init() {
    VRXControl::GetAnaly().Init();
}

void VRXSDK::__LogSender::Init() {
    VRXControl::GetLog().Init();
}

void VRXSDK::Push::Init() {
    // Ads start within the last step of `tryInit`, so an exception from an earlier part leaves
    // them unstarted.
    LAdsAPI::InitSDK();
    VRXControl::GetPush().initModule();
}

void VRXSDK::Push::ShowAdAndVideo(int position, ResultCallback resultCB) {
    Log::Error("ShowAdAndVideo >>> " + engine::ToText(position));
    // A refusal answers before the status is known, so its answer waits for the status: the play lock after a show
    // is a cool-down, and no failed video.
    struct Request {
        bool isDeciding = true;
        std::optional<bool> answerAtOnce;
    };
    // Shared with the lambda because the answer may come after this method has returned, when its
    // locals are gone.
    const auto request = std::make_shared<Request>();
    const AdStatus status = LAdsAPI::ShowAd(position, [position, request, resultCB](bool watched) {
        // An answer given while `ShowAd` is still running is only stored; one that comes later
        // finds the flag cleared and goes straight to the caller.
        if (request->isDeciding) {
            request->answerAtOnce = watched;
            return;
        }
        resultCB(watched, KindOf(position), watched ? AdPlayResultCode::成功 : AdPlayResultCode::未知, 0);
    });
    request->isDeciding = false;
    // Nothing was stored, so the lambda delivers the answer later. Answering here too would call
    // the caller twice.
    if (!request->answerAtOnce) return;
    const bool watched = *request->answerAtOnce;
    // A stored true is 成功 whatever the status. A stored false becomes `CD` when the status is
    // `PLAYING`, and 未知 otherwise.
    const AdPlayResultCode code = watched                       ? AdPlayResultCode::成功
                                  : status == AdStatus::PLAYING ? AdPlayResultCode::CD
                                                                : AdPlayResultCode::未知;
    resultCB(watched, KindOf(position), code, 0);
}

VRXSDK::StaticFields& VRXSDK::Statics() {
    return engine::Slot<StaticFields>();
}

void VRXSDK::Init(std::shared_ptr<SDKCallback> callback) {
    Log::Error("Init VRXSDK");
    // After this line `mInf` is set even when the caller passed nothing, so tips then reach at
    // least the log.
    Statics().mInf = callback ? std::move(callback) : std::make_shared<DefaultSDKCallback>();
    // Written only while the store holds no day, so later launches keep the first one. Month and
    // day carry no leading zeros.
    if (Store::GetString(kFirstOpenDayKey).empty()) {
        Store::SetString(kFirstOpenDayKey, engine::Clock::Now().ToString("yyyy_M_d"));
        Store::Flush();
    }
    tryInit();
}

void VRXSDK::tryInit() {
    auto& statics = Statics();
    // Both parts exist before any start is tried, so after a failed start `push` is still set and
    // requests go on to `LAdsAPI`.
    statics.push.emplace();
    statics.user.emplace();
    int step = 0;
    // The number is logged before the part starts, so the last one ahead of a failure warning
    // names the culprit: 1 user, 2 analytics, 3 log, 4 push.
    const auto start = [&step](auto& part) {
        Log::Info(engine::ToText(++step));
        part.Init();
    };
    try {
        start(*statics.user);
        start(statics.analys);
        start(statics.log);
        start(*statics.push);
    } catch (const std::exception& failure) {
        Log::Warning(std::string("Init VRXSDK Fail:") + failure.what());
    }
}

void VRXSDK::ShowAdAndVideo(int position, ResultCallback resultCB) {
    auto& statics = Statics();
    // `test` doubles as the answer: in test mode the caller gets success at once, and without
    // `push` a failure.
    if (!statics.push || statics.test) {
        resultCB(statics.test, KindOf(position), AdPlayResultCode::未知, 0);
    } else {
        statics.push->ShowAdAndVideo(position, std::move(resultCB));
    }
}

bool VRXSDK::checkCanDisplayVideoEnter(int position) {
    // Here `push` outranks `test`, unlike in `ShowAdAndVideo`: while `push` is set the ads module
    // decides, even in test mode.
    return Statics().push ? LAdsAPI::checkCanShowEnter(AdType::Video, position) : Statics().test;
}

std::string VRXSDK::getCountryCode() {
    return Statics().user ? VRXControl::GetUser().getCountry() : "";
}
