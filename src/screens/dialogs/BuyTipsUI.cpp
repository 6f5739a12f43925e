/*
 * Offers a choice of confirming, watching a video or cancelling, and passes the outcome to the
 * caller's matching action. `Show` stores the kind and the actions on the opened panel before
 * `InitUI` draws it, because the video's caption depends on the kind. Confirming and cancelling
 * hand their action to `CloseDialog`, while the video path hides the panel itself once the video
 * has been watched.
 */
#include "screens/dialogs/BuyTipsUI.h"

#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "framework/sound/USoundManager.h"
#include "platform/SDKManager.h"
#include "platform/ServerDataManager.h"
#include "screens/awards/AwardDisPlayUI.h"
#include "uikit/LocalizationManager.h"
#include "uikit/Popup.h"

namespace {
constexpr VideoType kVideo = VideoType::NORMAL_购买提示界面;
}

void BuyTipsUI::Describe(engine::Type<BuyTipsUI>& type) {
    type.Base<UScreen>()
        .Field("tipsTxt", &BuyTipsUI::tipsTxt)
        .Field("watchText", &BuyTipsUI::watchText)
        .Field("popAnim", &BuyTipsUI::popAnim)
        .Field("watchBtnObj", &BuyTipsUI::watchBtnObj)
        .Handler("OnConfiremClick", &BuyTipsUI::OnConfiremClick)
        .Handler("OnVideoWatchClick", &BuyTipsUI::OnVideoWatchClick)
        .Handler("OnCancleClick", &BuyTipsUI::OnCancleClick);
}
ENGINE_REGISTER(BuyTipsUI);

void BuyTipsUI::Show(const std::string& tips, EnumManager::TipUIType inType, engine::Action confirm,
                     engine::Action OnWatchVideo, engine::Action OnCancle) {
    const engine::Ref<BuyTipsUI> prompt = OpenSelf();
    prompt->inUIType = inType;
    prompt->ConfiremClick = std::move(confirm);
    prompt->OnWatchVideo = std::move(OnWatchVideo);
    prompt->Cancle = std::move(OnCancle);
    prompt->InitUI(tips);
}

void BuyTipsUI::_Awake() {
    // Going back counts as cancelling, so the caller's `Cancle` is not skipped.
    specialBackFunction = [this] { OnCancleClick(); };
}

void BuyTipsUI::InitUI(const std::string& tips) {
    USoundManager::Play(USoundManager::kPopupSound);
    SetDepth(-1200);
    tipsTxt->SetText(tips);
    LocalizationManager::SetTextLocalization(watchText,
                                             inUIType == EnumManager::TipUIType::免费技能 ? "FreeSkill" : "FreeDiamod");
    watchBtnObj->SetActive(ServerDataManager::HasAdType(kVideo));
}

void BuyTipsUI::OnConfiremClick() {
    CloseDialog(popAnim, ConfiremClick);
}

void BuyTipsUI::OnCancleClick() {
    CloseDialog(popAnim, Cancle);
}

void BuyTipsUI::OnVideoWatchClick() {
    if (IsClosing()) return;
    // Asked before the video starts, so that nobody watches one for diamonds that cannot be
    // received.
    if (inUIType == EnumManager::TipUIType::免费钻石 && !AwardDisPlayUI::CanReceive(FreeDiamonds)) return;
    const auto onWatched = [this] {
        HidePanelSelf(true);
        // The video action defaults to null in `Show`, hence the test.
        if (OnWatchVideo) OnWatchVideo();
    };
    SDKManager::Instance().PlayVideo(kVideo, engine::Owned(this, onWatched));
}
