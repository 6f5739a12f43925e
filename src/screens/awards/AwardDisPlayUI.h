#pragma once

#include "framework/screen/UPanelBase.h"
#include "screens/awards/AwardText.h"

namespace engine {
class Text;
}

class ItemIcon;

/// Shows an award text as a row of items, either as a preview or while granting it. A grant happens as the display
/// opens, so leaving the game in front of it loses nothing.
class AwardDisPlayUI : public UPanelBase<AwardDisPlayUI> {
public:
    enum class AwardUIType { Peek = 0, Receive = 1 };

    static constexpr const char* C_NAME = "AwardDisPlayUI";
    static void Describe(engine::Type<AwardDisPlayUI>& type);

    /// `callback` runs when the player confirms. A faulty text is logged and grants nothing.
    static void ShowReceive(const std::string& awardStr, engine::Action callback = nullptr);
    static void ShowPeek(const std::string& awardStr, engine::Action callback = nullptr);
    static void ShowReceive(AwardUIType uiType, const std::string& awardStr, engine::Action callback = nullptr);
    /// Whether every count can take the award whole. When one cannot, a tip tells the player, and the screen that
    /// asks refuses whatever would pay for the award, such as a video, before it starts. A faulty text can be taken:
    /// it grants nothing.
    static bool CanReceive(const std::string& awardStr);

    /// The confirm button and the back key. It acts once for each award shown.
    void OnClickAward();
    /// Closes only a granted award for which nobody is waiting.
    void OnCloseUI();

private:
    void Init(const std::string& awardStr);
    void FlushIcons();
    void GetReceiveReward();

    engine::Ref<engine::Node> iconParent;
    engine::Ref<engine::Text> btnTxt;
    engine::Ref<engine::Node> bgObj;
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Node> coinEffObj, diamondEffObj;
    engine::Ref<engine::Node> animTrans;
    std::vector<AwardText::Entry> awardList;
    engine::Action callback;
    AwardUIType uiType = AwardUIType::Peek;
    int zDepth = -800;
    std::vector<engine::Ref<ItemIcon>> itemIconList;
    bool ownCoin = false, ownDiamond = false;

    bool confirmed = false;
    engine::Tween pendingHide;
};
