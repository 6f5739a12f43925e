#pragma once

#include "data/queries/DataManagerLevel.h"
#include "framework/screen/UPanelBase.h"
#include "level/LevelEnums.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class LevelInfoBase;
class PayButtonConfig;
class Popup;
class UButton;
class UDataRole;
class UDataSkill;

/// The dialog between the map and a level. It shows the level, through a section for its kind, and a carousel of cooks.
/// Starting applies the entry rules in order: stamina, owning the cook, the carried skill, then the spending.
class LevelInfoUI : public UPanelBase<LevelInfoUI> {
public:
    static constexpr const char* C_NAME = "LevelInfoUI";

    static void Describe(engine::Type<LevelInfoUI>& type);

    /// `OnRoleChange` runs after the dialog has closed without starting the level.
    static void Show(int chapter, int levelId, engine::Action OnRoleChange = nullptr);
    /// Shows the hidden dialog again, as it was left.
    static void Show();
    /// The way in which the level is usually lost.
    static EndItemType CalculateLevelCommond(const UDataLevel& level);

    void SetCanClick(bool isBln) { isCanClick = isBln; }
    bool CanClick() const { return isCanClick; }
    void CloseLevelInfo();

    void _Awake() override;
    void OnFrame() override;

private:
    void InitLevelInfoData(int chapter, int level);
    void CreateSection();
    void ShowUIinAnim();
    void OnOpenAnimPlayEnd();

    // The cook and the skill
    void FlushModel(bool recored);
    /// Puts the price of the unowned cook on its button. False when there is none, or the cook is free and now owned.
    bool OfferRole();
    void ShowSkill();
    bool OwnsRole() const;
    void TurnCarousel(int step);
    void OnRightChangeClick() { TurnCarousel(1); }
    void OnLeftChangeClick() { TurnCarousel(-1); }
    void OnLinUpClick();
    void OnBuyRoleClick();
    void OnUseSkillClick();
    void OnSkillClick();
    void OnItemClick(int itemType);

    // Entering the level
    void EnterGame();
    bool CheckPower();
    bool CheckRole();
    void FreeDiaVideoCall();
    bool IsSkillEligible() const;
    void CheckPlayerSkillTime();
    void OfferSkillUse();
    void OnSkillTimesBuy();
    void OnWatchVideo();
    void OnCancleClick();
    void EnterWithoutSkill();
    void PlayPowerAnim();
    void LoadGame();

    /// Seconds between the cook's idle remarks, give or take.
    float AudioTime = 9;
    /// Entries without a skill after which carrying switches itself back on.
    int notUseSkillTime = 3;

    engine::Ref<engine::Text> modelNameTxt, LinUpTxt, skillName, skillDesTxt, skillTimeTxt;
    engine::Ref<engine::Image> heroSkillImg, skillImg;
    engine::Ref<engine::Node> modelParent, linUpObj, useSkillObj, itemParent;
    /// Part of the line-up button, shown while the shown role is the lined-up one: a badge in place of a button.
    engine::Ref<engine::Node> linedUpObj;
    engine::Ref<PayButtonConfig> buyConfig;
    engine::Ref<Popup> popAnim;
    engine::Ref<UButton> skillUseBtn;

    int curHeroIndex = 0;
    int totleCnt = 0;
    engine::Ref<engine::Node> levelModelObj;
    const UDataRole* roleDt = nullptr;
    const UDataLevel* levelData = nullptr;
    LevelType levelType = LevelType::NORMAL;
    engine::Action RoleLinUpChange;
    int levelId = 0;
    int curChapterId = 0;
    bool isCanClick = true;
    const UDataSkill* skillDt = nullptr;
    /// Uses of the skill left today.
    int reduceTimes = 0;
    engine::Ref<LevelInfoBase> itemInfo;
    /// Seconds to the next idle remark.
    float invertTime = 0;
    /// 1 while the skill is carried into levels.
    int curUseType = 0;
};
