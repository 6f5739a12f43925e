#pragma once

#include "engine/scene/Time.h"
#include "framework/screen/UPanelBase.h"
#include "guidance/GuideDataManager.h"
#include "guidance/GuideLayout.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

/// The tutorial overlay. It shows a chain of steps over a dark background, each with its target lifted into the
/// light, and moves on with a tap on that target or, for a text step, anywhere. A step whose row, target or button
/// is missing ends the chain, so that the player is never shut in.
class NoticeGuide : public UPanelBase<NoticeGuide> {
public:
    static constexpr const char* C_Name = "NoticeGuide";

    static void Describe(engine::Type<NoticeGuide>& type);

    /// Opens the overlay at `step`, dropping any step that is on screen. `OnGuideEnd` runs when the chain ends or
    /// pauses at a `closeUI` step.
    static void Show(int step, engine::Action OnGuideEnd = nullptr);
    /// Whether the overlay is on screen.
    static bool HasInstance();

    /// The step on screen; null while one is loading or waiting.
    const UDataGuide* DisplayedStep() const { return displayed ? guideStep : nullptr; }
    /// What a tap must hit now to move the chain on; null while the step accepts none.
    engine::Ref<engine::Node> AwaitedTap() const;

    void OnBlackBgClilck();
    void OnESCClick() { OnBlackBgClilck(); }
    void OnFrame() override;

private:
    /// An element taken out of its screen, and the way back.
    struct Lifted {
        engine::Ref<engine::Node> element;
        engine::Ref<engine::Node> oldParent;
        int siblingIndex = 0;
    };

    void _Awake() override;
    void _OnEnable() override;
    void _OnDisable() override;

    // The steps (NoticeGuide.cpp).
    void LoadStep();
    void DisplayStep();
    void DisplayWords(const UDataGuide& row);
    void KeepWordsClear(const UDataGuide& row);
    void PointTail();
    /// What the bubble with its picture, and the guide, must keep off as they stand now.
    struct Keeping {
        GuideLayout::KeepOff speaking, standing;
    };
    Keeping Rules(const std::vector<engine::Ref<engine::Node>>& explained) const;
    static std::optional<engine::Vec2> ClearMove(const Keeping& rules);
    std::optional<engine::Vec2> ReshapeBubble(const std::vector<engine::Ref<engine::Node>>& explained);
    bool BeginTextStep(const UDataGuide& row);
    bool BeginButtonStep(const UDataGuide& row);
    void CountDown();
    void ShowCountdown();
    void HideStep();
    void clickEvent();
    void AcceptTap();
    void ReleaseStep();
    void EndChain();
    void RunEndAction() const;

    // Their targets (NoticeGuideTargets.cpp).
    /// Lifts the row's target and starts its drag, if it has one. Null when there is no target.
    engine::Ref<engine::Node> InitClickPathTran(const UDataGuide& guide);
    /// Lifts the row's second element, if it has one.
    void InitParentTrans(const UDataGuide& guide);
    /// Returns the lifted elements.
    void SetLightBtn();
    Lifted Lift(const std::string& path);
    void StartDrag(const UDataGuide& guide, engine::Vec3 offset);
    void EndDrag();
    bool PointFinger(const UDataGuide& guide, engine::Vec3 origin);

    engine::Ref<engine::Text> describeTxt, tipsTxt;
    engine::Ref<engine::Image> bgImg;
    engine::Ref<engine::Button> emptyClick;
    engine::Ref<engine::Node> txtBgTran, modelTran, fingerTran, foodParentTran;
    engine::Ref<engine::Node> bubbleTail;  // The bubble's tail, shown while the guide stands by it.
    // Where the template puts the tail: at a side of the bubble, pointing out of it.
    struct TailPlace {
        engine::Vec2 anchor, position;
        float turn = 0.0f;
    } tailHome;
    engine::Ref<engine::Node> guideParent, effectObj1, effectObj2;
    engine::Vec2 bubbleShape;        // The bubble's size in the template, which each step starts from.
    float disPlayTime = 2.0f;        // Seconds a dragged element stays displaced.
    float textGuideWaitTime = 3.0f;  // Seconds before a text step takes its tap.
    // The places of the bubble, the guide and the picture in the template, which each step starts from too.
    std::vector<std::pair<engine::Ref<engine::Node>, engine::Vec3>> homes;

    int curStep = 0;  // The step that should be on screen.
    const UDataGuide* guideStep = nullptr;
    GuideType guideType = GuideType::ButtonGuide;
    bool displayed = false;
    bool isCanClick = true;
    engine::Tween pendingDisplay;
    engine::Action GuideEndFunc;
    engine::Ref<engine::Button> clickBtn;
    float initTime = 0.0f;   // The countdown's figure.
    engine::Ticker delTime;  // Time gathered towards its next tick.
    GuideCharacter character;
    engine::Ref<engine::Node> foodStuffObj;
    engine::Ref<engine::Text> guidePrefabTxt;

    Lifted target, companion;
    engine::Vec3 tran1Scale = engine::Vec3::One();  // The target's scale and place before a drag.
    engine::Vec3 restingPosition;
    bool dragging = false;
    engine::Tween dragWait, dragMove, dragScale;
    std::vector<engine::Ref<engine::Button>> heldButtons;
};
