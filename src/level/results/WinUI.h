#pragma once

#include "framework/screen/UPanelBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class GameLevelMgr;
class LevelNPCMgr;
class UDataLevel;
class UDataSkill;

/// The result of a normal level. A win is rated, paid and saved while the screen fills, before the player can act;
/// a loss shows how far the player came and offers a retry under the same rules as the pre-level dialog.
class WinUI : public UPanelBase<WinUI> {
public:
    static constexpr const char* C_NAME = "WinUI";

    static void Describe(engine::Type<WinUI>& type);
    /// `finishNum` is the level's counter of its win condition.
    static void Show(const GameLevelMgr& lvMger, int finishNum, bool isWin, LevelNPCMgr& npcMgr);

    int CalculateLevelStar() const;
    /// The gold and the stamina of a first clear.
    int CalculateStarAwardNum(int starNum) const;
    static int CalculatePowerAwardNum(int starNum);
    /// Shows a cook, cheering.
    void InitModel(int modelId);
    /// Until the layout has played: a player who is still tapping the kitchen must not throw the result away.
    bool IsOpening() const override;

private:
    void InitData(bool isWin);
    void InitWinData();
    void InitFailUI();
    void PayAwards(int stars);
    void SaveProgress(int stars);
    void ShowStars(int count);
    void PlayLayout(const char* state);

    void OnBgClick();
    void OnESCClick() { OnBgClick(); }
    void OnItemLevelUpClick();
    void OnHeroLvUpClick();
    void OnDoubleGoldCLick();

    // The retry
    void TryAgainClick();
    bool CheckPower() const;
    void OfferSkillUse();
    void OnSkillTimesBuy();
    void OnWatchVideo();
    void OnCancleClick();
    void EnterGame();

    engine::Ref<engine::Node> modelParent, starParent, awardObj, awardGoldGroupObj, targetObj;
    engine::Ref<engine::Node> winTitleObj, failTitleObj, boubleBtnObj;
    engine::Ref<engine::Text> lvTxt, awardGoldTxt, failTargetTxt, powerTxt;
    engine::Ref<engine::Image> failSldImg, failImg, FailTargetImg;

    const UDataLevel* level = nullptr;
    std::vector<int> starTargets;
    engine::Ref<LevelNPCMgr> npcMgr;
    int finishNum = 0;
    bool isWin = false;
    /// The gold that this win paid.
    int finialGoldNum = 0;
    engine::Ref<engine::Node> modelObj;
    int modelId = 1000;
    const UDataSkill* skillData = nullptr;
};
