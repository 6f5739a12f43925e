/*
 * Runs a story as a chain of rows linked by nextStoryId. Show stores the callbacks and draws the
 * first line; OnDescribeClick, called by a tap or by the line's timer, records progress and then
 * draws the next line or closes. On the way out HandOverToTutorial may start a tutorial step.
 * storyData is the state they share: it is null once the story has closed.
 */
#include "guidance/StoryUI.h"

#include "data/progress/PlayerDataManager.h"
#include "data/queries/DataManagerGuide.h"
#include "engine/anim/Tweener.h"
#include "engine/scene/Type.h"
#include "engine/ui/Widgets.h"
#include "guidance/NoticeGuide.h"
#include "guidance/StoryDataManager.h"
#include "toolkit/KelvoLog.h"
#include "uikit/SoundManager.h"

namespace {

constexpr float kDepth = -1200.0f;

// A free routine and not a member, because it runs on the caller's component while the story
// screen closes.
engine::Routine OpenTutorialAfter(float seconds, int step) {
    co_await engine::Seconds(seconds);
    NoticeGuide::Show(step);
}

}  // namespace

void StoryUI::Describe(engine::Type<StoryUI>& type) {
    type.Base<UScreen>()
        .Field("leftParent", &StoryUI::leftParent)
        .Field("rightParent", &StoryUI::rightParent)
        .Field("leftKuanObj", &StoryUI::leftKuanObj)
        .Field("rightKuanObj", &StoryUI::rightKuanObj)
        .Field("leftRichTxt", &StoryUI::leftRichTxt)
        .Field("rightRichTxt", &StoryUI::rightRichTxt)
        .Field("bgImg", &StoryUI::bgImg)
        .Handler("OnDescribeClick", &StoryUI::OnDescribeClick);
}

void StoryUI::Show(int step, engine::Action OnStoryEnd, engine::Action OnNoticeEnd, engine::Component* useArea) {
    const engine::Ref<StoryUI> screen = OpenSelf();
    screen->OnStoryEnd = std::move(OnStoryEnd);
    screen->OnNoticeEnd = std::move(OnNoticeEnd);
    screen->storyEndCallArea = useArea;
    // Reset for each showing, so that an earlier story's report does not silence this one.
    screen->endReported = false;
    screen->ShowLine(step);
}

void StoryUI::_Awake() {
    SetDepth(kDepth);
    specialBackFunction = [] {};
}

void StoryUI::ShowLine(int storyId) {
    storyData = DataManagerGuide::FindStoryDataById(storyId);
    if (!storyData) {
        KelvoLog::Error("剧情数据查找不到：" + std::to_string(storyId));
        Close();
        // A recording line may have reported already; if its successor is missing, OnStoryEnd must
        // not run again.
        if (!endReported) ReportEnd();
        return;
    }
    const UDataStory& line = *storyData;
    if (!line.audio.empty()) SoundManager::Instance().PlayGuideSound(line.audio);
    bgImg->SetAlpha(line.alpha);

    const bool right = line.IconPos;
    leftParent->SetActive(!right);
    leftKuanObj->SetActive(!right);
    rightParent->SetActive(right);
    rightKuanObj->SetActive(right);
    (right ? leftRichTxt : rightRichTxt)->SetText(line.describe);
    engine::Tweener::RestartOn(right ? rightKuanObj : leftKuanObj);
    portrait.Show(line.iconName, right ? rightParent : leftParent);

    CancelCalls();
    CallLater(line.waitTime, [this] { OnDescribeClick(); });
}

void StoryUI::OnDescribeClick() {
    // Close clears storyData, so a tap that still arrives afterwards ends here.
    if (!storyData) {
        KelvoLog::Error("剧情数据查找不到");
        return;
    }
    const UDataStory& line = *storyData;
    if (line.record) {
        // Saved before the report, so that an action which looks for the next due story already
        // finds this one finished.
        StoryDataManager::Instance().RecorvedStoryId(line.recordId);
        ReportEnd();
    }
    if (line.nextStoryId > 0) {
        ShowLine(line.nextStoryId);
        return;
    }
    HandOverToTutorial(line);
    Close();
}

void StoryUI::ReportEnd() {
    // Set before the action runs: an action that calls Show resets the flag for the new story, and
    // setting it afterwards would undo that.
    endReported = true;
    // Works on a copy, because the action may open another story and so replace OnStoryEnd while
    // it is running.
    if (const engine::Action action = OnStoryEnd) action();
}

void StoryUI::HandOverToTutorial(const UDataStory& lastLine) {
    // A step is due only while the saved one is lower: guideId 12 opens at step 11, but not at 12.
    if (lastLine.guideId <= 0 || PlayerDataManager::GetGuideStep() >= lastLine.guideId) return;
    if (OnNoticeEnd) {
        OnNoticeEnd();
    } else if (storyEndCallArea) {
        storyEndCallArea->StartRoutine(OpenTutorialAfter(lastLine.guideWaitTime, lastLine.guideId));
    } else {
        NoticeGuide::Show(lastLine.guideId);
    }
}

void StoryUI::Close() {
    // The screen lives to the end of the frame, in which the timed advance could still come.
    CancelCalls();
    storyData = nullptr;
    HidePanelSelf(true);
}

ENGINE_REGISTER(StoryUI);
