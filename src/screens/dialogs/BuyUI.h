#pragma once

#include <string>

#include "framework/screen/UPanelBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UDataStage;

/// Offers something a level needs (stamina, a ticket, a help item) for its price or for rewarded videos.
class BuyUI : public UPanelBase<BuyUI> {
public:
    static constexpr const char* C_NAME = "BuyUI";
    static void Describe(engine::Type<BuyUI>& type);

    /// `buyFunc` runs after a purchase or a single video, but not when several videos have earned the item.
    static void Show(const UDataStage* baseData, const std::string& imageName, int itemId,
                     engine::Action cancleFunc = nullptr, engine::Action buyFunc = nullptr);
    /// What stands before the first "(".
    static std::string FilterStr(const std::string& val);

    void OnBuyClick();
    void OnWatchVideoClick();
    void OnCancleCLick();

private:
    void FlushUI();
    void OnVideoWatched();
    void OnWatchSucces();
    bool IsStamina() const;
    int VideosWatched() const;
    /// What the video that completes the count brings.
    std::string VideoAward() const;
    void ShowVideosLeft();

    /// What the videos give: of stamina, and of any other item.
    int powerAward = 10;
    int itemAward = 1;
    engine::Action CancleBackFunc, BuyBackFunc;
    std::string imageName;
    const UDataStage* baseDt = nullptr;
    int itemId = 0;
    engine::Ref<engine::Node> watchVideoBtn;
    engine::Ref<engine::Text> titleTxt, watchVideoTxt, itemDes, itemNameTxt;
    engine::Ref<engine::Image> iconImg;
    engine::Ref<Popup> popAnim;
};
