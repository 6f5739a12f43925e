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

int UnlockLevel(const UDataFood* food) {
    return StuffDataManager::Instance().CalculateFoodDeLockLevel(food->id);
}

}  // namespace

void BookUI::Page::Describe(engine::Type<Page>& type) {
    type.Field("foodIcon", &Page::foodIcon)
        .Field("stuffIcon", &Page::stuffIcon)
        .Field("foodNameTxt", &Page::foodNameTxt)
        .Field("foodDesTxt", &Page::foodDesTxt)
        .Field("pageNum", &Page::pageNum)
        .Field("levelOpenTxt", &Page::levelOpenTxt)
        .Field("effectObj", &Page::effectObj);
}

void BookUI::Describe(engine::Type<BookUI>& type) {
    type.Base<UScreen>()
        .Field("fadeInTime", &BookUI::fadeInTime)
        .Field("fadeOutTime", &BookUI::fadeOutTime)
        .Field("waiTime", &BookUI::waiTime)
        .Field("effectTime", &BookUI::effectTime)
        .Field("popAnim", &BookUI::popAnim)
        .Field("left", &BookUI::left)
        .Field("right", &BookUI::right)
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
    USoundManager::Play(USoundManager::kPopupSound);
    SetDepth(-500.0f);
    specialBackFunction = [this] { OnCloseClick(); };

    foodDataList = DataManagerFood::GetAllDisPlayFoodData();
    std::ranges::stable_sort(foodDataList, {}, UnlockLevel);
    totleCnt = static_cast<int>(foodDataList.size());
    foodIndex = CalculateFoodIndex();
    FlushUIData(foodIndex, false);
}

int BookUI::CalculateFoodIndex() const {
    const std::string waiting = PlayerPrefManager::Instance().GetPlayerprefStringVal(PlayerPrefKey::FoodNewBlockList);
    const std::optional<int> oldest = engine::ParseInt(engine::Split(waiting, ';').front());
    for (int position = 0; position < totleCnt; ++position) {
        if (foodDataList[position]->id == oldest) return position - position % 2;
    }
    return 0;
}

void BookUI::OnCloseClick() {
    left.reveal.Kill();
    right.reveal.Kill();
    CloseDialog(popAnim, OnBackFunc);
}

void BookUI::TurnPage(int step) {
    const int index = foodIndex + step;
    if (!isCanClick || IsClosing() || index < 0 || index >= totleCnt) return;
    foodIndex = index;
    FlushUIData(foodIndex, true);
}

void BookUI::FlushUIData(int index, bool showFade) {
    lectCHangeBtn->SetActive(index > 0);
    rightChangeObj->SetActive(index < totleCnt - 2);
    if (!showFade) {
        ShowSpread(index);
        return;
    }

    isCanClick = false;
    SetDataUIFade(fadeInTime, 0.0f);
    Tween::DelayedCall(this, fadeInTime, [this, index] { ShowSpread(index); });
    Tween::DelayedCall(this, waiTime, [this] {
        isCanClick = true;
        SetDataUIFade(fadeOutTime, 1.0f);
    });
}

void BookUI::SetDataUIFade(float fadeTime, float fadeVal) {
    for (const Page* page : {&left, &right}) {
        const Ref<engine::Graphic> parts[] = {page->foodIcon, page->stuffIcon, page->foodDesTxt, page->foodNameTxt,
                                              page->levelOpenTxt};
        for (const Ref<engine::Graphic>& part : parts) part->TweenAlpha(fadeVal, fadeTime);
    }
}

void BookUI::ShowSpread(int index) {
    ShowData(left, index);
    ShowData(right, index + 1);
}

void BookUI::ShowData(Page& page, int pageIndex) {
    // A reveal that is still under way belongs to the dish that the page showed before.
    page.reveal.Kill();
    page.effectObj->SetActive(false);
    page.levelOpenTxt->SetText("");
    page.stuffIcon->node->SetActive(false);
    LoadSpriteManager::LoadSpriteByName(page.foodIcon, wenhao, false);
    page.pageNum->SetText(std::to_string(pageIndex + 1));

    if (pageIndex < totleCnt) {
        ShowDish(page, *foodDataList[pageIndex]);
    } else {
        LocalizationManager::SetTextLocalization(page.foodNameTxt, "ComingSoon");
        LocalizationManager::SetTextLocalization(page.foodDesTxt, "ComingSoon");
    }
}

void BookUI::ShowDish(Page& page, const UDataFood& foodData) {
    PlayerPrefManager& saved = PlayerPrefManager::Instance();
    const bool met = saved.CheckPlayerPrefVal(PlayerPrefKey::FoodDeBlockingList, foodData.id);
    page.foodNameTxt->SetText(foodData.name);
    page.foodDesTxt->SetText(met ? foodData.foodDescribe : "");

    if (!met) {
        LocalizationManager::SetTextLocalization(page.levelOpenTxt, "lvOpen", UnlockLevel(&foodData));
    } else if (saved.CheckPlayerPrefVal(PlayerPrefKey::FoodNewBlockList, foodData.id)) {
        saved.RemovePlayerprefVal(PlayerPrefKey::FoodNewBlockList, foodData.id);
        Reveal(page, foodData);
    } else {
        ShowFoodIcon(page, foodData);
    }
}

void BookUI::Reveal(Page& page, const UDataFood& foodData) {
    page.reveal = Tween::DelayedCall(this, effectTime, [this, &page, &foodData] {
        page.effectObj->SetActive(true);
        page.reveal =
            Tween::DelayedCall(this, kRevealPictureDelay, [&page, &foodData] { ShowFoodIcon(page, foodData); });
    });
}

void BookUI::ShowFoodIcon(const Page& page, const UDataFood& foodData) {
    const std::vector<std::string> foodIconArr = engine::Split(foodData.foodIcon, ';');
    LoadSpriteManager::LoadSpriteByName(page.foodIcon, foodIconArr.front(), false);
    page.stuffIcon->node->SetActive(foodIconArr.size() > 1);
    if (foodIconArr.size() > 1) LoadSpriteManager::LoadSpriteByName(page.stuffIcon, foodIconArr.back(), false);
}
