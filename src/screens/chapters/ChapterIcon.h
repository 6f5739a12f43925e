#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

class UDataChapter;

/// One card of the chapter list: the chapter's picture and stars, the gates that still close it, the cup with its
/// award, and the way into its endless level.
class ChapterIcon : public engine::Component {
public:
    using ChapterAction = std::function<void(const UDataChapter&)>;

    static void Describe(engine::Type<ChapterIcon>& type);

    /// `BackFunc` hears of a tap on an opened chapter; `awardBackFunc` saves the claim of its award.
    void InitIconData(const UDataChapter& data, int openId, ChapterAction BackFunc, ChapterAction awardBackFunc);

private:
    void ShowStars(bool opened);
    /// Answers whether the gates are met.
    bool ShowGates(bool opened);
    void ShowEndless();
    void RefreshCup();

    void OnIconClick();
    void OnBoxAwardClick();
    void OnEndlessLevelClick();

    engine::Ref<engine::Image> cupImg;
    engine::Ref<engine::Node> starParent;
    engine::Ref<engine::Slider> starSld;
    engine::Ref<engine::Text> starNumTxt, chapterName;
    /// The name on a playable chapter's card, which `chapterName` leaves to the announced ones.
    engine::Ref<engine::Node> titleObj;
    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Image> chapterImg;
    engine::Ref<engine::Node> lockObj, btnObj;
    engine::Ref<engine::Text> desTxt, lockDesTxt;
    engine::Ref<engine::Node> topObj;
    engine::Ref<engine::Text> endlessNameTxt;
    engine::Ref<engine::Node> endlessObj;
    engine::Ref<engine::Text> levelOpenTxt;
    engine::Ref<engine::Node> desImg1, falseImg1;  ///< The star gate: met, not met.
    engine::Ref<engine::Node> desImg2, falseImg2;  ///< The level gate.

    const UDataChapter* chapterData = nullptr;
    ChapterAction IconBackFunc, chapterAwardFunc;
};
