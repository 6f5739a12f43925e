/*
 * Offers the item that can continue a lost level and reports the player's choice through one of
 * two callbacks. Show stores the type and the callbacks, then InitUI looks up the matching record
 * and fills the panel. While the panel is enabled it listens for stock changes, so the count and
 * the button caption follow a purchase. The handlers share stageData, which stays null until
 * InitUI has found the record.
 */
#include "level/results/UseItemUI.h"

#include <stdexcept>

#include "data/DataManager.h"
#include "data/GameCommonLogicMgr.h"
#include "data/queries/DataManagerShop.h"
#include "data/records/UDataStage.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/sound/USoundManager.h"
#include "level/GameLevelMgr.h"
#include "level/GameUI.h"
#include "level/customers/LevelNPCMgr.h"
#include "level/results/FailConditionLogic.h"
#include "screens/dialogs/BuyUI.h"
#include "toolkit/KelvoLog.h"
#include "uikit/LocalizationManager.h"

void UseItemUI::Describe(engine::Type<UseItemUI>& type) {
    type.Base<UScreen>()
        .Field("titleTxt", &UseItemUI::titleTxt)
        .Field("itemNumTxt", &UseItemUI::itemNumTxt)
        .Field("failImg", &UseItemUI::failImg)
        .Field("timeObj", &UseItemUI::timeObj)
        .Field("npcObj", &UseItemUI::npcObj)
        .Field("tryAgainObj", &UseItemUI::tryAgainObj)
        .Field("guestsHintTxt", &UseItemUI::guestsHintTxt)
        .Field("useBtnTxt", &UseItemUI::useBtnTxt)
        .Field("nearShare", &UseItemUI::nearShare)
        .Handler("OnItemUseClick", &UseItemUI::OnItemUseClick)
        .Handler("OnCancleClick", &UseItemUI::OnCancleClick);
}

void UseItemUI::Show(EndItemType itemType, engine::Action OnCancleClicks, UseAction UseItem,
                     const GameLevelMgr& levelMgr) {
    const engine::Ref<UseItemUI> screen = OpenSelf();
    screen->curItemType = itemType;
    screen->OnCancleFunc = std::move(OnCancleClicks);
    screen->itemUseFunc = std::move(UseItem);
    screen->InitUI(*levelMgr.UData(), levelMgr);
}

void UseItemUI::_OnEnable() {
    USoundManager::Play("UI弹出音效");
    DataManager::addListener(this, [this](int id) { OnItemNumChanged(id); });
    specialBackFunction = [this] { OnCancleClick(); };
}

void UseItemUI::_OnDisable() {
    // The listener is keyed by this panel and captures it, so it must go when the panel is
    // disabled.
    DataManager::removeListener(this);
}

void UseItemUI::InitUI(const UDataLevel& level, const GameLevelMgr& levelMgr) {
    const bool isSlip = curItemType == EndItemType::ConditionFail;
    timeObj->SetActive(curItemType == EndItemType::TIME_NotEnough);
    npcObj->SetActive(curItemType == EndItemType::Target_NotEnought);
    tryAgainObj->SetActive(isSlip);
    failImg->node->SetActive(isSlip);
    SetDepth(-300.0f);

    // The number of the end type is the lookup key, so the enum's values must match the types in
    // the stage records.
    stageData = DataManagerShop::GetStageDataByType(static_cast<int>(curItemType));
    if (!stageData) throw std::runtime_error(engine::Format("No continue item has the type {0}", curItemType));
    // The argument is ignored; the call just fills in the count and the caption for the first
    // time.
    OnItemNumChanged(stageData->itemId);
    titleTxt->SetText(stageData->name);
    if (curItemType == EndItemType::Target_NotEnought) {
        LocalizationManager::SetTextLocalization(
            guestsHintTxt, IsNearTarget(levelMgr) ? "ContinueGuestsHint" : "ContinueGuestsFarHint");
    }
    if (!isSlip) return;

    GameCommonLogicMgr::Instance().InitFailImg(*failImg, level);
    const std::string key = FailConditionLogic::CauseKey(static_cast<LevelLostCondition>(level.lostCondition));
    if (key.empty()) KelvoLog::Error("关卡失败类型错误：", level.lostCondition);
    // For a failed condition the cause replaces the item name set above. An unknown condition is
    // logged and leaves the title empty.
    titleTxt->SetText(key.empty() ? key : LocalizationManager::GetLocalizationText(key));
}

// With a first target of 20 and a share of 0.7, 14 finished guests count as near and 13 do not.
// Without targets or a running level the answer is false, which picks the far hint.
bool UseItemUI::IsNearTarget(const GameLevelMgr& levelMgr) const {
    const std::vector<int> targets = levelMgr.GetStarTargets();
    const engine::Ref<GameUI> level = GameUI::Instance();
    if (targets.empty() || !level || !level->npcMgr) return false;
    return static_cast<float>(level->npcMgr->GetFinishNum()) >= nearShare * static_cast<float>(targets.front());
}

void UseItemUI::OnItemNumChanged(int /*num*/) {
    // A stock change can be reported before InitUI has set the record.
    if (!stageData) return;
    const int owned = DataManager::getCount(stageData->itemId);
    itemNumTxt->SetText(engine::ToText(owned));
    // Without an item the button opens the purchase, and says so.
    LocalizationManager::SetTextLocalization(useBtnTxt, owned > 0 ? "ContinueUse" : "ContinueBuy");
}

void UseItemUI::OnItemUseClick() {
    if (!stageData || IsDoomed()) return;
    // useCount both tests and takes the item. If it fails, the purchase opens and the offer stays
    // up; a successful purchase runs this method again, which uses the new item without another
    // press.
    if (!DataManager::useCount(stageData->itemId, 1)) {
        BuyUI::Show(stageData, stageData->Icon, stageData->itemId, nullptr,
                    engine::Owned(this, [this] { OnBuySuccessClick(); }));
        return;
    }
    HidePanelSelf(true);
    if (itemUseFunc) itemUseFunc(curItemType);
}

void UseItemUI::OnCancleClick() {
    // A panel already on its way out ignores the click, so cancelling can't follow a use.
    if (IsDoomed()) return;
    HidePanelSelf(true);
    if (OnCancleFunc) OnCancleFunc();
}

ENGINE_REGISTER(UseItemUI);
