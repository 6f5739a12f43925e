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

private:
    void _OnEnable() override;
    void _OnDisable() override;
    void InitUI(const UDataLevel& level);

    engine::Ref<engine::Text> titleTxt, itemNumTxt;
    engine::Ref<engine::Image> failImg;
    engine::Ref<engine::Node> timeObj, npcObj, tryAgainObj;

    EndItemType curItemType = EndItemType::Target_NotEnought;
    engine::Action OnCancleFunc;
    UseAction itemUseFunc;
    const UDataStage* stageData = nullptr;
};
