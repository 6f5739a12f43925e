/*
 * Draws a skill card and animates its experience bar. InitSkillData stops any animation still
 * running, writes the texts from the skill's progress and starts SetFillMontRun. That routine
 * fills the bar once for each level gained, then moves it to the present share and runs the stored
 * end action. Its tweens all come from FillTo, which keeps the latest in `filling` so that the
 * next call can end it.
 */
#include "screens/roles/SkillIcon.h"

#include "data/records/UDataSkill.h"
#include "engine/base/Strings.h"
#include "engine/core/Math.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/roles/SkillProgress.h"
#include "uikit/LoadSpriteManager.h"
#include "uikit/LocalizationManager.h"

namespace {
constexpr float kFillSeconds = 0.2f;
}

void SkillIcon::Describe(engine::Type<SkillIcon>& type) {
    type.Field("skillName", &SkillIcon::skillName)
        .Field("skillImg", &SkillIcon::skillImg)
        .Field("skillLv", &SkillIcon::skillLv)
        .Field("skillDes", &SkillIcon::skillDes)
        .Field("reduceTimeTxt", &SkillIcon::reduceTimeTxt)
        .Field("fillImg", &SkillIcon::fillImg)
        .Field("fillNumTxt", &SkillIcon::fillNumTxt)
        .Field("maxLevelObj", &SkillIcon::maxLevelObj)
        .Field("diamondTipsTxt", &SkillIcon::diamondTipsTxt)
        .Field("levelUpEffectObj", &SkillIcon::levelUpEffectObj);
}
ENGINE_REGISTER(SkillIcon);

void SkillIcon::InitSkillData(const UDataSkill& skillData, bool isOwn, int runTimes, engine::Action OnRunEnd) {
    // Both must stop before the end action is replaced; a leftover routine would go on starting
    // fills, and an old fill could run the new action too early.
    StopRoutines();
    filling.Kill();
    OnRunENd = std::move(OnRunEnd);
    levelUpEffectObj->SetActive(false);

    const SkillProgress progress(skillData);
    const bool mastered = progress.IsMastered();
    const bool learning = isOwn && !mastered;
    maxLevelObj->SetActive(mastered);
    diamondTipsTxt->node->SetActive(learning);
    fillNumTxt->SetText(learning ? engine::Format("{0}/{1}", progress.Leftover(), progress.Need()) : "");
    if (!learning) fillImg->SetFill(isOwn ? 1.0f : 0.0f);
    // A mastered skill takes 1 and skips the division by Need(). With 30 of 100 left over and 2
    // levels gained, the bar fills twice and then goes to 0.3, taking about 0.6 seconds.
    StartRoutine(SetFillMontRun(runTimes, mastered ? 1.0f : static_cast<float>(progress.Leftover()) / progress.Need()));

    skillName->SetText(skillData.name);
    LoadSpriteManager::LoadSpriteByName(skillImg, skillData.namePic);
    LocalizationManager::SetTextLocalization(skillLv, "level", progress.Level());
    // At most 10 daily uses and level 20: far from the end of an int.
    LocalizationManager::SetTextLocalization(
        reduceTimeTxt, "skilldailytime",
        isOwn ? engine::ClampToInt(int64_t{skillData.initTime} + progress.Level()) : 0);
    skillDes->SetText(engine::Format(engine::Replace(skillData.describe, "@", "\n"), skillData.levelOpen));
}

engine::Routine SkillIcon::SetFillMontRun(int runTimes, float curSld) {
    for (int run = 0; run < runTimes; ++run) {
        FillTo(1.0f);
        co_await engine::Seconds(kFillSeconds);
    }
    FillTo(curSld).OnComplete(this, [this] {
        if (OnRunENd) OnRunENd();
    });
    // Comes on as the last fill begins, not when it ends, and stays off for a plain redraw.
    if (runTimes > 0) levelUpEffectObj->SetActive(true);
}

engine::Tween SkillIcon::FillTo(float amount) {
    // The previous fill may be a rounding error short of its end.
    filling.Kill(true);
    // A full bar starts again from empty; without this, a second run to full would show no
    // movement.
    if (fillImg->Fill() >= 1.0f) fillImg->SetFill(0.0f);
    return filling = fillImg->TweenFill(amount, kFillSeconds);
}
