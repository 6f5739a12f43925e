#pragma once

#include "framework/screen/UPanelBase.h"

namespace engine {
class Text;
}

class UDataItem;

/// Offers the starter pack, which pays an award a day for some days, and tells its owner how many are still to come.
class NoviceGiftUI : public UPanelBase<NoviceGiftUI> {
public:
    static constexpr const char* C_NAME = "NoviceGiftUI";
    static void Describe(engine::Type<NoviceGiftUI>& type);

    /// Answers whether the screen opened. An owner sees it only on asking (`peek`), and nobody after the last award.
    static bool Show(bool peek);
    /// The awards still to come: negative when today's has been given.
    static int GetAwardDay();
    /// Gives an owner today's award if it is due.
    static void CheckAward();

    void OnClickConfrm();
    void OnClickBack() { HidePanelSelf(true); }

private:
    void _OnEnable() override;
    void Init(int dayNum);
    void ShowRewardTips(int rewardDay);

    int zDepth = 0;
    engine::Ref<engine::Node> owneObj, buyObj;
    engine::Ref<engine::Text> buyTipTxt, rewardTips;
    const UDataItem* dataGift = nullptr;
};
