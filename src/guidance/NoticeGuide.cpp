#include "guidance/NoticeGuide.h"

#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerGuide.h"
#include "engine/base/Strings.h"
#include "engine/core/Slots.h"
#include "engine/scene/Type.h"
#include "engine/ui/Widgets.h"
#include "guidance/OptionalGuideUI.h"
#include "platform/USDKUtils.h"
#include "toolkit/KelvoLog.h"
#include "toolkit/KelvoMonoUtil.h"
#include "uikit/LocalizationManager.h"
#include "uikit/SoundManager.h"

using engine::Node;
using engine::Ref;
using GuideLayout::GetStringArrPos;

namespace {

// At this depth the overlay covers the customers too; at 0 they show through.
constexpr float kCoveringDepth = -1200.0f;

struct OverlayState {
    bool hasInstance = false;
};

void Place(Node& node, const std::string& position) {
    if (const auto place = GetStringArrPos(position)) node.SetLocalPosition(*place);
}

// The soft-guide step that follows a chain ending at `row`; 0 for none.
int SoftGuideStep(const UDataGuide& row) {
    if (row.guideUI.empty() || row.levelCondition.size() != 1) return 0;
    return engine::ParseInt(row.levelCondition).value_or(0);
}

}  // namespace

void NoticeGuide::Describe(engine::Type<NoticeGuide>& type) {
    type.Base<UScreen>()
        .Field("describeTxt", &NoticeGuide::describeTxt)
        .Field("txtBgTran", &NoticeGuide::txtBgTran)
        .Field("modelTran", &NoticeGuide::modelTran)
        .Field("fingerTran", &NoticeGuide::fingerTran)
        .Field("bgImg", &NoticeGuide::bgImg)
        .Field("tipsTxt", &NoticeGuide::tipsTxt)
        .Field("emptyClick", &NoticeGuide::emptyClick)
        .Field("foodParentTran", &NoticeGuide::foodParentTran)
        .Field("guideParent", &NoticeGuide::guideParent)
        .Field("effectObj1", &NoticeGuide::effectObj1)
        .Field("effectObj2", &NoticeGuide::effectObj2)
        .Field("disPlayTime", &NoticeGuide::disPlayTime)
        .Field("textGuideWaitTime", &NoticeGuide::textGuideWaitTime)
        .Handler("OnBlackBgClilck", &NoticeGuide::OnBlackBgClilck);
}

void NoticeGuide::Show(int step, engine::Action OnGuideEnd) {
    KelvoLog::Log("新手引导", step);
    const Ref<NoticeGuide> overlay = OpenSelf();
    overlay->ReleaseStep();
    overlay->curStep = step;
    overlay->GuideEndFunc = std::move(OnGuideEnd);
}

bool NoticeGuide::HasInstance() {
    return engine::Slot<OverlayState>().hasInstance;
}

Ref<Node> NoticeGuide::AwaitedTap() const {
    if (!displayed || !isCanClick) return nullptr;
    if (guideType == GuideType::TextGuide) return bgImg->node;
    return clickBtn ? clickBtn->node : nullptr;
}

void NoticeGuide::_Awake() {
    specialBackFunction = [this] { OnESCClick(); };
}

void NoticeGuide::_OnEnable() {
    engine::Slot<OverlayState>().hasInstance = true;
    PlayerDataManager::isCanClick() = true;
    PlayerDataManager::isInGuide() = true;
    isCanClick = true;
    HideStep();
}

void NoticeGuide::_OnDisable() {
    engine::Slot<OverlayState>().hasInstance = false;
}

void NoticeGuide::OnFrame() {
    if (curStep <= 0) return;
    if (!guideStep) {
        LoadStep();
    } else if (displayed && guideType == GuideType::TextGuide) {
        CountDown();
    }
}

void NoticeGuide::LoadStep() {
    guideStep = DataManagerGuide::FindGuideDataByStep(curStep);
    if (!guideStep) {
        KelvoLog::Error("配置的步骤数据查找不到:" + std::to_string(curStep));
        EndChain();
        return;
    }
    HideStep();
    character.Show(guideStep->modelName, modelTran);
    if (guideStep->waitTime <= 0.0f) {
        DisplayStep();
    } else {
        bgImg->node->SetActive(false);
        pendingDisplay = engine::Tween::DelayedCall(this, guideStep->waitTime, [this] {
            if (IsRunning()) DisplayStep();
        });
    }
}

void NoticeGuide::HideStep() {
    for (const Ref<Node>& part :
         {txtBgTran, modelTran, fingerTran, foodParentTran, effectObj1, effectObj2, tipsTxt->node}) {
        part->SetActive(false);
    }
    emptyClick->node->SetActive(true);
}

void NoticeGuide::DisplayStep() {
    const UDataGuide& row = *guideStep;
    bgImg->node->SetActive(true);
    emptyClick->node->SetActive(false);
    SetDepth(row.showModel ? 0.0f : kCoveringDepth);
    if (!row.guideAudio.empty()) SoundManager::Instance().PlayGuideSound(row.guideAudio);
    if (row.selectTran.empty()) {
        HidePanelSelf(false);
        PlayerDataManager::guideData() = &row;
        return;
    }

    // A tap that a station refused in an earlier step must not lock this one.
    PlayerDataManager::isCanClick() = true;
    DisplayWords(row);
    guideType = static_cast<GuideType>(row.guideType);
    // A text step takes its tap anywhere, so what it lifts is only for show.
    guideParent->GetOrAdd<engine::CanvasGroup>()->blocksRaycasts = guideType != GuideType::TextGuide;
    displayed = guideType == GuideType::TextGuide ? BeginTextStep(row) : BeginButtonStep(row);
    if (!displayed) EndChain();
}

void NoticeGuide::DisplayWords(const UDataGuide& row) {
    const bool speaks = !row.describe.empty();
    const bool hasPicture = !row.foodStuff.empty();
    const bool showsGuide = speaks || (hasPicture && !row.modelPos.empty());
    describeTxt->SetText(row.describe);
    if (speaks) Place(*txtBgTran, row.describPos);
    if (showsGuide) Place(*modelTran, row.modelPos);
    txtBgTran->SetActive(speaks);
    modelTran->SetActive(showsGuide);
    if (!hasPicture) return;

    if (foodStuffObj) foodStuffObj->Destroy();
    foodStuffObj = engine::Instantiate("UIPrefabs/GuideIcon/" + row.foodStuff, foodParentTran);
    if (foodStuffObj) {
        foodStuffObj->SetActive(true);
        KelvoMonoUtil::ResetLocal(foodStuffObj);
    }
    guidePrefabTxt = KelvoMonoUtil::Find<engine::Text>(foodStuffObj, "tips");
    Place(*foodParentTran, row.describPos);
    foodParentTran->SetActive(true);
}

bool NoticeGuide::BeginTextStep(const UDataGuide& row) {
    tipsTxt->node->SetActive(true);
    PointFinger(row, {});
    if (!InitClickPathTran(row)) return false;
    InitParentTrans(row);
    isCanClick = false;
    initTime = textGuideWaitTime - 1.0f;
    delTime.Set(0.0f);
    ShowCountdown();
    return true;
}

bool NoticeGuide::BeginButtonStep(const UDataGuide& row) {
    PlayerDataManager::guideData() = &row;
    const Ref<Node> lifted = InitClickPathTran(row);
    if (!lifted) {
        KelvoLog::Error("查找路径失败");
        return false;
    }
    InitParentTrans(row);
    if (!dragging) PointFinger(row, lifted->LocalPosition());

    const Ref<Node> tapObject = row.clickBtn.empty() ? lifted : lifted->FindChild(row.clickBtn);
    clickBtn = tapObject && tapObject->ActiveInHierarchy() ? tapObject->Get<engine::Button>() : nullptr;
    if (!clickBtn) {
        KelvoLog::Error("路径查找失败");
        return false;
    }
    clickBtn->onClick.Add(this, [this] { clickEvent(); });
    return true;
}

void NoticeGuide::CountDown() {
    if (initTime < 0.0f) return;
    if (!delTime.Tick(engine::Time::Delta())) return;
    initTime -= 1.0f;
    // A drag unlocks the tap itself, when it is over.
    if (initTime < 0.0f && !dragging) isCanClick = true;
    ShowCountdown();
}

void NoticeGuide::ShowCountdown() {
    const std::string text = initTime < 0.0f ? LocalizationManager::GetLocalizationText("clickbackContinue")
                                             : LocalizationManager::GetLocalizationText("clickContinue", initTime);
    tipsTxt->SetText(text);
    if (guidePrefabTxt) guidePrefabTxt->SetText(text);
}

void NoticeGuide::clickEvent() {
    if (!displayed || guideType == GuideType::TextGuide || !isCanClick) return;
    // The target's own listener has run already, so a station has said whether it took the tap.
    if (PlayerDataManager::isCanClick() || guideType == GuideType::FoodRipe) AcceptTap();
}

void NoticeGuide::OnBlackBgClilck() {
    if (displayed && guideType == GuideType::TextGuide && isCanClick) AcceptTap();
}

void NoticeGuide::AcceptTap() {
    const UDataGuide& row = *guideStep;
    const auto record = static_cast<GuideRecordType>(row.recordStep);
    if (record == GuideRecordType::Record) PlayerDataManager::SetGuideStep(row.step);
    if (record == GuideRecordType::Win) PlayerDataManager::guideData() = &row;

    if (row.nextStep == 0) {
        EndChain();
        if (const int softStep = SoftGuideStep(row); softStep > 0) {
            OptionalGuideUI::Show(softStep);
            USDKUtils::ULogSender::SendPageLog(false, "新手引导", "软引导界面", std::to_string(softStep));
        }
        return;
    }
    ReleaseStep();
    if (row.closeUI) {
        HidePanelSelf(false);
        PlayerDataManager::guideData() = &row;
        RunEndAction();
    } else {
        curStep = row.nextStep;
    }
}

void NoticeGuide::ReleaseStep() {
    pendingDisplay.Kill();
    SetLightBtn();
    if (clickBtn) clickBtn->onClick.RemoveOwner(this);
    clickBtn = nullptr;
    guideStep = nullptr;
    curStep = 0;
    displayed = false;
    emptyClick->node->SetActive(true);
}

void NoticeGuide::EndChain() {
    ReleaseStep();
    HidePanelSelf(false);
    PlayerDataManager::isInGuide() = false;
    RunEndAction();
}

void NoticeGuide::RunEndAction() const {
    // A copy, since the action may show the next chain.
    if (const engine::Action action = GuideEndFunc) action();
}

ENGINE_REGISTER(NoticeGuide);
