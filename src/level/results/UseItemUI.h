#pragma once

#include "framework/screen/UPanelBase.h"
#include "level/LevelEnums.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class GameLevelMgr;
class UDataLevel;
class UDataStage;

/// Offers to continue a lost level with the item that fits how it ended. A player who has none can buy one.
class UseItemUI : public UPanelBase<UseItemUI> {
public:
    using UseAction = std::function<void(EndItemType)>;
    static constexpr const char* C_NAME = "UseItemUI";

    static void Describe(engine::Type<UseItemUI>& type);
    /// One of the two actions runs, after the offer has gone. Throws when no item fits `itemType`.
    static void Show(EndItemType itemType, engine::Action OnCancleClicks, UseAction UseItem,
                     const GameLevelMgr& levelMgr);

    void OnItemUseClick();
    void OnBuySuccessClick() { OnItemUseClick(); }
    void OnItemNumChanged(int num);
    void OnCancleClick();

    /// The share of the first star's target from which the offer of more guests calls the goal near.
    float nearShare = 0.7f;

private:
    void _OnEnable() override;
    void _OnDisable() override;
    void InitUI(const UDataLevel& level, const GameLevelMgr& levelMgr);
    /// Whether the win counter has come close to the first star.
    bool IsNearTarget(const GameLevelMgr& levelMgr) const;

    engine::Ref<engine::Text> titleTxt, itemNumTxt;
    /// The hint under the offer of more guests, and the caption of the button that uses or buys an item.
    engine::Ref<engine::Text> guestsHintTxt, useBtnTxt;
    engine::Ref<engine::Image> failImg;
    engine::Ref<engine::Node> timeObj, npcObj, tryAgainObj;

    EndItemType curItemType = EndItemType::Target_NotEnought;
    engine::Action OnCancleFunc;
    UseAction itemUseFunc;
    const UDataStage* stageData = nullptr;
};
