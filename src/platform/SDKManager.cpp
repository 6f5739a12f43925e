/*
 * Takes a request for a video through to its result. It pauses the sound, counts the request as
 * waiting and hands it to `VRXSDK`, whose handler undoes both and runs the action that fits the
 * result.
 */
#include "platform/SDKManager.h"

#include "engine/scene/World.h"
#include "framework/sound/USoundManager.h"
#include "platform/ServerDataManager.h"
#include "platform/publisher/VRXSDK.h"
#include "toolkit/KelvoLog.h"
#include "uikit/TipsUIManager.h"

namespace {

const char* FailureTip(AdPlayResultCode code) {
    if (code == AdPlayResultCode::上限) return "VideoPlayReach";
    return code == AdPlayResultCode::CD ? "VideoBuffer" : "VideoplayFail";
}

}  // namespace

void SDKManager::PlayVideo(VideoType vType, engine::Action OnWatchSuccess, engine::Action OnWatchFail) {
    const int vNum = static_cast<int>(vType);
    // Checked before the sound is paused, because a request that ends here has no handler to
    // resume it.
    if (vNum < 0 && !ServerDataManager::HasAdType(vType)) {
        TipsUIManager::Instance().ShowTips("VideoNoOpen");
        return;
    }
    KelvoLog::Log("PlayVideoCall", vNum);
    USoundManager::PauseAll("");
    // Counted before the call, since a refusal runs the handler inside it: 0, 1, and 0 again on
    // return.
    ++waiting;
    VRXSDK::ShowAdAndVideo(vNum, [=, this](bool, PushType, AdPlayResultCode code, int) {
        KelvoLog::Log("PlayVideoHandler", code);
        --waiting;
        // Without the focus, the focus's return gives the sound back.
        if (engine::World::HasFocus()) USoundManager::ResumeAll("");
        if (code == AdPlayResultCode::成功) {
            if (OnWatchSuccess) OnWatchSuccess();
            return;
        }
        // A failed interstitial gives no tip, as the player did not ask for it.
        if (vNum < 0) TipsUIManager::Instance().ShowTips(FailureTip(code));
        if (OnWatchFail) OnWatchFail();
    });
}
