/*
 * Counts a run up from zero frame by frame, shows it as a fill and reports its end through a
 * callback. Restart and Hide both go through Rewind, which resets the fill, elapsed time, warning
 * mark and tint, so that a run takes over nothing from the one before. Init must come first, since
 * it finds the nodes that the other methods draw on.
 */
#include "level/kitchen/StuffTimeModel.h"

#include <algorithm>

#include "data/progress/PlayerDataManager.h"
#include "data/records/UDataGuide.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "guidance/GuideDataManager.h"
#include "guidance/NoticeGuide.h"
#include "level/GameStateManger.h"
#include "level/GameUI.h"

using engine::Color;
using engine::Tween;

namespace {

constexpr float SpecialSeconds = 0.5f;
// This is one way only; the tint fades back over the same time, so a full pulse takes 4 seconds.
constexpr float TintSeconds = 2.0f;
/// The fill at which the warning mark comes up.
constexpr float WarningFill = 0.67f;

/// Lets a tutorial step go on that was waiting for something to be cooked.
void ResumeTutorial() {
    const UDataGuide* step = PlayerDataManager::guideData();
    if (!PlayerDataManager::isInGuide() || !step) return;
    if (step->openCOndition == static_cast<int>(GuideOpenCondition::foodSuccess))
        NoticeGuide::Show(step->nextStep, nullptr);
}

}  // namespace

void StuffTimeModel::Init(int index, StuffTimeModelType type, float duration, std::function<void(int)> onComplete) {
    stuffColor = GameUI::Instance()->stuffColor;
    ind = index;
    proImg = node->At<engine::Image>("Pro");
    redState = node->FindChild("redState");
    if (redState) redProImg = redState->At<engine::Image>("Pro");
    modelType = type;
    InitMackTime(duration);
    complete = std::move(onComplete);
    Hide();
}

void StuffTimeModel::InitMackTime(float time) {
    // Both are set, so a run in progress gets the new length too: with 4 seconds elapsed, a change
    // from 6 to 3 ends it on the next counted frame, unless the skill in RunDuration sets the
    // length.
    timeTotal = initTime = time;
}

void StuffTimeModel::Restart(bool specialTime) {
    timeTotal = specialTime ? SpecialSeconds : initTime;
    // Rewind kills the old tweens and turns the picture white, so the new tint has to start after
    // it.
    Rewind(true);
    if (!gradualImg || ind > 1) return;
    const Color tint = (ind == 0 ? stuffColor.fv4 : stuffColor.sv4) * (1.0f / 255.0f);
    gradualImg->TweenColor(tint, TintSeconds).Loops(Tween::Forever, engine::Loop::Yoyo);
}

void StuffTimeModel::Hide() {
    Rewind(false);
}

void StuffTimeModel::Rewind(bool running) {
    proImg->SetFill(0.0f);
    isStop = !running;
    timeCurr = 0.0f;
    node->SetActive(running);
    InitRedState();
    if (!gradualImg) return;
    gradualImg->KillTweens();
    gradualImg->color = Color::White();
    gradualImg->node->SetActive(running);
}

void StuffTimeModel::InitRedState() {
    if (!redState) return;
    redState->KillTweens();
    redState->SetActive(false);
    redState->SetLocalScale(1.0f);
}

bool StuffTimeModel::JudgeFoodIsStick() {
    return GameUI::Instance()->skillType == SkillType::Add_FoodStick;
}

float StuffTimeModel::RunDuration() const {
    // Worked out afresh on each call, so the skill also acts on a make run already under way, and
    // it overrides the tutorial's half second.
    const engine::Ref<GameUI> screen = GameUI::Instance();
    const bool hurried = modelType == StuffTimeModelType::MAKE && screen->skillType == SkillType::Reduce_MackFood;
    return hurried ? screen->skillEffectVal() : timeTotal;
}

float StuffTimeModel::GetTimeLeft() const {
    return isStop ? 0.0f : std::max(0.0f, RunDuration() - timeCurr);
}

void StuffTimeModel::OnFrame() {
    const GameStateType state = GameStateManger::Instance().GetGameState();
    if (isStop || state == GameStateType::Over || state == GameStateType::Pause) return;

    timeCurr += engine::Time::Delta();
    const float calTime = RunDuration();
    // A length of zero ends the run here and never reaches the division; otherwise 3 of 6 seconds
    // gives a fill of 0.5.
    const bool ended = timeCurr >= calTime;
    ShowProgress(ended ? 1.0f : timeCurr / calTime);
    if (ended) EndRun();
}

void StuffTimeModel::ShowProgress(float fill) {
    proImg->SetFill(fill);
    if (!redState) return;
    redProImg->SetFill(fill);
    if (fill < WarningFill || redState->ActiveSelf()) return;
    redState->SetActive(true);
    redState->TweenScale(1.2f, 0.25f).Loops(Tween::Forever, engine::Loop::Yoyo);
}

void StuffTimeModel::EndRun() {
    // Stopped before the callback, which may restart this timer; stopping it afterwards would halt
    // the new run. When food cannot burn, the callback is left out, so the slot stays in FAIL_TIME
    // and its thing can still be taken.
    isStop = true;
    if (modelType == StuffTimeModelType::MAKE) {
        complete(ind);
        ResumeTutorial();
    } else if (GuideDataManager::Instance().CheckFoodIsCanStick() && !JudgeFoodIsStick()) {
        complete(ind);
    }
}

ENGINE_REGISTER(StuffTimeModel);
