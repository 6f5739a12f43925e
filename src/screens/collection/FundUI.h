#pragma once

#include <string>
#include <vector>

#include "framework/screen/UPanelBase.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace engine

/// One row of the growth fund: `award` diamonds for `star` stars.
struct FundItem {
    int ind = 0;
    engine::Ref<engine::Image> btnImg;
    engine::Ref<engine::Text> btnTxt;
    /// Shown while the row can be claimed.
    engine::Ref<engine::Node> noReceiveObj;
    int star = 0;
    int award = 0;
    bool receive = false;
};

/// The growth fund of the current chapter. A few videos activate it; then each row whose stars are earned pays its
/// diamonds once, for one more video.
class FundUI : public UPanelBase<FundUI> {
public:
    static constexpr const char* C_NAME = "FundUI";
    /// The index of the title row, under which the activation videos are saved.
    static constexpr int TITLE_KEY = -1;

    static void Describe(engine::Type<FundUI>& type);
    static void Show() { OpenSelf(); }

    void OnItemClick(int ind);
    void OnClickBack() { HidePanelSelf(true); }

    void OnFirstFrame() override;

private:
    void _OnEnable() override;

    void MakeItems(const std::vector<std::pair<int, int>>& starAward);
    void RefreshItem();
    void ScrollToFirstUnclaimed();
    bool IsActivated() const { return titleActivationNum >= activationCount; }
    /// Asks a question with one button, labelled with the text of `buttonKey`.
    void Confirm(const std::string& info, const std::string& buttonKey, engine::Action onYes);
    void PlayVideo(int ind);
    /// The diamonds that the row's video brings.
    std::string Award(int ind) const;
    void OnVideoWatched(int ind);
    /// Opens the next level, or from the chapter's last level on the first one that lacks a star.
    void OpenLevelInfo() const;

    int zDepth = -300;
    int activationCount = 5;
    engine::Ref<engine::Text> titleTxt;

    engine::Ref<engine::Text> titleInfoTxt;
    engine::Ref<engine::Button> titleAdBtn;
    engine::Ref<engine::ScrollView> sr;
    std::vector<FundItem> items;
    /// The heights of one row and of the list's window.
    float itemH = 0.0f, rootH = 0.0f;
    int titleActivationNum = 0;
    int curStar = 0;
    int chapterId = 0;
};
