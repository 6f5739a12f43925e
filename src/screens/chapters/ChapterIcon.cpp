/*
 * Draws one card of the chapter list from its record and answers the taps on it. InitIconData
 * fills the card in a fixed order: whether the chapter is opened is settled first, that decides
 * the stars and the gates, and the gates decide how the picture looks. The cup follows another
 * rule, since it depends on the next chapter's gates and on whether the award was claimed.
 * Choosing a chapter and saving a claim are left to the two callbacks that the list hands in.
 */
#include "screens/chapters/ChapterIcon.h"

#include "data/DataManager.h"
#include "data/GameCommonLogicMgr.h"
#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerLevel.h"
#include "data/records/UDataChapter.h"
#include "data/records/UDataEndLessLevel.h"
#include "engine/anim/Tweener.h"
#include "engine/base/Strings.h"
#include "engine/scene/Type.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widgets.h"
#include "platform/USDKUtils.h"
#include "screens/awards/AwardDisPlayUI.h"
#include "screens/chapters/ChapterDataManager.h"
#include "uikit/LoadSpriteManager.h"
#include "uikit/LocalizationManager.h"
#include "uikit/TipsUIManager.h"

namespace {

// The picture of the current chapter is drawn slightly see-through, which sets it apart from the
// other cards.
constexpr float CurrentChapterAlpha = 0.785f;

}  // namespace

void ChapterIcon::Describe(engine::Type<ChapterIcon>& type) {
    type.Field("cupImg", &ChapterIcon::cupImg)
        .Field("starParent", &ChapterIcon::starParent)
        .Field("starSld", &ChapterIcon::starSld)
        .Field("starNumTxt", &ChapterIcon::starNumTxt)
        .Field("chapterName", &ChapterIcon::chapterName)
        .Field("titleObj", &ChapterIcon::titleObj)
        .Field("titleTxt", &ChapterIcon::titleTxt)
        .Field("chapterImg", &ChapterIcon::chapterImg)
        .Field("lockObj", &ChapterIcon::lockObj)
        .Field("btnObj", &ChapterIcon::btnObj)
        .Field("desTxt", &ChapterIcon::desTxt)
        .Field("lockDesTxt", &ChapterIcon::lockDesTxt)
        .Field("topObj", &ChapterIcon::topObj)
        .Field("endlessNameTxt", &ChapterIcon::endlessNameTxt)
        .Field("endlessObj", &ChapterIcon::endlessObj)
        .Field("levelOpenTxt", &ChapterIcon::levelOpenTxt)
        .Field("desImg1", &ChapterIcon::desImg1)
        .Field("falseImg1", &ChapterIcon::falseImg1)
        .Field("desImg2", &ChapterIcon::desImg2)
        .Field("falseImg2", &ChapterIcon::falseImg2)
        .Handler("OnIconClick", &ChapterIcon::OnIconClick)
        .Handler("OnBoxAwardClick", &ChapterIcon::OnBoxAwardClick)
        .Handler("OnEndlessLevelClick", &ChapterIcon::OnEndlessLevelClick);
}

void ChapterIcon::InitIconData(const UDataChapter& data, int /*openId*/, ChapterAction BackFunc,
                               ChapterAction awardBackFunc) {
    // Only the address is kept, so the record has to outlive the card.
    chapterData = &data;
    // Both callbacks are later called without a test, so neither may be empty.
    IconBackFunc = std::move(BackFunc);
    chapterAwardFunc = std::move(awardBackFunc);
    chapterName->SetText(data.name);
    chapterName->node->SetActive(!data.chapterOpen);
    titleTxt->SetText(data.name);
    titleObj->SetActive(data.chapterOpen);
    LoadSpriteManager::LoadSpriteByName(chapterImg, data.Icon, false);

    // No chapter comes before the first to open it.
    if (data.chapter <= 1 && !DataManager::isGet(data)) DataManager::setCount(data, 1);
    // Read after the first chapter has been granted, so that its card shows as opened from the
    // very first time.
    const bool opened = DataManager::isGet(data);
    ShowStars(opened);
    const bool gatesMet = ShowGates(opened);

    // The cup is grey until this chapter meets its successor's gates. On the last chapter it stays
    // grey, as there is no successor.
    LoadSpriteManager::ChangeSpriteGray(cupImg, !ChapterDataManager::Instance().JudgeChapterIsOpen(data));
    RefreshCup();
    LoadSpriteManager::ChangeSpriteGray(chapterImg, !gatesMet);
    const bool isCurrent = gatesMet && data.chapter == ChapterDataManager::Instance().GetChapter();
    chapterImg->SetAlpha(isCurrent ? CurrentChapterAlpha : 1.0f);
    ShowEndless();
}

// A chapter that is not opened shows 0 stars out of its total.
void ChapterIcon::ShowStars(bool opened) {
    const GameCommonLogicMgr& logic = GameCommonLogicMgr::Instance();
    const int stars = opened ? logic.CalculateChapterStarNum(chapterData->chapter) : 0;
    const int most = logic.CalculateChapterAllStarNum(chapterData->chapter);
    // A chapter without any stars to win would otherwise divide by zero.
    const float ratio = most > 0 ? static_cast<float>(stars) / static_cast<float>(most) : 0.0f;
    starNumTxt->SetText(engine::Format("{0}/{1}", stars, most));
    starSld->SetValue(ratio);

    // The ratio is spread over the star pictures, one unit for each. With 5 pictures and half of
    // the stars won it starts at 2.5, and the pictures get 2.5, 1.5, 0.5, -0.5 and -1.5: two full,
    // one half, two empty. SetFill therefore has to accept values outside 0 to 1.
    float unshown = ratio * static_cast<float>(starParent->ChildCount());
    for (const engine::Ref<engine::Node>& star : starParent->Children()) {
        star->Get<engine::Image>()->SetFill(unshown);
        unshown -= 1.0f;
    }
}

bool ChapterIcon::ShowGates(bool opened) {
    const UDataChapter& data = *chapterData;
    // An opened chapter is not measured again, so it stays open on the card whatever its limits
    // are now.
    const ChapterDataManager::Gates gates =
        opened ? ChapterDataManager::Gates{true, true} : ChapterDataManager::CheckGates(data);
    const bool met = gates.AreMet();

    for (const engine::Ref<engine::Node>& unused : {lockObj, btnObj}) {
        if (unused) unused->SetActive(false);
    }
    // A playable chapter shows either the top part or the two lock texts. One that is only
    // announced shows none of them.
    topObj->SetActive(met && data.chapterOpen);
    lockDesTxt->node->SetActive(!met && data.chapterOpen);
    levelOpenTxt->node->SetActive(!met && data.chapterOpen);
    LocalizationManager::SetTextLocalization(lockDesTxt, "staropen", data.chapter - 1, data.starOpen, data.levelOpen);
    LocalizationManager::SetTextLocalization(levelOpenTxt, "chapterLevelOpen", data.levelOpen);
    // One picture of each pair is switched on and its partner is not touched, so both have to
    // start hidden and a card should be filled only once.
    if (!met) {
        (gates.stars ? desImg1 : falseImg1)->SetActive(true);
        (gates.level ? desImg2 : falseImg2)->SetActive(true);
    }
    return met;
}

void ChapterIcon::ShowEndless() {
    // For an announced chapter the record is not looked up, and the null then hides the endless
    // entry. Otherwise the entry appears under the same condition that EnterCookGame checks on a
    // tap.
    const UDataEndLessLevel* endless =
        chapterData->chapterOpen ? DataManagerLevel::GetEndless(chapterData->chapter) : nullptr;
    endlessObj->SetActive(endless &&
                          PlayerDataManager::GetChapterLevel(chapterData->chapter) >= endless->openCondition);
    if (endless) endlessNameTxt->SetText(endless->name);
}

// The cup moves only while an award is earned and not yet claimed.
void ChapterIcon::RefreshCup() {
    const engine::Ref<engine::Tweener> wiggle = cupImg->node->Get<engine::Tweener>();
    if (PlayerDataManager::CheckChapterOpenAward(chapterData->chapter) ||
        !ChapterDataManager::Instance().JudgeChapterIsOpen(*chapterData)) {
        wiggle->Kill();
    } else {
        wiggle->Play();
    }
}

void ChapterIcon::OnIconClick() {
    if (DataManager::isGet(*chapterData)) {
        IconBackFunc(*chapterData);
    } else {
        // A playable chapter is closed by its gates, an announced one is not finished, and the
        // hint tells the two apart.
        TipsUIManager::Instance().ShowTips(chapterData->chapterOpen ? "ChapterNoOpen" : "ComingSoon");
    }
}

void ChapterIcon::OnBoxAwardClick() {
    // The claim is tested first, because a chapter whose award was taken can still meet the gates
    // and would pay again.
    if (PlayerDataManager::CheckChapterOpenAward(chapterData->chapter)) {
        TipsUIManager::Instance().ShowTips("AwardGetAlready");
    } else if (!ChapterDataManager::Instance().JudgeChapterIsOpen(*chapterData)) {
        // Before the award is earned, a tap only previews it: nothing is saved.
        AwardDisPlayUI::ShowPeek(chapterData->nextChapterAward);
    } else {
        // The display pays as it opens and the game can be quit in front of it, so the claim is saved first.
        chapterAwardFunc(*chapterData);
        // Runs after the claim is saved, which is what makes the cup stop moving.
        RefreshCup();
        AwardDisPlayUI::ShowReceive(chapterData->nextChapterAward,
                                    [] { USDKUtils::ULogSender::SendPageLog(false, "奖励展示界面", "章节界面", ""); });
    }
}

void ChapterIcon::OnEndlessLevelClick() {
    // The step to the level details is logged only if the dialog opened. On a refusal
    // EnterCookGame has already dealt with the reason.
    if (ChapterDataManager::Instance().EnterCookGame(chapterData->chapter, true)) {
        USDKUtils::ULogSender::SendPageLog(false, "章节界面", "关卡详情", "");
    }
}

ENGINE_REGISTER(ChapterIcon);
