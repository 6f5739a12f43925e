/*
 * Forwards the game's calls to the ads core after settling what the core does not decide: the
 * pool, the editor's shortcut and the date of the first start. `InitSDK` has to come before any
 * show on a device, since it starts the core.
 */
#include "platform/ads/LAdsAPI.h"

#include "engine/host/Platform.h"
#include "platform/ads/BannerController.h"
#include "platform/ads/DataHelper.h"
#include "platform/ads/Handler.h"
#include "platform/ads/InternalHelper.h"
#include "platform/ads/LogHelper.h"
#include "platform/ads/PushDataManager.h"

using engine::Platform;

namespace {

constexpr const char* kFirstStartKey = "firstEnterGameTime";
constexpr const char* kDatePattern = "yyyy-MM-dd";

}  // namespace

void LAdsAPI::InitSDK() {
    engine::Log::Info("Init Ads Module");
    // Written only while empty, so later starts keep the first date.
    if (DataHelper::GetString(kFirstStartKey).empty()) SetFirstInitTime(engine::Clock::Now());
    Handler::Instance();
    __InternalHelper::init();
}

AdStatus LAdsAPI::ShowAd(int position, AdCallback callback) {
    if (Platform::IsEditor()) {
        if (callback) callback(true);
        return AdStatus::READY;
    }
    // Zero counts as an interstitial position. The background and bottom options matter to
    // banners, hence the neutral values.
    return __InternalHelper::showAd(position, position < 0 ? AdType::Video : AdType::AD, false, "",
                                    std::move(callback));
}

AdStatus LAdsAPI::ShowBanner(int position, const std::string& bgColor_argb, bool bottom, AdCallback callback) {
    LogHelper::logI("ShowBanner: {0}, {1}", bottom, bgColor_argb);
    // Passed as a copy, because the next line moves the callback away; in the other order the
    // controller would get an emptied one.
    BannerController::request(position, bgColor_argb, bottom, callback);
    return __InternalHelper::showAd(position, AdType::Banner, bottom, bgColor_argb, std::move(callback));
}

bool LAdsAPI::canPlayToday(int pos, AdType type) {
    return Platform::IsEditor() || PushDataManager::checkCanPlayToday(pos, type);
}

bool LAdsAPI::checkCanShowEnter(AdType type, int pos) {
    // The daily limit is asked first, then the pool's position list; both must agree.
    return Platform::IsEditor() || (canPlayToday(pos, type) && __InternalHelper::checkCanShowAdEnter(type, pos));
}

engine::DateTime LAdsAPI::FirstInitTime() {
    return engine::DateTime::ReadStored(DataHelper::GetString(kFirstStartKey), kDatePattern)
        .value_or(engine::Clock::Now());
}

void LAdsAPI::SetFirstInitTime(engine::DateTime value) {
    // The pattern drops the time of day: 17:30 is read back as midnight.
    DataHelper::SetString(kFirstStartKey, value.ToString(kDatePattern));
}
