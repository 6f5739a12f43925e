/*
 * Drives the pre-level dialog: it builds the section that suits the level, lets the player turn
 * through the cooks, and offers cooks, skills and items. The full Show sets up everything and
 * plays the open animation, while the plain one brings back a dialog already set up. Each change
 * of cook goes through FlushModel, which redraws whatever depends on `curHeroIndex`. Most taps are
 * dropped while `isCanClick` is false, which it is from waking until shortly after the open
 * animation and again once closing starts.
 */
#include "level/prelevel/LevelInfoUI.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/progress/PlayerDataManager.h"
#include "data/progress/PlayerPrefKey.h"
#include "data/progress/PlayerPrefManager.h"
#include "data/queries/DataManagerRole.h"
#include "engine/base/Random.h"
#include "engine/scene/Type.h"
#include "engine/ui/Widgets.h"
#include "framework/UButton.h"
#include "framework/sound/USoundManager.h"
#include "guidance/GuideDataManager.h"
#include "level/kitchen/LevelInfoManager.h"
#include "level/prelevel/EntryRules.h"
#include "level/prelevel/LevelInfoBase.h"
#include "screens/dialogs/PayButtonConfig.h"
#include "screens/roles/RoleDisPlayUI.h"
#include "screens/roles/RoleModel.h"
#include "toolkit/KelvoLog.h"
#include "uikit/LoadSpriteManager.h"
#include "uikit/LocalizationManager.h"
#include "uikit/Popup.h"
#include "uikit/SoundManager.h"
#include "uikit/TipsUIManager.h"

namespace {

constexpr float kDepth = -300;
/// From the end of the open animation to the tutorial's turn and the first accepted tap.
constexpr float kGuideDelay = 0.03f;

}  // namespace

ENGINE_REGISTER(LevelInfoUI);

void LevelInfoUI::Describe(engine::Type<LevelInfoUI>& type) {
    using Self = LevelInfoUI;
    type.Base<UScreen>().Field("AudioTime", &Self::AudioTime).Field("notUseSkillTime", &Self::notUseSkillTime);
    type.Field("popAnim", &Self::popAnim).Field("itemParent", &Self::itemParent);
    type.Field("modelNameTxt", &Self::modelNameTxt).Field("modelParent", &Self::modelParent);
    type.Field("LinUpTxt", &Self::LinUpTxt).Field("linUpObj", &Self::linUpObj).Field("buyConfig", &Self::buyConfig);
    type.Field("linedUpObj", &Self::linedUpObj);
    type.Field("heroSkillImg", &Self::heroSkillImg).Field("skillImg", &Self::skillImg);
    type.Field("skillUseBtn", &Self::skillUseBtn).Field("useSkillObj", &Self::useSkillObj);
    type.Field("skillName", &Self::skillName).Field("skillDesTxt", &Self::skillDesTxt);
    type.Field("skillTimeTxt", &Self::skillTimeTxt);
    type.Handler("OnRightChangeClick", &Self::OnRightChangeClick)
        .Handler("OnLeftChangeClick", &Self::OnLeftChangeClick);
    type.Handler("OnLinUpClick", &Self::OnLinUpClick).Handler("OnBuyRoleClick", &Self::OnBuyRoleClick);
    type.Handler("OnUseSkillClick", &Self::OnUseSkillClick).Handler("OnSkillClick", &Self::OnSkillClick);
    type.Handler("OnItemClick", &Self::OnItemClick).Handler("CloseLevelInfo", &Self::CloseLevelInfo);
}

void LevelInfoUI::Show(int chapter, int levelId, engine::Action OnRoleChange) {
    const engine::Ref<LevelInfoUI> dialog = OpenSelf();
    dialog->levelId = levelId;
    LevelInfoManager::Instance().SetLevel(chapter, levelId);
    dialog->RoleLinUpChange = std::move(OnRoleChange);
    dialog->InitLevelInfoData(chapter, levelId);
    dialog->ShowUIinAnim();
}

void LevelInfoUI::Show() {
    // The level, section and cook stay as they were. No animation plays here that would open the
    // gate later, so it is opened at once.
    OpenSelf()->isCanClick = true;
}

EndItemType LevelInfoUI::CalculateLevelCommond(const UDataLevel& level) {
    // A lose condition outranks the level type: a level that counts customers and also has one
    // gives ConditionFail.
    if (level.lostCondition != 0) return EndItemType::ConditionFail;
    const bool countsCustomers = level.levelType == static_cast<int>(EndLevelType::NpcCnt);
    return countsCustomers ? EndItemType::Target_NotEnought : EndItemType::TIME_NotEnough;
}

void LevelInfoUI::_Awake() {
    // Taps stay shut until OnOpenAnimPlayEnd lets them in.
    isCanClick = false;
    specialBackFunction = [this] { CloseLevelInfo(); };
}

void LevelInfoUI::OnFrame() {
    // A cook without idle voices leaves the timer untouched.
    if (!roleDt || roleDt->idleAudio.empty()) return;
    invertTime -= engine::Time::Delta();
    if (invertTime > 0) return;
    const std::vector<std::string> voices = engine::Split(roleDt->idleAudio, ';');
    SoundManager::Instance().PlayRoleAudio(engine::Random::Pick(voices));
    // The random shift keeps the voices from sounding regular: with an AudioTime of 10, a draw of
    // -2 makes the next wait 8 seconds.
    invertTime = AudioTime + static_cast<float>(engine::Random::Range(-2, 2));
}

void LevelInfoUI::CloseLevelInfo() {
    if (!isCanClick) return;
    // Shut before the animation starts, so that a second tap cannot close the dialog twice. The
    // section has a gate of its own, which is shut as well.
    isCanClick = false;
    if (itemInfo) itemInfo->SetCanClick(false);
    CloseDialog(popAnim, RoleLinUpChange);
    LevelInfoManager::Instance().ChapterEnter(false);
}

void LevelInfoUI::InitLevelInfoData(int chapter, int level) {
    USoundManager::Play(USoundManager::kPopupSound);
    curChapterId = chapter;
    SetDepth(kDepth);
    // The dialog can be set up again for another level, so the old section has to go before
    // CreateSection puts a new one under the same parent.
    if (itemInfo) itemInfo->node->DestroyNow();
    levelData = DataManagerLevel::GetLevelForId(chapter, level);
    if (!levelData) return engine::Log::Error("关卡数据为空:");
    levelType = DataManagerLevel::GetLevelType(level);
    CreateSection();

    // A saved cook that is not found gives a negative index, which becomes 0, and the carousel
    // starts at the first cook.
    curHeroIndex = std::max(0, DataManagerRole::GetRoleInd(PlayerDataManager::GetLinUpHero()));
    totleCnt = DataManagerRole::GetAllRoleCnt();
    heroSkillImg->node->SetActive(levelType == LevelType::ENDLESS);
    // A player with no saved choice carries the skill.
    curUseType = PlayerPrefManager::Instance().GetPlayerprefIntVal(PlayerPrefKey::RoleIsCarrySkill, 1);
    useSkillObj->SetActive(curUseType == 1);
    skillUseBtn->SetEnabled(curUseType != 1);
    // Passing false keeps the saved line-up as it is. Opening the dialog is no choice of a cook,
    // and the index may only be the fallback 0.
    FlushModel(false);
    const engine::Action enter = [this] { EnterGame(); }, load = [this] { LoadGame(); };
    // The section is null when its prefab could not be made; the rest of the dialog is set up all
    // the same.
    if (itemInfo) itemInfo->Init(*levelData, enter, load);
}

void LevelInfoUI::CreateSection() {
    static constexpr const char* kSections[] = {"ItemNormal", "ItemEndless", "ItemActivity"};
    // The level type is the index, so the names must stay in the order of the enum's values, and a
    // new type needs an entry here.
    const std::string name = kSections[static_cast<int>(levelType)];
    const engine::Ref<engine::Node> section = engine::Instantiate("UIPrefabs/LevelInfo/" + name, itemParent);
    if (!section) return KelvoLog::Error("关卡预制体错误");
    section->ResetPlacement();
    itemInfo = section->Get<LevelInfoBase>();
}

void LevelInfoUI::ShowUIinAnim() {
    if (popAnim) popAnim->Open(engine::Owned(this, [this] { OnOpenAnimPlayEnd(); }));
}

void LevelInfoUI::OnOpenAnimPlayEnd() {
    // Taps wait until the tutorial check has run, so that none can get in ahead of it.
    isCanClick = false;
    engine::Tween::DelayedCall(this, kGuideDelay, [this] {
        GuideDataManager::Instance().CheckCurUIGuide(C_NAME, UIConditionType::NONE, true);
        isCanClick = true;
    });
}

bool LevelInfoUI::OwnsRole() const {
    return roleDt && DataManager::getCount(*roleDt) > 0;
}

// Redraws the dialog for the cook at `curHeroIndex`. With `recored` true it also saves that cook
// as the line-up, provided the cook is owned, so turning past one that is not owned leaves the
// saved choice alone.
void LevelInfoUI::FlushModel(bool recored) {
    roleDt = DataManagerRole::FindRoleDataByIndex(curHeroIndex);
    if (!roleDt) return KelvoLog::Error("角色数据为空:" + engine::ToText(curHeroIndex));
    modelNameTxt->SetText(roleDt->name);
    ReplaceRoleModel(levelModelObj, *roleDt, modelParent);
    // Saved before the comparison below, so that a cook just chosen already shows as lined up.
    if (recored && OwnsRole()) PlayerDataManager::SetLinUpHero(roleDt->id);
    if (!roleDt->enterAudio.empty()) SoundManager::Instance().PlayRoleAudio(roleDt->enterAudio);

    const bool linedUp = PlayerDataManager::GetLinUpHero() == roleDt->id;
    LocalizationManager::SetTextLocalization(LinUpTxt, linedUp ? "Linup" : "NoLinUp");
    if (linedUpObj) linedUpObj->SetActive(linedUp);
    linUpObj->SetActive(OwnsRole() && levelType == LevelType::ENDLESS);
    // OfferRole is asked only about a cook that is not owned, since it can grant one as a side
    // effect.
    const bool onOffer = !OwnsRole() && OfferRole();
    buyConfig->node->SetActive(onOffer);
    // The skill switch belongs to the other kinds of level; in an endless one this place in the
    // flow is taken by the line-up button.
    skillUseBtn->node->SetActive(OwnsRole() && levelType != LevelType::ENDLESS);
    ShowSkill();
    // A new cook starts with a full wait and does not inherit what was left of the last one's.
    invertTime = AudioTime;
}

bool LevelInfoUI::OfferRole() {
    const UPayItem* price = DataManager::getPayItem(*roleDt, UDealPayReason::购买, 1);
    if (!price) {
        KelvoLog::Error("计费填写错误，查找不到角色的购买数据:" + engine::ToText(roleDt->id));
        return false;
    }
    if (price->IsFree()) {
        // A free cook is granted on sight. False then tells FlushModel that there is nothing to
        // sell, so the buy button stays hidden.
        DataManager::setCount(*roleDt, 1);
        return false;
    }
    buyConfig->init(
        price, [id = roleDt->id] { return DataManager::getCount(id) <= 0; },
        LocalizationManager::GetLocalizationText("buy"), {}, TypeButtonPay::Unlock);
    return true;
}

void LevelInfoUI::ShowSkill() {
    skillDt = DataManagerRole::FindSkillDataById(roleDt->skillBox);
    if (!skillDt) return;
    LoadSpriteManager::LoadSpriteByName(skillImg, skillDt->namePic);
    LoadSpriteManager::LoadSpriteByName(heroSkillImg, skillDt->namePic);
    skillName->SetText(skillDt->name);
    LocalizationManager::SetTextLocalization(skillDesTxt, "useroleskill", roleDt->name);
    reduceTimes = PlayerDataManager::GetSkillUsesLeft(*skillDt);
    LocalizationManager::SetTextLocalization(skillTimeTxt, "skillreducetime", reduceTimes);
}

void LevelInfoUI::TurnCarousel(int step) {
    if (!isCanClick || totleCnt <= 0) return;
    // Adding the count keeps the sum from going below zero on a step back: with 5 cooks, 0 and a
    // step of -1 give 4, and 4 with a step of 1 gives 0.
    curHeroIndex = (curHeroIndex + step + totleCnt) % totleCnt;
    FlushModel(true);
}

void LevelInfoUI::OnLinUpClick() {
    if (!isCanClick) return;
    if (!OwnsRole()) return TipsUIManager::Instance().ShowTips("HaveNoRole");
    PlayerDataManager::SetLinUpHero(roleDt->id);
    LocalizationManager::SetTextLocalization(LinUpTxt, "Linup");
    if (linedUpObj) linedUpObj->SetActive(true);
}

void LevelInfoUI::OnBuyRoleClick() {
    if (!isCanClick) return;
    if (!roleDt) return KelvoLog::Error("技能数据获取失败");
    // The id is taken at the time of the tap, because the carousel may show another cook by the
    // time the payment is answered.
    const auto onAnswer = [this, id = roleDt->id](bool paid) {
        if (!paid) return;
        TipsUIManager::Instance().ShowTips("BuySuccess");
        // The price record may grant the cook already; either way it is owned once.
        DataManager::setCount(id, 1);
        // Comes after the grant, because the redraw reads ownership to save the line-up and to
        // hide the offer.
        FlushModel(true);
        RoleDisPlayUI::Show(id);
    };
    DataManager::dealPay(*roleDt, UDealPayReason::购买, engine::Owned(this, onAnswer), BuyPageId::LevelInfoUI, 1);
}

void LevelInfoUI::OnUseSkillClick() {
    curUseType = curUseType == 1 ? 0 : 1;
    PlayerPrefManager::Instance().SavePlayerprefIntVal(PlayerPrefKey::RoleIsCarrySkill, curUseType);
    useSkillObj->SetActive(curUseType == 1);
    skillUseBtn->SetEnabled(false);
}

void LevelInfoUI::OnSkillClick() {
    const UDataEndLessLevel* endless = DataManagerLevel::GetEndless(curChapterId);
    // A chapter without an endless level shows no tip, as there is no name to put in it.
    if (endless) TipsUIManager::Instance().ShowTips("useskilltips", endless->name);
}

void LevelInfoUI::OnItemClick(int itemType) {
    if (!isCanClick) return;
    if (itemType <= 0) return engine::Log::Error("道具类型填写错误");
    // Positive numbers are passed on unchecked; one without a stage item is logged there and opens
    // nothing.
    EntryRules::OfferStageItem(static_cast<EndItemType>(itemType));
}
