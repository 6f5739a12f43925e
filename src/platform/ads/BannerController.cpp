/*
 * Keeps a single banner request in an engine slot, so that a new request overwrites the old one
 * and a loaded banner replays whichever came last.
 */
#include "platform/ads/BannerController.h"

#include "engine/core/Slots.h"

namespace {

struct BannerRequest {
    bool isBannerShowRequest = false;
    bool autoShowWhenLoaded = true;
    int mCurrentPosition = 0;
    std::string bgColor;
    bool bottom = false;
    AdCallback mCallback;
};

}  // namespace

bool& BannerController::autoShowWhenLoaded() {
    return engine::Slot<BannerRequest>().autoShowWhenLoaded;
}

void BannerController::request(int _pos, const std::string& _bgColor, bool _bottom, AdCallback _callback) {
    // The whole struct is replaced in field order; `autoShowWhenLoaded` is read back in, so that a
    // new request does not reset it.
    engine::Slot<BannerRequest>() = {true, autoShowWhenLoaded(), _pos, _bgColor, _bottom, std::move(_callback)};
}

void BannerController::onBannerLoaded() {
    // A copy, since showing stores the request anew.
    const BannerRequest pending = engine::Slot<BannerRequest>();
    if (pending.isBannerShowRequest && pending.autoShowWhenLoaded) {
        LAdsAPI::ShowBanner(pending.mCurrentPosition, pending.bgColor, pending.bottom, pending.mCallback);
    }
}
