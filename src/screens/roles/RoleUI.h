#pragma once

#include "framework/screen/UPanelBase.h"

namespace engine {
class Text;
}

class PayButtonConfig;
class SkillIcon;
class UDataItem;
class UDataRole;
class UDataSkill;

/// The cooks' screen: page through them, hire one for diamonds or videos, and raise a skill with experience packs or
/// a video lesson. It never changes which cook goes into levels.
class RoleUI : public UPanelBase<RoleUI> {
public:
    static constexpr const char* C_NAME = "RoleUI";
    static void Describe(engine::Type<RoleUI>& type);

    static void ShowUI() { OpenSelf(); }

    void OnLeftChangeClick();
    void OnRightChangeClilck();
    void OnBuyHeroClick();
    void OnFreeAccessToHero();
    void OnGoldLevelUpClick() { BuyExperience(itemDt); }
    void OnDiamondLevelUpClick() { BuyExperience(diamonItem); }
    void WatchVideoLevelUp();
    void OnShopClick();
    void CloseUIClick();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void _Awake() override;
    void _OnDisable() override;

    void FlushData();
    void OnMoneyChange(int /*id*/) { FlushData(); }
    void FlushRoleData(int index);
    void ShowVideosLeft();
    void AccountRole();

    void CreateSkillIcon(const UDataRole* role, bool isOwn, int runTimes);
    void FlushSkillBuyIcon(const UDataSkill& skill);
    bool CheckIsSHowVideoBtn() const;
    void BuyExperience(const UDataItem* pack);
    void OnExperienceGained();
    /// Answers the levels gained.
    int CalculateSkillIsLevelUp(const UDataSkill* skill);
    void OnImgSldEnd() { isCanLvUp = true; }

    /// Seconds between idle voices, give or take a little.
    float AudioTime = 7.0f;
    /// Video lessons a day: those that may succeed, and those that may fail.
    int watchVideoLvUp = 2;
    int watchFailMaxCnt = 2;

    int curHeroIndex = 0;
    int totleCnt = 0;
    const UDataRole* roleData = nullptr;
    const UDataSkill* skillData = nullptr;
    engine::Ref<engine::Node> modelObj;
    /// Seconds until the next idle voice.
    float invertTime = 0.0f;
    /// The experience packs priced in coins and in diamonds.
    const UDataItem* itemDt = nullptr;
    const UDataItem* diamonItem = nullptr;
    /// False while the skill card's bar is filling.
    bool isCanLvUp = true;

    engine::Ref<SkillIcon> skillIcon;
    engine::Ref<engine::Text> goldNumTxt, diamondNumTxt, modelNameTxt, modelDesTxt, videoDesTxt;
    engine::Ref<engine::Node> modelParent;
    engine::Ref<engine::Node> buyObj, videoBtn, lvUpObj, diamondBtn, watchVideoLvUpObj;
    engine::Ref<PayButtonConfig> buyConfig, payConfig, diamondConfig;
    engine::Ref<engine::Node> redDotObj, diamondRedDotObj;
};
