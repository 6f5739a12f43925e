#pragma once

#include "framework/screen/UPanelBase.h"
#include "guidance/GuideLayout.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class UDataStory;

/// Plays a story: one line after another, each in a speech box beside its speaker, moving on with a tap or by
/// itself. The back key does nothing here, because the screen below waits for the story's end.
class StoryUI : public UPanelBase<StoryUI> {
public:
    static constexpr const char* C_NAME = "StoryUI";

    static void Describe(engine::Type<StoryUI>& type);

    /// Plays from line `step`. `OnStoryEnd` runs when a recording line is passed, or when a line is missing. If the
    /// last line hands over to a tutorial step that is still due, `OnNoticeEnd` runs in its place; without that
    /// action the step opens, after the line's delay when `useArea` gives a screen to wait on. All three may be null.
    static void Show(int step, engine::Action OnStoryEnd = nullptr, engine::Action OnNoticeEnd = nullptr,
                     engine::Component* useArea = nullptr);

    /// The line on screen.
    const UDataStory* Line() const { return storyData; }
    /// Moves on to the next line, or ends the story.
    void OnDescribeClick();

private:
    void _Awake() override;
    void ShowLine(int storyId);
    void ReportEnd();
    void HandOverToTutorial(const UDataStory& lastLine);
    void Close();

    engine::Ref<engine::Node> leftParent, rightParent, leftKuanObj, rightKuanObj;
    // Named after the side that the text stands on, opposite its speaker.
    engine::Ref<engine::Text> leftRichTxt, rightRichTxt;
    engine::Ref<engine::Image> bgImg;

    engine::Action OnStoryEnd, OnNoticeEnd;
    engine::Ref<engine::Component> storyEndCallArea;
    const UDataStory* storyData = nullptr;
    bool endReported = false;
    GuideCharacter portrait;
};
