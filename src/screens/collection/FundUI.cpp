/*
 * Pays diamonds for the stars collected in the current chapter, in return for watched videos. A
 * number of videos first opens the whole list, and after that each row with enough stars costs one
 * more. OnItemClick decides what a tap means in the current state, and OnVideoWatched stores the
 * result and calls RefreshItem, which reads the rows and the video count back from
 * PlayerDataManager. Both kinds of progress share one store: TITLE_KEY holds the count of videos,
 * and a row's index holds its claim.
 */
#include "screens/collection/FundUI.h"

#include <algorithm>

#include "data/GameCommonLogicMgr.h"
#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerLevel.h"
#include "engine/scene/Type.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widgets.h"
#include "framework/language/ULanguageManager.h"
#include "level/kitchen/LevelInfoManager.h"
#include "level/prelevel/LevelInfoUI.h"
#include "platform/SDKManager.h"
#include "screens/awards/AwardDisPlayUI.h"
#include "screens/chapters/ChapterDataManager.h"
#include "screens/dialogs/ConfirmUI.h"
#include "uikit/LoadSpriteManager.h"
#include "uikit/LocalizationManager.h"
#include "uikit/TipsUIManager.h"

using engine::Node;
using engine::Ref;
using engine::Text;

ENGINE_REGISTER(FundUI);

namespace {

// The stored value of a claimed row. Any other value reads as not claimed.
constexpr int kClaimed = 1;
constexpr int kMaxStars = 3;

}  // namespace

void FundUI::Describe(engine::Type<FundUI>& type) {
    type.Base<UScreen>()
        .Field("zDepth", &FundUI::zDepth)
        .Field("activationCount", &FundUI::activationCount)
        .Field("titleTxt", &FundUI::titleTxt)
        .Handler("OnClickBack", &FundUI::OnClickBack);
}

void FundUI::_OnEnable() {
    specialBackFunction = [this] { OnClickBack(); };
}

void FundUI::OnFirstFrame() {
    if (zDepth != 0) SetDepth(static_cast<float>(zDepth));
    chapterId = ChapterDataManager::Instance().CalculateCurChapterId();
    curStar = GameCommonLogicMgr::Instance().CalculateChapterStarNum(chapterId);
    if (titleTxt) LocalizationManager::SetTextLocalization(titleTxt, "FundUITitle", chapterId);

    const Ref<Node> dialog = node->At("Dialog");
    titleInfoTxt = dialog->At<Text>("TitleItem/Info");
    titleAdBtn = dialog->At<engine::Button>("TitleItem/ADBtn");
    titleAdBtn->onClick.Add(this, [this] { OnItemClick(TITLE_KEY); });
    sr = dialog->At<engine::ScrollView>("Scroll View");
    rootH = sr->node->Size().y;

    const UDataChapter* chapter = DataManagerLevel::GetChapter(chapterId);
    // An unknown chapter gives an empty list: the template row is then hidden and the scrolling
    // step returns early.
    MakeItems(chapter ? chapter->Pairs(UDataChapter::starAward_星级奖励, chapter->starAward)
                      : std::vector<std::pair<int, int>>());
    // Sets `receive` on the rows, which ScrollToFirstUnclaimed searches, so it has to come first.
    RefreshItem();
    ScrollToFirstUnclaimed();
}

void FundUI::MakeItems(const std::vector<std::pair<int, int>>& starAward) {
    const Ref<Node> content = sr->node->At("ItemParent");
    const Ref<Node> first = content->Child(0);
    itemH = first->Size().y;

    for (const auto& [stars, diamonds] : starAward) {
        // The index is also the key of the saved claim. Inserting or reordering awards in the
        // chapter data would therefore attach old claims to other rows.
        const int ind = static_cast<int>(items.size());
        const Ref<Node> row = ind == 0 ? first : first->Clone(content);
        row->SetName("Item" + std::to_string(ind));
        row->SetLocalScale(1.0f);
        // Rows hang down from the top: with a height of 120 they lie at 0, -120 and -240.
        row->SetAnchoredPosition({0.0f, -itemH * static_cast<float>(ind)});
        row->At<Text>("Star/Text")->SetText("x" + engine::ToText(stars));
        row->At<Text>("Award/Text")->SetText("x" + engine::ToText(diamonds));
        row->At<engine::Button>("ADBtn")->onClick.Add(this, [this, ind] { OnItemClick(ind); });
        items.push_back({ind, row->At<engine::Image>("ADBtn"), row->At<Text>("ADBtn/Text"), row->At("BgUnrecieve"),
                         stars, diamonds});
    }
    first->SetActive(!items.empty());
    content->SetSize({content->Size().x, itemH * static_cast<float>(items.size())});
}

void FundUI::RefreshItem() {
    // Videos watched, read as none to all that opening takes whatever a damaged save holds.
    titleActivationNum =
        std::clamp(PlayerDataManager::GetChapterStarAward(chapterId, TITLE_KEY), 0, std::max(0, activationCount));
    // Shows how many videos are left: with 3 needed and 1 watched, the text gets 2.
    LocalizationManager::SetTextLocalization(titleInfoTxt, IsActivated() ? "Activation" : "ActivationVideo",
                                             activationCount - titleActivationNum);
    titleAdBtn->node->SetActive(!IsActivated());

    for (FundItem& item : items) {
        item.receive = PlayerDataManager::GetChapterStarAward(chapterId, item.ind) == kClaimed;
        const bool claimable = IsActivated() && !item.receive && curStar >= item.star;
        item.noReceiveObj->SetActive(claimable);
        // A claimed row and one still short of stars share the same button picture; the label
        // below tells them apart.
        LoadSpriteManager::LoadSpriteByName(item.btnImg, claimable ? "Btn_fund_0" : "Btn_fund_02", false);
        item.btnTxt->SetText(ULanguageManager::GetString(item.receive ? "Receive" : "NoReceive"));
    }
}

void FundUI::ScrollToFirstUnclaimed() {
    const float range = itemH * static_cast<float>(items.size()) - rootH;
    if (range <= 0.0f) return;
    // If everything is claimed, this is the number of rows, one past the last, and the clamp below
    // scrolls to the bottom.
    const auto row = static_cast<float>(std::ranges::find(items, false, &FundItem::receive) - items.begin());
    // Puts the middle of the row in the middle of the view, where 1 is the top. With 10 rows of
    // 100 in a view of 400, the range is 600, and row 4 gives 1 - (450 - 200) / 600, about 0.58.
    // Row 0 would give more than 1 and is held at the top.
    sr->SetVerticalPosition(1.0f - engine::Clamp01((itemH * (row + 0.5f) - rootH / 2.0f) / range));
}

void FundUI::OnItemClick(int ind) {
    if (!IsActivated()) {
        if (ind == TITLE_KEY) {
            PlayVideo(TITLE_KEY);
        } else {
            // Until the list is open, a tap on any row offers the opening video instead of the
            // row's award.
            Confirm(titleInfoTxt->GetText(), "ActivationBtn", [this] { PlayVideo(TITLE_KEY); });
        }
    } else if (ind == TITLE_KEY) {
        TipsUIManager::Instance().ShowTips("Activation");
    } else if (items.at(ind).receive) {
        TipsUIManager::Instance().ShowTips("Receive");
    } else if (curStar >= items[ind].star) {
        // Asked before the video, since OnVideoWatched hands out the award without asking again.
        if (AwardDisPlayUI::CanReceive(Award(ind))) PlayVideo(ind);
    } else {
        Confirm(ULanguageManager::GetString("ReceiveTip"), "NoReceive", [this] {
            OnClickBack();
            OpenLevelInfo();
        });
    }
}

void FundUI::Confirm(const std::string& info, const std::string& buttonKey, engine::Action onYes) {
    const auto onAnswer = [onYes = std::move(onYes)](ConfirmCallType answer) {
        // Any other answer does nothing.
        if (answer == ConfirmCallType::Hight) onYes();
    };
    ConfirmUI::Show(info, engine::Owned(this, onAnswer), "", ULanguageManager::GetString(buttonKey));
}

std::string FundUI::Award(int ind) const {
    return AwardText::Of(CurrentType::Diamond, items.at(ind).award);
}

// Nothing is counted or paid here; that waits for the callback.
void FundUI::PlayVideo(int ind) {
    SDKManager::Instance().PlayVideo(VideoType::NORMAL_成长基金,
                                     engine::Owned(this, [this, ind] { OnVideoWatched(ind); }));
}

void FundUI::OnVideoWatched(int ind) {
    if (ind == TITLE_KEY) {
        // Counts on from the clamped number, so a damaged value is replaced too: a saved -2 reads
        // as 0 and becomes 1.
        PlayerDataManager::SetChapterStarAward(chapterId, TITLE_KEY, ++titleActivationNum);
    } else {
        AwardDisPlayUI::ShowReceive(Award(ind));
        PlayerDataManager::SetChapterStarAward(chapterId, ind, kClaimed);
    }
    RefreshItem();
}

void FundUI::OpenLevelInfo() const {
    int levelId = PlayerDataManager::GetChapterLevel(chapterId) + 1;
    // Holds from the last level on: of 40 levels, index 39 gives 40 >= 40. With no further level
    // to move on to, the player is sent to one that still lacks stars. If none does, levelId stays
    // as it is.
    if (DataManagerLevel::GetLevelInd(chapterId, levelId) + 1 >= DataManagerLevel::GetLevelCount(chapterId)) {
        DataManagerLevel::LoopLevel(chapterId, [&levelId](const UDataLevel& level) {
            const bool lacksStar = PlayerDataManager::GetPassLevelStar(level) < kMaxStars;
            if (lacksStar) levelId = level.level;
            return lacksStar;
        });
    }
    LevelInfoManager::Instance().SetLevel(chapterId, levelId);
    LevelInfoUI::Show(chapterId, levelId);
}
