/*
 * Fills the section for an activity level and passes its start tap on to the dialog. OnInit relies
 * on the level and chapter that the base's Init has stored. There is no animation between the
 * spending and the load, so PlayPowerAnim loads at once.
 */
#include "level/prelevel/LevelInfoActivity.h"

#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerLevel.h"
#include "engine/scene/Type.h"
#include "engine/ui/Widgets.h"
#include "level/kitchen/LevelInfoManager.h"
#include "screens/activity/LevelActivityProgress.h"
#include "uikit/LocalizationManager.h"

ENGINE_REGISTER(LevelInfoActivity);

void LevelInfoActivity::Describe(engine::Type<LevelInfoActivity>& type) {
    using Self = LevelInfoActivity;
    type.Base<LevelInfoBase>().Field("levelTxt", &Self::levelTxt).Field("targetNumTxt", &Self::targetNumTxt);
    type.Field("successImg", &Self::successImg).Field("failImg", &Self::failImg);
    type.Field("levelParent", &Self::levelParent).Field("levelProImg", &Self::levelProImg);
    type.Field("activityPro", &Self::activityPro);
}

void LevelInfoActivity::OnInit() {
    // The title shows the level's place in its chapter and not its id: index 0 is shown as 1.
    const int number = DataManagerLevel::GetLevelInd(curChapterId, levelId) + 1;
    LocalizationManager::SetTextLocalization(levelTxt, "levelName", number);
    ShowGoal(*successImg, *failImg, *targetNumTxt);
    const int reached = PlayerDataManager::GetLevelActivityLevel(curChapterId);
    activityPro->Init(*levelData, reached, reached);
}

void LevelInfoActivity::OnBattleHandler() {
    LevelInfoManager::Instance().ChapterEnter(false);
    EnterGame();
}
