/*
 * Fills the section for a numbered level with its stars and goal, and delays the load while the
 * spent stamina is shown. The start tap goes to the dialog through EnterGame; PlayPowerAnim then
 * shows `healthObj` and loads when its time is up.
 */
#include "level/prelevel/LevelInfoNormal.h"

#include "data/progress/PlayerDataManager.h"
#include "engine/scene/Type.h"
#include "engine/ui/Widgets.h"
#include "level/kitchen/LevelInfoManager.h"
#include "uikit/LoadSpriteManager.h"
#include "uikit/LocalizationManager.h"

namespace {

constexpr float kPowerAnimSeconds = 1.1f;

}  // namespace

ENGINE_REGISTER(LevelInfoNormal);

void LevelInfoNormal::Describe(engine::Type<LevelInfoNormal>& type) {
    using Self = LevelInfoNormal;
    type.Base<LevelInfoUpgradable>().Field("levelTxt", &Self::levelTxt).Field("starParent", &Self::starParent);
    type.Field("successImg", &Self::successImg).Field("failImg", &Self::failImg);
    type.Field("targetNumTxt", &Self::targetNumTxt).Field("healthObj", &Self::healthObj);
}

void LevelInfoNormal::OnInit() {
    LocalizationManager::SetTextLocalization(levelTxt, "levelName", levelId);
    ShowRedDot();
    const int stars = PlayerDataManager::GetPassLevelStar(*levelData);
    for (int i = 0; i < starParent->ChildCount(); ++i) {
        // With 2 stars, children 0 and 1 get the first sprite and the rest the second.
        LoadSpriteManager::LoadSpriteByName(starParent->Child(i)->Get<engine::Image>(),
                                            i < stars ? "roleui_bigstar" : "roleui_bigstar1");
    }
    ShowGoal(*successImg, *failImg, *targetNumTxt);
    healthObj->SetActive(false);
}

void LevelInfoNormal::OnBattleHandler() {
    LevelInfoManager::Instance().ChapterEnter(false);
    EnterGame();
}

void LevelInfoNormal::PlayPowerAnim() {
    // Shuts the section's own gate for the wait, so that another tap cannot start a second entry.
    // It opens again just before the load.
    isCanClick = false;
    healthObj->SetActive(true);
    engine::Tween::DelayedCall(this, kPowerAnimSeconds, [this] {
        isCanClick = true;
        LoadGame();
    });
}
