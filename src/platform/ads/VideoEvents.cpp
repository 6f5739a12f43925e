/*
 * Counts finished videos in stored counters and turns the counts into analytics events.
 * checkIsVideoLiker is the entry; it hands the counts to the milestone senders, and these end in
 * SendOnce, which sends to Firebase and Facebook behind a flag.
 */
#include "platform/ads/VideoEvents.h"

#include "engine/base/Strings.h"
#include "platform/ads/DataHelper.h"
#include "platform/ads/IPlat.h"
#include "platform/ads/LAdsAPI.h"

namespace {

constexpr int kVideosOfALiker = 3;

void SendOnce(const std::string& flag, const std::string& eventName) {
    if (!DataHelper::RaiseFlag(flag)) return;
    PlatManager::CurrentPlat().SendFirebaseLog(eventName, "");
    PlatManager::CurrentPlat().SendFacebookLog(eventName, "");
}

void SendMilestone(const char* prefix, int times, int milestone) {
    const std::string name = prefix + engine::ToText(milestone);
    // The name is both flag and event, as in "VideoFirstDayCount_7". Comparing with >= lets a
    // later count still send a milestone that was missed.
    if (times >= milestone) SendOnce(name, name);
}

}  // namespace

bool VideoEvents::isFirstDay() {
    return engine::Clock::Now() <= LAdsAPI::FirstInitTime().AddDays(1);
}

void VideoEvents::checkIsVideoLiker(const std::string& channel, AdType type) {
    if (type != AdType::Video || !isFirstDay()) return;
    if (engine::ToLower(channel) == "facebook") {
        // A Facebook video adds to this counter and then to the general one below, so it can send
        // events of both series.
        const int times = DataHelper::Increment("fb_video_success_times__");
        for (const int milestone : {3, 5, 7}) sendFBVideoFirstEvent(times, milestone);
    }
    const int times = DataHelper::Increment("video_success_times__");
    if (times >= kVideosOfALiker) SendOnce("__VideoLike__Send__", "VideoLike");
    for (const int milestone : {7, 10, 13}) sendVideoFirstEvent(times, milestone);
}

void VideoEvents::sendVideoFirstEvent(int times, int day) {
    SendMilestone("VideoFirstDayCount_", times, day);
}

void VideoEvents::sendFBVideoFirstEvent(int times, int day) {
    SendMilestone("VideoFirstDayFBCount_", times, day);
}
