#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UDataLevel;

/// The part of the pre-level dialog that depends on the kind of level. It owns the start button, takes the first step
/// of entering, and has the last word between the spending and the load.
class LevelInfoBase : public engine::Component {
public:
    /// The dialog's name in page logs.
    static constexpr const char* Page = "关卡信息界面";

    static void Describe(engine::Type<LevelInfoBase>& type);

    void Init(const UDataLevel& level, engine::Action enter, engine::Action load);
    void OnClickBattle();
    void SetCanClick(bool isBln) { isCanClick = isBln; }

    /// The last step, after the dialog has spent the stamina.
    virtual void PlayPowerAnim() {}

protected:
    virtual void OnInit() {}
    virtual void OnBattleHandler() {}

    void EnterGame() { enterGame(); }
    void LoadGame() { loadGame(); }
    /// Both this section's gate and the dialog's are open.
    bool AcceptsClicks() const;
    /// Shows the win and lose conditions and the three-star target.
    void ShowGoal(engine::Image& successImg, engine::Image& failImg, engine::Text& targetNumTxt) const;

    const UDataLevel* levelData = nullptr;
    int levelId = 0;
    int curChapterId = 0;
    bool isCanClick = true;

private:
    engine::Ref<engine::Text> powerCostTxt;
    engine::Action enterGame;
    engine::Action loadGame;
};

/// A section with a button that leads to the kitchen upgrade screen and back.
class LevelInfoUpgradable : public LevelInfoBase {
public:
    static void Describe(engine::Type<LevelInfoUpgradable>& type);

    void OnLevelUpInfoClick();
    void OnLevelUpBackFunc();

protected:
    void ShowRedDot();

private:
    engine::Ref<engine::Node> redDotObj;
};
