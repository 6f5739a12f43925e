#pragma once

#include "data/ItemID.h"
#include "framework/screen/UPanelBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// Grants one amount of coins or diamonds and shows it.
class AwardUI : public UPanelBase<AwardUI> {
public:
    static constexpr const char* C_NAME = "AwardUI";
    static void Describe(engine::Type<AwardUI>& type);

    /// Any type but `Coin` means diamonds. A `mulNum` above 0 only captions the amount as doubled.
    static void ShowUI(int goldNum, CurrentType currenType, int mulNum = 0);

    void CloseUI() { CloseDialog(popAnim); }
    void OnESCClick() { CloseUI(); }

private:
    void FlushAward(int cnt, CurrentType currenType, int mulNum);

    engine::Ref<engine::Text> awardTxt;
    engine::Ref<engine::Image> awardImg;
    engine::Ref<Popup> popAnim;
};
