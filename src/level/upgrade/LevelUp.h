#pragma once

#include <vector>

#include "framework/screen/UPanelBase.h"
#include "level/LevelEnums.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

class StuffIcon;
class UDataStuff;

/// The kitchen upgrade screen: a tab for each category of a chapter's stations, and a card for each station.
class LevelUp : public UPanelBase<LevelUp> {
public:
    static constexpr const char* C_NAME = "LevelUp";

    static void Describe(engine::Type<LevelUp>& type);

    /// With `OnBackFunc` it shows the kitchen of the level being entered or played, and closing calls that.
    /// Without, it shows the current chapter's, and closing opens the map.
    static void Show(engine::Action OnBackFunc = nullptr, GameStateType gameState = GameStateType::Enter);

    void CloseUI();
    /// Whether cards offer videos in place of their prices, at a chapter level.
    bool IsShowWatchVideoBtn(int curLevel) const;

    void OnFirstFrame() override;
    void _OnDisable() override;

private:
    struct Tab {
        engine::Ref<engine::Node> node;
        engine::Ref<engine::Node> button;
        int type = 0;
    };

    /// The tutorial may lift a card out of its holder, so the holder is not simply its parent.
    struct Card {
        engine::Ref<engine::Node> holder;
        engine::Ref<StuffIcon> icon;
    };

    void InitUI();
    void ShowMoney();
    void Recommend();
    void CreateTitleBtnIcon(const std::vector<int>& types);
    void ShowTitleSelect(int type);
    void CreateStuffIcon(int type);
    void ResetScroll(int cardCount);
    void FlushData(bool isOk);

    void OnESCClick() { CloseUI(); }
    void OnTitleClick(engine::Ref<engine::Node> obj);
    void OnShopClick();
    void OnLeftChangeClick();
    void OnRightChangeClick();
    void OnScrollValChanged(engine::Vec2 position);
    void OnLvUpBackFunc(const UDataStuff& station, bool isSuccess);
    void OnWatchVideoFailFunc();

    /// Upgrade videos allowed in a day.
    int dailyWatchCnt = 3;
    /// The chapter level from which videos are offered.
    int levelOpen = 5;
    /// Failed videos in a day after which none are offered.
    int watchFailTime = 3;
    /// Scale of the pictures on unselected tabs.
    float titleScale = 0.8f;

    engine::Ref<engine::Node> titleParent, titleBtn, leftArrowObj, rightArrowObj, itemParentTran;
    engine::Ref<engine::ScrollView> scrollTran;
    engine::Ref<engine::Text> diamondTxt, goldNumTxt, levelUpName;

    int chapterCnt = 0;
    /// The category of the shown tab.
    int curUIFlag = 0;
    /// The recommended station, or null.
    const UDataStuff* stuffData = nullptr;
    bool isShowRedDot = false;
    engine::Action OnLevelUpBack;
    GameStateType stateType = GameStateType::Enter;
    std::vector<Tab> titleBtnList;
    std::vector<Card> stuffIconList;
};
