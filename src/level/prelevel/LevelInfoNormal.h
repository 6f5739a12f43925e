#pragma once

#include "level/prelevel/LevelInfoBase.h"

/// The section for a chapter's numbered levels: stars, goal, and a short animation of the stamina being spent.
class LevelInfoNormal : public LevelInfoUpgradable {
public:
    static void Describe(engine::Type<LevelInfoNormal>& type);

    void PlayPowerAnim() override;

private:
    void OnInit() override;
    void OnBattleHandler() override;

    engine::Ref<engine::Text> levelTxt, targetNumTxt;
    engine::Ref<engine::Image> successImg, failImg;
    engine::Ref<engine::Node> starParent, healthObj;
};
