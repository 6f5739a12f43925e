/*
 * Builds the scrolling row of chapter cards and keeps its arrows in step with the scroll position.
 * The cards are placed by hand from left to right, the row is sized to fit them, and a frame later
 * it is centred on the highest opened chapter. Cards report back through callbacks: a chosen
 * chapter becomes the current one and the map opens, while a claimed award is only saved and the
 * list stays.
 */
#include "screens/chapters/ChapterUI.h"

#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerLevel.h"
#include "data/records/UDataChapter.h"
#include "engine/scene/Type.h"
#include "engine/ui/Widgets.h"
#include "guidance/GuideDataManager.h"
#include "screens/chapters/ChapterDataManager.h"
#include "screens/chapters/ChapterIcon.h"
#include "screens/map/MenuUI.h"
#include "screens/map/Scrolling.h"
#include "uikit/SoundManager.h"

void ChapterUI::Describe(engine::Type<ChapterUI>& type) {
    type.Base<UScreen>()
        .Field("moveVal", &ChapterUI::moveVal)
        .Field("moveTime", &ChapterUI::moveTime)
        .Field("leftObj", &ChapterUI::leftObj)
        .Field("rightObj", &ChapterUI::rightObj)
        .Field("iconParent", &ChapterUI::iconParent)
        .Field("s_Rect", &ChapterUI::s_Rect)
        .Field("rectSpace", &ChapterUI::rectSpace)
        .Handler("OnCloseUI", &ChapterUI::OnCloseUI)
        .Handler("OnLeftChangeClick", &ChapterUI::OnLeftChangeClick)
        .Handler("OnRightClick", &ChapterUI::OnRightClick);
}

void ChapterUI::Show() {
    OpenSelf();
}

void ChapterUI::_Awake() {
    SoundManager::Instance().PlayBgSound("菜单背景音乐");
    specialBackFunction = [this] { OnCloseUI(); };
    RefreshArrows();
    // The arrows follow the changes that the view reports, so the click handlers need not refresh
    // them.
    s_Rect->onValueChanged.Add(this, [this](engine::Vec2) { RefreshArrows(); });
    BuildCards();
}

void ChapterUI::OnFirstFrame() {
    GuideDataManager::Instance().CheckCurUIGuide(C_NAME, UIConditionType::NONE, true);
}

void ChapterUI::BuildCards() {
    const engine::Template cardTemplate = engine::Template::Load("UIPrefabs/ChapterIcon/ChapterIcon");
    const float margin = static_cast<float>(rectSpace);
    float cardWidth = 0.0f;
    float left = margin;
    DataManagerLevel::LoopChapter([&](const UDataChapter& chapter) {
        const engine::Ref<engine::Node> card = cardTemplate.Instantiate(iconParent);
        card->ResetPlacement();
        card->SetName("ChapterIcon");
        cardWidth = card->Size().x;
        // `left` is the card's left edge and the position is its middle. With a margin of 200 and
        // cards 400 wide, the middles lie at 400, 800 and 1200.
        card->SetAnchoredPosition({left + cardWidth * 0.5f, 0.0f});
        card->Get<ChapterIcon>()->InitIconData(
            chapter, 0, engine::Owned(this, [this](const UDataChapter& tapped) { OnItemClickBackFunc(tapped); }),
            engine::Owned(this, [this](const UDataChapter& claimed) { OnGetAwardBackFunc(claimed); }));
        left += cardWidth;
        return false;
    });
    // `left` already includes the first margin, so only the last one is added: three such cards
    // give 1600.
    iconParent->SetSize({left + margin, iconParent->Size().y});
    StartRoutine(CentreOnNewestChapter(cardWidth));
}

engine::Routine ChapterUI::CentreOnNewestChapter(float cardWidth) {
    co_await engine::NextFrame();
    // The middle of the highest opened card, so 400 * (3 - 0.5) + 200 = 1200 for chapter 3. This
    // holds only if the cards are equally wide and the chapters are numbered from 1 without gaps.
    const float x =
        cardWidth * (static_cast<float>(PlayerDataManager::GetChapterNum()) - 0.5f) + static_cast<float>(rectSpace);
    s_Rect->SetHorizontalPosition(ScrollPositionCentredOn(x, iconParent->Size().x));
    RefreshArrows();
}

void ChapterUI::RefreshArrows() {
    const float position = s_Rect->HorizontalPosition();
    // The position runs from 0 to 1, and within a tenth of an end the arrow towards that end is
    // hidden.
    leftObj->SetActive(position > 0.1f);
    rightObj->SetActive(position < 0.9f);
}

void ChapterUI::ScrollBy(float distance) {
    // The clamp stops the row at its ends: from 0.7 a step of 0.5 would give 1.2 and goes to 1.
    s_Rect->TweenHorizontalPosition(engine::Clamp01(s_Rect->HorizontalPosition() + distance), moveTime);
}

void ChapterUI::OnLeftChangeClick() {
    ScrollBy(-moveVal);
}

void ChapterUI::OnRightClick() {
    ScrollBy(moveVal);
}

void ChapterUI::OnCloseUI() {
    HidePanelSelf(true);
    MenuUI::Show();
}

void ChapterUI::OnItemClickBackFunc(const UDataChapter& chapterData) {
    // Stored before the list closes, so that the choice is in place when the map opens.
    ChapterDataManager::Instance().SetChapter(chapterData.chapter);
    OnCloseUI();
}

// The card calls this before it shows the award and then refreshes its cup from what is saved
// here.
void ChapterUI::OnGetAwardBackFunc(const UDataChapter& chapterDt) {
    PlayerDataManager::SetChapterOpenAward(chapterDt.chapter);
}

ENGINE_REGISTER(ChapterUI);
