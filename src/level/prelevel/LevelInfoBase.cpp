/*
 * Holds the steps that the kinds of section share on the way into a level. Init stores the level
 * and the dialog's two actions and has to run before the first tap. A tap goes through
 * OnClickBattle to the section's OnBattleHandler, which may call EnterGame; later PlayPowerAnim
 * ends in LoadGame. The upgradable kind adds a detour that hides the dialog, opens the upgrade
 * screen and shows the dialog again.
 */
#include "level/prelevel/LevelInfoBase.h"

#include "data/GameCommonLogicMgr.h"
#include "engine/base/Strings.h"
#include "engine/scene/Type.h"
#include "engine/ui/Widgets.h"
#include "level/GameLevelMgr.h"
#include "level/kitchen/LevelInfoManager.h"
#include "level/prelevel/LevelInfoUI.h"
#include "level/upgrade/LevelUp.h"
#include "platform/ServerDataManager.h"
#include "platform/USDKUtils.h"
#include "screens/RedDotManager.h"
#include "screens/map/MenuUI.h"

void LevelInfoBase::Describe(engine::Type<LevelInfoBase>& type) {
    type.Field("powerCostTxt", &LevelInfoBase::powerCostTxt).Handler("OnClickBattle", &LevelInfoBase::OnClickBattle);
}

void LevelInfoBase::Init(const UDataLevel& level, engine::Action enter, engine::Action load) {
    // Only the address is kept, so the record has to outlive the section.
    levelData = &level;
    levelId = level.level;
    curChapterId = level.chapter;
    enterGame = std::move(enter);
    loadGame = std::move(load);
    powerCostTxt->SetText(engine::ToText(level.powerCost));
    // Runs last, because the overrides read the level, the ids and the chapter set above.
    OnInit();
}

void LevelInfoBase::OnClickBattle() {
    if (AcceptsClicks()) OnBattleHandler();
}

bool LevelInfoBase::AcceptsClicks() const {
    return isCanClick && LevelInfoUI::Instance()->CanClick();
}

void LevelInfoBase::ShowGoal(engine::Image& successImg, engine::Image& failImg, engine::Text& targetNumTxt) const {
    GameCommonLogicMgr::Instance().InitFailImg(failImg, *levelData);
    GameCommonLogicMgr::Instance().InitWinImg(successImg, *levelData);
    // The last target is the three-star one, so the list must not be empty.
    targetNumTxt.SetText(engine::ToText(GameLevelMgr::StarTargets(*levelData).back()));
}

void LevelInfoUpgradable::Describe(engine::Type<LevelInfoUpgradable>& type) {
    type.Base<LevelInfoBase>().Field("redDotObj", &LevelInfoUpgradable::redDotObj);
    type.Handler("OnLevelUpInfoClick", &LevelInfoUpgradable::OnLevelUpInfoClick);
}

void LevelInfoUpgradable::OnLevelUpInfoClick() {
    if (!AcceptsClicks()) return;
    UPanelManager::Instance()->HidePanel(LevelInfoUI::C_NAME, false);
    LevelUp::Show(engine::Owned(this, [this] { OnLevelUpBackFunc(); }), GameStateType::Enter);
}

void LevelInfoUpgradable::OnLevelUpBackFunc() {
    // A dialog that was opened from the chapter list goes back over that list.
    if (!LevelInfoManager::Instance().GetEnterPath()) MenuUI::Show();
    LevelInfoUI::Show();
    // Checked again here because upgrades just made can change the answer.
    ShowRedDot();
    USDKUtils::ULogSender::SendPageLog(false, "升级界面", "关卡详情", "");
}

void LevelInfoUpgradable::ShowRedDot() {
    redDotObj->SetActive(RedDotManager::Instance().CheckLevelUpRedDot(curChapterId));
}
