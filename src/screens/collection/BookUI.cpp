/*
 * Shows the dishes as a book with two facing pages. The scene's fields are gathered into two Page
 * records, so that the same code can fill either side. Opening sorts the dishes by unlock level
 * and picks the pair to start with; turning moves `foodIndex` and fills both pages again under a
 * fade. For each dish the saved lists decide whether it is still unknown, newly met and due a
 * reveal, or shown at once. `isCanClick` is shared by both pages and blocks turning during the
 * fade.
 */
#include "screens/collection/BookUI.h"

#include <algorithm>

#include "data/progress/PlayerPrefKey.h"
#include "data/progress/PlayerPrefManager.h"
#include "data/queries/DataManagerFood.h"
#include "engine/scene/Type.h"
#include "engine/ui/Widgets.h"
#include "framework/sound/USoundManager.h"
#include "level/kitchen/StuffDataManager.h"
#include "uikit/LoadSpriteManager.h"
#include "uikit/LocalizationManager.h"
#include "uikit/Popup.h"

using engine::Ref;
using engine::Tween;

ENGINE_REGISTER(BookUI);

namespace {

/// Seconds from the start of the reveal effect until the dish appears in it.
constexpr float kRevealPictureDelay = 0.5f;

// Serves both as the sorting key and as the level named on the page of a dish not yet met.
int UnlockLevel(const UDataFood* food) {
    return StuffDataManager::Instance().CalculateFoodDeLockLevel(food->id);
}

}  // namespace

void BookUI::Describe(engine::Type<BookUI>& type) {
    type.Base<UScreen>()
        .Field("fadeInTime", &BookUI::fadeInTime)
        .Field("fadeOutTime", &BookUI::fadeOutTime)
        .Field("waiTime", &BookUI::waiTime)
        .Field("effectTime", &BookUI::effectTime)
        .Field("popAnim", &BookUI::popAnim)
        .Field("leftFoodIcon", &BookUI::leftFoodIcon)
        .Field("leftStuffIcon", &BookUI::leftStuffIcon)
        .Field("leftFoodNameTxt", &BookUI::leftFoodNameTxt)
        .Field("leftFoodDesTxt", &BookUI::leftFoodDesTxt)
        .Field("leftPageNum", &BookUI::leftPageNum)
        .Field("leftlevelOpenTxt", &BookUI::leftlevelOpenTxt)
        .Field("leftEffectObj", &BookUI::leftEffectObj)
        .Field("rightFoodIcon", &BookUI::rightFoodIcon)
        .Field("rightStuffIcon", &BookUI::rightStuffIcon)
        .Field("rightFoodNameTxt", &BookUI::rightFoodNameTxt)
        .Field("rightFoodDesTxt", &BookUI::rightFoodDesTxt)
        .Field("rightPageNum", &BookUI::rightPageNum)
        .Field("rightLevelOpenTxt", &BookUI::rightLevelOpenTxt)
        .Field("rightEffectObj", &BookUI::rightEffectObj)
        .Field("lectCHangeBtn", &BookUI::lectCHangeBtn)
        .Field("rightChangeObj", &BookUI::rightChangeObj)
        .Handler("OnLeftChangeClick", &BookUI::OnLeftChangeClick)
        .Handler("OnRightChangeClick", &BookUI::OnRightChangeClick)
        .Handler("OnCloseClick", &BookUI::OnCloseClick);
}

void BookUI::Show(engine::Action OnFunc) {
    OpenSelf()->OnBackFunc = std::move(OnFunc);
}

void BookUI::_Awake() {
    // The values are matched by position, so they have to keep the order of Page's members. The
    // last one is the reveal, which starts empty.
    left = {leftFoodIcon, leftStuffIcon,    leftFoodNameTxt, leftFoodDesTxt,
            leftPageNum,  leftlevelOpenTxt, leftEffectObj,   {}};
    right = {rightFoodIcon, rightStuffIcon,    rightFoodNameTxt, rightFoodDesTxt,
             rightPageNum,  rightLevelOpenTxt, rightEffectObj,   {}};
    USoundManager::Play(USoundManager::kPopupSound);
    SetDepth(-500.0f);
    specialBackFunction = [this] { OnCloseClick(); };

    foodDataList = DataManagerFood::GetAllDisPlayFoodData();
    // Lowest unlock level first. The sort is stable, so dishes of the same level keep the order in
    // which they were delivered.
    std::ranges::stable_sort(foodDataList, {}, UnlockLevel);
    totleCnt = static_cast<int>(foodDataList.size());
    foodIndex = CalculateFoodIndex();
    // The first pair appears without a fade, as there is nothing to fade from.
    FlushUIData(foodIndex, false);
}

// Opens the book at the dish that has waited longest for its reveal: from "12;7" it takes 12. If
// no number can be read, `oldest` is empty and equals no id, so the book opens at the start.
int BookUI::CalculateFoodIndex() const {
    const std::string waiting = PlayerPrefManager::Instance().GetPlayerprefStringVal(PlayerPrefKey::FoodNewBlockList);
    const std::optional<int> oldest = engine::ParseInt(engine::Split(waiting, ';').front());
    for (int position = 0; position < totleCnt; ++position) {
        // Left pages have even positions. A dish at 5 is on the right, so the pair starts at 4.
        if (foodDataList[position]->id == oldest) return position - position % 2;
    }
    return 0;
}

void BookUI::OnCloseClick() {
    // Stops what is left of the reveals, so that no picture or effect appears while the book
    // closes.
    left.reveal.Kill();
    right.reveal.Kill();
    CloseDialog(popAnim, OnBackFunc);
}

void BookUI::TurnPage(int step) {
    const int index = foodIndex + step;
    // A turn is ignored during a fade, while the book closes and beyond either end. Steps have to
    // be even, or the pairs would shift against those that CalculateFoodIndex opens.
    if (!isCanClick || IsClosing() || index < 0 || index >= totleCnt) return;
    foodIndex = index;
    FlushUIData(foodIndex, true);
}

void BookUI::FlushUIData(int index, bool showFade) {
    lectCHangeBtn->SetActive(index > 0);
    // With 7 dishes the pair at 4 still has a next one (4 < 5), while the pair at 6 is the last.
    rightChangeObj->SetActive(index < totleCnt - 2);
    // With an odd number of dishes the last right page gets null and announces what is to come.
    const auto dishAt = [this](int pageIndex) { return pageIndex < totleCnt ? foodDataList[pageIndex] : nullptr; };
    FlushLeftData(dishAt(index), index, showFade);
    FlushRightData(dishAt(index + 1), index + 1, showFade);
}

// The old dish fades away over `fadeInTime`, the content changes when that has passed, and the new
// one fades in over `fadeOutTime`. The delayed calls keep a reference to the page, so it has to be
// one that lives as long as the screen.
void BookUI::FlushData(Page& page, const UDataFood* foodData, int pageIndex, bool showFade) {
    if (!showFade) return ShowData(page, foodData, pageIndex);

    isCanClick = false;
    SetDataUIFade(page, fadeInTime, 0.0f);
    Tween::DelayedCall(this, fadeInTime, [this, &page, foodData, pageIndex] { ShowData(page, foodData, pageIndex); });
    // `waiTime` counts from the start of the turn and not from the change of content, so it has to
    // be longer than `fadeInTime`.
    Tween::DelayedCall(this, waiTime, [this, &page] {
        isCanClick = true;
        SetDataUIFade(page, fadeOutTime, 1.0f);
    });
}

void BookUI::SetDataUIFade(const Page& page, float fadeTime, float fadeVal) {
    // The page number is not in the list, so it does not fade and simply changes with the content.
    const Ref<engine::Graphic> parts[] = {page.foodIcon, page.stuffIcon, page.foodDesTxt, page.foodNameTxt,
                                          page.levelOpenTxt};
    for (const Ref<engine::Graphic>& part : parts) part->TweenAlpha(fadeVal, fadeTime);
}

void BookUI::ShowData(Page& page, const UDataFood* foodData, int pageIndex) {
    // A reveal that is still under way belongs to the dish that the page showed before.
    page.reveal.Kill();
    // The page goes back to a neutral state first, so the cases below only add to it. The
    // placeholder picture stays for a missing or unknown dish, and for a new one until its reveal.
    page.effectObj->SetActive(false);
    page.levelOpenTxt->SetText("");
    page.stuffIcon->node->SetActive(false);
    LoadSpriteManager::LoadSpriteByName(page.foodIcon, wenhao, false);
    page.pageNum->SetText(std::to_string(pageIndex + 1));

    if (foodData) {
        ShowDish(page, *foodData);
    } else {
        LocalizationManager::SetTextLocalization(page.foodNameTxt, "ComingSoon");
        LocalizationManager::SetTextLocalization(page.foodDesTxt, "ComingSoon");
    }
}

void BookUI::ShowDish(Page& page, const UDataFood& foodData) {
    PlayerPrefManager& saved = PlayerPrefManager::Instance();
    const bool met = saved.CheckPlayerPrefVal(PlayerPrefKey::FoodDeBlockingList, foodData.id);
    page.foodNameTxt->SetText(foodData.name);
    // The name is always shown, but the description is held back until the dish is met.
    page.foodDesTxt->SetText(met ? foodData.foodDescribe : "");

    if (!met) {
        // The dish is met as soon as a level that serves it starts, also when that level was passed long ago.
        LocalizationManager::SetTextLocalization(page.levelOpenTxt, "bookLvOpen", UnlockLevel(&foodData));
    } else if (saved.CheckPlayerPrefVal(PlayerPrefKey::FoodNewBlockList, foodData.id)) {
        // Struck off before the effect plays, so a reveal is not repeated even if the page is
        // turned or the book closed halfway.
        saved.RemovePlayerprefVal(PlayerPrefKey::FoodNewBlockList, foodData.id);
        Reveal(page, foodData);
    } else {
        ShowFoodIcon(page, foodData);
    }
}

void BookUI::Reveal(Page& page, const UDataFood& foodData) {
    // The first delay leads to the effect and the second to the picture. Both are kept in
    // `page.reveal` in turn, so a single Kill stops whichever is pending.
    page.reveal = Tween::DelayedCall(this, effectTime, [this, &page, &foodData] {
        page.effectObj->SetActive(true);
        page.reveal =
            Tween::DelayedCall(this, kRevealPictureDelay, [&page, &foodData] { ShowFoodIcon(page, foodData); });
    });
}

void BookUI::ShowFoodIcon(const Page& page, const UDataFood& foodData) {
    // The first name is the main picture and the last the additional one: "a;b" shows a and b,
    // while "a" alone leaves the second picture hidden.
    const std::vector<std::string> foodIconArr = engine::Split(foodData.foodIcon, ';');
    LoadSpriteManager::LoadSpriteByName(page.foodIcon, foodIconArr.front(), false);
    page.stuffIcon->node->SetActive(foodIconArr.size() > 1);
    if (foodIconArr.size() > 1) LoadSpriteManager::LoadSpriteByName(page.stuffIcon, foodIconArr.back(), false);
}
