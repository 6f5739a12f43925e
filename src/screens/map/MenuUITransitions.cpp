// Between two chapters: the gate at the end of the map, the train that leaves for a newly opened chapter and the one
// that arrives there. Two saved flags make each journey play once.

#include "data/GameCommonLogicMgr.h"
#include "data/progress/PlayerDataManager.h"
#include "data/progress/PlayerPrefKey.h"
#include "data/progress/PlayerPrefManager.h"
#include "data/queries/DataManagerLevel.h"
#include "data/records/UDataChapter.h"
#include "engine/base/Strings.h"
#include "engine/ui/Widgets.h"
#include "framework/sound/USoundManager.h"
#include "guidance/GuideDataManager.h"
#include "guidance/StoryDataManager.h"
#include "screens/chapters/ChapterDataManager.h"
#include "screens/map/MenuUI.h"
#include "screens/map/Scrolling.h"
#include "uikit/ScaleAnim.h"
#include "uikit/TipsUIManager.h"

namespace {

constexpr float TrainSeconds = 2.0f;
/// How long after the train has set off the gate opens.
constexpr float GateSeconds = 0.6f;
// Passed to USoundManager by both journeys, so the departure in OnStoryEnd and the arrival in
// PlayChapterStartAnim sound alike.
constexpr const char* WhistleSound = "train_whistle";

/// The chapter opened last, until its train has arrived; then 0.
int NewChapter() {
    return PlayerPrefManager::Instance().GetPlayerprefIntVal(PlayerPrefKey::HaveNewChapterOpen);
}

// One flag for the whole game, not one per chapter, so HasTrainLeft has to combine it with the
// player's chapter number.
bool IsDeparturePlayed() {
    return PlayerPrefManager::Instance().CheckPlayerprefVal(PlayerPrefKey::IsPlayOutAnim);
}

// Level nodes without this child are left as they are.
void ShowTrail(const engine::Node& levelNode, bool shown) {
    if (const auto trail = levelNode.FindChild("tuowei")) trail->SetActive(shown);
}

}  // namespace

// Null both when no record exists for the following chapter and when its record is marked as not
// open; callers treat the two alike.
const UDataChapter* MenuUI::NextChapter() const {
    const UDataChapter* next = DataManagerLevel::GetChapter(curChapterId + 1);
    return next && next->chapterOpen ? next : nullptr;
}

// The flag alone cannot tell maps apart. With the player's chapter number at 3 and the flag set,
// this is true on the map of chapter 2 and false on that of chapter 3.
bool MenuUI::HasTrainLeft() const {
    return IsDeparturePlayed() && PlayerDataManager::GetChapterNum() > curChapterId;
}

// The saved number serves both ends of the trip: a stored 3 lets the train leave on the map of
// chapter 2 and arrive on that of chapter 3.
bool MenuUI::IsArrivalDue() const {
    return NewChapter() == curChapterId;
}

// Fetches the map nodes that the other methods here use without checking, so it must run before
// any of them. It ends with RefreshChapterOpen, which needs the gate nodes found just above.
void MenuUI::InitLevelBgData(engine::Node& map) {
    if (GameCommonLogicMgr::Instance().GetSceneRate() == SceneRate::Scene43)
        mapParent->SetLocalScale(TallScreenStretch);

    const engine::Ref<engine::Node> building = map.At("Bg/building");
    oldBuildTran = building->At("building_old");
    newBuildTran = building->At("building_new");
    effectTran = building->At("FX_libaocaidai_02");
    effectTran->SetActive(false);
    // This child may be absent; RefreshChapterOpen makes the same check before touching it.
    nextChapterBtn = building->FindChild("NextChapter");
    if (nextChapterBtn) nextChapterBtn->Get<engine::Button>()->onClick.Add(this, [this] { EnterNextChapter(); });
    // Opposite conditions, so exactly one of the two buildings is visible.
    oldBuildTran->SetActive(!HasTrainLeft());
    newBuildTran->SetActive(HasTrainLeft());

    HUOCHE_InTran = map.At("Trale/HUOCHE_IN");
    HUOCHE_OUTTran = map.At("Trale/HUOCHE_OUT");
    chapterOpenTran = map.At("Bg/ChapterOpen");
    chapterOpenTran->Get<engine::Button>()->onClick.Add(this, [this] { OnChapterDeLockClick(); });
    sldImg = chapterOpenTran->At<engine::Image>("Image/Image");
    targetNumTxt = chapterOpenTran->At<engine::Text>("TargetNumTxt");
    lockTran = chapterOpenTran->At("lock");
    RefreshChapterOpen();
}

void MenuUI::RefreshChapterOpen() {
    const UDataChapter* next = NextChapter();
    if (!next) {
        chapterOpenTran->SetActive(false);
        return;
    }
    const int stars = GameCommonLogicMgr::Instance().CalculateChapterStarNum(curChapterId);
    // Comparing first caps the bar at full and keeps a requirement of 0 away from the division.
    // With 12 stars of 30 the fill is 0.4.
    sldImg->SetFill(stars >= next->starOpen ? 1.0f : static_cast<float>(stars) / static_cast<float>(next->starOpen));
    targetNumTxt->SetText(engine::Format("{0}/{1}", stars, next->starOpen));
    // The lock stands for the level gate, and shows only once the stars are there.
    lockTran->SetActive(stars >= next->starOpen && !HasTrainLeft());
    if (nextChapterBtn) nextChapterBtn->SetActive(HasTrainLeft());
}

void MenuUI::OnChapterDeLockClick() {
    const UDataChapter* next = NextChapter();
    if (!next) {
        // With too few stars the click shows no tip; the stars label already gives the count. Once
        // the train has left, the gate is silent too.
        TipsUIManager::Instance().ShowTips("ComingSoon");
    } else if (ChapterDataManager::CheckGates(*next).stars && !HasTrainLeft()) {
        TipsUIManager::Instance().ShowTips("lvOpen", next->levelOpen);
    }
}

void MenuUI::EnterNextChapter() {
    const UDataChapter* next = NextChapter();
    // Checks the gates together, while the gate's own click looks at the stars alone.
    if (!next || !ChapterDataManager::CheckGates(*next).AreMet()) {
        TipsUIManager::Instance().ShowTips(next ? "ChapterNoOpen" : "ComingSoon");
        return;
    }
    // The chapter is set first, then this same screen runs its start-up methods again instead of
    // being opened anew, so they begin with the new chapter already chosen.
    ChapterDataManager::Instance().SetChapter(curChapterId + 1);
    _Awake();
    OnFirstFrame();
    _OnEnable();
}

void MenuUI::PlayChapterOpenAnim() {
    if (NewChapter() < 1 || IsDeparturePlayed()) return;
    // Saved before anything plays, so leaving the screen halfway does not bring the departure
    // back. RefreshChapterOpen also relies on it later, through HasTrainLeft.
    PlayerPrefManager::Instance().SavePlayerprefIntVal(PlayerPrefKey::IsPlayOutAnim, 1);
    // The departure belongs to the map of the chapter being left. A player who has gone past it has missed it.
    if (NewChapter() != curChapterId + 1) return;

    // Scrolls the map to its right end before the story or the train starts.
    s_rect->SetHorizontalPosition(1.0f);
    const engine::Action depart = engine::Owned(this, [this] { OnStoryEnd(); });
    // A false answer means that no story will run the action, so the train leaves at once;
    // otherwise the departure is left to the action handed over.
    if (!StoryDataManager::Instance().CheckGameStory(StoryOpenCondition::chapterLockOpen, depart, nullptr, true))
        depart();
}

void MenuUI::OnStoryEnd() {
    maskObj->SetActive(true);
    effectTran->SetActive(true);
    USoundManager::Play(WhistleSound);
    TestHuoChe();
    // The mask goes after 0.6 seconds, while the train still has 1.4 of its 2 seconds to travel.
    // The refresh can now hide the lock and show the button to the next chapter, because the
    // departure flag was saved earlier.
    engine::Tween::DelayedCall(this, GateSeconds, [this] {
        maskObj->SetActive(false);
        RefreshChapterOpen();
    });
}

void MenuUI::TestHuoChe() {
    HUOCHE_OUTTran->TweenPositionX(HUOCHE_OUTX, TrainSeconds);
}

void MenuUI::PlayChapterStartAnim() {
    const engine::Ref<engine::Node> train = HUOCHE_InTran->Child(0);
    // Without an arrival the train is put straight at its resting place, the local origin, and the
    // effects and the story check follow at once. The animated path reaches the same two calls at
    // the end of MoveLevelTran.
    if (!IsArrivalDue()) {
        InitEffect();
        train->SetLocalPosition({});
        CheckChapterStory(true);
        return;
    }
    s_rect->SetHorizontalPosition(0.0f);
    // Cleared before the train moves, so an interrupted arrival is not repeated. IsArrivalDue is
    // false from here on.
    PlayerPrefManager::Instance().SavePlayerprefIntVal(PlayerPrefKey::HaveNewChapterOpen, 0);
    maskObj->SetActive(true);
    USoundManager::Play(WhistleSound);
    train->TweenLocalPosition({}, TrainSeconds).OnComplete(this, [this] { SetLevelMoveAnim(); });
}

// The train has just stopped at the local origin of HUOCHE_InTran, so the parent's world position
// is where it stands and the levels seem to come out of it.
void MenuUI::SetLevelMoveAnim() {
    for (const engine::Ref<engine::Node>& levelNode : levelTranList) levelNode->SetPosition(HUOCHE_InTran->Position());
    StartRoutine(MoveLevelTran());
}

// Sends the levels out one after another. Both lists are read with the same index, so levelPosList
// needs an entry for each node in levelTranList.
engine::Routine MenuUI::MoveLevelTran() {
    for (size_t i = 0; i < levelTranList.size(); ++i) {
        const engine::Ref<engine::Node> levelNode = levelTranList[i];
        levelNode->SetActive(true);
        ShowTrail(*levelNode, true);
        // The node is captured by value, since the completion can run after this pass of the loop
        // has ended.
        levelNode->TweenLocalPosition(levelPosList[i], moveTime).OnComplete(levelNode, [levelNode] {
            ShowTrail(*levelNode, false);
            levelNode->GetOrAdd<ScaleAnim>()->SetTranScaleAnim(engine::Vec3::All(1.1f), 0.15f);
        });
        // Counts from the start of one move to the start of the next, so several levels may be
        // under way when moveTime is longer. The last level is followed by a wait as well, before
        // the mask goes.
        co_await engine::Seconds(waitTime);
    }
    maskObj->SetActive(false);
    HUOCHE_InTran->SetActive(false);
    InitEffect();
    CheckChapterStory(true);
}

// Hands the tutorial check to the story call as its second action and leaves the first null; the
// departure does the reverse.
bool MenuUI::CheckChapterStory(bool display) {
    const engine::Action askTutorial = engine::Owned(this, [this] { OnChapterStoryEnd(); });
    return StoryDataManager::Instance().CheckGameStory(StoryOpenCondition::chapterOpen, nullptr, askTutorial, display);
}

void MenuUI::OnChapterStoryEnd() {
    GuideDataManager::Instance().CheckCurUIGuide(C_NAME, UIConditionType::LevelType, true);
}
