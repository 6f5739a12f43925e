#pragma once

#include "data/EnumManager.h"
#include "framework/screen/UPanelBase.h"

namespace engine {
class Text;
}

/// Asks whether to pay for something, with a rewarded video as the other way. At most one of the caller's actions
/// runs, after the prompt has gone.
class BuyTipsUI : public UPanelBase<BuyTipsUI> {
public:
    static constexpr const char* C_NAME = "BuyTipsUI";
    /// What the video of a prompt of the kind `免费钻石` brings, as its caller grants it.
    static constexpr const char* FreeDiamonds = "1_20";
    static void Describe(engine::Type<BuyTipsUI>& type);

    /// `tips` is rich text and may hold inline pictures.
    static void Show(const std::string& tips, EnumManager::TipUIType inType, engine::Action confirm,
                     engine::Action OnWatchVideo = nullptr, engine::Action OnCancle = nullptr);

    void OnConfiremClick();
    void OnVideoWatchClick();
    void OnCancleClick();

private:
    void _Awake() override;
    void InitUI(const std::string& tips);

    engine::Ref<engine::Text> tipsTxt, watchText;
    engine::Action ConfiremClick, OnWatchVideo, Cancle;
    engine::Ref<Popup> popAnim;
    engine::Ref<engine::Node> watchBtnObj;
    EnumManager::TipUIType inUIType = EnumManager::TipUIType::免费钻石;
};
