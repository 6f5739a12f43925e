/*
 * Marks the node that lost the level, names the cause and then returns control to the caller. Show
 * stores the caller's action before InitUI starts the closing timer, and both the timer and the
 * back key end in CLoseUI. GameUI must exist when the notice opens, since the level record is read
 * through it.
 */
#include "level/results/FailUI.h"

#include "data/GameCommonLogicMgr.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/GameLevelMgr.h"
#include "level/GameUI.h"
#include "level/results/FailConditionLogic.h"
#include "platform/USDKUtils.h"
#include "uikit/LocalizationManager.h"

namespace {

/// From a customer's origin up to its face.
constexpr float FaceHeight = 40.0f;

}  // namespace

void FailUI::Describe(engine::Type<FailUI>& type) {
    type.Base<UScreen>()
        .Field("failTran", &FailUI::failTran)
        .Field("failDesTxt", &FailUI::failDesTxt)
        .Field("selectTran", &FailUI::selectTran)
        .Field("failImg", &FailUI::failImg)
        .Field("failFlyTime", &FailUI::failFlyTime)
        .Field("UICLoseTime", &FailUI::UICLoseTime);
}

void FailUI::Show(LevelLostCondition failType, engine::Ref<engine::Node> tranParent, engine::Action OnUIClose) {
    const engine::Ref<FailUI> screen = OpenSelf();
    screen->OnCloseUI = std::move(OnUIClose);
    screen->InitUI(tranParent, failType);
}

void FailUI::_Awake() {
    USDKUtils::ULogSender::SendPageLog(false, "游戏界面", "条件失败界面", "");
    specialBackFunction = [this] { CLoseUI(); };
}

void FailUI::InitUI(engine::Ref<engine::Node> trans, LevelLostCondition failType) {
    GameCommonLogicMgr::Instance().InitFailImg(*failImg, *GameUI::Instance()->levelMgr->UData());

    const bool isCustomer =
        failType == LevelLostCondition::NPCAngerNum || failType == LevelLostCondition::NPCAngerLeaveNum;
    // The marker is first put on the node, then shifted in its own parent's coordinates. For a
    // customer a local y of 100 becomes 140; for food it stays 100.
    failTran->SetPosition(trans->Position());
    const engine::Vec3 place = failTran->LocalPosition();
    failTran->SetLocalPosition({place.x, place.y + (isCustomer ? FaceHeight : 0.0f), -500.0f});

    LocalizationManager::SetTextLocalization(failDesTxt, FailConditionLogic::CauseKey(failType));
    selectTran->SetFill(0.0f);
    selectTran->TweenFill(1.0f, 1.0f);
    CallLater(UICLoseTime, [this] { CLoseUI(); });
}

void FailUI::CLoseUI() {
    HidePanelSelf(true);
    // The exchange empties the action before running it, so a timer that fires after the back key
    // finds nothing to repeat.
    if (const engine::Action next = std::exchange(OnCloseUI, nullptr)) next();
}

ENGINE_REGISTER(FailUI);
